// SPDX-License-Identifier: MIT
// ledcalc-cli combine as a script runs it.
#include "tests/common/clirun.h"
#include "tests/common/schemacheck.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

clirun::Run runCombine(const QStringList &arguments,
                       const QList<QPair<QString, QString>> &locale = {})
{
    return clirun::run(LEDCALC_CLI, QStringList{"combine"} + arguments, locale);
}

// {"series":[1,{"parallel":[2,3]}]} as "S(1 P(2 3))".
QString networkOf(const QJsonValue &network)
{
    if (network.isDouble())
        return QString::number(network.toDouble(), 'g', QLocale::FloatingPointShortest);
    const QJsonObject group = network.toObject();
    const bool series = group.contains("series");
    QStringList children;
    for (const QJsonValue &child : group[series ? "series" : "parallel"].toArray())
        children << networkOf(child);
    return (series ? "S(" : "P(") + children.join(' ') + ")";
}

QJsonObject validJson(const clirun::Run &result)
{
    if (result.exitCode != 0 || !result.err.isEmpty() || result.out.count('\n') != 1)
        return {};
    if (!schemacheck::errors(LEDCALC_SCHEMA_DIR "/combine.schema.json", result.out).isEmpty())
        return {};
    return QJsonDocument::fromJson(result.out).object();
}

} // namespace

class TestCliCombine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void json_data();
    void json();
    void fullAnswer();
    void power();
    void germanTable();
    void timeLimit();
    void timeLimitKept_data();
    void timeLimitKept();
    void errors_data();
    void errors();
    void everyProblem_data();
    void everyProblem();
    void sameReading_data();
    void sameReading();

private:
    QTemporaryDir m_dir;
    QString file(const QString &name, const QByteArray &content);
};

QString TestCliCombine::file(const QString &name, const QByteArray &content)
{
    QFile out(m_dir.filePath(name));
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(out.fileName()));
    return out.fileName();
}

void TestCliCombine::initTestCase()
{
    QVERIFY(m_dir.isValid());
    file("drawer.txt", "# my drawer\n1k\n  2k2  # two of them\n\n4K7\r\n");
    file("bad-line.txt", "1k\n\n2k2\nseven\n");
    file("zero.txt", "1k\n0\n");
    file("out-of-range.txt", "1M\n2M2\n");
    file("long-line.txt", "1k\n" + QByteArray(300, ' ') + "2k2\n");
    file("huge.txt", QByteArray((1 << 20) + 1, '\n'));
    file("small.txt", "0R47\n1R\n2R2\n");
    file("empty.txt", "# nothing yet\n\n");
    file("bom.txt", "\xEF\xBB\xBF"
                    "0R47\n1R\n2R2\n");
    // Values apart only in their last digits: every pair lies within the search's rounding
    // slack of every other, so one step of the search could rank whole tables exactly.
    QByteArray cluster;
    for (int i = 1; i <= 512; ++i)
        cluster += "100.000000000000" + QByteArray::number(i).rightJustified(3, '0') + "\n";
    file("cluster.txt", cluster);
    QDir(m_dir.path()).mkdir("folder");
}

void TestCliCombine::json_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("values");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QStringList>("best"); // the first network of each count

    QTest::newRow("75 from E12") << QStringList{"-s", "E12", "--parts", "2", "75"} << "E12" << 85
                                 << 10.0 << QStringList{"68", "P(150 150)"};
    QTest::newRow("957 from E96, a letter code target")
        << QStringList{"--series", "e96", "957R"} << "E96" << 673 << 1.0
        << QStringList{"953", "S(4.02 953)", "S(1 150 806)"};
    QTest::newRow("E24 by default, range and tolerance given")
        << QStringList{"--min", "100", "--max", "1k", "--tolerance", "2,5", "--parts", "2", "4,7k"}
        << "E24" << 25 << 2.5 << QStringList{"1000", "S(1000 1000)"};
    QTest::newRow("own list: its own range, not the series' default")
        << QStringList{"--stock", "SMALL", "--parts", "2", "0R7"} << "" << 3 << 5.0
        << QStringList{"0.47", "P(1 2.2)"};
    QTest::newRow("own list after a byte order mark")
        << QStringList{"--stock", "BOM", "--parts", "2", "0R7"} << "" << 3 << 5.0
        << QStringList{"0.47", "P(1 2.2)"};
    QTest::newRow("own list: 5 % unless given")
        << QStringList{"--stock", "DRAWER", "--parts", "2", "1k5"} << "" << 3 << 5.0
        << QStringList{"1000", "P(2200 4700)"};
}

