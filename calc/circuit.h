// SPDX-License-Identifier: MIT
#pragma once

#include "calc/amount.h"
#include "calc/band.h"
#include "calc/eseries.h"
#include "calc/sweep.h"
#include "calc/units.h"

#include <cstdint>
#include <optional>
#include <span>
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
enum class SupplyClass; // supplyclass.h

// A class's name as typed against its name in a table: the same letters, upper or lower case.
bool sameClassName(std::string_view typed, std::string_view name);

// "red", "yellow", "green", "blue", "white" (lower case, as typed); nullopt for anything else.
std::optional<LedClass> ledClassByName(std::string_view name);
std::string_view ledClassName(LedClass ledClass);
// Every class in the table's order, for lists in help texts and choices.
std::span<const LedClass> ledClasses();

// A voltage with the range it may wander in, in nanovolts: min <= typical <= max.
struct VoltageRange
{
    Nanovolts typical = 0;
    Nanovolts min = 0;
    Nanovolts max = 0;
    bool operator==(const VoltageRange &) const = default;
};

// The source's own resistance in series with the resistor, in nano-ohms: min <= typical <= max.
struct OhmRange
{
    std::int64_t typical = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool operator==(const OhmRange &) const = default;
};

// The window's three classes: red 1,9 V (1,6-2,2 V); yellow, green 2,2 V (1,9-2,5 V);
// blue, white 3,5 V (3,0-4,0 V).
VoltageRange ledClassForward(LedClass ledClass);

// Texts of one question, as typed: empty = not given. Voltages may end in "V", currents in
// "mA"; "," or "." is the separator, whatever the locale.
struct CircuitTexts
{
    std::string supply, supplyMin, supplyMax, ledClass, forward, forwardMin, forwardMax, current,
        count, total, series, tolerance, maxCurrent, supplyClass, sweep;
    // The source's own resistance (ohms as a resistor is written: "40", "4k7", "40R") and the
    // capacity it holds ("235", "235 mAh").
    std::string supplyOhm, supplyOhmMin, supplyOhmMax, capacity;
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
    MaxCurrent,
    SupplyClass,
    Sweep,
    SupplyOhm,
    SupplyOhmMin,
    SupplyOhmMax,
    Capacity
};

enum class CircuitProblemKind {
    Missing,       // needed but not given: the supply or the forward voltage without a class
    NotANumber,    // not a decimal number (with its unit, where one is allowed)
    TooManyDigits, // more than 9 digits before or after the separator
    OutOfRange,    // a number the field does not take (see readCircuitQuestion)
    UnknownName,   // not a known series, LED class or supply class
    MinAboveMax,   // the field is a minimum above its maximum
    OutsideRange,  // the field is a typical value outside its own minimum and maximum
    CountAndTotal, // the LEDs per string and the LEDs in all are both given (field: Total)
    NoVoltageLeft, // the LEDs leave nothing of the supply for the resistor (field: Forward)
    NoStringFits,  // not even one LED leaves 20 % of the lowest supply (field: Total)
    Negative       // a supply below 0 V (fields: Supply, SupplyMin, SupplyMax)
};

struct CircuitProblem
{
    CircuitField field = CircuitField::Supply;
    CircuitProblemKind kind = CircuitProblemKind::Missing;
    bool operator==(const CircuitProblem &) const = default;
};

struct CircuitQuestion
{
    VoltageRange supply;
    std::optional<LedClass> ledClass; // where the forward voltages came from, if given
    VoltageRange forward;             // per LED
    NanoMilliamps current = 0;        // the nominal current per string
    int count = 1;                    // LEDs per string; chosen by the engine when total is set
    std::optional<int> total;         // LEDs to drive in all
    ESeries series = defaultCircuitSeries;
    NanoPercent tolerance = 0;
    std::optional<NanoMilliamps> maxCurrent; // the LED's absolute maximum
    std::optional<SupplyClass> supplyClass;  // where the supply's range came from, if given
    std::optional<int> sweep;                // points of the current over the supply, if asked
    // Points of the current over the supply as a picture draws it (see PictureSweep); 0 for
    // none. Reports leave it out.
    int pictureSweep = 0;
    // The source's resistance, typed or the class's; nullopt when neither gives one (0 ohm).
    std::optional<OhmRange> supplyOhm;
    std::optional<std::int64_t> capacity; // nano-mAh, typed or the class's
};

// Reads a question with ledcalc-cli's rules. Ranges of the texts: supply and forward voltages
// up to 9 digits either side of the separator, forward voltages above 0; current and maximum
// current above 0 and at most 10000 mA; count 1 to 100 and total 1 to 100000, whole numbers
// read like any other number ("007", "+2", "2,0"); tolerance 0 <= t < 100 %. Minimum and
// maximum default to the typical value (to the class's range for the forward voltage), the
// tolerance to the series'. A supply class gives the supply's range as an LED class gives the
// forward voltage's: a typed supply replaces its typical value only and must lie within it.
// A sweep takes 2 to limits::highestSweepPoints points.
std::variant<CircuitQuestion, CircuitProblem> readCircuitQuestion(const CircuitTexts &texts);

