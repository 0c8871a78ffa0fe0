// SPDX-License-Identifier: MIT
// The circuit engine: questions read from texts, worst case, advice, warnings and strings, the
// exact quotients behind every shown number, and the writer's one-line messages.
#include "calc/bands.h"
#include "calc/circuit.h"
#include "calc/decimalreader.h"
#include "calc/enginelimits.h"
#include "calc/exact.h"
#include "report/report.h"
#include "tests/common/circuittexts.h"
#include "tests/common/schemacheck.h"

#include <QtTest>

#include <array>
#include <charconv>
#include <cstdlib>

namespace {

using calc::CircuitField;
using calc::CircuitProblem;
using calc::CircuitProblemKind;

// Reads a row's options into a question and stops the whole run when they are refused: such a row
// is a mistake in the table, not a result to compare. Tests of refused texts therefore call
// readCircuitQuestion() themselves.
calc::CircuitQuestion question(const QString &options)
{
    const auto read = calc::readCircuitQuestion(circuitTexts(options));
    if (!std::holds_alternative<calc::CircuitQuestion>(read))
        qFatal("not a question: %s", qPrintable(options));
    return std::get<calc::CircuitQuestion>(read);
}

// Takes the options on to an answer, with the same hard stop if the engine refuses. Rows meant to
// be refused, as in refusedAnswer(), must call solveCircuit() directly, or qFatal would end the
// run before the comparison.
calc::CircuitAnswer solved(const QString &options)
{
    const auto answer = calc::solveCircuit(question(options));
    if (!std::holds_alternative<calc::CircuitAnswer>(answer))
        qFatal("no answer: %s", qPrintable(options));
    return std::get<calc::CircuitAnswer>(answer);
}

// A Nanos counts billionths of the field's own unit, so nine decimals show it whole. The tables
// expect 2,1 V as "2.1" and 15,5 mA as "15.5", without padding zeros.
QString decimal(calc::Nanos nanos)
{
    return QString::fromStdString(calc::decimalText(nanos, 9));
}

// The typical value stands first, then both ends. An end that was not typed repeats the typical
// value, so 12 V alone reads "12 (12..12)" and a row also pins down what the reader filled in.
QString range(const calc::VoltageRange &range)
{
    return decimal(range.typical) + " (" + decimal(range.min) + ".." + decimal(range.max) + ")";
}

// The question in one line, so that a row states all of it.
QString summary(const calc::CircuitQuestion &question)
{
    // An arg() call with several strings fills the lowest markers left in one go: the first takes
    // %1 to %3, the count %4, the last %5 to %9. The order of the arguments must follow the
    // markers, and a dash marks a field without a value.
    return QString("supply %1 forward %2 class %3 count %4 current %5 %6 tolerance %7 total %8 "
                   "max %9")
        .arg(range(question.supply), range(question.forward),
             question.ledClass ? QString::fromUtf8(calc::ledClassName(*question.ledClass)) : "-")
        .arg(question.count)
        .arg(decimal(question.current), QString::fromUtf8(calc::seriesName(question.series).data()),
             decimal(question.tolerance), question.total ? QString::number(*question.total) : "-",
             question.maxCurrent ? decimal(*question.maxCurrent) : "-");
}

// Doubles compared bit for bit: the numbers must be the correctly rounded ones.
QByteArray bits(double value)
{
    // Seventeen significant digits tell any two different doubles apart, so equal texts mean equal
    // values, and a failed comparison prints the digits that differ.
    return QByteArray::number(value, 'g', 17);
}

QString choiceName(const std::optional<calc::Recommendation> &recommendation)
{
    return recommendation ? QString::fromUtf8(calc::recommendationName(*recommendation).data())
                          : "none";
}

// Keeps the engine's order, so a row fixes the sequence of the warnings as well as their set; an
// empty text stands for no warnings.
QString warningNames(const std::vector<calc::CircuitWarning> &warnings)
{
    QStringList names;
    for (const calc::CircuitWarning warning : warnings)
        names << QString::fromUtf8(calc::warningName(warning).data());
    return names.join(' ');
}

// Twelve significant digits print the highest value in the tables, 91000000000 with its eleven
// digits, without an exponent. A series with no value on that side gives "none".
QString ohms(const std::optional<calc::CircuitChoice> &choice)
{
    return choice ? QString::number(choice->ohms, 'g', 12) : "none";
}

// The expected values of one choice, each the exact quotient as IEEE division rounds it.
struct Expected
{
    double current = 0;
    double currentMin = 0;
    double currentMax = 0;
    double powerMax = 0;
    double rating = 0; // 0 for none
};

// A question that was accepted becomes the word "read", which matches no row, so the comparison
// fails before the caller takes a problem out of the variant.
QString describeProblem(const std::variant<calc::CircuitQuestion, CircuitProblem> &read)
{
    if (!std::holds_alternative<CircuitProblem>(read))
        return "read";
    const CircuitProblem problem = std::get<CircuitProblem>(read);
    return QString("%1 %2").arg(int(problem.field)).arg(int(problem.kind));
}

// Builds the same pair of enum numbers as describeProblem(), so tables and results meet as plain
// strings. A failed row therefore shows the enums' numbers, not their names.
QString problem(CircuitField field, CircuitProblemKind kind)
{
    return QString("%1 %2").arg(int(field)).arg(int(kind));
}

} // namespace

// Lets an Expected travel in a test table's column, which needs a type known to Qt's meta-object
// system. The macro has to stand outside every namespace, hence after the unnamed one is closed.
Q_DECLARE_METATYPE(Expected)

class TestCircuit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and first calls the one ending in _data to
    // fill the table for its partner. schemaFollowsLimits() has no table and runs once.
    void readQuestion_data();
    void readQuestion();
    void refusedQuestion_data();
    void refusedQuestion();
    void allProblems_data();
    void allProblems();
    void choiceRings_data();
    void choiceRings();
    void worstCase_data();
    void worstCase();
    void strings_data();
    void strings();
    void refusedAnswer_data();
    void refusedAnswer();
    void quotients_data();
    void quotients();
    void oneLineMessage_data();
    void oneLineMessage();
    void decimalsAsDoubles_data();
    void decimalsAsDoubles();
    void prefixedText_data();
    void prefixedText();
    void totalsText_data();
    void totalsText();
    void reportsMatchSchema_data();
    void reportsMatchSchema();
    void schemaFollowsLimits();
};

