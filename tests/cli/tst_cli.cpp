// SPDX-License-Identifier: MIT
// ledcalc-cli as a script runs it: arguments and environment in, exit code and the two
// output streams out.
#include "tests/common/clirun.h"
#include "tests/common/schemacheck.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

using clirun::Run;

// Starts the program once and hands back its exit code and both streams. The variables in `locale`
// choose the language; without them the tests expect English. batchLongLines() goes round this
// helper, as it has to start a shell instead.
Run run(const QStringList &arguments, const QList<QPair<QString, QString>> &locale = {},
        const QByteArray &input = {})
{
    return clirun::run(LEDCALC_CLI, arguments, locale, input);
}

// Splits at blanks and knows no quotes, and it drops empty parts. An argument that is empty or
// holds a blank must therefore be given in a QStringList, as the rows for empty values do. An
// empty text gives no arguments at all.
QStringList words(const QString &arguments)
{
    return arguments.split(' ', Qt::SkipEmptyParts);
}

// The ohm sign itself, not the Greek capital omega that looks the same. The outputs are compared
// by bytes, so the two are not interchangeable.
const QString ohm = QStringLiteral("\u2126");

// Empty when every line of the output is valid under the schema of ledcalc-cli's JSON.
QString schemaErrors(const QByteArray &out)
{
    QString errors;
    // Each line is a document of its own. The newline at the end of the output leaves an empty
    // last piece, which is no document and is skipped.
    for (const QByteArray &line : out.split('\n')) {
        if (!line.isEmpty())
            errors += schemacheck::errors(LEDCALC_SCHEMA_DIR "/answer.schema.json", line);
    }
    return errors;
}

// One standard value as the JSON gives it; ohm 0 stands for null.
struct Choice
{
    // A default Choice has ohm 0 and so stands for a side with no value. Real values start at 0.1
    // ohm in these rows, so 0 cannot be mistaken for one.
    double ohm = 0;
    double current = 0;
    double power = 0;
    double rating = 0; // 0 for null
    // The colours in the order of the JSON array, joined by single blanks.
    QString bands;
};

} // namespace

// Every slot starts the built program anew, so tests share no state and may run in any order. A
// slot ending in _data fills the rows for the slot named without it.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void json_data();
    void json();
    void jsonFields();
    void separatorsInAnyLocale();
    void errors_data();
    void errors();
    void helpAndVersion();
    void supplyClassAndSweep();
    void englishTable();
    void germanTable();
    void exactHitText();
    void totalsTable_data();
    void totalsTable();
    void totalsJson_data();
    void totalsJson();
    void faults_data();
    void faults();
    void longMessageCut();
    void significantDigits_data();
    void significantDigits();
    void warningWithoutAbove();
    void batch();
    void batchLineForms_data();
    void batchLineForms();
    void sweepLabels_data();
    void sweepLabels();
    void batchAllGood();
    void batchLongLines_data();
    void batchLongLines();
    void languageFromLocale_data();
    void languageFromLocale();
};

// The exact value is the voltage left over divided by the current: (12 - 2.1) V / 20 mA = 495
// ohms, between 470 and 560 in E12. At 470 ohms flow 9.9 / 470 A = 21.06 mA, and 9.9 x 9.9 / 470 =
// 0.2085 W turn to heat. In every row with a rating, that rating is at least twice the power.
void TestCli::json_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<double>("exact");
    QTest::addColumn<Choice>("below");
    QTest::addColumn<Choice>("above");

    // Currents and powers are the nearest doubles to the exact quotients.
    QTest::newRow("12 V, 2,1 V, E12")
        << "12 2,1" << 495.0
        << Choice{470, 21.06382978723404, 0.20853191489361703, 0.5, "yellow violet brown silver"}
        << Choice{560, 17.678571428571427, 0.17501785714285714, 0.5, "green blue brown silver"};
    // Three LEDs leave 12 - 6 = 6 V, and 6 V / 10 mA = 600 ohms. E96 values have three digits,
    // hence five rings: 5, 9, 0, times 1, and brown for 1 %.
    QTest::newRow("3 x 2,0 V at 10 mA, E96")
        << "-n 3 -i 10 -s E96 12 2,0" << 600.0
        << Choice{590, 10.169491525423728, 0.061016949152542375, 0.125,
                  "green white black black brown"}
        << Choice{604, 9.933774834437086, 0.059602649006622516, 0.125,
                  "blue black yellow black brown"};
    // (11.19 - 2) V / 10 mA = 919 ohms. Rounding the geometric sequence of the series would give
    // 919 and an exact hit; the standard's table has 920, so the value falls between two
    // neighbours.
    QTest::newRow("E192 has 920, not 919")
        << "-s E192 -i 10 11,19 2" << 919.0
        << Choice{909, 10.11001100110011, 0.09291100110011001, 0.25,
                  "white black white black green"}
        << Choice{920, 9.98913043478261, 0.09180010869565218, 0.25, "white red black black green"};
    // 3 V / 15 mA = 200 ohms, a value of the series. Both sides then hold that same value, not its
    // neighbours.
    QTest::newRow("exact hit, E24")
        << "-s E24 -i 15 5 2" << 200.0 << Choice{200, 15.0, 0.045, 0.125, "red black brown gold"}
        << Choice{200, 15.0, 0.045, 0.125, "red black brown gold"};
    // The series name is given in small letters and still found. 0.5 V / 1 A = 0.5 ohms needs the
    // silver multiplier of a hundredth: 47 x 0.01. No tolerance ring follows for E6, so there are
    // three colours.
    QTest::newRow("silver multiplier, E6 without tolerance")
        << "-s e6 -i 1000 3 2,5" << 0.5
        << Choice{0.47, 1063.8297872340424, 0.5319148936170213, 2, "yellow violet silver"}
        << Choice{0.68, 735.2941176470588, 0.36764705882352944, 1, "blue grey silver"};
    QTest::newRow("gold multiplier, two LEDs")
        << "-n 2 -i 1000 6 1" << 4.0
        << Choice{3.9, 1025.6410256410256, 4.102564102564102, 10, "orange white gold silver"}
        << Choice{4.7, 851.063829787234, 3.404255319148936, 10, "yellow violet gold silver"};
    // 0.0009 V / 10 A = 0.00009 ohms lies under the smallest value offered, 0.1 ohm. The lower
    // side is null while the upper one is still answered: 0.0009 V / 0.1 ohm = 9 mA.
    QTest::newRow("below the series") << "-s E6 -i 10000 0,001 0,0001" << 0.00009 << Choice{}
                                      << Choice{0.1, 9.0, 8.1e-06, 0.125, "brown black silver"};
    // The other end: 99 V / 0.000001 mA = 99e9 ohms, above the largest E24 value, 91e9. White as
    // the multiplier stands for 10 to the ninth.
    QTest::newRow("above the series") << "-s E24 -i 0,000001 100 1" << 99e9
                                      << Choice{91e9, 1.087912087912088e-06, 1.0770329670329671e-07,
                                                0.125, "white brown white gold"}
                                      << Choice{};
    // The rings of the part bought for the asked tolerance: 1 % has five, brown last.
    QTest::newRow("rings of the asked tolerance")
        << "--tolerance 1 12 2,1" << 495.0
        << Choice{470, 21.06382978723404, 0.20853191489361703, 0.5,
                  "yellow violet black black brown"}
        << Choice{560, 17.678571428571427, 0.17501785714285714, 0.5,
                  "green blue black black brown"};
    // 238 V on 22 ohms make about 2575 W. The 0 as rating asks for null in the JSON: there is no
    // rating to name, but the value itself is still given.
    QTest::newRow("beyond ten watts")
        << "-i 10000 240 2" << 23.8
        << Choice{22, 10818.181818181818, 2574.7272727272725, 0, "red red black silver"}
        << Choice{27, 8814.814814814816, 2097.925925925926, 0, "red violet black silver"};
}

