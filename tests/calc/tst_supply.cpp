// SPDX-License-Identifier: MIT
// When the supply moves: the supply classes and their ranges, questions that take the supply
// from a class, and the current over the supply, point by point against fractions worked out
// by hand.
#include "calc/circuit.h"
#include "calc/decimalreader.h"
#include "calc/enginelimits.h"
#include "calc/supplyclass.h"
#include "report/report.h"
#include "tests/common/circuittexts.h"
#include "tests/common/schemacheck.h"

#include <QtTest>

#include <gmpxx.h>

#include <cmath>

#include <nlohmann/json.hpp>

namespace {

using calc::CircuitField;
using calc::CircuitProblemKind;

// For options that must have an answer. QVERIFY returns from a void function, so it cannot be used
// in a helper that returns a value; qFatal ends the whole run instead and prints the options that
// failed.
calc::CircuitAnswer solved(const QString &options)
{
    const auto read = calc::readCircuitQuestion(circuitTexts(options));
    if (!std::holds_alternative<calc::CircuitQuestion>(read))
        qFatal("not a question: %s", qPrintable(options));
    auto answer = calc::solveCircuit(std::get<calc::CircuitQuestion>(read));
    if (!std::holds_alternative<calc::CircuitAnswer>(answer))
        qFatal("no answer: %s", qPrintable(options));
    return std::get<calc::CircuitAnswer>(std::move(answer));
}

// Nanos count billionths, hence nine decimals. The expected texts hold no trailing zeros: 4,75 V
// reads "4.75" and 5 V reads "5". sourceReading also prints ohms and mAh through this, since those
// are kept in the same unit.
QString volts(calc::Nanos nanos)
{
    return QString::fromStdString(calc::decimalText(nanos, 9));
}

QString rangeText(const calc::VoltageRange &range)
{
    return volts(range.typical) + " (" + volts(range.min) + ".." + volts(range.max) + ")";
}

// Flattens either outcome of reading into one text, so that one expected column can hold a range
// or a problem. A range ends in the class's name, or in "typed" where the question has no class.
QString outcome(const std::variant<calc::CircuitQuestion, calc::CircuitProblem> &read)
{
    if (const auto *problem = std::get_if<calc::CircuitProblem>(&read))
        return QString("problem %1 %2").arg(int(problem->field)).arg(int(problem->kind));
    const calc::CircuitQuestion &question = std::get<calc::CircuitQuestion>(read);
    return rangeText(question.supply) +
           (question.supplyClass
                ? " " + QString::fromUtf8(calc::supplyClassName(*question.supplyClass).data())
                : QString(" typed"));
}

// Builds the expected text of a problem. Its wording must stay the same as in outcome() and
// sourceReading(), which write the problem they got in this form; both enums appear as plain
// numbers.
QString problem(CircuitField field, CircuitProblemKind kind)
{
    return QString("problem %1 %2").arg(int(field)).arg(int(kind));
}

// Seventeen significant digits tell any two different doubles apart, so equal texts mean the same
// value to the last bit. QCOMPARE on the doubles themselves would let small relative differences
// through.
QByteArray bits(double value)
{
    return QByteArray::number(value, 'g', 17);
}

// One value's three currents at a point, each a fraction worked out by hand (mA); -1: no value.
struct Currents
{
    double nominal = -1;
    double lowest = -1;
    double highest = -1;
};

// The currents the calculation gave. The order nominal, lowest, highest and the word "none" must
// match the overload for Currents, because sweepPoints compares the two texts.
QByteArray currentsBits(const std::optional<calc::SweepCurrents> &currents)
{
    if (!currents)
        return "none";
    return bits(currents->current.nearest) + " " + bits(currents->currentMin.nearest) + " " +
           bits(currents->currentMax.nearest);
}

QByteArray currentsBits(const Currents &currents)
{
    // Only the nominal value decides whether there is a value at all. Zero has to print as a
    // number, since the rows "dark" and "dim" expect currents of 0 mA.
    if (currents.nominal < 0)
        return "none";
    return bits(currents.nominal) + " " + bits(currents.lowest) + " " + bits(currents.highest);
}

} // namespace

// Lets QTest keep a Currents in a table column and QFETCH take it out again. The macro has to
// stand outside any namespace and before the first use as a column type.
Q_DECLARE_METATYPE(Currents)

class TestSupply : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls each private slot as a test, in this order. A slot whose name ends in _data is
    // not a test of its own: it fills the table for the slot of the same name, which then runs
    // once per row.
    void classes_data();
    void classes();
    void questionFromClass_data();
    void questionFromClass();
    void sweepPoints_data();
    void sweepPoints();
    void sweepCount_data();
    void sweepCount();
    void sweepOfEachLength();
    void sweepInTheWrittenForms();
    void schemaFollowsTheTable();
    void sourceByHand_data();
    void sourceByHand();
    void sourceReading_data();
    void sourceReading();
    void sourceAgainstFractions();
};