void TestCircuit::readQuestion_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");

    QTest::newRow("defaults") << "supply=12 forward=2,1"
                              << "supply 12 (12..12) forward 2.1 (2.1..2.1) class - count 1 "
                                 "current 20 E12 tolerance 10 total - max -";
    QTest::newRow("units and either separator")
        << "supply=12V forward=2.1V current=15,5mA maxCurrent=30mA"
        << "supply 12 (12..12) forward 2.1 (2.1..2.1) class - count 1 current 15.5 E12 "
           "tolerance 10 total - max 30";
    // The class supplies all three forward voltages, for red 1,6 to 2,2 V around 1,9 V, while the
    // supply's ends come from the fields typed.
    QTest::newRow("class gives the forward range")
        << "supply=12 ledClass=red supplyMin=11 supplyMax=14,4"
        << "supply 12 (11..14.4) forward 1.9 (1.6..2.2) class red count 1 current 20 E12 "
           "tolerance 10 total - max -";
    QTest::newRow("typed forward replaces only the typical")
        << "supply=24 ledClass=White forward=3,2"
        << "supply 24 (24..24) forward 3.2 (3..4) class white count 1 current 20 E12 "
           "tolerance 10 total - max -";
    QTest::newRow("own spread without a class")
        << "supply=12 forward=2 forwardMin=1,8 forwardMax=2,4"
        << "supply 12 (12..12) forward 2 (1.8..2.4) class - count 1 current 20 E12 "
           "tolerance 10 total - max -";
    QTest::newRow("counts read like numbers: 0007")
        << "supply=12 forward=1 count=0007"
        << "supply 12 (12..12) forward 1 (1..1) class - count 7 current 20 E12 tolerance 10 "
           "total - max -";
    // A count goes through a decimal reading like the other numbers: a sign and a zero fraction
    // pass, and it is the value that has to be whole. 1,5 is therefore refused for its range, not
    // as unreadable text.
    QTest::newRow("counts read like numbers: +2 and 2,0")
        << "supply=12 forward=1 count=+2,0"
        << "supply 12 (12..12) forward 1 (1..1) class - count 2 current 20 E12 tolerance 10 "
           "total - max -";
    // Without a typed tolerance the series decides it: 20 % for E6, 10 % for E12, 0,5 % for E192.
    QTest::newRow("tolerance of E6") << "supply=12 forward=2 series=e6"
                                     << "supply 12 (12..12) forward 2 (2..2) class - count 1 "
                                        "current 20 E6 tolerance 20 total - max -";
    QTest::newRow("tolerance of E192") << "supply=12 forward=2 series=E192"
                                       << "supply 12 (12..12) forward 2 (2..2) class - count 1 "
                                          "current 20 E192 tolerance 0.5 total - max -";
    // Zero is a valid tolerance, so a typed 0 must not be mistaken for an empty field, which would
    // give E12's 10 %.
    QTest::newRow("tolerance typed, with %, and zero")
        << "supply=12 forward=2 tolerance=0%"
        << "supply 12 (12..12) forward 2 (2..2) class - count 1 current 20 E12 tolerance 0 "
           "total - max -";
    QTest::newRow("total") << "supply=24 ledClass=blue total=100000"
                           << "supply 24 (24..24) forward 3.5 (3..4) class blue count 1 current "
                              "20 E12 tolerance 10 total 100000 max -";
}

void TestCircuit::readQuestion()
{
    QFETCH(QString, options);
    QFETCH(QString, expected);

    QCOMPARE(summary(question(options)), expected);
}

// Each row names the field blamed and the kind of problem; where a text breaks several rules, the
// row also fixes which one is reported first.
void TestCircuit::refusedQuestion_data()
{
    using F = CircuitField;
    using K = CircuitProblemKind;
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no supply") << "forward=2" << problem(F::Supply, K::Missing);
    QTest::newRow("no forward, no class") << "supply=12" << problem(F::Forward, K::Missing);
    QTest::newRow("supply a word")
        << "supply=zw\u00f6lf forward=2" << problem(F::Supply, K::NotANumber);
    QTest::newRow("unit twice") << "supply=12VV forward=2" << problem(F::Supply, K::NotANumber);
    QTest::newRow("blank inside the unit")
        << "supply=12 forward=2 current=20_m_A" << problem(F::Current, K::NotANumber);
    QTest::newRow("wrong unit") << "supply=12mA forward=2" << problem(F::Supply, K::NotANumber);
    // Ten decimals, one more than billionths can hold. The value is refused instead of being
    // rounded to 2.
    QTest::newRow("too many decimals") << "supply=12 forward=2 forwardMax=2,0000000001"
                                       << problem(F::ForwardMax, K::TooManyDigits);
    QTest::newRow("forward zero") << "supply=12 forward=0" << problem(F::Forward, K::OutOfRange);
    QTest::newRow("forward-min zero")
        << "supply=12 forward=2 forwardMin=0" << problem(F::ForwardMin, K::OutOfRange);
    QTest::newRow("unknown class")
        << "supply=12 ledClass=purple" << problem(F::LedClass, K::UnknownName);
    QTest::newRow("unknown series")
        << "supply=12 forward=2 series=E13" << problem(F::Series, K::UnknownName);
    QTest::newRow("a combination's series") // E3 values are E6 values: the circuit names E6
        << "supply=12 forward=2 series=E3" << problem(F::Series, K::UnknownName);
    QTest::newRow("count zero") << "supply=12 forward=2 count=0"
                                << problem(F::Count, K::OutOfRange);
    QTest::newRow("count a fraction")
        << "supply=12 forward=2 count=1,5" << problem(F::Count, K::OutOfRange);
    // 101 LEDs at 0,1 V need 10,1 V and would fit 12 V, so it is the limit of 100 that refuses
    // them.
    QTest::newRow("count over 100")
        << "supply=12 forward=0,1 count=101" << problem(F::Count, K::OutOfRange);
    QTest::newRow("count negative")
        << "supply=12 forward=2 count=-1" << problem(F::Count, K::OutOfRange);
    QTest::newRow("total zero") << "supply=12 forward=2 total=0"
                                << problem(F::Total, K::OutOfRange);
    QTest::newRow("total over 100000")
        << "supply=12 forward=2 total=100001" << problem(F::Total, K::OutOfRange);
    QTest::newRow("count and total")
        << "supply=12 forward=2 count=2 total=4" << problem(F::Total, K::CountAndTotal);
    // 1 is also the default, so the clash must be found from the text having been typed, not from
    // the value of the count.
    QTest::newRow("count 1 and total")
        << "supply=12 forward=2 count=1 total=4" << problem(F::Total, K::CountAndTotal);
    QTest::newRow("current zero") << "supply=12 forward=2 current=0"
                                  << problem(F::Current, K::OutOfRange);
    QTest::newRow("current over 10000")
        << "supply=12 forward=2 current=10000,001" << problem(F::Current, K::OutOfRange);
    QTest::newRow("max current zero")
        << "supply=12 forward=2 maxCurrent=0mA" << problem(F::MaxCurrent, K::OutOfRange);
    QTest::newRow("max current a word")
        << "supply=12 forward=2 maxCurrent=viel" << problem(F::MaxCurrent, K::NotANumber);
    // At 100 % the lowest resistance, R x (1 - 1), would be zero and the highest current a
    // division by zero, so the limit itself is excluded.
    QTest::newRow("tolerance 100 %")
        << "supply=12 forward=2 tolerance=100" << problem(F::Tolerance, K::OutOfRange);
    QTest::newRow("tolerance negative")
        << "supply=12 forward=2 tolerance=-1" << problem(F::Tolerance, K::OutOfRange);
    QTest::newRow("supply-min above SUPPLY")
        << "supply=12 forward=2 supplyMin=13" << problem(F::SupplyMin, K::MinAboveMax);
    // No minimum is typed, so it takes the supply's 12 V, which lies above the maximum of 11 V.
    // The problem is therefore filed under SupplyMin although the user typed the maximum.
    QTest::newRow("supply-max below SUPPLY")
        << "supply=12 forward=2 supplyMax=11" << problem(F::SupplyMin, K::MinAboveMax);
    QTest::newRow("SUPPLY outside its range")
        << "supply=16 forward=2 supplyMin=11 supplyMax=14,4" << problem(F::Supply, K::OutsideRange);
    QTest::newRow("forward-min above the class's maximum")
        << "supply=12 ledClass=red forwardMin=2,3" << problem(F::ForwardMin, K::MinAboveMax);
    QTest::newRow("typed forward outside the class")
        << "supply=12 ledClass=red forward=3" << problem(F::Forward, K::OutsideRange);
    QTest::newRow("negative supply") << "supply=-5 forward=2" << problem(F::Supply, K::Negative);
    // Either end of the supply's range as the supply: never below 0 V, 0 itself allowed.
    QTest::newRow("negative supply-min")
        << "supply=5 forward=2 supplyMin=-1" << problem(F::SupplyMin, K::Negative);
    // The default minimum of 0 V also lies above -0,5 V, but the sign is reported first, under the
    // field that holds it.
    QTest::newRow("negative supply-max, below SUPPLY too")
        << "supply=0 forward=2 supplyMax=-0,5" << problem(F::SupplyMax, K::Negative);
}

