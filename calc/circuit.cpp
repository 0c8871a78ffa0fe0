// SPDX-License-Identifier: MIT
#include "calc/circuit.h"

#include "calc/circuitfields.h"
#include "calc/combine.h"
#include "calc/decimalreader.h"
#include "calc/enginelimits.h"
#include "calc/exact.h"
#include "calc/powerrating.h"
#include "calc/rings.h"
#include "calc/seriesformula.h"
#include "calc/supplyclass.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace calc {

namespace {

constexpr std::int64_t nano = nanosPerUnit;
// 100 % in nanos of a percent: a tolerance t scales R by (hundredPercent +- t) / hundredPercent.
constexpr std::int64_t hundredPercent = 100 * nano;
static_assert(limits::tolerancePercentBelow == 100);
constexpr std::int64_t highestCurrent = limits::highestCurrentMilliamps * nano;
constexpr int highestCount = limits::highestCount;
constexpr int highestTotal = limits::highestTotal;

struct ClassInfo
{
    LedClass ledClass;
    std::string_view name;
    VoltageRange forward;
};

// The window's three classes, with the ranges it prints.
constexpr std::array<ClassInfo, 5> classes = {{
    {LedClass::Red, "red", {1'900'000'000, 1'600'000'000, 2'200'000'000}},
    {LedClass::Yellow, "yellow", {2'200'000'000, 1'900'000'000, 2'500'000'000}},
    {LedClass::Green, "green", {2'200'000'000, 1'900'000'000, 2'500'000'000}},
    {LedClass::Blue, "blue", {3'500'000'000, 3'000'000'000, 4'000'000'000}},
    {LedClass::White, "white", {3'500'000'000, 3'000'000'000, 4'000'000'000}},
}};

constexpr std::array<LedClass, classes.size()> classOrder = [] {
    std::array<LedClass, classes.size()> all{};
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (static_cast<std::size_t>(classes[i].ledClass) != i)
            throw "the table is indexed by LedClass"; // not a constant expression
        all[i] = classes[i].ledClass;
    }
    return all;
}();

using Problem = CircuitProblem;
using Kind = CircuitProblemKind;
using Field = CircuitField;

// Reads one number of the question: the text without its unit, as readDecimal does.
struct Reading
{
    std::optional<std::int64_t> nanos;
    std::optional<Problem> problem;
};

Reading readNumber(std::string_view text, Field field)
{
    const DecimalReading reading = readQuantity(text, unitOf(circuitField(field).kind));
    switch (reading.status) {
    case DecimalReading::Status::Ok:
        return {reading.nanos, std::nullopt};
    case DecimalReading::Status::TooManyDigits:
        return {std::nullopt, Problem{field, Kind::TooManyDigits}};
    case DecimalReading::Status::NotANumber:
        break;
    }
    return {std::nullopt, Problem{field, Kind::NotANumber}};
}

// Thrown inside the readers of a question only, to leave a field at its problem.
struct Refused
{
    Problem problem;
};

std::int64_t number(std::string_view text, Field field)
{
    const Reading reading = readNumber(text, field);
    if (reading.problem)
        throw Refused{*reading.problem};
    return *reading.nanos;
}

std::int64_t numberWithin(std::string_view text, Field field, std::int64_t above,
                          std::int64_t atMost)
{
    const std::int64_t value = number(text, field);
    if (value <= above || value > atMost)
        throw Refused{{field, Kind::OutOfRange}};
    return value;
}

int wholeNumber(std::string_view text, Field field, int highest)
{
    // Not a number is told apart from one out of range: the circuit's messages differ.
    number(text, field);
    const std::optional<int> value = readWholeNumber(text, 1, highest);
    if (!value)
        throw Refused{{field, Kind::OutOfRange}};
    return *value;
}

// A supply, or either end of its range, may be any voltage from 0 (one too low is refused
// later, by what it leaves for the resistor); a forward voltage must be above 0.
std::int64_t voltage(std::string_view text, Field field, bool positive)
{
    if (positive)
        return numberWithin(text, field, 0, std::numeric_limits<std::int64_t>::max());
    const std::int64_t value = number(text, field);
    if (value < 0)
        throw Refused{{field, Kind::Negative}};
    return value;
}

// Runs the readers of one question. Without a list it leaves at the first problem; with one it
// reads on past a refused field, which then keeps its default, and collects every problem.
class Readers
{
public:
    explicit Readers(std::vector<Problem> *problems) : m_problems(problems) {}

    // Runs one reader; true when its field was read.
    template <typename Reader> bool operator()(Reader &&reader) const
    {
        if (!m_problems) {
            // The problem leaves the whole question: one throw, not a catch and a rethrow.
            reader();
            return true;
        }
        try {
            reader();
            return true;
        } catch (const Refused &refused) {
            if (!m_problems)
                throw;
            m_problems->push_back(refused.problem);
            return false;
        }
    }

private:
    std::vector<Problem> *m_problems;
};

// Fills min and max of a range from their texts, where given, and checks the order of the
// three where all of them were read.
void readRange(VoltageRange &range, std::string_view minText, std::string_view maxText,
               std::array<Field, 3> fields, bool positive, bool typicalRead, const Readers &read)
{
    // Named copies, not a structured binding: Clang 14 cannot capture those in a lambda.
    const Field typical = fields[0];
    const Field min = fields[1];
    const Field max = fields[2];
    const bool minRead =
        minText.empty() || read([&] { range.min = voltage(minText, min, positive); });
    const bool maxRead =
        maxText.empty() || read([&] { range.max = voltage(maxText, max, positive); });
    if (!typicalRead || !minRead || !maxRead)
        return;
    read([&] {
        if (range.min > range.max)
            throw Refused{{min, Kind::MinAboveMax}};
        if (range.typical < range.min || range.typical > range.max)
            throw Refused{{typical, Kind::OutsideRange}};
    });
}

// A resistance of the source as a resistor is written ("40", "4k7", "40R"), at least 0 and at
// most limits::highestSupplyOhms, in nano-ohms.
std::int64_t sourceOhms(std::string_view text, Field field)
{
    const auto read = readResistance(text);
    if (std::holds_alternative<CodeProblem>(read))
        throw Refused{{field, Kind::NotANumber}};
    const ExactValue value = std::get<ExactValue>(read).normalized();
    if (value.digits == 0)
        return 0;
    if (value.exponent < -9)
        throw Refused{{field, Kind::TooManyDigits}};
    if (compareValues(value, {limits::highestSupplyOhms, 0}) > 0)
        throw Refused{{field, Kind::OutOfRange}};
    return static_cast<std::int64_t>(value.digits * tenToThe(value.exponent + 9));
}

// The source's resistance as the supply's range is read: a class's range, its typical value
// replaced by a typed one within it; typed ends where given; else the typed value alone.
void readSourceOhms(CircuitQuestion &question, const CircuitTexts &texts, const Readers &read)
{
    if (texts.supplyOhm.empty() && texts.supplyOhmMin.empty() && texts.supplyOhmMax.empty())
        return;
    OhmRange range = question.supplyOhm.value_or(OhmRange{});
    const bool fromClass = question.supplyOhm.has_value();
    const bool typicalRead = read([&] {
        if (texts.supplyOhm.empty())
            return;
        range.typical = sourceOhms(texts.supplyOhm, Field::SupplyOhm);
        if (!fromClass)
            range.min = range.max = range.typical;
    });
    const bool minRead = texts.supplyOhmMin.empty() || read([&] {
                             range.min = sourceOhms(texts.supplyOhmMin, Field::SupplyOhmMin);
                         });
    const bool maxRead = texts.supplyOhmMax.empty() || read([&] {
                             range.max = sourceOhms(texts.supplyOhmMax, Field::SupplyOhmMax);
                         });
    if (typicalRead && minRead && maxRead) {
        read([&] {
            if (range.min > range.max)
                throw Refused{{Field::SupplyOhmMin, Kind::MinAboveMax}};
            if (range.typical < range.min || range.typical > range.max)
                throw Refused{{Field::SupplyOhm, Kind::OutsideRange}};
        });
    }
    question.supplyOhm = range;
}

CircuitQuestion readQuestion(const CircuitTexts &texts, const Readers &read)
{
    CircuitQuestion question;
    const bool supplyClassRead = read([&] {
        if (texts.supplyClass.empty())
            return;
        question.supplyClass = supplyClassByName(texts.supplyClass);
        if (!question.supplyClass)
            throw Refused{{Field::SupplyClass, Kind::UnknownName}};
        question.supply = supplyClassRange(*question.supplyClass);
        const SourceLimits own = supplyClassLimits(*question.supplyClass);
        if (own.ohms.max > 0)
            question.supplyOhm = own.ohms;
        if (own.capacity > 0)
            question.capacity = own.capacity;
    });
    const bool supplyRead = read([&] {
        if (texts.supply.empty()) {
            if (!question.supplyClass && supplyClassRead)
                throw Refused{{Field::Supply, Kind::Missing}};
            return;
        }
        question.supply.typical = voltage(texts.supply, Field::Supply, false);
        if (!question.supplyClass)
            question.supply.min = question.supply.max = question.supply.typical;
    });

    const bool classRead = read([&] {
        if (texts.ledClass.empty())
            return;
        question.ledClass = ledClassByName(texts.ledClass);
        if (!question.ledClass)
            throw Refused{{Field::LedClass, Kind::UnknownName}};
        question.forward = ledClassForward(*question.ledClass);
    });
    const bool forwardRead = read([&] {
        if (!texts.forward.empty()) {
            question.forward.typical = voltage(texts.forward, Field::Forward, true);
            if (!question.ledClass)
                question.forward.min = question.forward.max = question.forward.typical;
        } else if (!question.ledClass && classRead) {
            throw Refused{{Field::Forward, Kind::Missing}};
        }
    });

    read([&] {
        if (!texts.count.empty())
            question.count = wholeNumber(texts.count, Field::Count, highestCount);
    });
    read([&] {
        question.current = texts.current.empty()
                               ? limits::defaultCurrentMilliamps * nano
                               : numberWithin(texts.current, Field::Current, 0, highestCurrent);
    });
    read([&] {
        if (texts.series.empty())
            return;
        const auto series = seriesByName(texts.series);
        if (!series || *series < coarsestCircuitSeries)
            throw Refused{{Field::Series, Kind::UnknownName}};
        question.series = *series;
    });

    readRange(question.supply, texts.supplyMin, texts.supplyMax,
              {Field::Supply, Field::SupplyMin, Field::SupplyMax}, false,
              supplyClassRead && supplyRead, read);
    readRange(question.forward, texts.forwardMin, texts.forwardMax,
              {Field::Forward, Field::ForwardMin, Field::ForwardMax}, true,
              classRead && forwardRead, read);

    question.tolerance = seriesTolerance(question.series);
    read([&] {
        if (texts.tolerance.empty())
            return;
        question.tolerance = number(texts.tolerance, Field::Tolerance);
        if (question.tolerance < 0 || question.tolerance >= hundredPercent)
            throw Refused{{Field::Tolerance, Kind::OutOfRange}};
    });
    read([&] {
        if (!texts.maxCurrent.empty())
            question.maxCurrent =
                numberWithin(texts.maxCurrent, Field::MaxCurrent, 0, highestCurrent);
    });
    read([&] {
        if (texts.total.empty())
            return;
        if (!texts.count.empty())
            throw Refused{{Field::Total, Kind::CountAndTotal}};
        question.total = wholeNumber(texts.total, Field::Total, highestTotal);
    });
    read([&] {
        if (texts.sweep.empty())
            return;
        question.sweep = wholeNumber(texts.sweep, Field::Sweep, limits::highestSweepPoints);
        if (*question.sweep < limits::fewestSweepPoints)
            throw Refused{{Field::Sweep, Kind::OutOfRange}};
    });
    readSourceOhms(question, texts, read);
    read([&] {
        if (!texts.capacity.empty())
            question.capacity = numberWithin(texts.capacity, Field::Capacity, 0,
                                             std::numeric_limits<std::int64_t>::max());
    });
    return question;
}

// The resistor's voltages for n LEDs in a string: nominal, lowest, highest.
struct ResistorVoltages
{
    Nanos nominal = 0;
    Nanos lowest = 0;
    Nanos highest = 0;
};

ResistorVoltages resistorVoltages(const CircuitQuestion &question, int leds)
{
    return {question.supply.typical - Nanos{leds} * question.forward.typical,
            question.supply.min - Nanos{leds} * question.forward.max,
            question.supply.max - Nanos{leds} * question.forward.min};
}

// Current in mA and power in W of mantissa x 10^exponent ohms with v nanovolts across it:
// I = v / (mantissa 10^(exponent + 6)), P = v^2 / (mantissa 10^(exponent + 18)). The
// tolerance scales the resistance by factor / 10^11.
detail::Quotient current(std::int64_t volts, StandardValue value)
{
    detail::Quotient quotient;
    quotient.times(static_cast<std::uint64_t>(volts))
        .over(static_cast<std::uint64_t>(value.mantissa))
        .timesPowerOfTen(-(value.exponent + 6));
    return quotient;
}

detail::Quotient power(std::int64_t volts, StandardValue value)
{
    detail::Quotient quotient = current(volts, value);
    quotient.times(static_cast<std::uint64_t>(volts)).timesPowerOfTen(-12);
    return quotient;
}

detail::Quotient withTolerance(detail::Quotient quotient, std::int64_t factor)
{
    quotient.timesPowerOfTen(11).over(static_cast<std::uint64_t>(factor));
    return quotient;
}

// The source's resistance in nano-ohms, 0 ohm when none was given.
OhmRange sourceOf(const CircuitQuestion &question)
{
    return question.supplyOhm.value_or(OhmRange{});
}

bool hasSource(const CircuitQuestion &question)
{
    return question.supplyOhm && question.supplyOhm->max > 0;
}

// The resistor's share of a string's resistance at each end, in nano-ohms times 10^11 (the
// tolerance's scale): R (10^11 +- t) + source 10^11. The current in mA is then
// v 1000 10^11 / this.
mpz_class worstOhms(Nanos nanoOhms, std::int64_t factor, std::int64_t source)
{
    return detail::big(nanoOhms) * factor + detail::big(source) * hundredPercent;
}

CircuitChoice choiceWithSource(const CircuitQuestion &question, const ResistorVoltages &volts,
                               StandardValue value)
{
    // I = v / (R + source), P = I^2 R: the resistor's own share of the power.
    const OhmRange source = sourceOf(question);
    const Nanos ohms = value.nanoOhms();
    const mpz_class r = detail::big(ohms);
    const mpz_class nominal = detail::big(volts.nominal);
    const mpz_class highest = detail::big(volts.highest);
    const mpz_class total = r + source.typical;
    CircuitChoice choice;
    choice.current = detail::amountOf(nominal * 1000, total);
    choice.power = detail::amountOf(nominal * nominal * r, total * total * nano);
    if (volts.lowest > 0)
        choice.currentMin =
            detail::amountOf(detail::big(volts.lowest) * 1000 * hundredPercent,
                             worstOhms(ohms, hundredPercent + question.tolerance, source.max));
    const mpz_class lowTotal = worstOhms(ohms, hundredPercent - question.tolerance, source.min);
    choice.currentMax = detail::amountOf(highest * 1000 * hundredPercent, lowTotal);
    const mpz_class powerNumerator =
        highest * highest * r * (hundredPercent - question.tolerance) * hundredPercent;
    const mpz_class powerDenominator = lowTotal * lowTotal * nano;
    choice.powerMax = detail::amountOf(powerNumerator, powerDenominator);
    choice.ratingWatts = detail::ratingForPower(powerNumerator, powerDenominator);
    return choice;
}

CircuitChoice choiceFor(const CircuitQuestion &question, const ResistorVoltages &volts,
                        StandardValue value, std::optional<Band> ring)
{
    CircuitChoice choice;
    if (hasSource(question)) {
        choice = choiceWithSource(question, volts, value);
    } else {
        // Every positive resistor voltage is at most the highest supply, an int64_t.
        const auto nominal = static_cast<std::int64_t>(volts.nominal);
        const auto highest = static_cast<std::int64_t>(volts.highest);
        const std::int64_t lowResistance = hundredPercent - question.tolerance;
        choice.current = current(nominal, value).amount();
        choice.power = power(nominal, value).amount();
        if (volts.lowest > 0) {
            choice.currentMin =
                withTolerance(current(static_cast<std::int64_t>(volts.lowest), value),
                              hundredPercent + question.tolerance)
                    .amount();
        }
        choice.currentMax = withTolerance(current(highest, value), lowResistance).amount();
        choice.powerMax = withTolerance(power(highest, value), lowResistance).amount();
        choice.ratingWatts = powerRating(highest, value, question.tolerance);
    }
    choice.value = value;
    choice.ohms = decimalToDouble(value.nanoOhms(), 9);
    choice.rings = partRings(ExactValue{value.mantissa, value.exponent}, ring);
    return choice;
}

// The worst-case current through nanoOhms (with the tolerance) and the source, v 10^3 10^11 /
// (R (10^11 - t) + source 10^11), within limit / 10^9 for v in nV and limit in nano-mA;
// unbounded (never within) when both resistances are 0.
bool withinLimit(const CircuitQuestion &question, Nanos highestVolts, Nanos nanoOhms,
                 std::int64_t tolerance, NanoMilliamps limit)
{
    if (!hasSource(question))
        return detail::compareProducts({highestVolts, 1000, hundredPercent, nano},
                                       {limit, nanoOhms, hundredPercent - tolerance}) <= 0;
    const mpz_class ohms = worstOhms(nanoOhms, hundredPercent - tolerance, sourceOf(question).min);
    return ohms > 0 &&
           detail::big(highestVolts) * 1000 * hundredPercent * nano <= detail::big(limit) * ohms;
}

// The worst-case current of the value within the LED's maximum.
bool withinMaximum(const CircuitQuestion &question, const ResistorVoltages &volts,
                   const std::optional<CircuitChoice> &choice, NanoMilliamps limit)
{
    return choice && withinLimit(question, volts.highest, choice->value.nanoOhms(),
                                 question.tolerance, limit);
}

// The source's limits of a pin or a cell; nullopt for a plain supply.
std::optional<SourceLimits> sourceLimits(const CircuitQuestion &question)
{
    if (!question.supplyClass)
        return std::nullopt;
    const SourceLimits own = supplyClassLimits(*question.supplyClass);
    return own.kind == SourceKind::Supply ? std::nullopt : std::optional(own);
}

// The source's warnings for a highest current passing its limits (nullopt: unbounded).
void addSourceWarnings(std::vector<CircuitWarning> &warnings, const CircuitQuestion &question,
                       const std::function<bool(NanoMilliamps)> &within)
{
    const std::optional<SourceLimits> own = sourceLimits(question);
    if (!own)
        return;
    if (own->kind == SourceKind::Cell) {
        if (!within(own->recommended))
            warnings.push_back(CircuitWarning::CellLimit);
    } else if (own->absolute > 0 && !within(own->absolute)) {
        warnings.push_back(CircuitWarning::PinAbsolute);
    } else if (!within(own->recommended)) {
        warnings.push_back(CircuitWarning::PinLimit);
    }
}

// The source alone holds the current at or below the asked one: its currents with no
// resistor, and the warnings they call for.
void answerWithoutResistor(const CircuitQuestion &question, const ResistorVoltages &volts,
                           LedStringAnswer &answer)
{
    const OhmRange source = sourceOf(question);
    answer.noResistorNeeded = true;
    answer.exactNanoOhms = 0;
    answer.exactIsWhole = true;
    answer.exactOhms = 0;
    answer.sourceCurrent = detail::amountOf(detail::big(volts.nominal) * 1000, source.typical);
    if (volts.lowest > 0)
        answer.sourceCurrentMin = detail::amountOf(detail::big(volts.lowest) * 1000, source.max);
    if (source.min > 0)
        answer.sourceCurrentMax = detail::amountOf(detail::big(volts.highest) * 1000, source.min);
    // The spread against the nominal as for a resistor, here of the source alone:
    // 100 I_max > 125 I, 100 I_min < 75 I.
    const mpz_class nominal = detail::big(volts.nominal);
    if (100 * detail::big(volts.highest) * source.typical >
            limits::spreadAbovePercent * nominal * source.min ||
        100 * detail::big(std::max<Nanos>(volts.lowest, 0)) * source.typical <
            limits::spreadBelowPercent * nominal * source.max)
        answer.warnings.push_back(CircuitWarning::Spread);
    if (volts.lowest <= 0)
        answer.warnings.push_back(CircuitWarning::Dark);
    addSourceWarnings(answer.warnings, question, [&](NanoMilliamps limit) {
        return withinLimit(question, volts.highest, 0, 0, limit);
    });
}

// `ring`: toleranceRing(question.tolerance), found once for every part of the answer.
LedStringAnswer answerFor(const CircuitQuestion &question, int leds, int strings,
                          std::optional<Band> ring)
{
    LedStringAnswer answer;
    answer.leds = leds;
    answer.strings = strings;
    const ResistorVoltages volts = resistorVoltages(question, leds);
    // R / nano-ohm = v 10^12 / I for v in nV and I in nano-mA.
    const Nanos numerator = volts.nominal * 1'000'000'000'000;
    answer.exactIsWhole = numerator % question.current == 0;
    // The source's resistance is in series with the resistor: R = v / I - source.
    const std::int64_t source = sourceOf(question).typical;
    const Nanos sourceVolts = Nanos{source} * question.current;
    if (source > 0 && numerator <= sourceVolts) {
        answerWithoutResistor(question, volts, answer);
        if (question.sweep)
            answer.sweep = sweepOf(question, answer, *question.sweep);
        return answer;
    }
    answer.exactNanoOhms =
        *seriesNanoOhms(question.supply.typical, leds, question.forward.typical, question.current) -
        source;
    if (source == 0) {
        detail::Quotient exactOhms;
        exactOhms.times(static_cast<std::uint64_t>(volts.nominal))
            .over(static_cast<std::uint64_t>(question.current))
            .timesPowerOfTen(3);
        answer.exactOhms = exactOhms.nearest();
    } else {
        answer.exactOhms = detail::nearestDouble(detail::big(numerator - sourceVolts),
                                                 detail::big(question.current) * nano);
    }
    const Neighbours found = neighbours(question.series, numerator - sourceVolts, question.current);
    if (found.below)
        answer.below = choiceFor(question, volts, *found.below, ring);
    if (found.above)
        answer.above = choiceFor(question, volts, *found.above, ring);

    // A pin's recommended or a cell's continuous current bounds one string's value as the LED's
    // maximum does; with a total the sum of the strings is judged instead (addTotals).
    const std::optional<SourceLimits> own = sourceLimits(question);
    const std::optional<NanoMilliamps> sourceLimit =
        own && !question.total ? std::optional(own->recommended) : std::nullopt;
    const auto within = [&](const std::optional<CircuitChoice> &choice) {
        return (!question.maxCurrent ||
                withinMaximum(question, volts, choice, *question.maxCurrent)) &&
               (!sourceLimit || withinMaximum(question, volts, choice, *sourceLimit));
    };
    if (sourceLimit && within(answer.below))
        answer.recommended = Recommendation::Below;
    else if (sourceLimit && within(answer.above))
        answer.recommended = Recommendation::Above;
    else if (question.maxCurrent) {
        if (withinMaximum(question, volts, answer.below, *question.maxCurrent))
            answer.recommended = Recommendation::Below;
        else if (withinMaximum(question, volts, answer.above, *question.maxCurrent))
            answer.recommended = Recommendation::Above;
    } else if (answer.above) {
        // Never more than the asked current at nominal.
        answer.recommended = Recommendation::Above;
    }

    const std::optional<CircuitChoice> &judged = answer.recommended == Recommendation::Below
                                                     ? answer.below
                                                 : answer.above ? answer.above
                                                                : answer.below;
    // Against the value's own nominal current the resistance cancels out: the spread is
    // that of the voltages and the tolerance. I_max > 1,25 I and I_min < 0,75 I, exactly.
    constexpr Nanos above = limits::spreadAbovePercent;
    constexpr Nanos below = limits::spreadBelowPercent;
    bool spread =
        detail::compareProducts({100, volts.highest, hundredPercent},
                                {above, volts.nominal, hundredPercent - question.tolerance}) > 0 ||
        detail::compareProducts({100, std::max<Nanos>(volts.lowest, 0), hundredPercent},
                                {below, volts.nominal, hundredPercent + question.tolerance}) < 0;
    if (judged && hasSource(question)) {
        // With the source the resistances no longer cancel: 100 I_max > 125 I and
        // 100 I_min < 75 I with I = v / (R + source) and the worst cases as choiceFor's.
        const OhmRange range = sourceOf(question);
        const Nanos ohms = judged->value.nanoOhms();
        const mpz_class total = detail::big(ohms) + range.typical;
        const mpz_class nominal = detail::big(volts.nominal);
        spread = 100 * detail::big(volts.highest) * hundredPercent * total >
                     detail::big(above) * nominal *
                         worstOhms(ohms, hundredPercent - question.tolerance, range.min) ||
                 100 * detail::big(std::max<Nanos>(volts.lowest, 0)) * hundredPercent * total <
                     detail::big(below) * nominal *
                         worstOhms(ohms, hundredPercent + question.tolerance, range.max);
    }
    if (judged && spread)
        answer.warnings.push_back(CircuitWarning::Spread);
    if (volts.lowest <= 0)
        answer.warnings.push_back(CircuitWarning::Dark);
    if (question.maxCurrent && !answer.recommended)
        answer.warnings.push_back(CircuitWarning::OverMax);
    if (judged && !judged->ratingWatts)
        answer.warnings.push_back(CircuitWarning::Power);
    if (judged && !question.total)
        addSourceWarnings(answer.warnings, question, [&](NanoMilliamps limit) {
            return withinMaximum(question, volts, judged, limit);
        });
    if (question.sweep)
        answer.sweep = sweepOf(question, answer, *question.sweep);
    if (question.pictureSweep > 0) {
        answer.picture.points = sweepOf(question, answer, question.pictureSweep, 1);
        answer.picture.ends = sweepOf(question, answer, 2);
    }
    return answer;
}

// The longest string that leaves the resistor 20 % of the lowest supply, at most the LEDs
// there are and the longest string a question may ask for; 0 when not even one LED does.
int stringLength(const CircuitQuestion &question)
{
    const int longest = std::min(highestCount, *question.total);
    int leds = 0;
    while (leds < longest && 100 * Nanos{leds + 1} * question.forward.max <=
                                 (100 - limits::stringHeadroomPercent) * Nanos{question.supply.min})
        ++leds;
    return leds;
}

Amount amountOf(const mpq_class &value)
{
    return detail::amountOf(value.get_num(), value.get_den());
}

// The recommended value of a string length, or nullptr.
const CircuitChoice *recommendedChoice(const LedStringAnswer &strings)
{
    if (!strings.recommended)
        return nullptr;
    return &*(strings.recommended == Recommendation::Below ? strings.below : strings.above);
}

// The nominal current of one string in mA, exactly: v 1000 / (R + source), the source alone
// where no resistor is needed; nullopt without a recommended value.
std::optional<mpq_class> nominalCurrent(const CircuitQuestion &question,
                                        const LedStringAnswer &strings)
{
    const CircuitChoice *choice = recommendedChoice(strings);
    if (!choice && !strings.noResistorNeeded)
        return std::nullopt;
    const mpz_class ohms =
        detail::big(choice ? choice->value.nanoOhms() : 0) + sourceOf(question).typical;
    return mpq_class(detail::big(resistorVoltages(question, strings.leds).nominal) * 1000, ohms);
}

// The totals where the source's resistance shares each string's current: as addTotals, with
// R + source for R and the resistors' power v^2 R / (R + source)^2.
void addTotalsWithSource(CircuitAnswer &answer)
{
    const CircuitQuestion &question = answer.question;
    mpq_class current, power, led;
    for (const LedStringAnswer &strings : answer.strings) {
        const mpq_class one = *nominalCurrent(question, strings);
        const mpz_class ohms = detail::big(recommendedChoice(strings)->value.nanoOhms());
        current += strings.strings * one;
        power += strings.strings * one * one * ohms / (mpz_class(nano) * 1'000'000);
        led += strings.strings * one * strings.leds * detail::big(question.forward.typical) /
               (mpz_class(nano) * 1000);
    }
    answer.totalCurrent = amountOf(current);
    answer.beyondHobbySupply = current > hobbySupplyMilliamps;
    answer.totalPower = amountOf(power);
    answer.ledPower = amountOf(led);
    answer.supplyPower =
        amountOf(current * detail::big(question.supply.typical) / (mpz_class(nano) * 1000));
}

// A pin's or a cell's limits against the sum of every string's highest current.
void addTotalLimits(CircuitAnswer &answer)
{
    const CircuitQuestion &question = answer.question;
    if (!sourceLimits(question))
        return;
    mpq_class highest;
    for (const LedStringAnswer &strings : answer.strings) {
        const mpz_class volts = detail::big(resistorVoltages(question, strings.leds).highest);
        const Nanos ohms = recommendedChoice(strings)->value.nanoOhms();
        highest += strings.strings * mpq_class(volts * 1000 * hundredPercent,
                                               worstOhms(ohms, hundredPercent - question.tolerance,
                                                         sourceOf(question).min));
    }
    answer.totalCurrentMax = amountOf(highest);
    addSourceWarnings(answer.totalWarnings, question, [&](NanoMilliamps limit) {
        return highest <= mpq_class(detail::big(limit), nano);
    });
}

// Hours the capacity lasts at the nominal current of every string.
void addRuntime(CircuitAnswer &answer)
{
    if (!answer.question.capacity)
        return;
    mpq_class current;
    for (const LedStringAnswer &strings : answer.strings) {
        const std::optional<mpq_class> one = nominalCurrent(answer.question, strings);
        if (!one)
            return;
        current += strings.strings * *one;
    }
    if (current > 0)
        answer.runtimeHours =
            amountOf(mpq_class(detail::big(*answer.question.capacity)) / (current * nano));
}

void addTotals(CircuitAnswer &answer)
{
    for (const LedStringAnswer &strings : answer.strings) {
        if (!strings.recommended)
            return;
    }
    addTotalLimits(answer);
    if (hasSource(answer.question)) {
        addTotalsWithSource(answer);
        return;
    }
    // Sum of strings x v 1000 / R and strings x v^2 / (R 10^9) over the lengths, as one
    // fraction each.
    mpz_class currentSum = 0;
    mpz_class powerSum = 0;
    mpz_class ledSum = 0; // strings x LEDs x forward voltage x v / R
    mpz_class denominator = 1;
    for (const LedStringAnswer &strings : answer.strings) {
        if (!strings.recommended)
            return;
        const CircuitChoice &choice =
            *(strings.recommended == Recommendation::Below ? strings.below : strings.above);
        const mpz_class ohms = detail::big(choice.value.nanoOhms());
        const mpz_class volts =
            detail::big(resistorVoltages(answer.question, strings.leds).nominal);
        const mpz_class ledVolts = detail::big(answer.question.forward.typical) * strings.leds;
        currentSum = currentSum * ohms + strings.strings * volts * 1000 * denominator;
        powerSum = powerSum * ohms + strings.strings * volts * volts * denominator;
        ledSum = ledSum * ohms + strings.strings * ledVolts * volts * denominator;
        denominator *= ohms;
    }
    answer.totalCurrent = detail::amountOf(currentSum, denominator);
    answer.beyondHobbySupply = currentSum > denominator * hobbySupplyMilliamps;
    answer.totalPower = detail::amountOf(powerSum, denominator * nano);
    answer.ledPower = detail::amountOf(ledSum, denominator * nano);
    // currentSum / denominator is in mA: supply (nV) x mA / 10^12 is in W.
    answer.supplyPower = detail::amountOf(detail::big(answer.question.supply.typical) * currentSum,
                                          denominator * nano * 1000);
}

} // namespace

bool sameClassName(std::string_view typed, std::string_view name)
{
    return std::equal(typed.begin(), typed.end(), name.begin(), name.end(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
    });
}

std::optional<LedClass> ledClassByName(std::string_view name)
{
    for (const ClassInfo &info : classes) {
        if (sameClassName(name, info.name))
            return info.ledClass;
    }
    return std::nullopt;
}

std::string_view ledClassName(LedClass ledClass)
{
    return classes[static_cast<std::size_t>(ledClass)].name;
}

std::span<const LedClass> ledClasses()
{
    return classOrder;
}

VoltageRange ledClassForward(LedClass ledClass)
{
    return classes[static_cast<std::size_t>(ledClass)].forward;
}

std::string_view recommendationName(Recommendation recommendation)
{
    return recommendation == Recommendation::Below ? "below" : "above";
}

std::string_view warningName(CircuitWarning warning)
{
    static constexpr std::array<std::string_view, 7> names = {
        "spread", "dark", "over-max", "power", "pin-limit", "pin-absolute", "cell-limit"};
    return names[static_cast<std::size_t>(warning)];
}

std::variant<CircuitQuestion, CircuitProblem> readCircuitQuestion(const CircuitTexts &texts)
{
    try {
        return readQuestion(texts, Readers(nullptr));
    } catch (const Refused &refused) {
        return refused.problem;
    }
}

std::vector<CircuitProblem> circuitProblems(const CircuitTexts &texts)
{
    return readCircuit(texts).problems;
}

CircuitReading readCircuit(const CircuitTexts &texts)
{
    CircuitReading reading;
    CircuitQuestion question = readQuestion(texts, Readers(&reading.problems));
    if (reading.problems.empty())
        reading.question = std::move(question);
    std::stable_sort(reading.problems.begin(), reading.problems.end(),
                     [](const Problem &a, const Problem &b) { return a.field < b.field; });
    return reading;
}

std::string defaultText(CircuitField field)
{
    switch (field) {
    case Field::Current:
        return std::to_string(limits::defaultCurrentMilliamps);
    case Field::Count:
        return std::to_string(CircuitQuestion{}.count);
    case Field::Series:
        return std::string(seriesName(CircuitQuestion{}.series));
    default:
        break;
    }
    return {};
}

std::variant<CircuitAnswer, CircuitProblem> solveCircuit(const CircuitQuestion &question)
{
    CircuitAnswer answer;
    answer.question = question;
    // The series' own tolerance has its ring in the series' table: most questions skip the
    // search through every ring.
    const SeriesInfo &series = seriesInfo(question.series);
    const std::optional<Band> ring =
        question.tolerance == series.tolerance ? series.ring : toleranceRing(question.tolerance);
    if (!question.total) {
        if (resistorVoltages(question, question.count).nominal <= 0)
            return Problem{Field::Forward, Kind::NoVoltageLeft};
        answer.strings.push_back(answerFor(question, question.count, 1, ring));
        addRuntime(answer);
        return answer;
    }

    const int longest = stringLength(question);
    if (longest == 0)
        return Problem{Field::Total, Kind::NoStringFits};
    // As few strings as the longest length allows, their lengths differing by at most one.
    const int total = *question.total;
    const int strings = (total + longest - 1) / longest;
    const int shorter = total / strings;
    const int longer = total % strings;
    answer.question.count = longer > 0 ? shorter + 1 : shorter;
    if (longer > 0)
        answer.strings.push_back(answerFor(question, shorter + 1, longer, ring));
    answer.strings.push_back(answerFor(question, shorter, strings - longer, ring));
    addTotals(answer);
    addRuntime(answer);
    return answer;
}

} // namespace calc