void TestCli::json()
{
    QFETCH(QString, arguments);
    QFETCH(double, exact);
    QFETCH(Choice, below);
    QFETCH(Choice, above);

    const Run result = run(QStringList{"--json"} + words(arguments));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    QVERIFY(result.out.endsWith('\n'));
    // Exactly one newline, at the end: scripts may read an answer as one line, and the batch
    // output relies on the same form.
    QCOMPARE(result.out.count('\n'), 1);
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(result.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QString errors = schemaErrors(result.out);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    // QCOMPARE takes two doubles as equal when they differ by about one part in 10^12 or less. A
    // difference in the last digit does not show here; faults() compares the printed text for
    // that.
    QCOMPARE(report["exact_ohm"].toDouble(), exact);

    for (const auto &[name, expected] : {std::pair{"below", below}, {"above", above}}) {
        const QJsonValue choice = report[name];
        if (expected.ohm == 0) {
            QVERIFY2(choice.isNull(), name);
            continue;
        }
        QCOMPARE(choice["ohm"].toDouble(), expected.ohm);
        QCOMPARE(choice["current_mA"].toDouble(), expected.current);
        QCOMPARE(choice["power_W"].toDouble(), expected.power);
        if (expected.rating == 0)
            QVERIFY2(choice["rating_W"].isNull(), name);
        else
            QCOMPARE(choice["rating_W"].toDouble(), expected.rating);
        QStringList bands;
        for (const QJsonValue &band : choice["bands"].toArray())
            bands << band.toString();
        QCOMPARE(bands.join(' '), expected.bands);
    }
}

void TestCli::jsonFields()
{
    const Run result = run(words("--json -n 2 -i 7,5 -s E48 9 1,8"));
    QCOMPARE(result.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(result.out).object();
    // QJsonObject sorts its keys, so this list is alphabetical and checks only which fields exist.
    // Their order in the output is checked on the raw bytes further down.
    QCOMPARE(report.keys(),
             QStringList({"above", "below", "count", "current_mA", "exact_ohm", "forward_V",
                          "forward_max_V", "forward_min_V", "led", "max_current_mA", "recommended",
                          "series", "supply_V", "supply_class", "supply_max_V", "supply_min_V",
                          "tolerance_pct", "warnings"}));
    // toInt() gives 0 for a JSON string, but the type is checked on its own so that a failure
    // tells a wrong type from a wrong number.
    QVERIFY(report["count"].isDouble());
    QCOMPARE(report["count"].toInt(), 2);
    QCOMPARE(report["supply_V"].toDouble(), 9.0);
    QCOMPARE(report["forward_V"].toDouble(), 1.8);
    QCOMPARE(report["current_mA"].toDouble(), 7.5);
    QCOMPARE(report["series"].toString(), "E48");
    // (9 - 2 x 1.8) V / 7.5 mA = 720 ohms, between 715 and 750 in E48.
    QCOMPARE(report["exact_ohm"].toDouble(), 720.0);
    const QStringList choiceKeys = {"bands", "current_mA", "current_max_mA", "current_min_mA",
                                    "ohm",   "power_W",    "power_max_W",    "rating_W"};
    QCOMPARE(report["below"].toObject().keys(), choiceKeys);
    QCOMPARE(report["above"].toObject().keys(), choiceKeys);
    QCOMPARE(report["below"]["ohm"].toDouble(), 715.0);
    QCOMPARE(report["above"]["ohm"].toDouble(), 750.0);
    // The object's fields come in the documented order.
    const QList<QByteArray> order = {
        "supply_V",     "forward_V",     "count",         "current_mA",    "exact_ohm",
        "series",       "below",         "above",         "led",           "supply_min_V",
        "supply_max_V", "forward_min_V", "forward_max_V", "tolerance_pct", "max_current_mA",
        "recommended",  "warnings",      "supply_class"};
    // Starting at -1 lets a key stand anywhere at first, yet a missing key fails: indexOf() then
    // gives -1, which is not above -1.
    qsizetype last = -1;
    for (const QByteArray &key : order) {
        // The quotes belong to the search, so "current_mA" does not match inside "max_current_mA".
        // The first match counts: the question's own "current_mA" comes before those of the two
        // choices.
        const qsizetype at = result.out.indexOf('"' + key + '"');
        QVERIFY2(at > last, key);
        last = at;
    }
}

void TestCli::separatorsInAnyLocale()
{
    // Comma and point must read the same under each locale. If the number were read by the
    // locale's rules, "2.1" could fail or become 21 in German, where the point groups thousands.
    for (const char *locale : {"C", "de_DE.UTF-8", "en_US.UTF-8"}) {
        for (const char *forward : {"2,1", "2.1"}) {
            const Run result = run({"--json", "12", forward}, {{"LC_ALL", locale}});
            QCOMPARE(result.exitCode, 0);
            QCOMPARE(QJsonDocument::fromJson(result.out)["exact_ohm"].toDouble(), 495.0);
        }
    }
}

void TestCli::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The message must contain this text under both locales that errors() sets. Phrases such as
    // "from 2 to 1000" therefore hold only while error messages stay English in a German locale
    // too.
    QTest::addColumn<QString>("named"); // what the message must name

    QTest::newRow("no arguments") << words("") << "SUPPLY";
    QTest::newRow("forward missing") << words("12") << "FORWARD";
    QTest::newRow("extra argument") << words("12 2 3") << "3";
    QTest::newRow("unknown option") << words("12 2 --bogus") << "--bogus";
    QTest::newRow("supply a word") << words("zw\u00f6lf 2") << "SUPPLY";
    QTest::newRow("forward a word") << words("12 abc") << "FORWARD";
    // A dash followed by a digit is read as a value here, so the message is about the supply and
    // not about an unknown option.
    QTest::newRow("negative supply, not an option") << words("-5 2") << "SUPPLY";
    QTest::newRow("thousands separator") << words("1.000,5 2") << "SUPPLY";
    QTest::newRow("exponent") << words("12 2e0") << "FORWARD";
    QTest::newRow("infinity") << words("inf 2") << "SUPPLY";
    QTest::newRow("nan") << words("12 nan") << "FORWARD";
    // Nine decimals is the most that is accepted, and this has ten. The next row does the same for
    // whole digits, also with ten. significantDigits() holds the accepted side of both limits.
    QTest::newRow("too many decimals") << words("12 2,0000000001") << "FORWARD";
    QTest::newRow("too many whole digits") << words("1000000000 2") << "SUPPLY";
    QTest::newRow("ten significant decimals") << words("12 2,1000000001") << "FORWARD";
    QTest::newRow("zero forward") << words("12 0") << "FORWARD";
    QTest::newRow("negative forward") << words("12 -2") << "FORWARD";
    // 2 x 2.5 V is exactly the 5 V supplied. Nothing is left for the resistor, so equality is
    // refused just as the next row's 6 V from 5 V is.
    QTest::newRow("LEDs need all of it") << words("5 2,5 -n 2") << "SUPPLY";
    QTest::newRow("LEDs need more") << words("5 2 -n 3") << "SUPPLY";
    QTest::newRow("unknown series") << words("12 2 -s E13") << "E13";
    QTest::newRow("series missing") << words("12 2 -s") << "--series";
    QTest::newRow("count zero") << words("12 2 -n 0") << "--count";
    // With 0.1 V per LED, 101 of them need only 10.1 V of the 12 V. The supply is enough, so the
    // count alone can be the reason for the refusal.
    QTest::newRow("count over 100") << words("12 0,1 -n 101") << "--count";
    QTest::newRow("count a fraction") << words("12 2 -n 1,5") << "--count";
    QTest::newRow("count negative") << words("12 2 -n -1") << "--count";
    QTest::newRow("count missing") << words("12 2 -n") << "--count";
    QTest::newRow("current zero") << words("12 2 -i 0") << "--current";
    QTest::newRow("current negative") << words("12 2 -i -5") << "--current";
    // Just over the limit. The limit itself is accepted: json() asks with 10000 mA and gets an
    // answer.
    QTest::newRow("current over 10000") << words("12 2 -i 10000,001") << "--current";
    QTest::newRow("current a word") << words("12 2 -i viel") << "--current";
    // A list instead of words(), which would drop the empty argument and turn this into the row
    // for a missing FORWARD.
    QTest::newRow("empty forward") << QStringList{"12", ""} << "FORWARD";
    QTest::newRow("current missing") << words("12 2 -i") << "--current";
    QTest::newRow("unknown option alone") << words("--bogus") << "--bogus";
    QTest::newRow("volts in mA") << words("12mA 2") << "SUPPLY";
    QTest::newRow("unknown LED class") << words("--led purple 12") << "--led";
    QTest::newRow("LED class missing") << words("12 --led") << "--led";
    QTest::newRow("empty LED class") << QStringList{"--led", "", "12"} << "--led";
    QTest::newRow("forward-min a word") << words("--forward-min x 12 2") << "--forward-min";
    QTest::newRow("forward-max zero") << words("--forward-max 0 12 2") << "--forward-max";
    QTest::newRow("forward outside the class") << words("--led red 12 3") << "FORWARD";
    QTest::newRow("supply-min above SUPPLY") << words("--supply-min 13 12 2") << "--supply-min";
    QTest::newRow("supply-max below SUPPLY") << words("--supply-max 11 12 2") << "--supply-max";
    QTest::newRow("supply-max a word") << words("--supply-max zw\u00f6lf 12 2") << "--supply-max";
    QTest::newRow("tolerance 100 %") << words("--tolerance 100 12 2") << "--tolerance";
    QTest::newRow("tolerance a word") << words("--tolerance viel 12 2") << "--tolerance";
    QTest::newRow("max-current zero") << words("--max-current 0 12 2") << "--max-current";
    QTest::newRow("max-current in volts") << words("--max-current 20V 12 2") << "--max-current";
    QTest::newRow("total zero") << words("--total 0 12 2") << "--total";
    QTest::newRow("total a fraction") << words("--total 2,5 12 2") << "--total";
    QTest::newRow("total with count") << words("--total 4 -n 2 12 2") << "--total";
    QTest::newRow("no string fits") << words("--total 3 --led white 4,9") << "20 %";
    QTest::newRow("batch with a question") << words("--batch 12 2") << "--batch";
    QTest::newRow("sweep of one") << words("--sweep 1 12 2") << "--sweep \"1\"";
    QTest::newRow("sweep over 1000") << words("--sweep 1001 12 2") << "from 2 to 1000";
    QTest::newRow("sweep a fraction") << words("--sweep 2,5 12 2") << "--sweep";
    QTest::newRow("sweep negative") << words("--sweep -3 12 2") << "--sweep";
    QTest::newRow("sweep a word") << words("--sweep viele 12 2") << "--sweep";
    QTest::newRow("sweep missing") << words("12 2 --sweep") << "--sweep";
    QTest::newRow("empty sweep") << QStringList{"--sweep", "", "12", "2"} << "--sweep";
    QTest::newRow("unknown supply class") << words("--supply-class mains 2") << "car-12v";
    QTest::newRow("empty supply class")
        << QStringList{"--supply-class", "", "12", "2"} << "--supply-class";
    QTest::newRow("supply outside the class")
        << words("--supply-class usb 6 2") << "SUPPLY \"6\" is not within usb (4.75 to 5.25 V)";
    // The lower end comes from the option and the upper one from the class. The message names the
    // source of each end and repeats the option's text as typed, comma included; 5 V lies under
    // 5.1 V.
    QTest::newRow("supply outside the class and an end")
        << words("--supply-class usb --supply-min 5,1 5 2")
        << "SUPPLY \"5\" is not within --supply-min \"5,1\" to --supply-class usb (5.25 V)";
    // "--opt=" is an empty value, never "--opt" taking the next word.
    QTest::newRow("empty after =, not the next word")
        << QStringList{"--supply-class", "car-12v", "--led", "red", "--tolerance=", "13"}
        << "--tolerance \"\" is not a percentage";
    QTest::newRow("empty sweep after =") << words("--sweep= 3 12 2") << "--sweep \"\"";
    QTest::newRow("after --, \"--opt=\" is a value")
        << QStringList{"--", "--tolerance=", "2"} << "SUPPLY \"--tolerance=\"";
    // The dash does not turn the value into an option: -1 reaches --supply-min and is refused for
    // its range.
    QTest::newRow("negative supply-min")
        << words("--supply-min -1 --sweep 3 5 2") << "--supply-min \"-1\" is below 0 V";
    QTest::newRow("negative supply-max")
        << words("--supply-max -0,5 0 2") << "--supply-max \"-0,5\" is below 0 V";
}

// Questions with no answer in a batch line, and a quoted one with.
void TestCli::batchLineForms_data()
{
    // A row has either an error or a `same` question. The error is searched in the raw JSON line,
    // so quotes in it must be written as JSON escapes them: \"\" for an empty value.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("error"); // empty: the answer to `same` on the command line
    QTest::addColumn<QStringList>("same");

    // The quotes make "20 mA" one word with a blank in it, and the blank before the unit changes
    // nothing: the answer must equal that for 20mA, byte for byte.
    QTest::newRow("double quoted current")
        << QByteArray("-i \"20 mA\" 12 2") << QString() << words("-i 20mA 12 2");
    QTest::newRow("single quotes, escaped blank")
        << QByteArray("-i '15 mA' --led red 12\\ V") << QString() << words("-i 15mA --led red 12V");
    QTest::newRow("a class and one number, by CLI11")
        << QByteArray("--supply-class=usb 2") << QString() << words("--supply-class usb 2");
    QTest::newRow("unclosed quote")
        << QByteArray("-i \"20 mA 12 2") << "is not closed" << QStringList();
    QTest::newRow("empty sweep after =")
        << QByteArray("--sweep= 5 12 2") << "--sweep \\\"\\\"" << QStringList();
}

void TestCli::batchLineForms()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    QFETCH(QStringList, same);

    // The line between two good ones: its fault stays its own.
    const Run result = run({"--batch"}, {}, "12 2\n" + line + "\n5 2\n");
    // One bad line is enough for exit code 2, although the lines around it are answered in full.
    QCOMPARE(result.exitCode, error.isEmpty() ? 0 : 2);
    const QByteArrayList lines = result.out.split('\n');
    // Three answers and the empty piece after the last newline.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0] + '\n', run(words("--json 12 2")).out);
    QCOMPARE(lines[2] + '\n', run(words("--json 5 2")).out);
    if (error.isEmpty()) {
        QCOMPARE(lines[1] + '\n', run(QStringList{"--json"} + same).out);
    } else {
        // The number is that of the input line, and the object starts with it, so a script can
        // match errors to its questions.
        QVERIFY2(lines[1].startsWith("{\"line\":2,\"error\":"), lines[1]);
        QVERIFY2(QString::fromUtf8(lines[1]).contains(error), lines[1]);
    }
}