void TestCircuit::refusedQuestion()
{
    QFETCH(QString, options);
    QFETCH(QString, expected);

    const calc::CircuitTexts typed = circuitTexts(options);
    const auto read = calc::readCircuitQuestion(typed);
    // Must come before std::get below: an accepted question fails here and returns, where taking a
    // problem out of it would throw.
    QCOMPARE(describeProblem(read), expected);
    // The list of every problem holds it too.
    const CircuitProblem found = std::get<CircuitProblem>(read);
    const std::vector<CircuitProblem> all = calc::circuitProblems(typed);
    QVERIFY(std::find(all.begin(), all.end(), found) != all.end());
    // The message is one line and names the field it is about.
    const QString message = QString::fromStdString(report::problemMessage(found, typed));
    QVERIFY(!message.contains('\n'));
    const QMap<CircuitField, QString> names = {{CircuitField::Supply, "SUPPLY"},
                                               {CircuitField::SupplyMin, "--supply-min"},
                                               {CircuitField::SupplyMax, "--supply-max"},
                                               {CircuitField::LedClass, "--led"},
                                               {CircuitField::Forward, "FORWARD"},
                                               {CircuitField::ForwardMin, "--forward-min"},
                                               {CircuitField::ForwardMax, "--forward-max"},
                                               {CircuitField::Current, "--current"},
                                               {CircuitField::Count, "--count"},
                                               {CircuitField::Total, "--total"},
                                               {CircuitField::Series, "--series"},
                                               {CircuitField::Tolerance, "--tolerance"},
                                               {CircuitField::MaxCurrent, "--max-current"}};
    // A minimum defaulted to the typical value is named by the typical value's field.
    const bool defaulted = found.field == CircuitField::SupplyMin && typed.supplyMin.empty();
    QVERIFY2(message.contains(defaulted ? "SUPPLY" : names[found.field]), qPrintable(message));
}

// Every field that cannot be read is named at once, in the order of the fields; a range is
// checked only where its ends were read.
void TestCircuit::allProblems_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("expected");
    using F = CircuitField;
    using K = CircuitProblemKind;

    QTest::newRow("a good question") << "supply=12 forward=2" << QStringList{};
    // Unreadable, unknown and out-of-range fields are each listed once. No Missing and no range
    // problem joins them, since the voltages here were typed but could not be read.
    QTest::newRow("nine bad fields")
        << "supply=x supplyMin=y supplyMax=z ledClass=purple forward=q current=0 series=E13 "
           "tolerance=100 maxCurrent=viel"
        << QStringList{problem(F::Supply, K::NotANumber),    problem(F::SupplyMin, K::NotANumber),
                       problem(F::SupplyMax, K::NotANumber), problem(F::LedClass, K::UnknownName),
                       problem(F::Forward, K::NotANumber),   problem(F::Current, K::OutOfRange),
                       problem(F::Series, K::UnknownName),   problem(F::Tolerance, K::OutOfRange),
                       problem(F::MaxCurrent, K::NotANumber)};
    // Each untyped maximum takes its typical value, so 13 stands above 12 and 3 above 2. One
    // problem per range is listed, although the typical value also lies outside its range.
    QTest::newRow("both ranges out of order")
        << "supply=12 supplyMin=13 forward=2 forwardMin=3"
        << QStringList{problem(F::SupplyMin, K::MinAboveMax),
                       problem(F::ForwardMin, K::MinAboveMax)};
    QTest::newRow("no range check against an unread supply")
        << "supply=x supplyMin=13 forward=2" << QStringList{problem(F::Supply, K::NotANumber)};
    QTest::newRow("negative supply and no forward voltage")
        << "supply=-5"
        << QStringList{problem(F::Supply, K::Negative), problem(F::Forward, K::Missing)};
    // The current precedes the total although it was typed last: the order comes from the fields,
    // not from the options.
    QTest::newRow("count and total after a bad current")
        << "supply=12 forward=2 count=2 total=4 current=0"
        << QStringList{problem(F::Current, K::OutOfRange), problem(F::Total, K::CountAndTotal)};
}

