// SPDX-License-Identifier: MIT
// ledcalc-cli code as a script runs it.
#include "tests/common/clirun.h"
#include "tests/common/schemacheck.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Runs the program at LEDCALC_CLI with "code" put before the given arguments, so a test lists just
// what follows the subcommand. The locale pairs are environment variable names and values, as in
// {"LANG", "de_DE.UTF-8"}.
clirun::Run runCode(const QStringList &arguments, const QList<QPair<QString, QString>> &locale = {})
{
    return clirun::run(LEDCALC_CLI, QStringList{"code"} + arguments, locale);
}

// Flattens a JSON field to text for comparison with the expected strings: null becomes "null", a
// string stays as it is, an array becomes its words with spaces between. An absent key is
// undefined rather than null and comes out as "", so it fails where a row expects "null".
QString joined(const QJsonValue &value)
{
    if (value.isNull())
        return "null";
    if (value.isString())
        return value.toString();
    QStringList words;
    for (const QJsonValue &word : value.toArray())
        words << word.toString();
    return words.join(' ');
}

// "letter 10 null null", "bands 1000 1 50 reversed": one reading of the JSON.
QString describe(const QJsonObject &reading)
{
    const auto number = [](const QJsonValue &value) {
        // 17 significant digits tell any two doubles apart, so a value that is off in its last bit
        // fails, while the double nearest to 1.24 still prints as "1.24".
        return value.isNull() ? QString("null") : QString::number(value.toDouble(), 'g', 17);
    };
    QString text = reading["form"].toString() + " " + number(reading["ohm"]) + " " +
                   number(reading["tolerance_pct"]) + " " + number(reading["tcr_ppm_K"]);
    // The word is added only for true; false and an absent key give the same text.
    if (reading["reversed"].toBool())
        text += " reversed";
    return text;
}

} // namespace

// Qt Test pairs a slot with its _data slot by name and calls it once for every row, so json() and
// errors() take their cases from tables. The two table tests compare human-readable output and set
// the language through the environment.
class TestCliCode : public QObject
{
    Q_OBJECT

private slots:
    void json_data();
    void json();
    void germanTable();
    void englishTable();
    void errors_data();
    void errors();
};

void TestCliCode::json_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<QString>("series");    // of the first reading
    // Six entries in the order in which json() collects them: bands4, bands5, letter, smd3, smd4,
    // eia96. "null" stands for a code that cannot express the value.
    QTest::addColumn<QStringList>("codes"); // of the first reading

    QTest::newRow("words joined, German colours")
        << QStringList{"gelb", "lila", "rot", "gold"} << QStringList{"bands 4700 5 null"}
        << "E6 E12 E24 E192" << QStringList{"yellow violet red gold",
                                            "yellow violet black brown brown",
                                            "4K7",
                                            "472",
                                            "4701",
                                            "null"};
    // One text with two readings, whose order is checked too: R as decimal point gives 10 ohms,
    // while EIA-96 index 10 is 124, times 0.01 for R, which gives 1.24. The codes belong to the
    // first reading, so smd3 "100" means 10 times 10^0.
    QTest::newRow("letter code and EIA-96")
        << QStringList{"10R"} << QStringList{"letter 10 null null", "eia96 1.24 null null"}
        << "E6 E12 E24 E48 E96 E192" << QStringList{"brown black black gold",
                                                    "brown black black gold brown",
                                                    "10R",
                                                    "100",
                                                    "10R0",
                                                    "01X"};
    // One hyphenated argument instead of separate words: 100 times 10 is 1000 ohms, then 1 % and
    // 50 ppm/K. The four-band code still ends in gold, so its last band does not follow the
    // tolerance that was read.
    QTest::newRow("six bands") << QStringList{"brown-black-black-brown-brown-red"}
                               << QStringList{"bands 1000 1 50"} << "E6 E12 E24 E48 E96 E192"
                               << QStringList{"brown black red gold",
                                              "brown black black brown brown",
                                              "1K0",
                                              "102",
                                              "1001",
                                              "01B"};
    // The decimal comma and a unit in a separate argument must be accepted.
    QTest::newRow("value with prefix and unit")
        << QStringList{"4,7", "k\u2126"} << QStringList{"plain 4700 null null"} << "E6 E12 E24 E192"
        << QStringList{"yellow violet red gold",
                       "yellow violet black brown brown",
                       "4K7",
                       "472",
                       "4701",
                       "null"};
    // As SMD code, 1253 is 125 times 10^3. The plain value needs four significant digits, which
    // the letter code alone can hold here, and an empty series array is joined to "".
    QTest::newRow("in no series, as typed first")
        << QStringList{"1253"} << QStringList{"plain 1253 null null", "smd 125000 null null"} << ""
        << QStringList{"null", "null", "1K253", "null", "null", "null"};
}