// A sweep's labels have the digits it takes for neighbours to differ, at least four.
void TestCli::sweepLabels_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QStringList>("labels"); // in the English table; empty: only all different

    QTest::newRow("four digits suffice")
        << "--supply-min 11 --supply-max 14 --sweep 4 12 2" << QStringList{"11", "12", "13", "14"};
    // The step is 0.02 V / 4 = 0.005 V. With four digits 11.995 could not be told from a
    // neighbour, so a fifth is used; zeros at the end are still left out, as in "12".
    QTest::newRow("a fifth digit") << "--supply-min 11.99 --supply-max 12.01 --sweep 5 12 2"
                                   << QStringList{"11.99", "11.995", "12", "12.005", "12.01"};
    // 11.5 to 14.7 V in 1000 points is a step of 3.2 V / 999, about 0.0032 V. Two decimals would
    // repeat labels, so only their being different is asked.
    QTest::newRow("a thousand points of a class")
        << "--supply-class car-12v --led red --sweep 1000" << QStringList();
}

void TestCli::sweepLabels()
{
    QFETCH(QString, arguments);
    QFETCH(QStringList, labels);

    for (const char *locale : {"C", "de_DE.UTF-8"}) {
        const Run result = run(words(arguments), {{"LC_ALL", locale}});
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = QString::fromUtf8(result.out).split('\n');
        // The sweep's table is found by its heading, whose first word depends on the language. The
        // colon at the end tells it from the rows named Current or Strom in the main table.
        const qsizetype heading = lines.indexOf(QRegularExpression("^(Current|Strom) .*:$"));
        QVERIFY(heading >= 0);
        QStringList found;
        // Two lines on, because the column titles stand between the heading and the first row. The
        // first line that does not start with a voltage ends the table.
        for (qsizetype i = heading + 2; i < lines.size(); ++i) {
            const QRegularExpressionMatch label =
                QRegularExpression("^\\s*([0-9.,]+) V ").match(lines[i]);
            if (!label.hasMatch())
                break;
            found << label.captured(1);
        }
        // A repeated label makes the shortened copy smaller than the list found, whatever the
        // digits are.
        QStringList unique = found;
        unique.removeDuplicates();
        QCOMPARE(unique.size(), found.size());
        if (labels.isEmpty())
            continue;
        // The rows are written with points. Under the German locale the same labels are expected
        // with commas.
        QStringList wanted = labels;
        if (QByteArray(locale) != "C")
            wanted.replaceInStrings(".", ",");
        QCOMPARE(found, wanted);
    }
}