void TestSupply::classes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("range"); // typical (min..max)

    QTest::newRow("USB 2.0 port") << "usb"
                                  << "5 (4.75..5.25)";
    QTest::newRow("Li-ion cell") << "li-ion"
                                 << "3.7 (3..4.2)";
    QTest::newRow("3.3 V rail") << "rail-3v3"
                                << "3.3 (3.135..3.465)";
    QTest::newRow("5 V rail") << "rail-5v"
                              << "5 (4.75..5.25)";
    // The ends need not lie evenly about the typical value: 2aa goes 1,2 V down from 3 V but only
    // 0,2 V up. The rails are even, 5 % each way: 3,3 x 0,95 = 3,135 and 3,3 x 1,05 = 3,465.
    QTest::newRow("2 x AA") << "2aa"
                            << "3 (1.8..3.2)";
    QTest::newRow("3 x AA") << "3aa"
                            << "4.5 (2.7..4.8)";
    QTest::newRow("4 x AA NiMH") << "4aa-nimh"
                                 << "4.8 (4..5.6)";
    QTest::newRow("9 V block") << "9v"
                               << "9 (5.4..9.6)";
    QTest::newRow("car") << "car-12v"
                         << "12 (11.5..14.7)";
    QTest::newRow("truck") << "truck-24v"
                           << "24 (23..29.4)";
    QTest::newRow("ATmega328P at 5 V") << "avr-5v"
                                       << "5 (4.75..5.25)";
    QTest::newRow("ATmega328P at 3.3 V") << "avr-3v3"
                                         << "3.3 (3.135..3.465)";
    QTest::newRow("RP2040") << "rp2040"
                            << "3.3 (3.135..3.465)";
    QTest::newRow("ESP32") << "esp32"
                           << "3.3 (3.135..3.465)";
    QTest::newRow("STM32F1") << "stm32f1"
                             << "3.3 (3.135..3.465)";
    QTest::newRow("Raspberry Pi") << "rpi-gpio"
                                  << "3.3 (3.135..3.465)";
    QTest::newRow("CR2032") << "cr2032"
                            << "3 (2..3.2)";
    QTest::newRow("CR2025") << "cr2025"
                            << "3 (2..3.2)";
}

void TestSupply::classes()
{
    QFETCH(QString, name);
    QFETCH(QString, range);

    // Name to class and back must give the same name. The check on the next line returns from the
    // test when the name is unknown, before anything dereferences the result.
    const auto found = calc::supplyClassByName(name.toStdString());
    QVERIFY(found);
    QCOMPARE(QString::fromUtf8(calc::supplyClassName(*found).data()), name);
    QCOMPARE(rangeText(calc::supplyClassRange(*found)), range);
    // The lookup takes upper case as well, while the name given back stays in the table's lower
    // case.
    QCOMPARE(calc::supplyClassByName(name.toUpper().toStdString()), found);
    // Every class is listed, once, where help texts and choices take them from.
    const auto all = calc::supplyClasses();
    QCOMPARE(std::count(all.begin(), all.end(), *found), 1);
    // As many as classes_data has rows. A new class breaks this count until it is raised here,
    // which is the reminder to add a row with the class's range.
    QCOMPARE(all.size(), std::size_t(18));
}

void TestSupply::questionFromClass_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");

    using F = CircuitField;
    using K = CircuitProblemKind;
    QTest::newRow("class alone") << "supplyClass=car-12v ledClass=red"
                                 << "12 (11.5..14.7) car-12v";
    // As a typed forward voltage with --led: the typical value only, within the class's range.
    QTest::newRow("typed within") << "supplyClass=car-12v supply=13,8 ledClass=red"
                                  << "13.8 (11.5..14.7) car-12v";
    QTest::newRow("typed outside")
        << "supplyClass=car-12v supply=15 ledClass=red" << problem(F::Supply, K::OutsideRange);
    // A typed end replaces the class's end and may lie beyond it, 5,5 V instead of 5,25 V, whereas
    // a typed typical value is refused outside the range. The other end and the typical value stay
    // the class's.
    QTest::newRow("typed end") << "supplyClass=usb supplyMax=5,5 forward=2"
                               << "5 (4.75..5.5) usb";
    QTest::newRow("upper case") << "supplyClass=LI-ION forward=2"
                                << "3.7 (3..4.2) li-ion";
    // A typed supply gets no spread of its own: both ends equal the typical value.
    QTest::newRow("typed only") << "supply=12 forward=2"
                                << "12 (12..12) typed";
    QTest::newRow("unknown class")
        << "supplyClass=usb3 forward=2" << problem(F::SupplyClass, K::UnknownName);
    // With neither a class nor a voltage the problem is reported at the supply, not at the supply
    // class.
    QTest::newRow("neither") << "forward=2" << problem(F::Supply, K::Missing);
}