void TestCliCode::json()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, readings);
    QFETCH(QString, series);
    QFETCH(QStringList, codes);

    const clirun::Run result = runCode(QStringList{"--json"} + arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    QVERIFY(result.out.endsWith('\n'));
    // Together with the check above, this requires the whole report to be a single line.
    QCOMPARE(result.out.count('\n'), 1);
    QCOMPARE(schemacheck::errors(LEDCALC_SCHEMA_DIR "/code.schema.json", result.out), QString());

    const QJsonObject report = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(report["input"].toString(), arguments.join(' '));
    const QJsonArray found = report["readings"].toArray();
    QStringList described;
    for (const QJsonValue &reading : found)
        described << describe(reading.toObject());
    QCOMPARE(described, readings);

    // first() needs a non-empty array. The comparison above returns on a mismatch, so this holds
    // as long as every row expects at least one reading.
    const QJsonObject first = found.first().toObject();
    QCOMPARE(joined(first["series"]), series);
    const QJsonObject written = first["codes"].toObject();
    QStringList writtenCodes;
    for (const char *name : {"bands4", "bands5", "letter", "smd3", "smd4", "eia96"})
        writtenCodes << joined(written[name]);
    QCOMPARE(writtenCodes, codes);
}

// Both directions are valid here: 330 times 100 at 1 % forwards, and 120 times 1000 with orange as
// 0.05 % backwards. The full comparison also fixes column widths and the dash for a code that does
// not exist.
void TestCliCode::germanTable()
{
    const clirun::Run result =
        runCode({"orange", "orange", "schwarz", "rot", "braun"}, {{"LANG", "de_DE.UTF-8"}});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    const QString expected =
        "orange orange schwarz rot braun:\n"
        "1. Farbringe: 33 k\u2126 \u00b11 %, E6 E12 E24\n"
        "   4 Ringe          orange orange orange gold\n"
        "   5 Ringe          orange orange schwarz rot braun\n"
        "   Buchstabencode   33K\n"
        "   SMD 3-stellig    333\n"
        "   SMD 4-stellig    3302\n"
        "   EIA-96           \u2013\n"
        "2. Farbringe, von der anderen Seite gelesen: 120 k\u2126 \u00b10,05 %, E12 E24 E192\n"
        "   4 Ringe          braun rot gelb gold\n"
        "   5 Ringe          braun rot schwarz orange braun\n"
        "   Buchstabencode   120K\n"
        "   SMD 3-stellig    124\n"
        "   SMD 4-stellig    1203\n"
        "   EIA-96           \u2013\n";
    QCOMPARE(QString::fromUtf8(result.out), expected);
}

void TestCliCode::englishTable()
{
    // LC_ALL takes precedence over LANG, so the output must be English despite the German LANG.
    // EIA-96 index 68 is 499, times 0.1 for X, which gives 49.9 ohms.
    const clirun::Run result = runCode({"68X"}, {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}});
    QCOMPARE(result.exitCode, 0);
    const QString text = QString::fromUtf8(result.out);
    QVERIFY2(text.startsWith("68X:\n1. EIA-96 code: 49.9 \u2126, E96 E192\n"), qPrintable(text));
    QVERIFY2(text.contains("   5 bands        yellow white white gold brown\n"), qPrintable(text));
}

void TestCliCode::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A fragment that the error line must contain, not the whole line.
    QTest::addColumn<QString>("message");

    QTest::newRow("no text") << QStringList{} << "no code given: expected colour bands";
    QTest::newRow("empty text") << QStringList{""} << "no code given: expected colour bands";
    QTest::newRow("7 bands") << QString("rot rot rot rot rot rot rot").split(' ')
                             << "7 bands given: a resistor has 3 to 6";
    // Gold at both ends rules out the reversed reading as well, so the message has to cover both
    // directions.
    QTest::newRow("tolerance first and last")
        << QString("gold violet red gold").split(' ')
        << "band 1 of 4 cannot be \"gold\", and the bands do not read backwards either "
           "(expected brown, red, orange, yellow, green, blue, violet, grey or white)";
    QTest::newRow("unknown colour") << QStringList{"gelb-lila-rod-gold"} << "\"rod\" is no colour";
    QTest::newRow("EIA-96 97") << QStringList{"97A"} << "EIA-96 index \"97\" is not from 01 to 96";
    QTest::newRow("two markers") << QStringList{"1K2K3"} << "\"1K2K3\" is no letter code";
    QTest::newRow("no tolerance letter") << QStringList{"4K7X"} << "\"X\" is no tolerance letter";
    // The escape and bell characters must each come back as "?" when the message quotes the input.
    QTest::newRow("control characters shown harmless")
        << QStringList{"\x1b]0;x\x07"} << "\"?]0;x?\" is no resistor code";
    QTest::newRow("unknown option") << QStringList{"--bogus", "472"} << "--bogus";
    // With no code text either, the message must still name the option.
    QTest::newRow("unknown option alone") << QStringList{"--bogus"} << "--bogus";
    QTest::newRow("beyond every code") << QStringList{"1000T"} << "\"1000T\" is beyond the values";
}

void TestCliCode::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const clirun::Run result = runCode(arguments);
    // A failure gives exit code 2, nothing on standard output and one line on standard error, so a
    // script never picks up partial output.
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    const QString error = QString::fromUtf8(result.err);
    QVERIFY2(error.startsWith("ledcalc-cli code: "), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY(error.endsWith('\n'));
    QCOMPARE(error.count('\n'), 1);
}

// Runs without a GUI application object, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCliCode)
#include "tst_clicode.moc"