// Each row runs four times, in two languages and with and without --json. The rules are the same
// each time: exit code 2, nothing on stdout, and one line on stderr that starts with the program's
// name. So --json does not turn an error into JSON outside a batch.
void TestCli::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);

    for (const char *locale : {"C", "de_DE.UTF-8"}) {
        for (const bool json : {false, true}) {
            // A copy, so that --json is not added to the row's own list and carried into the next
            // locale.
            QStringList all = arguments;
            if (json)
                all.prepend("--json");
            const Run result = run(all, {{"LC_ALL", locale}});
            QCOMPARE(result.exitCode, 2);
            QCOMPARE(result.out, QByteArray());
            QVERIFY2(result.err.startsWith("ledcalc-cli: "), result.err);
            QVERIFY2(result.err.endsWith('\n') && result.err.count('\n') == 1, result.err);
            QVERIFY2(QString::fromUtf8(result.err).contains(named), result.err);
        }
    }
}

// A class gives the supply; a lone number is then the forward voltage. The sweep is appended
// on the command line and in a batch alike, and help lists the classes.
void TestCli::supplyClassAndSweep()
{
    // The class alone supplies the 5 V and its range from 4.75 V. With no number for the supply,
    // the 2 must not be read as one.
    const Run lone = run(words("--json --supply-class usb 2"));
    QCOMPARE(lone.exitCode, 0);
    const QJsonObject answer = QJsonDocument::fromJson(lone.out).object();
    QCOMPARE(answer["supply_V"].toDouble(), 5.0);
    QCOMPARE(answer["forward_V"].toDouble(), 2.0);
    QCOMPARE(answer["supply_min_V"].toDouble(), 4.75);
    QCOMPARE(answer["supply_class"].toString(), "usb");
    // Without --sweep the field is left out altogether, not given as null or as an empty list.
    QVERIFY(!answer.contains("sweep"));

    const QByteArray question = "--supply-class car-12v --led red -n 3 --sweep 3";
    const Run single = run(QStringList{"--json"} + words(QString::fromLatin1(question)));
    QCOMPARE(single.exitCode, 0);
    // The first line is the question asked on its own before. Its answer must open the batch
    // output byte for byte, the sweep included.
    const Run batch = run({"--batch"}, {}, question + "\n--total 7 --sweep 2 --led red 12\n");
    QCOMPARE(batch.exitCode, 0);
    QVERIFY(batch.out.startsWith(single.out));
    const QString errors = schemaErrors(batch.out);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    const QJsonArray sweep = QJsonDocument::fromJson(single.out).object()["sweep"].toArray();
    QCOMPARE(sweep.size(), 3);
    // Three points from 11.5 to 14.7 V are 11.5, 13.1 and 14.7 V, so the last index is the upper
    // end of the class.
    QCOMPARE(sweep[2]["supply_V"].toDouble(), 14.7);
    // 3 red LEDs of 1,9 V on 330 ohms at 14,7 V.
    QCOMPARE(sweep[2]["above"]["current_mA"].toDouble(), 9000.0 / 330);

    const Run table = run(words(QString::fromLatin1(question)), {{"LC_ALL", "C"}});
    // The newline in front makes sure that 14.7 V begins a row of the sweep and is not a number
    // within some other line.
    QVERIFY2(table.out.contains("\n14.7 V "), table.out);
    const Run help = run({"--help"});
    for (const char *entry :
         {"usb (5 V, 4.75-5.25 V)", "car-12v (12 V, 11.5-14.7 V)", "truck-24v (24 V, 23-29.4 V)"})
        QVERIFY2(help.out.contains(entry), entry);
}