void TestSupply::questionFromClass()
{
    QFETCH(QString, options);
    QFETCH(QString, expected);

    QCOMPARE(outcome(calc::readCircuitQuestion(circuitTexts(options))), expected);
}

// The point is an index from zero. The 80 to 120 % span holds for a supply without a range; with
// one, the sweep runs from its lowest to its highest value. So "dark" goes from 1 to 3 V in three
// points, and point 1 is 2 V.
void TestSupply::sweepPoints_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("point");
    QTest::addColumn<double>("supply");
    QTest::addColumn<Currents>("below");
    QTest::addColumn<Currents>("above");

    // 12 V without a range, one LED of 2 V at 20 mA, E12 10 %: 500 ohms between 470 and 560;
    // five points from 9,6 to 14,4 V. I = (U - 2 V) / R, the worst case with R x 1,1 and x 0,9.
    const QString typed = "supply=12 forward=2 sweep=5";
    // Millivolts over ohms give mA: 9,6 V less 2 V is 7600 mV, and 7600 / 470 is about 16,17 mA.
    // The divisors 517 and 423 are 470 x 1,1 and 470 x 0,9, and 616 and 504 are the same for 560.
    QTest::newRow("80 %") << typed << 0 << 9.6 << Currents{7600.0 / 470, 7600.0 / 517, 7600.0 / 423}
                          << Currents{7600.0 / 560, 7600.0 / 616, 7600.0 / 504};
    QTest::newRow("typical") << typed << 2 << 12.0
                             << Currents{10000.0 / 470, 10000.0 / 517, 10000.0 / 423}
                             << Currents{10000.0 / 560, 10000.0 / 616, 10000.0 / 504};
    QTest::newRow("120 %") << typed << 4 << 14.4
                           << Currents{12400.0 / 470, 12400.0 / 517, 12400.0 / 423}
                           << Currents{12400.0 / 560, 12400.0 / 616, 12400.0 / 504};
    // 10 V, four points from 8 V to 12 V: 28/3 V is no decimal. 400 ohms between 390 and 470;
    // I = (28/3 - 2) V / R = 22000 / (3 R) mA.
    QTest::newRow("a third") << "supply=10 forward=2 sweep=4" << 1 << 28.0 / 3
                             << Currents{22000.0 / 1170, 22000.0 / 1287, 22000.0 / 1053}
                             << Currents{22000.0 / 1410, 22000.0 / 1551, 22000.0 / 1269};
    // The class's range and the LED class's: a Li-ion cell, 3 to 4,2 V, a red LED 1,9 V
    // (1,6-2,2 V), 90 ohms between 82 and 100. At 3,4 V: nominal (3,4 - 1,9) / R, lowest
    // (3,4 - 2,2) / 1,1 R, highest (3,4 - 1,6) / 0,9 R.
    QTest::newRow("class") << "supplyClass=li-ion ledClass=red sweep=4" << 1 << 3.4
                           << Currents{1500.0 / 82, 12000.0 / 902, 18000.0 / 738}
                           << Currents{15.0, 12000.0 / 1100, 20.0};
    // Where the supply does not reach the LEDs, nothing flows; at the lowest forward voltage
    // it may already.
    QTest::newRow("dark") << "supply=3 supplyMin=1 forward=2 sweep=3" << 1 << 2.0
                          << Currents{0, 0, 0} << Currents{0, 0, 0};
    // The sweep starts at 1,8 V, below the red LED's typical 1,9 V but above its lowest 1,6 V.
    // That leaves 200 mV over 0,9 x 47 = 42,3 ohms, written 2000 / 423 to keep whole numbers. The
    // resistors follow from the typical 3 V: 1,1 V at 20 mA is 55 ohms, between 47 and 56.
    QTest::newRow("dim") << "supplyClass=2aa ledClass=red sweep=2" << 0 << 1.8
                         << Currents{0, 0, 2000.0 / 423} << Currents{0, 0, 2000.0 / 504};
}