void TestCircuit::allProblems()
{
    QFETCH(QString, options);
    QFETCH(QStringList, expected);

    QStringList found;
    for (const CircuitProblem &p : calc::circuitProblems(circuitTexts(options)))
        found << problem(p.field, p.kind);
    QCOMPARE(found, expected);

    // The one read the planner makes per keystroke says the same, and has the question exactly
    // when nothing is wrong.
    const calc::CircuitReading reading = calc::readCircuit(circuitTexts(options));
    QVERIFY(reading.problems == calc::circuitProblems(circuitTexts(options)));
    QCOMPARE(reading.question.has_value(), expected.isEmpty());
    if (reading.question) {
        const auto read = calc::readCircuitQuestion(circuitTexts(options));
        QCOMPARE(reading.question->supply, std::get<calc::CircuitQuestion>(read).supply);
        QCOMPARE(reading.question->tolerance, std::get<calc::CircuitQuestion>(read).tolerance);
    }
}

void TestCircuit::choiceRings_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("above");

    // 12 V, 2 V, 20 mA: R = 500 ohms.
    QTest::newRow("E12, its 10 %") << "supply=12 forward=2"
                                   << "yellow violet brown silver"
                                   << "green blue brown silver";
    // 500 ohms lies between 470 and 680 in E6. The default 20 % has no ring of its own, which
    // leaves two digits and the multiplier: blue grey brown is 68 x 10.
    QTest::newRow("20 %: no tolerance ring") << "supply=12 forward=2 series=E6"
                                             << "yellow violet brown"
                                             << "blue grey brown";
    // The finer tolerance takes three digits, so 470 is written 4, 7, 0 with a black ring for x 1,
    // then brown for 1 %.
    QTest::newRow("typed 1 %: five rings") << "supply=12 forward=2 tolerance=1"
                                           << "yellow violet black black brown"
                                           << "green blue black black brown";
    // E96 offers 499 and 511 ohms, which two digits cannot hold; the fourth ring stays the
    // multiplier and gold states the typed 5 %.
    QTest::newRow("E96 at a typed 5 %: three digits still") << "supply=12 forward=2 series=E96 "
                                                               "tolerance=5"
                                                            << "yellow white white black gold"
                                                            << "green brown brown black gold";
    // 1 kohm exactly; at 5 % two digits hold it, as on the code cards.
    QTest::newRow("E48 at a typed 5 %: two digits where they hold the value")
        << "supply=22 forward=2 series=E48 tolerance=5"
        << "brown black red gold"
        << "brown black red gold";
}

void TestCircuit::choiceRings()
{
    QFETCH(QString, options);
    QFETCH(QString, below);
    QFETCH(QString, above);

    // Dereferences the neighbour without a check, so a row in this table needs both neighbours to
    // exist.
    const auto words = [](const std::optional<calc::CircuitChoice> &choice) {
        QStringList names;
        for (const calc::Band band : choice->rings)
            names << QString::fromUtf8(calc::englishBandName(band));
        return names.join(' ');
    };
    const auto answer =
        calc::solveCircuit(question(options)); // question(): a table's typo stops the test
    const calc::LedStringAnswer &first = std::get<calc::CircuitAnswer>(answer).strings.front();
    QCOMPARE(words(first.below), below);
    QCOMPARE(words(first.above), above);
}

// One string per row. The lowest current pairs the supply's minimum, the highest forward voltage
// and the resistor at its highest; the highest current and the power pair the opposite ends.
void TestCircuit::worstCase_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("neighbours");
    QTest::addColumn<QString>("side"); // the choice the numbers are for
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<QString>("recommended");
    QTest::addColumn<QString>("warnings");

    // 12 V car supply at 11-14,4 V, red LED (1,6-2,2 V) at 20 mA, E12 at 10 %: R = 505 ohms.
    // 560 ohms: 10,1 V / 560 = 505/28 mA; (11 - 2,2) / (560 * 1,1) = 100/7 mA;
    // (14,4 - 1,6) / (560 * 0,9) = 1600/63 mA, 12,8^2 / 504 = 512/1575 W, rated 1 W.
    const QString car = "supply=12 supplyMin=11 supplyMax=14,4 ledClass=red";
    // Shared by three rows: a maximum current changes the recommendation, not the figures of a
    // value.
    const Expected car560{505.0 / 28, 100.0 / 7, 1600.0 / 63, 512.0 / 1575, 1};
    // Without a maximum current the higher value is recommended: 470 ohms would pass 10,1 V / 470,
    // about 21,5 mA, more than the 20 mA asked for.
    QTest::newRow("car, red LED") << car << "470 560"
                                  << "above" << car560 << "above"
                                  << "spread";
    // 470 ohms at its lowest: 12,8 V / 423 ohms = 12800/423 mA, 30,26 mA.
    QTest::newRow("maximum 31 mA takes the lower value")
        << car + " maxCurrent=31"
        << "470 560"
        << "below" << Expected{1010.0 / 47, 8800.0 / 517, 12800.0 / 423, 163.84 / 423, 1} << "below"
        << "spread";
    QTest::newRow("maximum 26 mA only the higher") << car + " maxCurrent=26"
                                                   << "470 560"
                                                   << "above" << car560 << "above"
                                                   << "spread";
    // 560 ohms can reach 25,4 mA and now exceeds the limit too, so no value is recommended and
    // over-max joins the warnings, while both neighbours and their figures are still given.
    QTest::newRow("maximum 25 mA neither") << car + " maxCurrent=25"
                                           << "470 560"
                                           << "above" << car560 << "none"
                                           << "spread over-max";
    // 3 V on 200 ohms at 5 %: 3 / 210 and 3 / 190 A, 9 / 190 W.
    QTest::newRow("exact hit") << "supply=5 forward=2 current=15 series=E24"
                               << "200 200"
                               << "above" << Expected{15, 100.0 / 7, 300.0 / 19, 9.0 / 190, 0.125}
                               << "above"
                               << "";
    // Zero tolerance makes the three currents equal. The row reads the lower neighbour but expects
    // "above" as the recommendation: on an exact hit both sides hold the same 200 ohms.
    QTest::newRow("exact hit without tolerance")
        << "supply=5 forward=2 current=15 series=E24 tolerance=0"
        << "200 200"
        << "below" << Expected{15, 15, 15, 0.045, 0.125} << "above"
        << "";
    // 2 x 2,2 V is more than the lowest 4 V: no current there.
    QTest::newRow("dark") << "supply=5 supplyMin=4 count=2 forward=2 forwardMax=2,2 current=10"
                          << "100 100"
                          << "above" << Expected{10, 0, 100.0 / 9, 1.0 / 90, 0.125} << "above"
                          << "spread dark";
    // 238 V on 2,7 kOhm: 238^2 / 2430 W, far beyond 10 W.
    QTest::newRow("power") << "supply=240 forward=2 current=100"
                           << "2200 2700"
                           << "above"
                           << Expected{238000.0 / 2700, 238000.0 / 2970, 238000.0 / 2430,
                                       56644.0 / 2430, 0}
                           << "above"
                           << "power";
    // 99 GOhm is above E24's top: without a value above, nothing is recommended.
    QTest::newRow("beyond the series")
        << "supply=100 forward=1 current=0,000001 series=E24"
        << "91000000000 none"
        << "below" << Expected{99e3 / 91e9, 99e3 / 95.55e9, 99e3 / 86.45e9, 9801 / 86.45e9, 0.125}
        << "none"
        << "";
}