void TestCli::helpAndVersion()
{
    // Help asked for is no error: exit code 0, the text on stdout and stderr empty.
    for (const char *flag : {"-h", "--help"}) {
        const Run help = run({flag});
        QCOMPARE(help.exitCode, 0);
        QCOMPARE(help.err, QByteArray());
        for (const char *part : {"SUPPLY", "FORWARD", "--count", "--current", "--series", "--json"})
            QVERIFY2(help.out.contains(part), part);
    }
    const Run version = run({"--version"});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.err, QByteArray());
    // The version macro is a string literal and is joined to its neighbours at compile time. The
    // whole output is compared, so nothing else may be printed.
    QCOMPARE(version.out, QByteArray("ledcalc-cli " LEDCALC_VERSION "\n"));
}

void TestCli::englishTable()
{
    // The lowest and highest lines come from the 10 % tolerance: 9.9 V / (470 x 1.1) ohms = 19.15
    // mA, 9.9 V / (470 x 0.9) ohms = 23.4 mA, and 9.9 x 9.9 / 423 = 0.2317 W. Numbers have at most
    // four significant digits without zeros at the end, as 0.175 W shows. 470 ohms would exceed
    // the 20 mA asked, so 560 is recommended.
    const Run result = run(words("12 2,1"), {{"LANG", "en_GB.UTF-8"}});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    // clang-format off
    const QByteArray expected =
        "12 V, 1 LED of 2.1 V at 20 mA: exactly 495 \u2126\n"
        "tolerance 10 %\n"
        "E12               below                        above\n"
        "resistor          470 \u2126                        560 \u2126\n"
        "current           21.06 mA                     17.68 mA\n"
        "power             0.2085 W                     0.175 W\n"
        "lowest current    19.15 mA                     16.07 mA\n"
        "highest current   23.4 mA                      19.64 mA\n"
        "highest power     0.2317 W                     0.1945 W\n"
        "rating            0.5 W                        0.5 W\n"
        "bands             yellow violet brown silver   green blue brown silver\n"
        "470 \u2126 gives more current than asked (21.06 mA instead of 20 mA).\n"
        "Recommended: 560 \u2126 (above).\n";
    // clang-format on
    QCOMPARE(result.out, expected);
}

void TestCli::germanTable()
{
    // The forward voltage is typed with a point, yet the output has commas: the locale shapes the
    // output, not the reading. The tolerance of 1 % belongs to E96: 6 V / (590 x 0.99) ohms =
    // 10.27 mA. The columns line up by characters, not bytes, as umlauts take two bytes and the
    // ohm sign three.
    const Run result = run(words("-n 3 -i 10 -s E96 12 2.0"), {{"LC_ALL", "de_DE.UTF-8"}});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    // clang-format off
    const QByteArray expected =
        "12 V, 3 LEDs mit je 2 V bei 10 mA: genau 600 \u2126\n"
        "Toleranz 1 %\n"
        "E96               darunter                          dar\u00fcber\n"
        "Widerstand        590 \u2126                             604 \u2126\n"
        "Strom             10,17 mA                          9,934 mA\n"
        "Leistung          0,06102 W                         0,0596 W\n"
        "kleinster Strom   10,07 mA                          9,835 mA\n"
        "gr\u00f6\u00dfter Strom     10,27 mA                          10,03 mA\n"
        "gr\u00f6\u00dfte Leistung   0,06163 W                         0,0602 W\n"
        "Belastbarkeit     0,125 W                           0,125 W\n"
        "Farbringe         gr\u00fcn wei\u00df schwarz schwarz braun   blau schwarz gelb schwarz braun\n"
        "590 \u2126 l\u00e4sst mehr Strom flie\u00dfen als verlangt (10,17 mA statt 10 mA).\n"
        "Empfohlen: 604 \u2126 (dar\u00fcber).\n";
    // clang-format on
    QCOMPARE(result.out, expected);
    // The band words are the window's, violet included.
    const Run violet = run(words("12 2,1"), {{"LC_ALL", "de_DE.UTF-8"}});
    QVERIFY2(violet.out.contains("Farbringe         gelb lila braun silber"), violet.out);
}

void TestCli::exactHitText()
{
    // 3 V / 15 mA = 200 ohms exactly, so one sentence stands in place of the comparison with the
    // current asked for. The Austrian locale below checks that German does not depend on the
    // country.
    const Run english = run(words("-s E24 -i 15 5 2"));
    QVERIFY2(english.out.contains(
                 ("200 " + ohm + " is an E24 value and gives exactly 15 mA.\n").toUtf8()),
             english.out);
    const Run german = run(words("-s E24 -i 15 5 2"), {{"LANG", "de_AT.UTF-8"}});
    QVERIFY2(german.out.contains(
                 ("200 " + ohm + " ist ein E24-Wert und ergibt genau 15 mA.\n").toUtf8()),
             german.out);
    // No value below: none gives more current than asked.
    const Run none = run(words("-s E6 -i 10000 0,001 0,0001"));
    QVERIFY2(none.out.contains("No E6 value is that small; each gives less current than asked.\n"),
             none.out);
}