void TestCliCombine::json()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, series);
    QFETCH(int, values);
    QFETCH(double, tolerance);
    QFETCH(QStringList, best);
    arguments.replaceInStrings("DRAWER", m_dir.filePath("drawer.txt"));
    arguments.replaceInStrings("SMALL", m_dir.filePath("small.txt"));
    arguments.replaceInStrings("BOM", m_dir.filePath("bom.txt"));
    const clirun::Run result = runCombine(QStringList{"--json"} + arguments);
    QCOMPARE(schemacheck::errors(LEDCALC_SCHEMA_DIR "/combine.schema.json", result.out), QString());
    const QJsonObject report = validJson(result);
    QVERIFY2(!report.isEmpty(), result.err.constData());
    QCOMPARE(report["input"].toString(), arguments.last());
    QCOMPARE(report["series"].isNull() ? QString() : report["series"].toString(), series);
    QCOMPARE(report["values"].toInt(), values);
    QCOMPARE(report["tolerance_pct"].toDouble(), tolerance);
    QVERIFY(report["complete"].toBool());
    QStringList first;
    int parts = 0;
    for (const QJsonValue &value : report["answers"].toArray()) {
        const QJsonObject answer = value.toObject();
        QVERIFY(answer["parts"].toInt() >= parts);
        if (answer["parts"].toInt() != parts) {
            parts = answer["parts"].toInt();
            first << networkOf(answer["network"]);
        }
    }
    QCOMPARE(first, best);
}

void TestCliCombine::fullAnswer()
{
    const clirun::Run result =
        runCombine({"--json", "-s", "E12", "--parts", "2", "--top", "1", "75"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.out),
             QString("{\"input\":\"75\",\"target_ohm\":75.0,\"series\":\"E12\",\"min_ohm\":1.0,"
                     "\"max_ohm\":10000000.0,\"values\":85,\"max_parts\":2,\"top\":1,"
                     "\"tolerance_pct\":10.0,\"complete\":true,\"answers\":["
                     "{\"parts\":1,\"network\":68.0,\"ohm\":68.0,"
                     "\"deviation_pct\":-9.333333333333334,\"exact\":false,\"min_ohm\":61.2,"
                     "\"max_ohm\":74.8,\"text\":\"68 \u2126\"},"
                     "{\"parts\":2,\"network\":{\"parallel\":[150.0,150.0]},\"ohm\":75.0,"
                     "\"deviation_pct\":0.0,\"exact\":true,\"min_ohm\":67.5,\"max_ohm\":82.5,"
                     "\"text\":\"150 \u2126 \u2225 150 \u2126\"}]}\n"));
    // The look-alikes as their code points: the ohm sign and the parallel sign.
    QVERIFY(result.out.contains("\xe2\x84\xa6 \xe2\x88\xa5 "));
}