void TestCircuit::worstCase()
{
    QFETCH(QString, options);
    QFETCH(QString, neighbours);
    QFETCH(QString, side);
    QFETCH(Expected, expected);
    QFETCH(QString, recommended);
    QFETCH(QString, warnings);

    const calc::CircuitAnswer answer = solved(options);
    QCOMPARE(answer.strings.size(), std::size_t(1));
    const calc::LedStringAnswer &only = answer.strings.front();
    // Comparing both neighbours first means that a missing one fails here, before the line below
    // dereferences it; a row's side must name one that exists.
    QCOMPARE(ohms(only.below) + " " + ohms(only.above), neighbours);
    const calc::CircuitChoice &choice = side == "below" ? *only.below : *only.above;
    // Each expected current is one division of numbers a double holds exactly, so IEEE rounds it
    // correctly once and the engine's value must match to the last bit.
    QCOMPARE(bits(choice.current.nearest), bits(expected.current));
    QCOMPARE(bits(choice.currentMin.nearest), bits(expected.currentMin));
    QCOMPARE(bits(choice.currentMax.nearest), bits(expected.currentMax));
    // Products of inexact decimals above: a rounding apart at most.
    QVERIFY2(qAbs(choice.powerMax.nearest - expected.powerMax) <= 1e-15 * expected.powerMax,
             bits(choice.powerMax.nearest));
    QCOMPARE(choice.ratingWatts.value_or(0), expected.rating);
    QCOMPARE(choiceName(only.recommended), recommended);
    QCOMPARE(warningNames(only.warnings), warnings);
    QVERIFY(answer.totalCurrent == std::nullopt);
}

// A string may take up to 80 % of the lowest supply voltage at the LEDs' highest forward voltage,
// the limit included. The totals are then reckoned at typical voltages with the recommended value
// for each length.
void TestCircuit::strings_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("lengths");     // strings x LEDs, the longer first
    QTest::addColumn<double>("totalCurrent"); // 0 for none
    QTest::addColumn<double>("totalPower");   // the resistors'
    QTest::addColumn<double>("ledPower");
    QTest::addColumn<double>("supplyPower");
    QTest::addColumn<bool>("beyondHobbySupply");

    // 20 white LEDs (3-4 V) on 24 V: 4 x 4 V <= 19,2 V, so 5 strings of 4 at 10 V and
    // 560 ohms: 5 x 125/7 mA and 5 x 100/560 W; the LEDs 20 x 3,5 V x 125/7 mA = 1,25 W, the
    // supply 24 V x 625/7 mA = 15/7 W.
    QTest::newRow("20 white LEDs on 24 V")
        << "supply=24 ledClass=white total=20"
        << "5x4" << 625.0 / 7 << 25.0 / 28 << 1.25 << 15.0 / 7 << false;
    // Red on 12 V: 4 x 2,2 <= 9,6; 7 LEDs make one string of 4 (220 ohms exactly, 20 mA,
    // 0,088 W) and one of 3 (6,3 V on 330 ohms: 210/11 mA, 39,69/330 W). The LEDs:
    // 7,6 V x 20 mA + 5,7 V x 210/11 mA.
    QTest::newRow("two lengths") << "supply=12 ledClass=red total=7"
                                 << "1x4 1x3" << 430.0 / 11 << 2291.0 / 11000 << 2869.0 / 11000
                                 << 5160.0 / 11000 << false;
    // Four would fit, but two are all there are: 17 V on 1 kOhm, the E12 value above 850 ohms,
    // gives 17 mA. The LEDs take 7 V x 17 mA = 0,119 W of the 0,408 W supplied.
    QTest::newRow("fewer LEDs than a string takes")
        << "supply=24 ledClass=white total=2"
        << "1x2" << 17.0 << 0.289 << 0.119 << 0.408 << false;
    // 2 x 4 V <= 80 % of 10 V: 17 V on 1 kOhm in two strings, 20,5 V on 1,2 kOhm in one.
    QTest::newRow("the lowest supply decides")
        << "supply=24 supplyMin=10 ledClass=white total=5"
        << "2x2 1x1" << 613.0 / 12 << 1113.85 / 1200 << 357.35 / 1200 << 1471.2 / 1200 << false;
    // 25000 strings as the first row: 446 A and 10,7 kW, beyond any hobby supply.
    QTest::newRow("100000 LEDs") << "supply=24 ledClass=white total=100000"
                                 << "25000x4" << 3125000.0 / 7 << 31250.0 / 7 << 6250.0
                                 << 75000.0 / 7 << true;
    // 2 V on 100 ohms: 20 mA a string; 500 strings draw 10 A exactly, 501 more.
    QTest::newRow("10 A is still a hobby supply")
        << "supply=10 forward=2 total=2000"
        << "500x4" << 10000.0 << 20.0 << 80.0 << 100.0 << false;
    QTest::newRow("one string more is not")
        << "supply=10 forward=2 total=2004"
        << "501x4" << 10020.0 << 20.04 << 80.16 << 100.2 << true;
    // The value above 500 ohms, 560, is 504 ohms at its lowest and may pass 12 V / 504, about 23,8
    // mA, more than 21. The split into strings still stands, but the totals are left empty, which
    // the zeros stand for.
    QTest::newRow("no value recommended for a length, no totals")
        << "supply=24 ledClass=white total=20 maxCurrent=21"
        << "5x4" << 0.0 << 0.0 << 0.0 << 0.0 << false;
}