void TestCli::totalsTable_data()
{
    // The expected end begins with a newline, so its first line must stand at the start of a line
    // and cannot be the tail of a longer one.
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("locale"); // LC_ALL
    QTest::addColumn<QByteArray>("end"); // the table's last lines

    // 5 strings of 4 white LEDs on 560 ohms: 5 x 125/7 mA, 24 V x 625/7 mA from the supply,
    // 20 x 3,5 V x 125/7 mA in the LEDs, 5 x 100/560 W in the resistors.
    QTest::newRow("English") << "--total 20 --led white 24"
                             << "en_GB.UTF-8"
                             << QByteArray("\nIn all: 89.29 mA, 2.143 W from the supply: 1.25 W "
                                           "in the LEDs, 0.8929 W in the resistors\n");
    QTest::newRow("German") << "--total 20 --led white 24"
                            << "de_DE.UTF-8"
                            << QByteArray("\nInsgesamt: 89,29 mA, 2,143 W aus dem Netzteil: "
                                          "1,25 W in den LEDs, 0,8929 W in den "
                                          "Widerst\u00e4nden\n");
    // 25000 strings of 125/7 mA are 446428.57 mA, shown as 446400: the limit of four significant
    // digits holds for large numbers too, with zeros filling the places before the comma. The
    // warning repeats the rounded figure.
    QTest::newRow("beyond a hobby supply")
        << "--total 100000 --led white 24"
        << "de_DE.UTF-8"
        << QByteArray("\nInsgesamt: 446400 mA, 10710 W aus dem Netzteil: 6250 W in den LEDs, "
                      "4464 W in den Widerst\u00e4nden\nAchtung: 446400 mA sind mehr, als ein "
                      "Bastelnetzteil liefert (bis 10 A).\n");
    QTest::newRow("beyond a hobby supply, English")
        << "--total 100000 --led white 24"
        << "C"
        << QByteArray("\nIn all: 446400 mA, 10710 W from the supply: 6250 W in the LEDs, "
                      "4464 W in the resistors\nWarning: 446400 mA is more than a hobby supply "
                      "delivers (up to 10 A).\n");
    // As soon as one string length has no recommended value, no sums are given at all. A partial
    // sum would look like the total.
    QTest::newRow("no value for a length")
        << "--total 20 --led white --max-current 21 24"
        << "C" << QByteArray("\nIn all: \u2013 (no value recommended for every length)\n");
}

void TestCli::totalsTable()
{
    QFETCH(QString, arguments);
    QFETCH(QString, locale);
    QFETCH(QByteArray, end);

    const Run result = run(words(arguments), {{"LC_ALL", locale}});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    // A failure shows 40 bytes more than the expected end, enough to see where the two part.
    QVERIFY2(result.out.endsWith(end), result.out.right(end.size() + 40));
    QCOMPARE(result.out.count("\n\n"), 2); // question, strings, totals
}

// The fractions are the exact results. For 20 white LEDs the five strings draw 5 x 125/7 = 625/7
// mA. The parts must add up: 25/28 W in the resistors and 1.25 W in the LEDs make 15/7 W from the
// supply.
void TestCli::totalsJson_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QList<double>>("totals"); // current, resistors, supply, LEDs; empty: null

    QTest::newRow("20 white LEDs")
        << "--total 20 --led white 24" << QList<double>{625.0 / 7, 25.0 / 28, 15.0 / 7, 1.25};
    // 7 red LEDs on 12 V: 4 on 220 ohms at 20 mA, 3 on 330 ohms at 210/11 mA.
    QTest::newRow("two lengths") << "--total 7 --led red 12"
                                 << QList<double>{430.0 / 11, 2291.0 / 11000, 5160.0 / 11000,
                                                  2869.0 / 11000};
    QTest::newRow("no value for a length")
        << "--total 20 --led white --max-current 21 24" << QList<double>{};
}

void TestCli::totalsJson()
{
    QFETCH(QString, arguments);
    QFETCH(QList<double>, totals);

    const Run result = run(QStringList{"--json"} + words(arguments));
    QCOMPARE(result.exitCode, 0);
    const QString errors = schemaErrors(result.out);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    const QJsonObject report = QJsonDocument::fromJson(result.out).object();
    // Appended in this order after all earlier fields: readers that take fields by place keep
    // working.
    const QList<QByteArray> names = {"total_current_mA", "total_power_W", "supply_power_W",
                                     "led_power_W"};
    // The search starts from the list of strings, so the totals must follow it, each behind the
    // one before. A missing field gives -1 and fails the same check.
    qsizetype last = result.out.indexOf("\"strings\"");
    // The index joins two lists: totals[i] belongs to names[i]. A row with values must therefore
    // hold four, in the order of the names.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const qsizetype at = result.out.indexOf('"' + names[i] + '"');
        QVERIFY2(at > last, names[i]);
        last = at;
        const QJsonValue value = report[QString::fromLatin1(names[i])];
        if (totals.isEmpty()) {
            // The fields are still present when no total can be given. Their place and number stay
            // the same and only the values become null.
            QVERIFY2(value.isNull(), names[i]);
            continue;
        }
        // A rounding apart at most: products of inexact decimals.
        QVERIFY2(qAbs(value.toDouble() - totals[i]) <= 1e-15 * totals[i],
                 qPrintable(names[i] + ": " + QByteArray::number(value.toDouble(), 'g', 17)));
    }
    QVERIFY(result.out.endsWith("}\n"));
    // No array may close after the last total, so it stands at the end of the object and not
    // inside the strings or a sweep.
    QVERIFY(result.out.indexOf("\"led_power_W\"") > result.out.lastIndexOf(']'));
}

