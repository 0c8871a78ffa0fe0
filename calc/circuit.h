// SPDX-License-Identifier: MIT
#pragma once

#include "eseries.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The real circuit: a supply and LEDs that vary within their ranges, a resistor with its
// tolerance, the worst-case current and power of the two standard values around the exact
// resistor, which of them to buy, and how to split many LEDs into strings. Exact arithmetic
// throughout; the two written forms (JSON, table) live in the writer.
namespace calc {

enum class LedClass { Red, Yellow, Green, Blue, White };

// "red", "yellow", "green", "blue", "white" (lower case, as typed); nullopt for anything else.
std::optional<LedClass> ledClassByName(std::string_view name);
std::string_view ledClassName(LedClass ledClass);

// A voltage with the range it may wander in, in nanovolts: min <= typical <= max.
struct VoltageRange
{
    std::int64_t typical = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool operator==(const VoltageRange &) const = default;
};

// The window's three classes: red 1,9 V (1,6-2,2 V); yellow, green 2,2 V (1,9-2,5 V);
// blue, white 3,5 V (3,0-4,0 V).
VoltageRange ledClassForward(LedClass ledClass);

// The tolerance a series is made in, in nanos of a percent: E6 20 %, E12 10 %, E24 5 %,
// E48 2 %, E96 1 %, E192 0,5 %.
std::int64_t seriesTolerance(ESeries series);

// Texts of one question, as typed: empty = not given. Voltages may end in "V", currents in
// "mA"; "," or "." is the separator, whatever the locale.
struct CircuitTexts
{
    std::string supply, supplyMin, supplyMax, ledClass, forward, forwardMin, forwardMax, current,
        count, total, series, tolerance, maxCurrent;
};

enum class CircuitField {
    Supply,
    SupplyMin,
    SupplyMax,
    LedClass,
    Forward,
    ForwardMin,
    ForwardMax,
    Current,
    Count,
    Total,
    Series,
    Tolerance,
    MaxCurrent
};

enum class CircuitProblemKind {
    Missing,       // needed but not given: the supply; the forward voltage without a class
    NotANumber,    // not a decimal number (with its unit, where one is allowed)
    TooManyDigits, // more than 9 digits before or after the separator
    OutOfRange,    // a number the field does not take (see readCircuitQuestion)
    UnknownName,   // neither a known series nor a known LED class
    MinAboveMax,   // the field is a minimum above its maximum
    OutsideRange,  // the field is a typical value outside its own minimum and maximum
    CountAndTotal, // the LEDs per string and the LEDs in all are both given (field: Total)
    NoVoltageLeft, // the LEDs leave nothing of the supply for the resistor (field: Forward)
    NoStringFits,  // not even one LED leaves 20 % of the lowest supply (field: Total)
    Negative       // the supply is below 0 V (field: Supply)
};

struct CircuitProblem
{
    CircuitField field = CircuitField::Supply;
    CircuitProblemKind kind = CircuitProblemKind::Missing;
    bool operator==(const CircuitProblem &) const = default;
};

struct CircuitQuestion
{
    VoltageRange supply;              // nanovolts
    std::optional<LedClass> ledClass; // where the forward voltages came from, if given
    VoltageRange forward;             // nanovolts, per LED
    std::int64_t current = 0;         // nano-milliamps, the nominal current per string
    int count = 1;                    // LEDs per string; chosen by the engine when total is set
    std::optional<int> total;         // LEDs to drive in all
    ESeries series = ESeries::E12;
    std::int64_t tolerance = 0;             // nanos of a percent
    std::optional<std::int64_t> maxCurrent; // nano-milliamps, the LED's absolute maximum
};

// Reads a question with ledcalc-cli's rules. Ranges of the texts: supply and forward voltages
// up to 9 digits either side of the separator, forward voltages above 0; current and maximum
// current above 0 and at most 10000 mA; count 1 to 100 and total 1 to 100000, whole numbers
// read like any other number ("007", "+2", "2,0"); tolerance 0 <= t < 100 %. Minimum and
// maximum default to the typical value (to the class's range for the forward voltage), the
// tolerance to the series'.
std::variant<CircuitQuestion, CircuitProblem> readCircuitQuestion(const CircuitTexts &texts);

// Every problem readCircuitQuestion finds in the texts, not only the first, in the order of
// CircuitField; a field refused on its own is not checked against the others. Empty when the
// question reads (solveCircuit may still refuse it).
std::vector<CircuitProblem> circuitProblems(const CircuitTexts &texts);

// An exact value as the two written forms show it: the double nearest to it, and the value
// rounded to four significant digits, halves away from zero, as digits x 10^exponent
// (digits 1000 ... 9999, or 0 for zero).
struct Amount
{
    double nearest = 0;
    std::int64_t digits = 0;
    int exponent = 0;
    bool operator==(const Amount &) const = default;
};

// One standard value in the circuit. Nominal: the typical supply and forward voltage and the
// value as printed; worst case: the supply and forward voltage at their ends and the
// resistor off by its tolerance.
struct CircuitChoice
{
    StandardValue value;
    double ohms = 0;
    Amount current;    // mA, nominal
    Amount power;      // W, nominal
    Amount currentMin; // mA, lowest supply, highest forward voltage, highest resistance; >= 0
    Amount currentMax; // mA, highest supply, lowest forward voltage, lowest resistance
    Amount powerMax;   // W, as currentMax
    std::optional<double> ratingWatts; // for powerMax; nullopt above 10 W
};

enum class Recommendation { Below, Above };

enum class CircuitWarning {
    Spread,  // worst-case current above 1,25 x or below 0,75 x the nominal
    Dark,    // no current at the lowest supply and highest forward voltage
    OverMax, // neither neighbour keeps the worst-case current within the maximum
    Power    // more than a 10 W resistor: a constant-current driver is the better part
};

std::string_view recommendationName(Recommendation recommendation); // "below", "above"
std::string_view warningName(CircuitWarning warning); // "spread", "dark", "over-max", "power"

// The answer for strings of one length.
struct StringAnswer
{
    int leds = 1;              // LEDs in series in each string
    int strings = 1;           // strings of this length
    Nanos exactNanoOhms = 0;   // the exact resistor in nano-ohms, halves away from zero
    bool exactIsWhole = false; // exactNanoOhms is the exact resistor, not rounded
    double exactOhms = 0;      // the double nearest to the exact resistor
    std::optional<CircuitChoice> below;
    std::optional<CircuitChoice> above;
    std::optional<Recommendation> recommended;
    std::vector<CircuitWarning> warnings;
};

struct CircuitAnswer
{
    CircuitQuestion question;
    // Without a total one element, for question.count LEDs; with one, one element per string
    // length, the longer first.
    std::vector<StringAnswer> strings;
    // With a total, sums over all strings of the recommended value's nominal current (mA) and
    // power (W); nullopt without a total or when some length has no recommended value.
    std::optional<Amount> totalCurrent;
    std::optional<Amount> totalPower;
};

// Problems: NoVoltageLeft when the typical supply is not above the LEDs' typical forward
// voltage; NoStringFits for a total when not one LED keeps 20 % of the lowest supply.
std::variant<CircuitAnswer, CircuitProblem> solveCircuit(const CircuitQuestion &question);

} // namespace calc