void TestSupply::sweepPoints()
{
    QFETCH(QString, options);
    QFETCH(int, point);
    QFETCH(double, supply);
    QFETCH(Currents, below);
    QFETCH(Currents, above);

    const calc::CircuitAnswer answer = solved(options);
    const std::vector<calc::SweepPoint> &sweep = answer.strings.front().sweep;
    // The count comes from the row's own options, so each row must name a sweep; std::stoi throws
    // on a text without a number. Checking the size first also keeps the index below within the
    // sweep.
    QCOMPARE(int(sweep.size()), std::stoi(circuitTexts(options).sweep));
    const calc::SweepPoint &at = sweep.at(std::size_t(point));
    QCOMPARE(bits(at.supply.nearest), bits(supply));
    QCOMPARE(currentsBits(at.below), currentsBits(below));
    QCOMPARE(currentsBits(at.above), currentsBits(above));
}

void TestSupply::sweepCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("expected"); // points, or the problem

    using F = CircuitField;
    using K = CircuitProblemKind;
    QTest::newRow("fewest") << "2"
                            << "2";
    QTest::newRow("most") << "1000"
                          << "1000";
    // A decimal is taken when its value is whole: "10,0" is ten points, while "2,5" below is out
    // of range.
    QTest::newRow("written as a decimal") << "10,0"
                                          << "10";
    QTest::newRow("one") << "1" << problem(F::Sweep, K::OutOfRange);
    QTest::newRow("zero") << "0" << problem(F::Sweep, K::OutOfRange);
    QTest::newRow("too many") << "1001" << problem(F::Sweep, K::OutOfRange);
    // A number that can be read but not used is out of range, whether negative, too large or
    // fractional. Only a text that is no number at all gives NotANumber.
    QTest::newRow("negative") << "-5" << problem(F::Sweep, K::OutOfRange);
    QTest::newRow("fraction") << "2,5" << problem(F::Sweep, K::OutOfRange);
    QTest::newRow("word") << "many" << problem(F::Sweep, K::NotANumber);
}

void TestSupply::sweepCount()
{
    QFETCH(QString, count);
    QFETCH(QString, expected);

    const auto read = calc::readCircuitQuestion(circuitTexts("supply=12 forward=2 sweep=" + count));
    if (const auto *question = std::get_if<calc::CircuitQuestion>(&read)) {
        // The -1 stands for a question without a sweep. No row expects it, so a lost count fails
        // here instead of passing unnoticed.
        QCOMPARE(QString::number(question->sweep.value_or(-1)), expected);
        const auto answer = calc::solveCircuit(*question);
        // The solved answer must hold as many points as were asked for, which ties the count that
        // was read to the list that is built from it.
        QCOMPARE(QString::number(std::get<calc::CircuitAnswer>(answer).strings[0].sweep.size()),
                 expected);
    } else {
        QCOMPARE(outcome(read), expected);
    }
}

// With a total each length has its own sweep, over its own LEDs and resistor.
void TestSupply::sweepOfEachLength()
{
    // Lengths of three and two can only make seven as one string of three and two strings of two.
    // The answer lists each length once, the longer first.
    const calc::CircuitAnswer answer = solved("supply=12 supplyMin=9 ledClass=red total=7 sweep=3");
    QCOMPARE(answer.strings.size(), std::size_t(2));
    const calc::LedStringAnswer &longer = answer.strings[0];
    const calc::LedStringAnswer &shorter = answer.strings[1];
    QCOMPARE(longer.leds, 3);
    QCOMPARE(shorter.leds, 2);
    for (const calc::LedStringAnswer *length : {&longer, &shorter}) {
        QCOMPARE(length->sweep.size(), std::size_t(3));
        // Both lengths sweep the same supply, 9 to 12 V, so the middle of three points is 10,5 V
        // for each.
        QCOMPARE(bits(length->sweep[1].supply.nearest), bits(10.5));
    }
    // At 9 V three red LEDs (5,7 V) leave 3,3 V for their resistor, two (3,8 V) 5,2 V.
    QCOMPARE(bits(longer.sweep[0].above->current.nearest), bits(3300.0 / longer.above->ohms));
    // The divisor is the resistor the answer chose itself, so these two lines check the sweep's
    // current for each length and not the choice of the resistor.
    QCOMPARE(bits(shorter.sweep[0].above->current.nearest), bits(5200.0 / shorter.above->ohms));
}