void TestCli::faults_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("wanted"); // on stdout, or on stderr when the exit code is 2
    QTest::addColumn<QByteArray>("unwanted");

    // R = 0,945 V / 2010,6383 mA lies just below 0,47 ohms.
    QTest::newRow("neighbours from the exact value")
        << words("--json -i 2010.6383 2.945 2") << 0 << QByteArray("\"below\":{\"ohm\":0.39,")
        << QByteArray("\"below\":{\"ohm\":0.47,");
    // The same question as text. The exact value rounds to 0.47 in the table's digits but is not
    // 0.47, so the wording has to say "about".
    QTest::newRow("no exact hit claimed")
        << words("-i 2010.6383 2.945 2") << 0 << QByteArray("about 0.47 ") << QByteArray("exactly");
    // 100 V / 1000.000000001 mA is less than 100 ohms by about one part in 10^12. So 100 is the
    // value above and the one below is 82. A comparison with some slack would take it for an exact
    // hit.
    QTest::newRow("just below 100 ohms")
        << words("--json -i 1000.000000001 100.1 0.1") << 0
        << QByteArray("\"below\":{\"ohm\":82.0,") << QByteArray("\"below\":{\"ohm\":100.0,");
    // 313 - 3 x 3.389 = 302.833 V on 7150 ohms give 42.354265734265734... mA. The two texts differ
    // in the last digit, which a division in several rounded steps can get wrong.
    QTest::newRow("current rounded once") << words("--json -n 3 -i 41.001 -s E48 313 3.389") << 0
                                          << QByteArray("\"current_mA\":42.35426573426573,")
                                          << QByteArray("\"current_mA\":42.35426573426574,");
    // 331.8 V on 240 ohms are exactly 1382.5 mA. The half goes up to 1383; a double slightly below
    // the exact value, or rounding to even, would print 1382.
    QTest::newRow("table rounds the exact half up")
        << words("-n 4 -i 1251.3 -s E24 339.8 2") << 0 << QByteArray("   1383 mA")
        << QByteArray("1382 mA");
    QTest::newRow("control characters shown as ?") << QStringList{"12", "2", "\x1b[31mRED"} << 2
                                                   << QByteArray("?[31mRED") << QByteArray("\x1b");
    // A zero-width space would make "12" look refused; a right-to-left override would reorder
    // the rest of the terminal line.
    QTest::newRow("invisible characters shown as ?")
        << QStringList{"12\u200b", "2"} << 2 << QByteArray("\"12?\"") << QByteArray("\u200b");
    QTest::newRow("direction override shown as ?")
        << QStringList{"\u202e21", "2"} << 2 << QByteArray("\"?21\"") << QByteArray("\u202e");
    // The supply is missing as well, but the option is the first thing to put right. The message
    // must not speak of SUPPLY instead.
    QTest::newRow("unknown option named")
        << words("--bogus") << 2 << QByteArray("--bogus") << QByteArray("SUPPLY");
    // A leading zero neither makes the number octal nor ends it. The unwanted text is the answer
    // for a count of 1, which is what applies when no count is given.
    QTest::newRow("count with leading zeros")
        << words("--json -n 0007 12 1") << 0 << QByteArray("\"count\":7,")
        << QByteArray("\"count\":1,");
    QTest::newRow("count with a sign") << words("--json -n +2 12 2") << 0
                                       << QByteArray("\"count\":2,") << QByteArray("\"count\":1,");
}

void TestCli::faults()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, wanted);
    QFETCH(QByteArray, unwanted);

    const Run result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // The row's exit code decides where to look: answers are on stdout, messages on stderr. The
    // check for unwanted text covers only that stream; on an error the other one must be empty.
    const QByteArray &stream = exitCode == 0 ? result.out : result.err;
    QVERIFY2(stream.contains(wanted), stream);
    QVERIFY2(!stream.contains(unwanted), stream);
    if (exitCode != 0) {
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err.count('\n'), 1);
    }
}

void TestCli::longMessageCut()
{
    // 2000 stray arguments: CLI11 lists them all, the message keeps one short line.
    QStringList arguments = {"12", "2"};
    // The arguments x0 to x1999 come to thousands of bytes, far beyond the 220 allowed for the
    // message below.
    for (int i = 0; i < 2000; ++i)
        arguments << QString("x%1").arg(i);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY2(result.err.size() <= 220, result.err);
    // The dots tell the reader that the message was cut, and the newline still follows them.
    QVERIFY(result.err.endsWith("...\n"));
}

void TestCli::significantDigits_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("same"); // the question it is

    // Eleven decimals are written, but only the first is significant. The limit of nine counts
    // what is left after the zeros at the end are dropped, and the same goes for zeros in front.
    QTest::newRow("zeros after the decimals") << "12 2,10000000000"
                                              << "12 2,1";
    QTest::newRow("zeros in front") << "0000000000012 2"
                                    << "12 2";
    // The largest number of digits on both sides at once, nine before and nine after the comma.
    // The second form adds zeros at the end of one number and in front of another.
    QTest::newRow("nine and nine") << "-i 0,000000001 123456789,123456789 1"
                                   << "-i 0,000000001 123456789,123456789000 001";
}

void TestCli::significantDigits()
{
    QFETCH(QString, arguments);
    QFETCH(QString, same);

    const Run result = run(QStringList{"--json"} + words(arguments));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, run(QStringList{"--json"} + words(same)).out);
}

void TestCli::warningWithoutAbove()
{
    // No E192 value lies above 10^21 ohm and none is recommended: the warnings are judged on
    // the value below, which needs far more than 10 W.
    const Run result = run(words("--json -s E192 -i 0,000000001 999999999 1"));
    QCOMPARE(result.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(result.out).object();
    QVERIFY(report["above"].isNull());
    QVERIFY(report["recommended"].isNull());
    QVERIFY(report["below"]["rating_W"].isNull());
    // Only the power warning is expected. Without a value above and a recommendation the list is
    // still filled, not left empty.
    QCOMPARE(report["warnings"].toArray(), QJsonArray{"power"});
}

void TestCli::batch()
{
    // Ten lines, of which the 2nd is empty, the 3rd a comment and the 5th blank: seven outputs
    // remain. One question ends in CRLF, and the last has no line end at all. --help and --batch,
    // fine on the command line, are faults inside a batch.
    const QByteArray input = "-n 3 -i 10 -s E96 12 2,0\n"
                             "\n"
                             "# 12 abc\n"
                             "12 abc\n"
                             "   \t\n"
                             "--led red --supply-min 11 --supply-max 14,4 12V\r\n"
                             "--help\n"
                             "--batch 12 2\n"
                             "12 2 --bogus \x1b\n"
                             "--total 20 --led white 24";
    // The batch runs under a German locale, while the answers it is compared with further down
    // come from runs without one. The JSON must therefore not depend on the locale.
    const Run result = run({"--batch"}, {{"LC_ALL", "de_DE.UTF-8"}}, input);
    QCOMPARE(result.exitCode, 2);
    // The faults of single lines are reported among the answers on stdout, in their place, so
    // stderr stays empty even with exit code 2.
    QCOMPARE(result.err, QByteArray());
    const QString errors = schemaErrors(result.out);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    const QList<QByteArray> lines = result.out.split('\n');
    QCOMPARE(lines.size(), 8); // seven and the empty rest after the last newline
    QCOMPARE(lines.last(), QByteArray());

    // Answers are the bytes of --json for the same words, in input order.
    const QList<QPair<int, QString>> answers = {
        {0, "-n 3 -i 10 -s E96 12 2,0"},
        {2, "--led red --supply-min 11 --supply-max 14,4 12V"},
        {6, "--total 20 --led white 24"}};
    for (const auto &[index, arguments] : answers)
        QCOMPARE(lines[index] + '\n', run(QStringList{"--json"} + words(arguments)).out);
    // Errors count every input line, skipped ones too.
    const QList<QPair<int, int>> failures = {{1, 4}, {3, 7}, {4, 8}, {5, 9}};
    for (const auto &[index, line] : failures) {
        const QJsonObject error = QJsonDocument::fromJson(lines[index]).object();
        QCOMPARE(error["line"].toInt(), line);
        QVERIFY2(!error["error"].toString().isEmpty(), lines[index]);
    }
    QVERIFY(lines[1].contains("FORWARD"));
    QVERIFY(lines[3].contains("--help"));
    QVERIFY(lines[4].contains("--batch"));
    // The escape character of that line must come out as a question mark, as it does in messages
    // on the command line.
    QVERIFY(lines[5].contains("--bogus") && lines[5].contains('?'));
}

void TestCli::batchAllGood()
{
    // A byte order mark, as some editors write it, is no part of the first question.
    const Run result = run({"--batch", "--json"}, {},
                           "\xEF\xBB\xBF"
                           "12 2\n# only answers\n5 2\n");
    // --json next to --batch is accepted and changes nothing. The comment line leaves no trace, so
    // two questions give two lines.
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.out.count('\n'), 2);
    // No questions means no answers and no error: the exit code is 0.
    const Run empty = run({"--batch"}, {}, "");
    QCOMPARE(empty.exitCode, 0);
    QCOMPARE(empty.out, QByteArray());
}