void TestCliCombine::power()
{
    // 12 V across 1 k + (2,2 k || 2,2 k) = 2,1 k: 5,714 mA; 32,65 mW in 1 k, 6,286 V and
    // 17,96 mW across each 2,2 k, parts depth first.
    const QJsonObject report =
        validJson(runCombine({"--json", "--stock", m_dir.filePath("drawer.txt"), "--parts", "3",
                              "--top", "1", "--voltage", "12", "2k1"}));
    QVERIFY(!report.isEmpty());
    QCOMPARE(report["voltage_V"].toDouble(), 12.0);
    QVERIFY(!report.contains("current_mA"));
    const QJsonObject three = report["answers"].toArray().last().toObject();
    QCOMPARE(three["text"].toString(), QString("1 k\u2126 + (2.2 k\u2126 \u2225 2.2 k\u2126)"));
    const QJsonArray power = three["power_W"].toArray();
    QCOMPARE(power.size(), 3);
    QCOMPARE(power[0].toDouble(), 144.0 / 4410.0);
    QCOMPARE(power[1].toDouble(), 144.0 * 1100 * 1100 / (2100.0 * 2100 * 2200));
    QCOMPARE(power[2].toDouble(), power[1].toDouble());
    QCOMPARE(three["rating_W"].toArray(), (QJsonArray{0.125, 0.125, 0.125}));

    // 1 A through 10 ohms: 10 W, no rating; -i is the current in mA.
    const QJsonObject hot = validJson(
        runCombine({"--json", "-s", "E12", "--parts", "1", "--top", "1", "-i", "1000", "10"}));
    QCOMPARE(hot["current_mA"].toDouble(), 1000.0);
    const QJsonObject one = hot["answers"].toArray().first().toObject();
    QCOMPARE(one["power_W"].toArray(), QJsonArray{10.0});
    QCOMPARE(one["rating_W"].toArray(), QJsonArray{QJsonValue()});
}

void TestCliCombine::germanTable()
{
    const clirun::Run result = runCombine(
        {"-s", "E12", "--parts", "2", "--top", "2", "-i", "10", "75"}, {{"LANG", "de_DE.UTF-8"}});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.out),
             QString("75 \u2126 aus E12, 1 \u2126 bis 10 M\u2126 (85 Werte), Toleranz 10 %\n"
                     "Strom 10 mA\n"
                     "1 Teil:\n"
                     "  68 \u2126 = 68 \u2126, -9,333 %, 61,2 \u2126 \u2026 74,8 \u2126\n"
                     "    Leistung 6,8 mW (0,125 W)\n"
                     "  82 \u2126 = 82 \u2126, +9,333 %, 73,8 \u2126 \u2026 90,2 \u2126\n"
                     "    Leistung 8,2 mW (0,125 W)\n"
                     "2 Teile:\n"
                     "  150 \u2126 \u2225 150 \u2126 = 75 \u2126, genau, 67,5 \u2126 \u2026 "
                     "82,5 \u2126\n"
                     "    Leistung 3,75 mW (0,125 W), 3,75 mW (0,125 W)\n"
                     "  6,8 \u2126 + 68 \u2126 = 74,8 \u2126, -0,2667 %, 67,32 \u2126 \u2026 "
                     "82,28 \u2126\n"
                     "    Leistung 0,68 mW (0,125 W), 6,8 mW (0,125 W)\n"));
}

void TestCliCombine::timeLimit()
{
    const clirun::Run result =
        runCombine({"--json", "-s", "E192", "--parts", "4", "--time-limit", "0,000001", "4321"});
    const QJsonObject report = validJson(result);
    QVERIFY2(!report.isEmpty(), result.err.constData());
    QVERIFY(!report["complete"].toBool());
    QCOMPARE(report["answers"].toArray().first().toObject()["ohm"].toDouble(), 4320.0);
    const clirun::Run table =
        runCombine({"-s", "E192", "--parts", "4", "--time-limit", "1e-6", "4321"});
    QCOMPARE(table.exitCode, 2); // no exponent in a number
    const clirun::Run text =
        runCombine({"-s", "E192", "--parts", "4", "--time-limit", "0.000001", "4321"});
    QVERIFY2(text.out.contains("\nTime limit reached: the best found so far. Not reached: 3 and 4 "
                               "parts.\n") ||
                 text.out.contains("\nTime limit reached: the best found so far. Not reached: 2, 3 "
                                   "and 4 parts.\n"),
             text.out.constData());
}

// The processor time of the search stays within its limit plus a small margin, whatever the
// values: a wide range of a fine series, and a stock whose values crowd together.
void TestCliCombine::timeLimitKept_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("notReached"); // a count the search cannot reach in time; 0: none

    QTest::newRow("E96 up to 999 T") << QStringList{"-s", "E96", "--max", "999T", "1.2345"} << 0;
    QTest::newRow("512 values a femto-ohm apart")
        << QStringList{"--stock", "CLUSTER", "--parts", "4", "200"} << 4;
}