// The JSON appends the class and the sweep, valid under the schema; the table adds a line per
// point.
void TestSupply::sweepInTheWrittenForms()
{
    // Between them these questions give the JSON its different shapes: a class with several LEDs,
    // the longest sweep, a total with a current limit, a supply that starts at 0 V, and no sweep
    // at all.
    for (const QString options :
         {"supplyClass=car-12v ledClass=red count=3 sweep=3", "supply=12 forward=2 sweep=1000",
          "supplyClass=li-ion ledClass=red total=7 maxCurrent=25 sweep=2",
          "supply=2 supplyMin=0 forward=1,9 sweep=2", "supply=12 forward=2"}) {
        const std::string json = report::jsonReport(solved(options));
        // The directory is a string literal given by the build, joined to the file name by the
        // compiler.
        const QString errors = schemacheck::errors(LEDCALC_SCHEMA_DIR "/answer.schema.json",
                                                   QByteArray::fromStdString(json));
        QVERIFY2(errors.isEmpty(), qPrintable(errors + "\n" + options));
    }
    const auto json = nlohmann::json::parse(
        report::jsonReport(solved("supplyClass=car-12v ledClass=red count=3 sweep=3")));
    QCOMPARE(json.at("supply_class"), "car-12v");
    QCOMPARE(json.at("sweep").size(), std::size_t(3));
    // The middle of the class's range: (11,5 + 14,7) / 2 = 13,1 V, not the typical 12 V.
    QCOMPARE(json.at("sweep")[1].at("supply_V").get<double>(), 13.1);
    // Three red LEDs take 5,7 V, so the typical 12 V leaves 6,3 V, which at 20 mA is 315 ohms; the
    // next E12 value is 330. At 13,1 V the resistor gets 7,4 V.
    QCOMPARE(json.at("sweep")[1].at("above").at("current_mA").get<double>(), 7400.0 / 330);
    const auto typed = nlohmann::json::parse(report::jsonReport(solved("supply=12 forward=2")));
    // The two are left out in different ways: the class is present as null for a typed supply,
    // while the sweep's key is missing altogether.
    QVERIFY(typed.at("supply_class").is_null());
    QVERIFY(!typed.contains("sweep"));
    const auto strings = nlohmann::json::parse(
        report::jsonReport(solved("supply=12 supplyMin=9 ledClass=red total=7 sweep=3")));
    // With a total the sweep belongs to each length, so it stands inside the entries of "strings"
    // and not at the top.
    QVERIFY(!strings.contains("sweep"));
    QCOMPARE(strings.at("strings")[1].at("sweep").size(), std::size_t(3));

    const calc::CircuitAnswer answer = solved("supply=12 forward=2 sweep=5");
    const QString german =
        QString::fromStdString(report::textReport(answer, report::Language::German));
    const QRegularExpression germanLine(QString::fromUtf8(
        "\\n9,6 V +16,17 mA \\(14,7\u201317,97\\) +13,57 mA \\(12,34\u201315,08\\)\\n"));
    QVERIFY2(german.contains(germanLine), qPrintable(german));
    const QString english =
        QString::fromStdString(report::textReport(answer, report::Language::English));
    // The last point, 14,4 V: 12400 / 470 = 26.38 and 12400 / 504 = 24.60, shown as 24.6.
    const QRegularExpression englishLine(QString::fromUtf8(
        "\\n14.4 V +26.38 mA \\(23.98\u201329.31\\) +22.14 mA \\(20.13\u201324.6\\)\\n"));
    QVERIFY2(english.contains(englishLine), qPrintable(english));
}

// The schema names the classes and the sweep's bounds for readers of the JSON; they must be
// calc's.
void TestSupply::schemaFollowsTheTable()
{
    QFile file(LEDCALC_SCHEMA_DIR "/answer.schema.json");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto schema = nlohmann::json::parse(file.readAll().toStdString());
    std::vector<std::string> names;
    for (const calc::SupplyClass supplyClass : calc::supplyClasses())
        names.emplace_back(calc::supplyClassName(supplyClass));
    auto listed = schema.at("/definitions/supplyClass/enum"_json_pointer);
    // The schema also allows null, for a supply without a class, and this test needs it as the
    // last entry. It is taken off before the comparison, since calc's list has no such name.
    QVERIFY(listed.back().is_null());
    listed.erase(listed.end() - 1);
    // Two vectors are compared, so the order counts as well: the schema must list the names in the
    // order of supplyClasses().
    QCOMPARE(listed.get<std::vector<std::string>>(), names);
    QCOMPARE(schema.at("/definitions/sweep/minItems"_json_pointer).get<int>(),
             calc::limits::fewestSweepPoints);
    QCOMPARE(schema.at("/definitions/sweep/maxItems"_json_pointer).get<int>(),
             calc::limits::highestSweepPoints);
}