void TestCli::batchLongLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("question"); // what the line asks, "" for a comment or blanks
    QTest::addColumn<bool>("tooLong");

    // The cap is 4096 bytes, and this line has one more.
    QTest::newRow("a byte over the cap") << QByteArray(4097, 'x') << "" << true;
    // 4 bytes of question and 4092 blanks fill the cap exactly. The carriage return would be one
    // too many if it counted.
    QTest::newRow("the cap with CRLF") << "12 2" + QByteArray(4092, ' ') + '\r' << "12 2" << false;
    // Lines far beyond the cap, read in a memory limit that holding them would break.
    QTest::newRow("16 MB of options") << QByteArray("-n 1 ").repeated(3355443) << "" << true;
    // A comment of any length is skipped and not reported as too long, and the same holds for
    // blanks in the next row. The line number still moves on.
    QTest::newRow("40 MB of comment") << "#" + QByteArray(41943040, 'x') << "" << false;
    QTest::newRow("40 MB of blanks") << QByteArray(41943040, ' ') << "" << false;
}

void TestCli::batchLongLines()
{
    // ulimit counts in KiB, so 65536 are 64 MiB. The program's path is passed as $0, which keeps
    // it out of the shell text, and exec puts the program in the shell's place, so the limit and
    // the exit code are its own.
    QFETCH(QByteArray, line);
    QFETCH(QString, question);
    QFETCH(bool, tooLong);

    // 64 MiB of address space in all; the next question is answered as usual.
    const Run result = clirun::run(
        "sh", {"-c", "ulimit -v 65536 && exec \"$0\" --batch", LEDCALC_CLI}, {}, line + "\n5 2\n");
    // Built up from what each line must leave: an error, an answer, or nothing for comments and
    // blanks. The answer to the last question always follows and shows that reading went on at the
    // right place.
    QByteArray expected;
    if (tooLong)
        expected = R"({"line":1,"error":"line longer than 4096 bytes"})"
                   "\n";
    else if (!question.isEmpty())
        expected = run(QStringList{"--json"} + words(question)).out;
    expected += run(words("--json 5 2")).out;
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.out, expected);
    QCOMPARE(result.exitCode, tooLong ? 2 : 0);
}

void TestCli::languageFromLocale_data()
{
    QTest::addColumn<QStringList>("variables"); // name, value, name, value ...
    QTest::addColumn<bool>("german");

    // LC_ALL counts before LC_NUMERIC and that before LANG; the first one that is set and not
    // empty decides alone. LC_ALL=C therefore means English even with a German LANG.
    QTest::newRow("nothing set") << QStringList{} << false;
    QTest::newRow("LANG German") << QStringList{"LANG", "de_DE.UTF-8"} << true;
    QTest::newRow("LANG bare de") << QStringList{"LANG", "de"} << true;
    QTest::newRow("LANG English") << QStringList{"LANG", "en_US.UTF-8"} << false;
    QTest::newRow("LC_ALL wins over LANG")
        << QStringList{"LC_ALL", "C", "LANG", "de_DE.UTF-8"} << false;
    QTest::newRow("LC_ALL German") << QStringList{"LC_ALL", "de_CH.UTF-8", "LANG", "C"} << true;
    QTest::newRow("LC_NUMERIC wins over LANG")
        << QStringList{"LC_NUMERIC", "de_AT.UTF-8", "LANG", "en_GB.UTF-8"} << true;
    QTest::newRow("LC_ALL wins over LC_NUMERIC")
        << QStringList{"LC_ALL", "en_US.UTF-8", "LC_NUMERIC", "de_DE.UTF-8"} << false;
    // The variable is handed over with an empty value, not left out. It must be passed over so
    // that LANG decides.
    QTest::newRow("empty LC_ALL is unset")
        << QStringList{"LC_ALL", "", "LANG", "de_DE.UTF-8"} << true;
    // The language code must be "de" as a whole: "dev_XX" only begins with the same letters.
    QTest::newRow("not German though it starts with de") << QStringList{"LANG", "dev_XX"} << false;
}

void TestCli::languageFromLocale()
{
    QFETCH(QStringList, variables);
    QFETCH(bool, german);

    QList<QPair<QString, QString>> locale;
    // Takes the names and values in pairs. The test for i + 1 keeps the last access inside the
    // list, and an empty list gives no variables.
    for (qsizetype i = 0; i + 1 < variables.size(); i += 2)
        locale.append({variables[i], variables[i + 1]});
    const Run result = run(words("12 2,1"), locale);
    QCOMPARE(result.exitCode, 0);
    // Words and number format must change together: German has "darunter" and a decimal comma,
    // English "below" and no comma form. Both words are checked, so a mixed table fails.
    QCOMPARE(result.out.contains("darunter"), german);
    QCOMPARE(result.out.contains("below"), !german);
    QCOMPARE(result.out.contains("21,06 mA"), german);
}

// Gives a main with a QCoreApplication and no window system, enough for a test that starts a
// console program.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