void TestCircuit::strings()
{
    QFETCH(QString, options);
    QFETCH(QString, lengths);
    QFETCH(double, totalCurrent);
    QFETCH(double, totalPower);
    QFETCH(double, ledPower);
    QFETCH(double, supplyPower);
    QFETCH(bool, beyondHobbySupply);

    const calc::CircuitAnswer answer = solved(options);
    QStringList found;
    // Summed over all lengths, so that no LED is lost or counted twice in the split: 1x4 and 1x3
    // must give back the 7 asked for.
    int leds = 0;
    for (const calc::LedStringAnswer &length : answer.strings) {
        found << QString("%1x%2").arg(length.strings).arg(length.leds);
        leds += length.strings * length.leds;
    }
    QCOMPARE(found.join(' '), lengths);
    QCOMPARE(leds, *answer.question.total);
    QCOMPARE(answer.beyondHobbySupply, beyondHobbySupply);
    // A zero means that the row expects no totals. The check ties their presence to a
    // recommendation for every length, then returns before the empty optionals would be
    // dereferenced below.
    if (totalCurrent == 0) {
        const bool all = std::all_of(answer.strings.begin(), answer.strings.end(),
                                     [](const auto &length) { return length.recommended; });
        QCOMPARE(answer.totalCurrent.has_value(), all);
        QCOMPARE(answer.ledPower.has_value(), all);
        QCOMPARE(answer.supplyPower.has_value(), all);
        return;
    }
    QCOMPARE(bits(answer.totalCurrent->nearest), bits(totalCurrent));
    // Products of inexact decimals: a rounding apart at most.
    const auto near = [](const std::optional<calc::Amount> &found, double expected) {
        return found && qAbs(found->nearest - expected) <= 1e-15 * expected;
    };
    QVERIFY2(near(answer.totalPower, totalPower), bits(answer.totalPower->nearest));
    QVERIFY2(near(answer.ledPower, ledPower), bits(answer.ledPower->nearest));
    QVERIFY2(near(answer.supplyPower, supplyPower), bits(answer.supplyPower->nearest));
}

// These questions read without a problem; the refusal comes from solveCircuit(), when the LEDs are
// set against the supply.
void TestCircuit::refusedAnswer_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");

    // 2 x 2,5 V equals the supply: with exactly 0 V left for the resistor there is no value to
    // reckon, so equality is refused too.
    QTest::newRow("LEDs take it all")
        << "supply=5 forward=2,5 count=2"
        << problem(CircuitField::Forward, CircuitProblemKind::NoVoltageLeft);
    // One white LED at 4 V is more than 80 % of 4,9 V.
    QTest::newRow("no string fits")
        << "supply=4,9 ledClass=white total=3"
        << problem(CircuitField::Total, CircuitProblemKind::NoStringFits);
    // At the typical 12 V two LEDs, 8 V, would stay within 9,6 V; the minimum of 3 V allows 2,4 V,
    // less than one LED needs.
    QTest::newRow("the lowest supply leaves no string")
        << "supply=12 supplyMin=3 ledClass=white total=3"
        << problem(CircuitField::Total, CircuitProblemKind::NoStringFits);
}

void TestCircuit::refusedAnswer()
{
    QFETCH(QString, options);
    QFETCH(QString, expected);

    const auto answer = calc::solveCircuit(question(options));
    QVERIFY(std::holds_alternative<CircuitProblem>(answer));
    const CircuitProblem found = std::get<CircuitProblem>(answer);
    QCOMPARE(problem(found.field, found.kind), expected);
    const std::string message = report::problemMessage(found, circuitTexts(options));
    QVERIFY2(message.find("SUPPLY") != std::string::npos ||
                 message.find("supply") != std::string::npos,
             message.c_str());
}

void TestCircuit::quotients_data()
{
    // The value is the product of the numerators over that of the denominators, times ten to the
    // exponent. The last two columns give it again as digits x 10^digitsExponent.
    QTest::addColumn<QList<quint64>>("numerator");
    QTest::addColumn<QList<quint64>>("denominator");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QByteArray>("nearest"); // %.17g
    QTest::addColumn<qint64>("digits");      // four significant, halves away from zero
    QTest::addColumn<int>("digitsExponent");

    using L = QList<quint64>;
    QTest::newRow("a half goes up")
        << L{27650} << L{2} << -1 << QByteArray("1382.5") << 1383LL << 0;
    // Rounding up gives 10000, five digits, so the result is brought back to 1000 with the
    // exponent raised by one.
    QTest::newRow("9999,5 becomes 1000 x 10")
        << L{19999} << L{2} << 0 << QByteArray("9999.5") << 1000LL << 1;
    QTest::newRow("a third") << L{1} << L{3} << 0 << QByteArray("0.33333333333333331") << 3333LL
                             << -4;
    // The nearest double lies just below 0,00012345. Four digits taken from it would give 1234, so
    // they have to come from the exact quotient, whose half goes up to 1235.
    QTest::newRow("small, a half")
        << L{12345} << L{1} << -8 << QByteArray("0.00012344999999999999") << 1235LL << -7;
    QTest::newRow("next to a power of ten")
        << L{99995} << L{1} << -5 << QByteArray("0.99995000000000001") << 1000LL << -3;
    // 2^53 + 1 lies halfway between two doubles: ties to the even one, in 128 bits and in GMP.
    QTest::newRow("tie to even below")
        << L{9007199254740993ULL} << L{1} << 0 << QByteArray("9007199254740992") << 9007LL << 12;
    // 2^53 + 3 lies between + 2 and + 4, and the even neighbour is the upper one, so cutting off
    // the rest would pass the row before but not this one.
    QTest::newRow("tie to even above")
        << L{9007199254740995ULL} << L{1} << 0 << QByteArray("9007199254740996") << 9007LL << 12;
    QTest::newRow("beyond 64 bits") << L{10000000000000000001ULL, 3} << L{7} << 0
                                    << QByteArray("4.2857142857142856e+18") << 4286LL << 15;
    // Both factors lie just below 2^64 and their product just below 2^128, while the power of ten
    // works on the other side: 10^30 / (3,4 x 10^38) is about 2,94 x 10^-9.
    QTest::newRow("denominator beyond 64 bits")
        << L{1} << L{18446744073709551557ULL, 18446744073709551533ULL} << 30
        << QByteArray("2.9387358770557188e-09") << 2939LL << -12;
    // 313 - 3 x 3,389 = 302,833 V on 7,15 kOhm; rounded twice it came out one unit too high.
    QTest::newRow("once, not twice")
        << L{302833} << L{715} << -1 << QByteArray("42.354265734265731") << 4235LL << -2;
}

void TestCircuit::quotients()
{
    QFETCH(QList<quint64>, numerator);
    QFETCH(QList<quint64>, denominator);
    QFETCH(int, exponent);
    QFETCH(QByteArray, nearest);
    QFETCH(qint64, digits);
    QFETCH(int, digitsExponent);

    calc::detail::Quotient quotient;
    for (const quint64 factor : numerator)
        quotient.times(factor);
    for (const quint64 factor : denominator)
        quotient.over(factor);
    quotient.timesPowerOfTen(exponent);
    const calc::Amount amount = quotient.amount();
    QCOMPARE(bits(quotient.nearest()), nearest);
    QCOMPARE(bits(amount.nearest), nearest);
    QCOMPARE(amount.digits, digits);
    QCOMPARE(amount.exponent, digitsExponent);
}

