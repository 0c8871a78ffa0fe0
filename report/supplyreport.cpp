// SPDX-License-Identifier: MIT
#include "report/supplyreport.h"

#include "report/numbers.h"

#include <array>
#include <cmath>

namespace report {

namespace {

// The planner's words for each class, in the table's order.
constexpr std::array<std::string_view, 18> germanLabels = {
    "USB-Anschluss",      "Li-Ionen-Akku",      "3,3-V-Schiene",    "5-V-Schiene",
    "2 \u00d7 AA Alkali", "3 \u00d7 AA Alkali", "4 \u00d7 AA NiMH", "9-V-Block",
    "Auto 12 V",          "Lkw 24 V",           "AVR-Pin 5 V",      "AVR-Pin 3,3 V",
    "RP2040-Pin",         "ESP32-Pin",          "STM32F1-Pin",      "Raspberry-Pi-Pin",
    "Knopfzelle CR2032",  "Knopfzelle CR2025"};
// Indexed by the enumerator's number, as germanLabels is, so both arrays must keep the order of
// calc::SupplyClass. A class inserted into one list alone shifts the labels after it. std::array's
// [] does not check its index, so a new class needs its entry in both arrays before a label is
// asked for.
constexpr std::array<std::string_view, 18> englishLabels = {
    "USB port",         "Li-ion cell",      "3.3 V rail",      "5 V rail",  "2 x AA alkaline",
    "3 x AA alkaline",  "4 x AA NiMH",      "9 V block",       "car 12 V",  "truck 24 V",
    "AVR pin at 5 V",   "AVR pin at 3.3 V", "RP2040 pin",      "ESP32 pin", "STM32F1 pin",
    "Raspberry Pi pin", "CR2032 coin cell", "CR2025 coin cell"};

// The value below wins when it is recommended and present. Otherwise the value above is taken, and
// the one below again when there is none above. The pointer leads into the answer, so it is valid
// only while the answer lives; it is null when the answer has neither value.
const calc::CircuitChoice *judgedChoice(const calc::LedStringAnswer &answer)
{
    if (answer.recommended == calc::Recommendation::Below && answer.below)
        return &*answer.below;
    if (answer.above)
        return &*answer.above;
    return answer.below ? &*answer.below : nullptr;
}

const std::optional<calc::SweepCurrents> &judgedCurrents(const calc::LedStringAnswer &answer,
                                                         const calc::SweepPoint &point)
{
    return judgedChoice(answer) == (answer.below ? &*answer.below : nullptr) ? point.below
                                                                             : point.above;
}

} // namespace

std::string supplyClassList()
{
    std::string text;
    const auto all = calc::supplyClasses();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The separator is put before a name: nothing before the first, " or " before the last, ",
        // " before the others. Two names give "a or b", three give "a, b or c".
        text += i == 0 ? "" : i + 1 == all.size() ? " or " : ", ";
        text += calc::supplyClassName(all[i]);
    }
    return text;
}

std::string supplyClassLabel(calc::SupplyClass supplyClass, Language language)
{
    const auto index = static_cast<std::size_t>(supplyClass);
    return std::string(language == Language::German ? germanLabels[index] : englishLabels[index]);
}

std::string supplyClassText(calc::SupplyClass supplyClass, Language language)
{
    const calc::VoltageRange range = calc::supplyClassRange(supplyClass);
    const bool german = language == Language::German;
    const std::string range_ = voltsText(range.min, language) + (german ? "\u2013" : "-") +
                               voltsText(range.max, language) + " V";
    const std::string source = supplyClassSourceText(supplyClass, language);
    if (german)
        return supplyClassLabel(supplyClass, language) + " (" + range_ + source + ")";
    // The English form starts with the name a user types and gives the typical voltage before the
    // range; the German one starts with the label and gives the range alone.
    return std::string(calc::supplyClassName(supplyClass)) + " (" +
           voltsText(range.typical, language) + " V, " + range_ + source + ")";
}

std::string supplyClassSourceText(calc::SupplyClass supplyClass, Language language)
{
    const calc::SourceLimits own = calc::supplyClassLimits(supplyClass);
    if (own.kind == calc::SourceKind::Supply)
        return {};
    const bool german = language == Language::German;
    const auto ohms = [language](std::int64_t nanos) { return nanosText(nanos, language); };
    const auto milliamps = [language](std::int64_t nanos) {
        return nanosText(nanos, language) + " mA";
    };
    std::string text = ", " + ohms(own.ohms.min) + (german ? "\u2013" : "-") + ohms(own.ohms.max) +
                       (german ? " \u2126" : " ohm");
    // A typical resistance of 0 counts as not given and is left out. Otherwise it follows the unit
    // in parentheses, as in ", 20-40 ohm (typical 25)".
    if (own.ohms.typical != 0)
        text += (german ? " (typisch " : " (typical ") + ohms(own.ohms.typical) + ")";
    if (own.kind == calc::SourceKind::Pin)
        return text + (german ? ", empfohlen " : ", ") + milliamps(own.recommended) +
               (german ? ", h\u00f6chstens " : " recommended, at most ") + milliamps(own.absolute);
    return text + (german ? ", dauerhaft " : ", ") + milliamps(own.recommended) +
           (german ? ", " : " continuous, ") + nanosText(own.capacity, language) + " mAh";
}

std::string sweepDescription(const calc::LedStringAnswer &answer)
{
    const calc::CircuitChoice *choice = judgedChoice(answer);
    const std::vector<calc::SweepPoint> &ends = answer.picture.ends;
    if (ends.empty() || !choice)
        return {};
    // Reads the optional currents without testing them, so both ends of the sweep must hold
    // currents for the judged value. A sweep of one point names that point twice, as front() and
    // back() are then the same.
    const auto at = [&](const calc::SweepPoint &point) {
        const auto &currents = judgedCurrents(answer, point);
        return "bei " + amountText(point.supply, Language::German) + " V " +
               amountText(currents->currentMin, Language::German) + " bis " +
               amountText(currents->currentMax, Language::German) + " mA";
    };
    return "Mit " + ohmsText(choice->value.nanoOhms(), Language::German) + " flie\u00dfen " +
           at(ends.front()) + ", " + at(ends.back()) + ".";
}

SweepPictureWords sweepPictureWords(const std::string &recommended, const std::string &other)
{
    SweepPictureWords words;
    words.supplyAxis = "Versorgungsspannung (V)";
    words.currentAxis = "Strom (mA)";
    words.nominal = "Nennstrom mit " + recommended;
    words.band = "ung\u00fcnstigster Fall";
    words.other = other.empty() ? std::string() : "mit " + other;
    words.asked = "verlangt";
    words.maximum = "H\u00f6chststrom";
    words.range = "Spannungsbereich";
    words.title = "Strom \u00fcber der Versorgungsspannung";
    return words;
}

std::string tickText(double value)
{
    // Rounding to whole billionths removes the noise of binary fractions: 11.5 becomes 11500000000
    // and prints as "11,5", and 0.30000000000000004 prints as "0,3". The product has to fit a
    // 64-bit integer, so values beyond about 9.2e9 are out of reach.
    return decimalText(static_cast<calc::Nanos>(std::llround(value * 1e9)), 9, Language::German);
}

std::vector<std::string> tickTexts(const std::vector<double> &ticks)
{
    std::vector<std::string> texts;
    for (const double tick : ticks)
        texts.push_back(tickText(tick));
    return distinctTexts(ticks, std::move(texts), Language::German);
}

} // namespace report