// Worked by hand: the source's resistance in series with the resistor, every figure a fraction
// (mA, W, h) of small whole numbers, so that the double division is the exact value's nearest.
void TestSupply::sourceByHand_data()
{
    QTest::addColumn<QString>("options");
    // A text in one of four forms, built the same way in sourceByHand. The full one gives the
    // exact ohms, then for the resistor below its ohms, current, power, lowest and highest current
    // and highest power, and then the warnings. An empty list of warnings leaves a space at the
    // end, which the rows include.
    QTest::addColumn<QString>("expected");

    // Does the division in double and writes it through bits(), so a result that is off by its
    // last bit already fails the row.
    const auto f = [](double num, double den) { return QString::fromLatin1(bits(num / den)); };
    // 3 V for the resistor and 50 ohm (40..60) source: 150 - 50 = 100 ohm, an E12 value.
    // Lowest 3000 / (110 + 60), highest 3000 / (90 + 40) mA, power I^2 R, highest (3/130)^2 90 W.
    QTest::newRow("range of source resistance")
        << "supply=5 forward=2 supplyOhm=50 supplyOhmMin=40 supplyOhmMax=60"
        << "exact 100 below 100 " + f(20, 1) + " " + f(4, 100) + " " + f(3000, 170) + " " +
               f(3000, 130) + " " + f(810, 16900) + " warnings ";
    // 1 V at 20 mA is 50 ohm, less than the source's 100: no resistor, 1000 / 100 (120, 80) mA.
    QTest::newRow("no resistor needed")
        << "supply=3 forward=2 supplyOhm=100 supplyOhmMin=80 supplyOhmMax=120"
        << "none " + f(10, 1) + " " + f(1000, 120) + " " + f(1000, 80) + " warnings ";
    // avr-5v: 155 ohm exactly; 180 ohm's highest current 3,65 V / (162 + 0) passes 20 mA.
    QTest::newRow("pin limit") << "supplyClass=avr-5v ledClass=red"
                               << "exact 155 below 150 " + f(3100, 150) + " " + f(961, 15000) +
                                      " " + f(2550, 165 + 40) + " " + f(3650, 135) + " " +
                                      f(133225, 1350000) + " above 180 warnings spread pin-limit";
    // Three single LEDs on one pin: 3 x 3650 / 162 mA together, beyond the 40 mA maximum.
    QTest::newRow("total on one pin") << "supplyClass=avr-5v ledClass=red total=3"
                                      << "total " + f(3 * 3650, 162) + " pin-absolute runtime none";
    // cr2032 at 2 mA: 550 - 20 = 530 ohm; 560 ohm draws 1100 / 580 mA, 235 mAh last
    // 235 x 580 / 1100 h; its highest current 1600 / (504 + 18) mA passes 3 mA.
    QTest::newRow("runtime of a coin cell")
        << "supplyClass=cr2032 ledClass=red current=2"
        << "exact 530 above 560 " + f(1100, 580) + " spread dark cell-limit runtime " +
               f(235 * 580, 1100);
}

void TestSupply::sourceByHand()
{
    QFETCH(QString, options);
    QFETCH(QString, expected);

    const calc::CircuitAnswer answer = solved(options);
    const calc::LedStringAnswer &only = answer.strings.front();
    const auto b = [](double value) { return QString::fromLatin1(bits(value)); };
    // The order of the six figures is the order in the rows. The choice is dereferenced unasked,
    // so a row in this form must have a resistor on that side.
    const auto choice = [&](const char *side, const std::optional<calc::CircuitChoice> &c) {
        return QString(" ") + side + " " + b(c->ohms) + " " + b(c->current.nearest) + " " +
               b(c->power.nearest) + " " + b(c->currentMin.nearest) + " " +
               b(c->currentMax.nearest) + " " + b(c->powerMax.nearest);
    };
    // With a total the warnings are taken from the answer as a whole, otherwise from its one
    // string length.
    QStringList warnings;
    for (const calc::CircuitWarning warning :
         answer.question.total ? answer.totalWarnings : only.warnings)
        warnings << QString::fromUtf8(calc::warningName(warning).data());
    QString got;
    if (answer.question.total) {
        got = "total " + b(answer.totalCurrentMax->nearest) + " " + warnings.join(' ') +
              " runtime " + (answer.runtimeHours ? b(answer.runtimeHours->nearest) : "none");
    } else if (only.noResistorNeeded) {
        // When the source alone holds the current down, no resistor may be offered on either side
        // or recommended.
        QVERIFY(!only.below && !only.above && !only.recommended);
        got = "none " + b(only.sourceCurrent.nearest) + " " + b(only.sourceCurrentMin.nearest) +
              " " + b(only.sourceCurrentMax->nearest) + " warnings " + warnings.join(' ');
    } else if (expected.contains("runtime")) {
        // The word "runtime" in the expected text selects this shorter form, which looks at the
        // resistor above and the hours. A row without a total must have a capacity to get here,
        // typed or from its class.
        got = "exact " + b(only.exactOhms) + " above " + b(only.above->ohms) + " " +
              b(only.above->current.nearest) + " " + warnings.join(' ') + " runtime " +
              b(answer.runtimeHours->nearest);
    } else {
        got = "exact " + b(only.exactOhms) + choice("below", only.below);
        // The resistor above is compared only in rows that mention it; other rows leave it
        // unchecked.
        if (expected.contains(" above "))
            got += " above " + b(only.above->ohms);
        got += " warnings " + warnings.join(' ');
    }
    QCOMPARE(got, expected);
}