// A control character becomes one question mark, and so does each byte that is not part of valid
// UTF-8; the other characters here pass unchanged.
void TestCircuit::oneLineMessage_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    // Two bytes for one character, which lets the last row tell a limit in characters from one in
    // bytes.
    const QByteArray umlaut("\u00fc");
    QTest::newRow("plain") << QByteArray("SUPPLY \"12\"") << QByteArray("SUPPLY \"12\"");
    QTest::newRow("escape sequence") << QByteArray("\x1b[31mRED") << QByteArray("?[31mRED");
    QTest::newRow("newline, tab, delete") << QByteArray("a\nb\tc\x7f") << QByteArray("a?b?c?");
    // The two bytes form one valid character, so one question mark replaces both. The literal is
    // split because \x takes all hex digits that follow and would swallow the b.
    QTest::newRow("C1 control") << QByteArray("a\xc2\x9b"
                                              "b")
                                << QByteArray("a?b");
    QTest::newRow("umlaut and no-break space kept")
        << QByteArray("gr\u00fcn\u00a0") << QByteArray("gr\u00fcn\u00a0");
    QTest::newRow("invalid byte") << QByteArray("a\xff"
                                                "b")
                                  << QByteArray("a?b");
    // The start of a three-byte character without its third byte: both stray bytes are marked.
    QTest::newRow("cut sequence") << QByteArray("a\xe2\x82") << QByteArray("a??");
    // The slash, 0x2f, written in two bytes. UTF-8 allows the shortest form only, so neither byte
    // may be taken as a character.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("??");
    // Halves of UTF-16 pairs have no place in UTF-8, so the three bytes are marked one by one,
    // though their pattern looks like a character.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("???");
    QTest::newRow("four bytes kept")
        << QByteArray("\xf0\x9f\x92\xa1") << QByteArray("\xf0\x9f\x92\xa1");
    QTest::newRow("200 characters stay") << QByteArray(200, 'a') << QByteArray(200, 'a');
    QTest::newRow("201 are cut") << QByteArray(201, 'a') << QByteArray(197, 'a') + "...";
    // 300 characters are 600 bytes. The result holds 197 whole umlauts, 394 bytes, and the dots,
    // so no character is cut in half.
    QTest::newRow("cut between characters") << umlaut.repeated(300) << umlaut.repeated(197) + "...";
}

void TestCircuit::oneLineMessage()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    QCOMPARE(QByteArray::fromStdString(report::oneLineMessage(text.toStdString())), expected);
}

void TestCircuit::decimalsAsDoubles_data()
{
    QTest::addColumn<QString>("field"); // supplyMin (at most 12 V) or supplyMax (at least 12 V)
    QTest::addColumn<QByteArray>("text");

    // At 0,0001 the shortest form turns to an exponent, 1e-04, while 0,001 ties at five characters
    // and stays fixed; 0.000000001 is the smallest step a field can hold.
    for (const char *text : {"11", "1,9", "0,001", "0,0001", "0.000000001", "0", "10,123456789"})
        QTest::newRow(text) << "supplyMin" << QByteArray(text);
    // 1000000 becomes 1e+06. 999999999,999999999 has more digits than a double keeps and rounds to
    // 1e+09, so the engine's decimal must be rounded in the same way.
    for (const char *text : {"14,4", "100", "1000000", "100000000", "123456789,123456",
                             "123456789,1234567", "999999999,999999999", "120000000,5"})
        QTest::newRow(text) << "supplyMax" << QByteArray(text);
}

void TestCircuit::decimalsAsDoubles()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, text);

    // Written as std::to_chars writes the nearest double, ".0" on whole numbers.
    const double value = std::strtod(QByteArray(text).replace(',', '.').constData(), nullptr);
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code is not asked for.
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    QByteArray expected(buffer.data(), end - buffer.data());
    // 11 becomes 11.0, while 1e+06 has its exponent and stays as it is.
    if (!expected.contains('.') && !expected.contains('e'))
        expected += ".0";
    const QByteArray key = field == "supplyMin" ? "\"supply_min_V\":" : "\"supply_max_V\":";
    const QByteArray json = QByteArray::fromStdString(report::jsonReport(
        solved("supply=12 forward=1 " + field + "=" + QString::fromLatin1(text))));
    // The key with its colon fixes where the number starts and the comma where it ends, so 11.0
    // cannot match the beginning of a longer number such as 11.05.
    QVERIFY2(json.contains(key + expected + ','), json.left(400) + "\n" + key + expected);
}

void TestCircuit::prefixedText_data()
{
    // The amount is digits x 10^exponent in a unit of 10^unitExponent: 4464 x 10^2 mA is 446400
    // mA, shown as 446,4 A. The prefix leaves one to three digits before the decimal mark, as far
    // as nano and giga reach.
    QTest::addColumn<qint64>("digits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("unitExponent");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected"); // German

    QTest::newRow("mA to A") << qint64(4464) << 2 << -3 << "A"
                             << "446,4\u00a0A";
    QTest::newRow("mA stays") << qint64(8929) << -2 << -3 << "A"
                              << "89,29\u00a0mA";
    QTest::newRow("just below 1 A") << qint64(9999) << -1 << -3 << "A"
                                    << "999,9\u00a0mA";
    QTest::newRow("1\u00a0A") << qint64(1000) << 0 << -3 << "A"
                              << "1\u00a0A";
    QTest::newRow("mA to kA") << qint64(1000) << 3 << -3 << "A"
                              << "1\u00a0kA";
    QTest::newRow("W to kW") << qint64(1071) << 1 << 0 << "W"
                             << "10,71\u00a0kW";
    QTest::newRow("W to mW") << qint64(8929) << -4 << 0 << "W"
                             << "892,9\u00a0mW";
    QTest::newRow("W to micro") << qint64(1250) << -9 << 0 << "W"
                                << "1,25\u00a0\u00b5W";
    QTest::newRow("below nano") << qint64(1000) << -13 << 0 << "W"
                                << "0,1\u00a0nW";
    QTest::newRow("above giga") << qint64(1000) << 9 << 0 << "W"
                                << "1000\u00a0GW";
    // Zero has no magnitude to pick a prefix by and is shown in the plain unit, although the
    // amount was given in mA.
    QTest::newRow("zero") << qint64(0) << 0 << -3 << "A"
                          << "0\u00a0A";
}