void TestCliCombine::timeLimitKept()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, notReached);
    arguments.replaceInStrings("CLUSTER", m_dir.filePath("cluster.txt"));
    constexpr double limit = 0.2;
    const auto childSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double before = childSeconds();
    const clirun::Run result =
        runCombine(QStringList{"--json", "--time-limit", QString::number(limit)} + arguments);
    const double used = childSeconds() - before;
    QVERIFY2(used < limit + 0.5, qPrintable(QString::number(used) + " s"));
    const QJsonObject report = validJson(result);
    QVERIFY2(!report.isEmpty(), result.err.constData());
    QVERIFY(!report["complete"].toBool());
    QVERIFY(report.contains("not_reached"));
    if (notReached > 0) {
        QVERIFY(report["not_reached"].toArray().contains(notReached));
        for (const QJsonValue &answer : report["answers"].toArray())
            QVERIFY(answer.toObject()["parts"].toInt() != notReached);
        const clirun::Run text =
            runCombine(QStringList{"--time-limit", QString::number(limit)} + arguments);
        QVERIFY2(text.out.contains("Time limit reached: the best found so far. Not reached: "),
                 text.out.constData());
    }
}

void TestCliCombine::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no target") << QStringList{} << "no TARGET given";
    QTest::newRow("not a value") << QStringList{"abc"} << "TARGET: \"abc\" is no resistance";
    QTest::newRow("colour bands") << QStringList{"gelb-lila-rot"}
                                  << "TARGET: \"gelb-lila-rot\" is no resistance";
    QTest::newRow("zero") << QStringList{"0"} << "TARGET: \"0\" is not above 0";
    QTest::newRow("negative") << QStringList{"-5"} << "-5";
    QTest::newRow("above 1 T") << QStringList{"2T"} << "TARGET must be above 0 and at most 1 T";
    QTest::newRow("bad letter code") << QStringList{"1K2K3"} << "\"1K2K3\" is no letter code";
    QTest::newRow("unknown series")
        << QStringList{"-s", "E5", "75"} << "--series \"E5\": expected E1";
    QTest::newRow("series and list") << QStringList{"-s", "E12", "--stock", "DIR/drawer.txt", "75"}
                                     << "--series and --stock cannot both be given";
    QTest::newRow("no such list") << QStringList{"--stock", "DIR/none.txt", "75"}
                                  << "cannot be opened";
    QTest::newRow("a folder as list")
        << QStringList{"--stock", "DIR/folder", "75"} << "not a regular file";
    QTest::newRow("a device as list")
        << QStringList{"--stock", "/dev/zero", "75"} << "not a regular file";
    QTest::newRow("list too large")
        << QStringList{"--stock", "DIR/huge.txt", "75"} << "larger than 1048576 bytes";
    QTest::newRow("bad line named")
        << QStringList{"--stock", "DIR/bad-line.txt", "75"} << "line 4: \"seven\" is no resistance";
    QTest::newRow("zero in a list")
        << QStringList{"--stock", "DIR/zero.txt", "75"} << "line 2: \"0\" is not above 0";
    QTest::newRow("line too long")
        << QStringList{"--stock", "DIR/long-line.txt", "75"} << "line 2: longer than 256 bytes";
    QTest::newRow("a list without values")
        << QStringList{"--stock", "DIR/empty.txt", "75"} << "empty.txt\": no value in it";
    QTest::newRow("no list value in range")
        << QStringList{"--stock", "DIR/out-of-range.txt", "--max", "100k", "75"}
        << "no value in the range";
    QTest::newRow("no series value in range")
        << QStringList{"-s", "E6", "--min", "1,6", "--max", "2,1", "75"}
        << "no E6 value lies between --min and --max";
    QTest::newRow("min above max") << QStringList{"--min", "10k", "--max", "9k99", "75"}
                                   << "--min \"10k\" is above --max \"9k99\"";
    QTest::newRow("bad min") << QStringList{"--min", "x", "75"} << "--min: \"x\" is no resistance";
    QTest::newRow("too many values")
        << QStringList{"-s", "E192", "--min", "0R001", "--max", "1T", "75"}
        << "more than 2048 values";
    QTest::newRow("parts 0") << QStringList{"--parts", "0", "75"} << "--parts \"0\": expected";
    QTest::newRow("parts 5") << QStringList{"--parts", "5", "75"} << "--parts \"5\": expected";
    QTest::newRow("parts 2.5") << QStringList{"--parts", "2.5", "75"} << "--parts \"2.5\"";
    QTest::newRow("top 21") << QStringList{"--top", "21", "75"} << "--top \"21\": expected";
    QTest::newRow("tolerance 100")
        << QStringList{"--tolerance", "100", "75"} << "--tolerance \"100\"";
    QTest::newRow("tolerance negative")
        << QStringList{"--tolerance", "-1", "75"} << "--tolerance \"-1\"";
    QTest::newRow("no time") << QStringList{"--time-limit", "0", "75"} << "--time-limit \"0\"";
    QTest::newRow("no current") << QStringList{"-i", "0", "75"} << "--current \"0\"";
    QTest::newRow("current and voltage") << QStringList{"-i", "10", "--voltage", "5", "75"}
                                         << "--current and --voltage cannot both be given";
    QTest::newRow("unknown option") << QStringList{"--bogus", "75"} << "--bogus";
    // Empty values are refused as the circuit command refuses them, not taken as defaults.
    QTest::newRow("empty current") << QStringList{"-i", "", "75"} << "--current \"\": expected";
    QTest::newRow("empty tolerance")
        << QStringList{"--tolerance", "", "75"} << "--tolerance \"\": expected";
    QTest::newRow("empty parts") << QStringList{"--parts", "", "75"} << "--parts \"\": expected";
    QTest::newRow("empty top") << QStringList{"--top", "", "75"} << "--top \"\": expected";
    QTest::newRow("empty series") << QStringList{"-s", "", "75"} << "--series \"\": expected";
    QTest::newRow("empty series with a list")
        << QStringList{"-s", "", "--stock", "DIR/drawer.txt", "75"} << "--series \"\": expected";
    QTest::newRow("empty min") << QStringList{"--min", "", "75"} << "--min: \"\" is no resistance";
    // "--opt=" is empty, never "--opt" taking the next word: not 2 parts, not 2 as a target.
    QTest::newRow("empty after =, not the next word")
        << QStringList{"100", "--parts=", "2"} << "--parts \"\": expected";
    QTest::newRow("empty after =, before the target")
        << QStringList{"--time-limit=", "75"} << "--time-limit \"\": expected";
}