void TestSupply::sourceReading_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected"); // typical min max in ohms, or the problem

    using F = CircuitField;
    using K = CircuitProblemKind;
    QTest::newRow("none") << "supply=5 forward=2"
                          << "none";
    // The letter stands where the decimal point would be and scales the value: 4k7 is 4,7 x 1000 =
    // 4700 ohms. A single typed value becomes both ends as well.
    QTest::newRow("letter code") << "supply=5 forward=2 supplyOhm=4k7"
                                 << "4700 4700 4700";
    QTest::newRow("R as the point") << "supply=5 forward=2 supplyOhm=4R7"
                                    << "4.7 4.7 4.7";
    QTest::newRow("decimal comma") << "supply=5 forward=2 supplyOhm=4,7"
                                   << "4.7 4.7 4.7";
    QTest::newRow("class's range") << "supplyClass=cr2032 forward=2"
                                   << "20 18 30";
    // As with the voltage, a typed value replaces only the typical one and must lie within the
    // class's 18 to 30 ohms; 25 does, and 35 in the next row does not.
    QTest::newRow("typed within the class") << "supplyClass=cr2032 forward=2 supplyOhm=25"
                                            << "25 18 30";
    QTest::newRow("typed beyond the class")
        << "supplyClass=cr2032 forward=2 supplyOhm=35" << problem(F::SupplyOhm, K::OutsideRange);
    // Only the upper end is typed here; the typical value and the lower end remain 0.
    QTest::newRow("another drive") << "supplyClass=rp2040 forward=2 supplyOhmMax=85"
                                   << "0 0 85";
    // When the ends are the wrong way round, the problem is reported at the lower one.
    QTest::newRow("min above max") << "supply=5 forward=2 supplyOhmMin=50 supplyOhmMax=40"
                                   << problem(F::SupplyOhmMin, K::MinAboveMax);
    QTest::newRow("not a resistance")
        << "supply=5 forward=2 supplyOhm=red" << problem(F::SupplyOhm, K::NotANumber);
    QTest::newRow("too large") << "supply=5 forward=2 supplyOhm=2G"
                               << problem(F::SupplyOhm, K::OutOfRange);
    QTest::newRow("capacity with unit") << "supply=5 forward=2 capacity=2500_mAh"
                                        << "none 2500";
    QTest::newRow("capacity zero")
        << "supply=5 forward=2 capacity=0" << problem(F::Capacity, K::OutOfRange);
}

void TestSupply::sourceReading()
{
    QFETCH(QString, options);
    QFETCH(QString, expected);

    const auto read = calc::readCircuitQuestion(circuitTexts(options));
    QString got;
    if (const auto *problem = std::get_if<calc::CircuitProblem>(&read)) {
        got = QString("problem %1 %2").arg(int(problem->field)).arg(int(problem->kind));
    } else {
        const auto &question = std::get<calc::CircuitQuestion>(read);
        const auto &ohms = question.supplyOhm;
        // No source resistance at all reads "none", which differs from a resistance whose typical
        // value is 0, as in the "another drive" row.
        got = ohms ? volts(ohms->typical) + " " + volts(ohms->min) + " " + volts(ohms->max)
                   : QString("none");
        // The capacity is added only where the row types one, so rows about resistance need not
        // state it.
        if (options.contains("capacity"))
            got += " " + volts(*question.capacity);
    }
    QCOMPARE(got, expected);
}