// Every problem readCircuitQuestion finds in the texts, not only the first, in the order of
// CircuitField; a field refused on its own is not checked against the others. Empty when the
// question reads (solveCircuit may still refuse it).
std::vector<CircuitProblem> circuitProblems(const CircuitTexts &texts);

// Both at once, for a window that reads on every keystroke: the question when the texts read,
// else every problem as circuitProblems lists them.
struct CircuitReading
{
    std::optional<CircuitQuestion> question;
    std::vector<CircuitProblem> problems;
};
CircuitReading readCircuit(const CircuitTexts &texts);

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
    std::vector<Band> rings; // a part of the question's tolerance (partRings); may be empty
};

enum class Recommendation { Below, Above };

enum class CircuitWarning {
    Spread,      // worst-case current above 1,25 x or below 0,75 x the nominal
    Dark,        // no current at the lowest supply and highest forward voltage
    OverMax,     // neither neighbour keeps the worst-case current within the maximum
    Power,       // more than a 10 W resistor: a constant-current driver is the better part
    PinLimit,    // a pin's highest current above its recommended current
    PinAbsolute, // a pin's highest current above its absolute maximum
    CellLimit    // a cell's highest current above its continuous current
};

std::string_view recommendationName(Recommendation recommendation); // "below", "above"
// "spread", "dark", "over-max", "power", "pin-limit", "pin-absolute", "cell-limit".
std::string_view warningName(CircuitWarning warning);

// The current over the supply as a picture draws it: points reaching an eighth of the supply
// range past each end (not below 0 V), so that the range shows as a range, and the currents at
// the range's own two ends for the picture's words.
struct PictureSweep
{
    std::vector<SweepPoint> points;
    std::vector<SweepPoint> ends;
};

// The answer for LED strings of one length.
struct LedStringAnswer
{
    int leds = 1;               // LEDs in series in each string
    int strings = 1;            // strings of this length
    NanoOhms exactNanoOhms = 0; // the exact resistor, halves away from zero
    bool exactIsWhole = false;  // exactNanoOhms is the exact resistor, not rounded
    double exactOhms = 0;       // the double nearest to the exact resistor
    std::optional<CircuitChoice> below;
    std::optional<CircuitChoice> above;
    std::optional<Recommendation> recommended;
    std::vector<CircuitWarning> warnings;
    std::vector<SweepPoint> sweep; // question.sweep points, or none
    PictureSweep picture;          // question.pictureSweep points, or none
    // The source alone holds the current at or below the asked one: no resistor is needed
    // (below and above are then empty). Its current in mA: nominal, lowest and highest; the
    // highest is nullopt when the source's resistance may be 0.
    bool noResistorNeeded = false;
    Amount sourceCurrent;
    Amount sourceCurrentMin;
    std::optional<Amount> sourceCurrentMax;
};

struct CircuitAnswer
{
    CircuitQuestion question;
    // Without a total one element, for question.count LEDs; with one, one element per string
    // length, the longer first.
    std::vector<LedStringAnswer> strings;
    // With a total, sums over all strings of the recommended value's nominal current (mA) and
    // power (W); nullopt without a total or when some length has no recommended value.
    // totalPower is the resistors' alone; the LEDs take ledPower (LEDs x typical forward voltage
    // x current), and the supply delivers supplyPower (typical supply x totalCurrent), the sum
    // of both. Same conditions.
    std::optional<Amount> totalCurrent;
    std::optional<Amount> totalPower;
    std::optional<Amount> supplyPower;
    std::optional<Amount> ledPower;
    // totalCurrent is, exactly, above hobbySupplyMilliamps.
    bool beyondHobbySupply = false;
    // With a total on a pin or cell: the source's limits against the sum of the strings'
    // highest currents (PinLimit, PinAbsolute, CellLimit), and that sum in mA.
    std::vector<CircuitWarning> totalWarnings;
    std::optional<Amount> totalCurrentMax;
    // Hours the capacity lasts at the nominal current of all LEDs with the recommended values:
    // an upper bound from the rated capacity. nullopt without a capacity or a recommended value.
    std::optional<Amount> runtimeHours;
};

// A total current above this (mA) is more than a hobby supply delivers: bench and plug-in
// supplies end at a few amperes, and 10 A is as far as hobby wiring and connectors go.
inline constexpr int hobbySupplyMilliamps = 10'000;

// Problems: NoVoltageLeft when the typical supply is not above the LEDs' typical forward
// voltage; NoStringFits for a total when not one LED keeps 20 % of the lowest supply.
std::variant<CircuitAnswer, CircuitProblem> solveCircuit(const CircuitQuestion &question);

} // namespace calc