void TestCliCombine::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    arguments.replaceInStrings("DIR", m_dir.path());
    const clirun::Run result = runCombine(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    const QString error = QString::fromUtf8(result.err);
    QVERIFY2(error.startsWith("ledcalc-cli combine: "), qPrintable(error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(error.count('\n'), 1);
    QVERIFY(error.endsWith('\n'));
}

// Several options wrong at once: one line for each, in the order of the fields, those the
// command refuses itself (an empty value, a stock file it cannot open) among the reader's.
void TestCliCombine::everyProblem_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");
    const QString noResistance = QStringLiteral(
        " is no resistance (expected a value in ohms or a letter code: 957, 4k7, 4,7k, 1M, 0R47)");

    QTest::newRow("target, parts, current")
        << QStringList{"-i", "0", "--parts", "5", "viel"}
        << QStringList{"TARGET: \"viel\"" + noResistance,
                       "--parts \"5\": expected a whole number from 1 to 4",
                       "--current \"0\": expected mA above 0 and at most 10000"};
    QTest::newRow("empty value, unreadable stock, bad line elsewhere")
        << QStringList{"--tolerance", "", "--stock", "DIR/none.txt", "--min", "x", "957"}
        << QStringList{"--stock \"DIR/none.txt\": cannot be opened", "--min: \"x\"" + noResistance,
                       "--tolerance \"\": expected a percentage from 0 to below 100"};
    QTest::newRow("stock line, empty series")
        << QStringList{"-s", "", "--stock", "DIR/bad-line.txt", "957"}
        << QStringList{"--series \"\": expected E1, E3, E6, E12, E24, E48, E96 or E192",
                       "--stock \"DIR/bad-line.txt\" line 4: \"seven\"" + noResistance};
}

void TestCliCombine::everyProblem()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    arguments.replaceInStrings("DIR", m_dir.path());
    lines.replaceInStrings("DIR", m_dir.path());
    const clirun::Run result = runCombine(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QString expected;
    for (const QString &line : lines)
        expected += "ledcalc-cli combine: " + line + "\n";
    QCOMPARE(QString::fromUtf8(result.err), expected);
}

QTEST_GUILESS_MAIN(TestCliCombine)
// The circuit command and combine read a field's text alike: both take it or both refuse it,
// and take it as the same number.
void TestCliCombine::sameReading_data()
{
    QTest::addColumn<QString>("field"); // current, tolerance, count, voltage
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // -1: refused by both

    const auto row = [](const char *field, const char *text, double value) {
        QTest::addRow("%s \"%s\"", field, text) << field << text << value;
    };
    row("current", "20", 20);
    row("current", "20mA", 20);
    row("current", "20 mA", 20);
    row("current", " 20 ", 20);
    row("current", "2,5", 2.5);
    row("current", "2.5 mA", 2.5);
    row("current", "+20", 20);
    row("current", "20 A", -1);
    row("current", "20 mA mA", -1);
    row("current", "0", -1);
    row("current", "1e1", -1);
    row("tolerance", "5", 5);
    row("tolerance", "5%", 5);
    row("tolerance", "5 %", 5);
    row("tolerance", "0,5", 0.5);
    row("tolerance", "0", 0);
    row("tolerance", "100", -1);
    row("tolerance", "5 %%", -1);
    row("count", "3", 3);
    row("count", "3,0", 3);
    row("count", "3.0", 3);
    row("count", "+3", 3);
    row("count", "03", 3);
    row("count", " 3", 3);
    row("count", "3.5", -1);
    row("count", "-3", -1);
    row("count", "0", -1);
    row("count", "three", -1);
    row("voltage", "12", 12);
    row("voltage", "12V", 12);
    row("voltage", "12 V", 12);
    row("voltage", "12,5 V", 12.5);
    row("voltage", "12 v", -1);
    row("voltage", "12 V V", -1);
}

void TestCliCombine::sameReading()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(double, value);
    // The option of each command and the JSON field that echoes it.
    QStringList circuit{"--json"};
    QStringList combine{"--json"};
    QString circuitKey;
    QString combineKey;
    if (field == "current") {
        circuit << "-i" << text << "12"
                << "2";
        combine << "-i" << text << "957";
        circuitKey = combineKey = "current_mA";
    } else if (field == "tolerance") {
        circuit << "--tolerance" << text << "12"
                << "2";
        combine << "--tolerance" << text << "957";
        circuitKey = combineKey = "tolerance_pct";
    } else if (field == "count") {
        circuit << "-n" << text << "12"
                << "2";
        combine << "--parts" << text << "957";
        circuitKey = "count";
        combineKey = "max_parts";
    } else {
        circuit << text << "2";
        combine << "--voltage" << text << "957";
        circuitKey = "supply_V";
        combineKey = "voltage_V";
    }
    const clirun::Run byCircuit = clirun::run(LEDCALC_CLI, circuit);
    const clirun::Run byCombine = runCombine(combine);
    QCOMPARE(byCircuit.exitCode, value < 0 ? 2 : 0);
    QCOMPARE(byCombine.exitCode, value < 0 ? 2 : 0);
    if (value < 0)
        return;
    QCOMPARE(QJsonDocument::fromJson(byCircuit.out).object()[circuitKey].toDouble(), value);
    QCOMPARE(QJsonDocument::fromJson(byCombine.out).object()[combineKey].toDouble(), value);
}

#include "tst_clicombine.moc"