// Random questions with a source: every current and power the nearest double to its fraction,
// worked in GMP's rationals from the formulas alone.
void TestSupply::sourceAgainstFractions()
{
    // A double converts to a rational without loss, so the distances to the exact value are
    // themselves exact. The value passes if neither neighbouring double lies closer; a tie passes
    // too. It must be finite, since a rational cannot hold an infinity.
    const auto nearest = [](double value, const mpq_class &exact) {
        const mpq_class here(value);
        const mpq_class up(std::nextafter(value, HUGE_VAL));
        const mpq_class down(std::nextafter(value, -HUGE_VAL));
        const mpq_class off = abs(here - exact);
        return off <= abs(up - exact) && off <= abs(down - exact);
    };
    // The fixed seed gives the same 300 questions on each run, so a failure can be repeated.
    QRandomGenerator random(20250611);
    for (int i = 0; i < 300; ++i) {
        const int supply = random.bounded(3000, 24000); // mV
        const int forward = random.bounded(1500, 3500); // mV
        const int current = random.bounded(1, 40);      // mA
        const int sourceMin = random.bounded(0, 50);    // ohm
        const int sourceTypical = sourceMin + random.bounded(0, 20);
        // Built upwards from the minimum, so that min, typical and max are in order and reading
        // never fails with MinAboveMax. The upper bound of bounded() is excluded.
        const int sourceMax = sourceTypical + random.bounded(1, 50);
        const int tolerance = random.bounded(0, 20); // %
        // Whole millivolts need at most five significant digits here, such as 24.299, and arg()
        // writes those in full. The rationals below therefore start from exactly the values that
        // were typed.
        const QString options =
            QString("supply=%1 supplyMin=%2 supplyMax=%3 forward=%4 forwardMin=%5 forwardMax=%6 "
                    "current=%7 supplyOhm=%8 supplyOhmMin=%9 supplyOhmMax=%10 tolerance=%11")
                .arg(supply / 1000.0)
                .arg((supply - 200) / 1000.0)
                .arg((supply + 300) / 1000.0)
                .arg(forward / 1000.0)
                .arg((forward - 100) / 1000.0)
                .arg((forward + 100) / 1000.0)
                .arg(current)
                .arg(sourceTypical)
                .arg(sourceMin)
                .arg(sourceMax)
                .arg(tolerance);
        const auto read = calc::readCircuitQuestion(circuitTexts(options));
        QVERIFY2(std::holds_alternative<calc::CircuitQuestion>(read), qPrintable(options));
        const auto answered = calc::solveCircuit(std::get<calc::CircuitQuestion>(read));
        if (!std::holds_alternative<calc::CircuitAnswer>(answered))
            continue; // the LEDs leave nothing for the resistor
        const calc::LedStringAnswer &only = std::get<calc::CircuitAnswer>(answered).strings.front();
        const mpq_class v(supply - forward, 1000);
        // Lowest supply against highest forward voltage. This can be negative while the typical
        // difference is positive: 3,5 V and 3,3 V leave 0,2 V typically, but 3,3 - 3,4 = -0,1 V
        // here.
        const mpq_class low(supply - 200 - forward - 100, 1000);
        const mpq_class high(supply + 300 - forward + 100, 1000);
        const mpq_class t(tolerance, 100);
        // Volts over amperes give the total resistance, from which the source's share is taken.
        // With 10 V at 20 mA and 50 ohms in the source, 500 - 50 = 450 ohms are left for the
        // resistor.
        const mpq_class exact = v / mpq_class(current, 1000) - sourceTypical;
        if (exact <= 0) {
            QVERIFY2(only.noResistorNeeded, qPrintable(options));
            // With a voltage above zero, an exact value of zero or less needs a source resistance
            // above zero, so there is no division by zero here. The factor 1000 turns amperes into
            // mA.
            QVERIFY(nearest(only.sourceCurrent.nearest, 1000 * v / sourceTypical));
            continue;
        }
        QVERIFY2(nearest(only.exactOhms, exact), qPrintable(options));
        for (const auto *choice : {&only.below, &only.above}) {
            // A side without a resistor is skipped; there is nothing to compare.
            if (!*choice)
                continue;
            // The resistor is taken from its whole number of nanoohms, not from a double, so no
            // rounding enters the reference value. The cast is there because mpq_class takes long
            // but not long long.
            const mpq_class r(static_cast<long>((*choice)->value.nanoOhms()), 1'000'000'000);
            const mpq_class i = v / (r + sourceTypical);
            QVERIFY2(nearest((*choice)->current.nearest, 1000 * i), qPrintable(options));
            // The resistor's power alone: the current squared times r, without the part lost in
            // the source.
            QVERIFY(nearest((*choice)->power.nearest, i * i * r));
            const mpq_class rLow = r * (1 - t);
            // The highest current takes all extremes at once: highest supply, lowest forward
            // voltage, smallest resistor and smallest source resistance. The highest power is
            // worked out for this same case.
            const mpq_class iHigh = high / (rLow + sourceMin);
            QVERIFY2(nearest((*choice)->currentMax.nearest, 1000 * iHigh), qPrintable(options));
            QVERIFY(nearest((*choice)->powerMax.nearest, iHigh * iHigh * rLow));
            // Where the worst case leaves no voltage the formula would give a negative or zero
            // current, so the lowest current is compared only above that.
            if (low > 0)
                QVERIFY(
                    nearest((*choice)->currentMin.nearest, 1000 * low / (r * (1 + t) + sourceMax)));
        }
    }
}

// Runs the tests without an application object. The moc file has to be included after it because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_APPLESS_MAIN(TestSupply)
#include "tst_supply.moc"