void TestCircuit::prefixedText()
{
    QFETCH(qint64, digits);
    QFETCH(int, exponent);
    QFETCH(int, unitExponent);
    QFETCH(QString, unit);
    QFETCH(QString, expected);

    // The double is 0 here, so the text has to come from digits and exponent alone.
    const calc::Amount amount{0, digits, exponent};
    QCOMPARE(QString::fromStdString(report::prefixedText(amount, unitExponent, unit.toStdString(),
                                                         report::Language::German)),
             expected);
    QCOMPARE(QString::fromStdString(report::prefixedText(amount, unitExponent, unit.toStdString(),
                                                         report::Language::English)),
             QString(expected).replace(',', '.'));
}

void TestCircuit::totalsText_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("expected");

    // 5 strings of 4 white LEDs at 125/7\u00a0mA: 625/7\u00a0mA, 15/7\u00a0W from the supply,
    // 1,25\u00a0W in the LEDs and 25/28\u00a0W in the resistors.
    QTest::newRow("20 white LEDs") << "supply=24 ledClass=white total=20" << true
                                   << "Alle Str\u00e4nge zusammen: 89,29\u00a0mA; das Netzteil "
                                      "liefert 2,143\u00a0W, davon 1,25\u00a0W an "
                                      "die LEDs und 892,9\u00a0mW an die Widerst\u00e4nde.";
    QTest::newRow("20 white LEDs, English")
        << "supply=24 ledClass=white total=20" << false
        << "All strings together: 89.29\u00a0mA; the supply delivers 2.143\u00a0W, 1.25\u00a0W of "
           "it to the LEDs "
           "and 892.9\u00a0mW to the resistors.";
    // 25000 strings instead of 5 multiply each figure by 5000: 89,29 mA becomes 446,4 A, and the
    // prefixes change with it. A current above 10 A adds a second line.
    QTest::newRow("100000 white LEDs")
        << "supply=24 ledClass=white total=100000" << true
        << "Alle Str\u00e4nge zusammen: 446,4\u00a0A; das Netzteil liefert 10,71\u00a0kW, davon "
           "6,25\u00a0kW an "
           "die LEDs und 4,464\u00a0kW an die Widerst\u00e4nde.\nAchtung: mehr Strom, als ein "
           "Bastelnetzteil liefert (bis 10\u00a0A).";
    QTest::newRow("100000 white LEDs, English")
        << "supply=24 ledClass=white total=100000" << false
        << "All strings together: 446.4\u00a0A; the supply delivers 10.71\u00a0kW, 6.25\u00a0kW of "
           "it to the "
           "LEDs and 4.464\u00a0kW to the resistors.\nWarning: more current than a hobby supply "
           "delivers (up to 10\u00a0A).";
    QTest::newRow("no value for a length")
        << "supply=24 ledClass=white total=20 maxCurrent=21" << true
        << "Alle Str\u00e4nge zusammen: \u2013 (nicht f\u00fcr jede L\u00e4nge ein Wert "
           "empfohlen)";
    QTest::newRow("no total") << "supply=24 ledClass=white" << true << "";
}

void TestCircuit::totalsText()
{
    QFETCH(QString, options);
    QFETCH(bool, german);
    QFETCH(QString, expected);

    const std::string text = report::totalsText(
        solved(options), german ? report::Language::German : report::Language::English);
    QCOMPARE(QString::fromStdString(text), expected);
}

void TestCircuit::reportsMatchSchema_data()
{
    // The rows bring out different shapes of the report: with or without strings, totals, a
    // neighbour below, a rating or a recommendation.
    QTest::addColumn<QString>("options");

    QTest::newRow("one string")
        << "supply=12 supplyMin=11 supplyMax=14,4 ledClass=red maxCurrent=25";
    QTest::newRow("strings") << "supply=12 ledClass=red total=7";
    QTest::newRow("strings without totals") << "supply=24 ledClass=white total=20 maxCurrent=21";
    QTest::newRow("strings beyond a hobby supply") << "supply=24 ledClass=white total=100000";
    QTest::newRow("nothing below") << "supply=0,001 forward=0,0001 current=10000 series=E6";
    QTest::newRow("dark and power") << "supply=240 supplyMin=1 forward=2 current=100";
}

void TestCircuit::reportsMatchSchema()
{
    QFETCH(QString, options);

    const QByteArray json = QByteArray::fromStdString(report::jsonReport(solved(options)));
    // One line per answer with the newline at its end, so reports can follow each other and be
    // read line by line.
    QVERIFY(json.endsWith('\n') && json.count('\n') == 1);
    const QString errors = schemacheck::errors(LEDCALC_SCHEMA_DIR "/answer.schema.json", json);
    QVERIFY2(errors.isEmpty(), qPrintable(errors + "\n" + json));
    const QByteArray error = QByteArray::fromStdString(report::batchErrorJson(3, "bad \x1b line"));
    QCOMPARE(error, QByteArray("{\"line\":3,\"error\":\"bad ? line\"}\n"));
    QVERIFY(schemacheck::errors(LEDCALC_SCHEMA_DIR "/answer.schema.json", error).isEmpty());
}

// The schema states the engine's ranges for readers of the JSON; it must say what calc takes.
void TestCircuit::schemaFollowsLimits()
{
    QFile file(LEDCALC_SCHEMA_DIR "/answer.schema.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto schema = nlohmann::json::parse(file.readAll().toStdString());
    // at() throws when the path does not exist, so a property moved or renamed in the schema fails
    // the test instead of passing unchecked. A number in a path, as in allOf/1, counts array
    // entries from 0.
    const auto at = [&schema](const char *pointer) {
        return schema.at(nlohmann::json::json_pointer(pointer)).get<long long>();
    };
    namespace limits = calc::limits;
    // An exclusive maximum, because the engine takes tolerances below 100 % but not 100 % itself;
    // the limits that follow are inclusive.
    QCOMPARE(at("/definitions/conditions/properties/tolerance_pct/exclusiveMaximum"),
             limits::tolerancePercentBelow);
    QCOMPARE(at("/definitions/answer/allOf/1/properties/count/maximum"), limits::highestCount);
    QCOMPARE(at("/definitions/stringsAnswer/allOf/1/properties/total/maximum"),
             limits::highestTotal);
    QCOMPARE(at("/definitions/stringsAnswer/allOf/1/properties/strings/items/properties/leds/"
                "maximum"),
             limits::highestCount);
}

// No application object is created: the tests handle texts, numbers and files and need no event
// loop. The moc file is included below because the Q_OBJECT class is defined in a source file, not
// in a header.
QTEST_APPLESS_MAIN(TestCircuit)
#include "tst_circuit.moc"
