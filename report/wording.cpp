// SPDX-License-Identifier: MIT
#include "report/wording.h"

#include "calc/circuitfields.h"
#include "calc/decimalreader.h"
#include "calc/enginelimits.h"
#include "calc/numbertext.h"
#include "calc/supplyclass.h"
#include "report/numbers.h"
#include "report/safetext.h"
#include "report/supplyreport.h"

#include <array>
#include <optional>
#include <variant>

namespace report {

namespace {

using calc::CircuitField;
using calc::CircuitQuestion;
namespace limits = calc::limits;

// 125 and 75 both lie 25 away from 100, which is what "a quarter" says. Changing either limit
// stops the build here until the sentence is changed with it.
static_assert(limits::spreadAbovePercent == 125 && limits::spreadBelowPercent == 75,
              "the warning's words say \"a quarter\"");

// Gives the name as a std::string, so that the messages below can join it to literals with +.
std::string fieldName(CircuitField field)
{
    return std::string(calc::optionName(field));
}

// The table entry holds a pointer to a member of CircuitTexts, so one lookup reaches the typed
// text without a switch over the fields. The result is a reference into texts and must not outlive
// it.
const std::string &fieldText(CircuitField field, const calc::CircuitTexts &texts)
{
    return texts.*calc::circuitField(field).text;
}

// "a, b or c".
std::string orList(const std::vector<std::string_view> &words)
{
    // An empty list gives an empty text and a single word stands alone. The last word is
    // recognised by i + 1 == words.size(), but the first test comes earlier, so one word gets no "
    // or " before it.
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += i == 0 ? "" : i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

// The field as a message names it: its option and the text typed, quoted.
std::string quoted(CircuitField field, const calc::CircuitTexts &texts)
{
    // The limit of 40 includes the mark of a cut: a text of 40 characters is quoted whole, one of
    // 41 shows its first 37 and "...". A long argument therefore cannot push the reason out of the
    // message.
    return fieldName(field) + " \"" + detail::safeText(fieldText(field, texts), 40) + "\"";
}

// Where the other end of a range came from, for a message about it.
std::string rangeEnd(CircuitField field, const calc::CircuitTexts &texts)
{
    const bool supply = field == CircuitField::SupplyMin || field == CircuitField::SupplyMax ||
                        field == CircuitField::Supply;
    // Typed text comes first, because it overrides what a class would give. The steps below run
    // for an end that was left empty and name the place its value came from instead.
    if (!fieldText(field, texts).empty())
        return quoted(field, texts);
    if (supply) {
        if (const auto supplyClass = calc::supplyClassByName(texts.supplyClass)) {
            const calc::VoltageRange range = calc::supplyClassRange(*supplyClass);
            // The field decides which figure of the class is shown. With a class of 4.75 to 5.25 V
            // and no highest supply typed, asking for SupplyMax names the class option, the class
            // and "(5.25 V)".
            const std::int64_t value = field == CircuitField::SupplyMin   ? range.min
                                       : field == CircuitField::SupplyMax ? range.max
                                                                          : range.typical;
            return fieldName(CircuitField::SupplyClass) + " " + texts.supplyClass + " (" +
                   calc::decimalText(value, 9) + " V)";
        }
        // With neither a typed end nor a known class, the end takes its value from the plain
        // supply voltage, so that is the text to quote.
        return quoted(CircuitField::Supply, texts);
    }
    if (field != CircuitField::Forward || texts.forward.empty()) {
        // The LED class plays the same part for the forward voltage as the supply class does
        // above: its lowest, highest or typical figure is named with the class it came from. An
        // unknown or empty class name falls through to the quoted forward voltage.
        if (const auto ledClass = calc::ledClassByName(texts.ledClass)) {
            const calc::VoltageRange range = calc::ledClassForward(*ledClass);
            const std::int64_t value = field == CircuitField::ForwardMin   ? range.min
                                       : field == CircuitField::ForwardMax ? range.max
                                                                           : range.typical;
            return fieldName(CircuitField::LedClass) + " " + texts.ledClass + " (" +
                   nanosText(value, Language::English) + " V)";
        }
    }
    return quoted(CircuitField::Forward, texts);
}

// A class's whole range, "usb (4.75 to 5.25 V)", when both ends of the range are the class's;
// empty when either was typed.
std::string classRange(bool supply, const calc::CircuitTexts &texts)
{
    // Stays empty when an end was typed or the class name is not known. The caller takes the empty
    // result as the sign to name both ends separately with rangeEnd().
    std::optional<calc::VoltageRange> range;
    std::string name;
    if (supply && texts.supplyMin.empty() && texts.supplyMax.empty()) {
        if (const auto supplyClass = calc::supplyClassByName(texts.supplyClass)) {
            range = calc::supplyClassRange(*supplyClass);
            name = texts.supplyClass;
        }
    } else if (!supply && texts.forwardMin.empty() && texts.forwardMax.empty()) {
        if (const auto ledClass = calc::ledClassByName(texts.ledClass)) {
            range = calc::ledClassForward(*ledClass);
            name = texts.ledClass;
        }
    }
    if (!range)
        return {};
    return name + " (" + nanosText(range->min, Language::English) + " to " +
           nanosText(range->max, Language::English) + " V)";
}

// Works in two stages. Problems with the typed texts are answered inside the switch from those
// texts alone. The two problems of a readable question, NoVoltageLeft and NoStringFits, leave the
// switch and are worded from the values that reading the texts again gives.
std::string englishText(const calc::CircuitProblem &problem, const calc::CircuitTexts &texts)
{
    using Kind = calc::CircuitProblemKind;
    const CircuitField field = problem.field;
    // The kind of field picks the sentence in the cases below. A field that is none of volts,
    // milliamps or whole number is worded as a percentage; resistance and capacity fields do not
    // get here for these problems, as problemText() asks sourceProblemText() first.
    const calc::FieldKind fieldKind = calc::circuitField(field).kind;
    const bool voltage = fieldKind == calc::FieldKind::Volts;
    const bool current = fieldKind == calc::FieldKind::Milliamps;
    const bool whole = fieldKind == calc::FieldKind::Whole;
    switch (problem.kind) {
    // Of the fields that can be missing, the forward voltage is excused by an LED class and the
    // other one by a supply class, so the sentence names the option that would replace the missing
    // one.
    case Kind::Missing:
        return field == CircuitField::Forward
                   ? fieldName(field) + " is required unless " + fieldName(CircuitField::LedClass) +
                         " names an LED class"
                   : fieldName(field) + " is required unless " +
                         fieldName(CircuitField::SupplyClass) + " names a supply class";
    case Kind::NotANumber:
        if (voltage)
            return quoted(field, texts) + " is not a number of volts (like 12, 4,5 or 4.5V)";
        if (current)
            return quoted(field, texts) + " is not a current in mA (like 20, 2,5 or 2.5mA)";
        if (whole)
            return quoted(field, texts) + " is not a whole number";
        return quoted(field, texts) + " is not a percentage (like 5, 0,5 or 0.5%)";
    case Kind::TooManyDigits:
        return quoted(field, texts) + " has more than " + std::to_string(limits::decimalDigits) +
               " digits before or after the decimal separator";
    // The kinds with one sentence for all their fields are tested first. The whole numbers differ
    // in their limits and are told apart by field, and what remains is worded as the tolerance. A
    // new whole-number field needs its own test here, or it would be called a tolerance.
    case Kind::OutOfRange:
        if (voltage)
            return quoted(field, texts) + " is not above 0 V";
        if (current)
            return quoted(field, texts) + " is not a current in mA above 0 and at most " +
                   std::to_string(limits::highestCurrentMilliamps);
        if (field == CircuitField::Count)
            return quoted(field, texts) + " is not a whole number from 1 to " +
                   std::to_string(limits::highestCount);
        if (field == CircuitField::Total)
            return quoted(field, texts) + " is not a whole number from 1 to " +
                   std::to_string(limits::highestTotal);
        if (field == CircuitField::Sweep)
            return quoted(field, texts) + " is not a whole number from " +
                   std::to_string(limits::fewestSweepPoints) + " to " +
                   std::to_string(limits::highestSweepPoints);
        return quoted(field, texts) + " is not a tolerance from 0 to below " +
               std::to_string(limits::tolerancePercentBelow) + " %";
    case Kind::UnknownName:
        if (field == CircuitField::SupplyClass)
            return quoted(field, texts) + " is not a supply class (" + supplyClassList() + ")";
        return field == CircuitField::Series
                   ? quoted(field, texts) + " is not a known series (" +
                         seriesList(calc::coarsestCircuitSeries) + ")"
                   : quoted(field, texts) + " is not an LED class (" + ledClassList() + ")";
    case Kind::MinAboveMax: {
        // The problem carries the lower end as its field, so the upper one is derived from it:
        // SupplyMax for SupplyMin, otherwise ForwardMax. Either end may come from a class, which
        // is why both go through rangeEnd().
        const CircuitField max =
            field == CircuitField::SupplyMin ? CircuitField::SupplyMax : CircuitField::ForwardMax;
        return rangeEnd(field, texts) + " is above " + rangeEnd(max, texts);
    }
    // Here the field is the typical value. When both ends are the class's own, its range is named
    // once, as in "usb (4.75 to 5.25 V)"; otherwise each end is named with its own origin, since
    // one may be typed and the other not.
    case Kind::OutsideRange: {
        const bool supply = field == CircuitField::Supply;
        const CircuitField min = supply ? CircuitField::SupplyMin : CircuitField::ForwardMin;
        const CircuitField max = supply ? CircuitField::SupplyMax : CircuitField::ForwardMax;
        if (const std::string range = classRange(supply, texts); !range.empty())
            return rangeEnd(field, texts) + " is not within " + range;
        return rangeEnd(field, texts) + " is not within " + rangeEnd(min, texts) + " to " +
               rangeEnd(max, texts);
    }
    case Kind::CountAndTotal:
        return fieldName(CircuitField::Total) + " cannot be combined with " +
               fieldName(CircuitField::Count) + ": the string length is chosen for it";
    case Kind::Negative:
        return quoted(field, texts) + " is below 0 V";
    case Kind::NoVoltageLeft:
    case Kind::NoStringFits:
        break;
    }
    // The question was read, so its values are there to name.
    const auto read = calc::readCircuitQuestion(texts);
    // Reading gives either a question or a problem, and std::get on the wrong one throws. The
    // plain sentence covers texts that do not match the problem passed with them.
    if (!std::holds_alternative<CircuitQuestion>(read))
        return "the question cannot be answered";
    const CircuitQuestion &question = std::get<CircuitQuestion>(read);
    const auto volts = [](calc::Nanos nanos) { return nanosText(nanos, Language::English) + " V"; };
    // Judged at the worst corner: the highest forward voltage against the lowest supply. The
    // message shows those two figures, not the typical ones, because a typical LED at the typical
    // supply could still leave enough.
    if (problem.kind == Kind::NoStringFits) {
        return "not even one LED at the highest forward voltage (" + volts(question.forward.max) +
               ") leaves " + std::to_string(limits::stringHeadroomPercent) +
               " % of the lowest supply (" + volts(question.supply.min) + ") for the resistor";
    }
    const std::string forward = fieldName(CircuitField::Forward);
    // A single LED is named by the option alone; for more, the count goes in front, as in "4 x"
    // and the option's name.
    const std::string leds =
        question.count == 1 ? forward : std::to_string(question.count) + " x " + forward;
    // The typical voltages are compared here. Four LEDs of 3.2 V give 4 * 3200000000 = 12800000000
    // billionths, shown as 12.8 V against a supply of 12 V. That product is beyond 32 bits, so the
    // multiplication is done in calc::Nanos.
    return leds + " (" + volts(question.count * calc::Nanos{question.forward.typical}) +
           ") leaves nothing of " + fieldName(CircuitField::Supply) + " (" +
           volts(question.supply.typical) + ") for the resistor";
}

// For words taken from a code. shownCode() replaces control characters and cuts after 40
// characters, adding "..." behind them, so 45 letters become 40 and the dots. quoted() differs in
// counting the dots within its 40.
std::string inQuotes(std::string_view text)
{
    return "\"" + detail::shownCode(text) + "\"";
}

// The values a code can carry, "0.001 ohm to below 1000 Tohm", from the engine's limits.
std::string codeRangeText(Language language, std::string_view ohm, std::string_view teraOhm)
{
    // The upper end is the first power of ten above the highest magnitude, divided down to
    // tera-ohms. A highest magnitude of 14 gives ten to the power of 14 + 1 - 12 = 3, so 1000. At
    // the lower end a magnitude of -3 sets 1 three places behind the separator, 0.001.
    constexpr int tera = 12;
    const std::string lowest = decimalText(1, -limits::lowestCodeMagnitude, language);
    const std::string highest =
        decimalText(calc::tenToThe(limits::highestCodeMagnitude + 1 - tera), 0, language);
    const std::string below = language == Language::German ? " bis unter " : " to below ";
    return lowest + std::string(ohm) + below + highest + std::string(teraOhm);
}

// Words each kind of problem from what the reader recorded: the offending word, the number of
// bands or the position. Those members are read just in the cases that need them, so a new case
// must make sure that the reader fills what it prints.
std::string englishText(const calc::CodeProblem &problem)
{
    // Shared by the sentence for an empty input and the one for an input that matches no form, so
    // both list the same examples.
    constexpr std::string_view forms =
        "colour bands (yellow violet red gold), a letter code (4K7J), an SMD code (472, 4701), "
        "an EIA-96 code (01C) or a value in ohms (4,7k)";
    switch (problem.kind) {
    case calc::CodeProblem::Kind::Empty:
        return "no code given: expected " + std::string(forms);
    case calc::CodeProblem::Kind::InvalidUtf8:
        return "the code is not UTF-8 text";
    case calc::CodeProblem::Kind::UnknownWord:
        return inQuotes(problem.word) +
               " is no colour (expected black, brown, red, orange, yellow, green, blue, violet, "
               "grey, white, gold, silver or pink, in English or German, or their two-letter "
               "codes)";
    case calc::CodeProblem::Kind::BandCount:
        return std::to_string(problem.count) + (problem.count == 1 ? " band" : " bands") +
               " given: a resistor has " + std::to_string(limits::fewestRings) + " to " +
               std::to_string(limits::mostRings);
    case calc::CodeProblem::Kind::MisplacedColour: {
        // Asks for the colours allowed at this position among this number of bands, so the list in
        // the message follows the engine's own rules. It is joined by hand rather than with
        // orList(), because the names are fetched one at a time.
        const auto choices = calc::bandChoices(problem.count, problem.position);
        std::string expected;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (i > 0)
                expected += i + 1 == choices.size() ? " or " : ", ";
            expected += calc::englishBandName(choices[i]);
        }
        // Positions count from 0 in the problem and from 1 in the message: position 2 of 5 bands
        // reads "band 3 of 5".
        return "band " + std::to_string(problem.position + 1) + " of " +
               std::to_string(problem.count) + " cannot be " + inQuotes(problem.word) +
               ", and the bands do not read backwards either (expected " + expected + ")";
    }
    case calc::CodeProblem::Kind::LetterCode:
        return inQuotes(problem.word) +
               " is no letter code (expected digits with one of R, K, M, G, T for the decimal "
               "point and an optional tolerance letter, like 4K7J)";
    case calc::CodeProblem::Kind::ToleranceLetter:
        return inQuotes(problem.word) +
               " is no tolerance letter (expected B, C, D, F, G, J, K or M at the end of a "
               "letter code)";
    case calc::CodeProblem::Kind::Eia96Index:
        return "EIA-96 index " + inQuotes(problem.word) + " is not from 01 to " +
               std::to_string(limits::eia96Indices);
    case calc::CodeProblem::Kind::OutOfRange:
        return inQuotes(problem.word) + " is beyond the values a code holds (" +
               codeRangeText(Language::English, " ohm", " Tohm") + ")";
    case calc::CodeProblem::Kind::TooManyDigits:
        return inQuotes(problem.word) + " has more than " + std::to_string(limits::codeDigits) +
               " significant digits";
    // Leaves the switch for the general sentence below, which also gives the function a result for
    // a kind without a case of its own.
    case calc::CodeProblem::Kind::NotACode:
        break;
    }
    return inQuotes(problem.word) + " is no resistor code (expected " + std::string(forms) + ")";
}

// The user's word in a German message: in German quotes, cut to 30 characters as the window
// counts them (UTF-16), the last of them an ellipsis.
std::string germanQuoted(std::string_view word)
{
    constexpr std::size_t longest = 30;
    std::size_t units = 0;
    std::size_t cut = 0; // the end of the first 29 units' characters
    bool tooLong = false;
    // Walks whole characters, not bytes, so that a cut cannot split one. The loop stops as soon as
    // the 30 units are exceeded; the rest of a long word is not read.
    for (std::size_t i = 0; i < word.size();) {
        const std::optional<char32_t> c = calc::nextCharacter(word, i);
        if (!c)
            ++i; // shown as one replacement character
        // Characters above U+FFFF take two UTF-16 units, all others one, and a byte that cannot be
        // decoded counts as one.
        units += c && *c > 0xFFFF ? 2 : 1;
        // Remembers the last end that leaves room for the ellipsis. 31 letters cut after the 29th
        // and show 30 units in all. If a two-unit character would take the count from 28 to 30,
        // the cut stays in front of it and the result has 29 units.
        if (units <= longest - 1)
            cut = i;
        if (units > longest) {
            tooLong = true;
            break;
        }
    }
    // A word of exactly 30 units is shown whole: the cut applies only once the limit was exceeded,
    // though it was noted on the way.
    const std::string_view shown = tooLong ? word.substr(0, cut) : word;
    return "\u201E" + std::string(shown) + (tooLong ? "\u2026" : "") + "\u201C";
}

// The German sentences neither name the field nor repeat what was typed, so they have to be shown
// beside the input they belong to. Problems of the source's resistance and capacity are answered
// earlier, by sourceProblemText().
std::string germanText(const calc::CircuitProblem &problem)
{
    using K = calc::CircuitProblemKind;
    using F = calc::CircuitField;
    switch (problem.kind) {
    case K::Missing:
        return problem.field == F::Forward
                   ? "Bitte die Durchlassspannung eingeben oder einen LED-Typ w\u00E4hlen"
                   : "Bitte einen Wert eingeben";
    case K::NotANumber:
        return "Keine g\u00FCltige Zahl \u2013 bitte z. B. 12 oder 2,1 eingeben";
    case K::TooManyDigits:
        return "H\u00F6chstens " + std::to_string(limits::decimalDigits) +
               " Stellen vor und nach dem Komma";
    case K::OutOfRange:
        // The field decides the limits that are named. Current and maximum current share one
        // sentence, and the fields without a case are worded as voltages, so a new field that is
        // no voltage needs a case here.
        switch (problem.field) {
        case F::Current:
        case F::MaxCurrent:
            return "Mehr als 0 und h\u00F6chstens " +
                   std::to_string(limits::highestCurrentMilliamps) + " mA";
        case F::Count:
            return "1 bis " + std::to_string(limits::highestCount) + " LEDs je Strang";
        case F::Total:
            return "1 bis " + std::to_string(limits::highestTotal) + " LEDs";
        case F::Sweep:
            return std::to_string(limits::fewestSweepPoints) + " bis " +
                   std::to_string(limits::highestSweepPoints) + " Punkte";
        case F::Tolerance:
            return "Mindestens 0 und weniger als " + std::to_string(limits::tolerancePercentBelow) +
                   " %";
        default:
            return "Die Spannung muss gr\u00F6\u00DFer als 0 sein";
        }
    case K::UnknownName:
        return "Unbekannte Auswahl";
    case K::MinAboveMax:
        return "Das Minimum liegt \u00FCber dem Maximum";
    case K::OutsideRange:
        return "Der typische Wert liegt au\u00DFerhalb von Minimum und Maximum";
    case K::CountAndTotal:
        return "Entweder LEDs je Strang oder LEDs gesamt angeben";
    case K::NoVoltageLeft:
        return "Die LEDs lassen von der Versorgungsspannung nichts f\u00FCr den Widerstand "
               "\u00FCbrig";
    case K::Negative:
        return "Die Versorgungsspannung darf nicht negativ sein";
    case K::NoStringFits:
        return "Schon eine LED l\u00E4sst weniger als " +
               std::to_string(limits::stringHeadroomPercent) +
               " % der niedrigsten Versorgungsspannung f\u00FCr den Widerstand \u00FCbrig";
    }
    // Reached only by a value outside the enumerators listed above. Without a default label, a
    // compiler that warns about unhandled enumerators can point to this switch when a kind is
    // added.
    return {};
}

// The counterpart of the English sentences for codes, shorter and without the long lists of
// allowed words. Words from the input go through germanQuoted(), which limits them to 30 units,
// and limits come from the same constants as in English, so the two languages cannot disagree on a
// number.
std::string germanText(const calc::CodeProblem &problem)
{
    using K = calc::CodeProblem::Kind;
    switch (problem.kind) {
    case K::Empty:
        return "Bitte einen Code eingeben";
    case K::InvalidUtf8:
        return "Der Text enth\u00E4lt ung\u00FCltige Zeichen";
    case K::UnknownWord:
        return germanQuoted(problem.word) + " ist keine Farbe";
    case K::BandCount:
        return std::to_string(limits::fewestRings) + " bis " + std::to_string(limits::mostRings) +
               " Ringe erwartet, " + std::to_string(problem.count) + " angegeben";
    case K::MisplacedColour:
        return germanQuoted(problem.word) + " kann nicht auf Ring " +
               std::to_string(problem.position + 1) + " von " + std::to_string(problem.count) +
               " stehen";
    case K::LetterCode:
        return germanQuoted(problem.word) + " ist kein Buchstabencode (z. B. 4K7, R47, 4R7J)";
    case K::ToleranceLetter:
        // The whole code is quoted here, with the last letter named as the cause, so the reader
        // sees where the letter stands.
        return "Der letzte Buchstabe von " + germanQuoted(problem.word) +
               " ist keine Toleranz (B, C, D, F, G, J, K, M)";
    case K::Eia96Index:
        return "EIA-96: die Ziffern von " + germanQuoted(problem.word) +
               " m\u00FCssen zwischen 01 und " + std::to_string(limits::eia96Indices) + " liegen";
    case K::OutOfRange:
        return germanQuoted(problem.word) +
               " liegt au\u00DFerhalb der Werte, die ein Code tragen kann (" +
               codeRangeText(Language::German, " \u2126", " T\u2126") + ")";
    case K::TooManyDigits:
        return "Zu viele g\u00FCltige Stellen";
    case K::NotACode:
        break;
    }
    return "Kein Code: erwartet Farbringe (gelb lila rot gold), einen Buchstabencode (4K7), SMD "
           "(472), EIA-96 (01C) oder einen Wert (4,7k)";
}

// Keeps the text whole and byte for byte, where inQuotes() cuts it and replaces control
// characters. The length of the message therefore follows the length of the input.
std::string plainQuote(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string combineOhms(const calc::ExactValue &value)
{
    return ohmsText(value, Language::German);
}

// The limit is stored in ohms and printed with twelve places, which divides it by ten to the power
// of 12: a limit of 1000000000000 ohms would read "1" before the unit. The target's two German
// problems and the engine's own range problem share this sentence.
std::string highestTargetGerman()
{
    // In tera-ohms, beyond the prefixes of ohmsText().
    return "Mehr als 0 und h\u00F6chstens " +
           decimalText(limits::combineHighestTargetOhms, 12, Language::German) + " T\u2126";
}

// An empty or unknown name gives the default series. The name returned is the engine's spelling,
// not the text typed, so a message shows the series that was really used.
std::string seriesNameOf(const calc::CombineTexts &texts)
{
    const auto series = calc::seriesByName(texts.series);
    return std::string(calc::seriesName(series ? *series : calc::defaultCombineSeries));
}

// Builds the start of the sentence first, from the place the text came from, then picks the
// reason. The number problems, which share one sentence per option, leave the first switch and are
// worded by field in the second.
std::string englishText(const calc::CombineTextProblem &problem, const calc::CombineTexts &texts,
                        std::string_view stockName)
{
    using F = calc::CombineField;
    using K = calc::CombineTextProblemKind;
    const std::string stock = "--stock " + plainQuote(stockName);
    std::string what;
    // Says where the bad text stood: the target, one end of the range, or otherwise a line of the
    // stock, with its number. For problems that belong to no line, the cases below use the stock's
    // name or the option itself instead.
    switch (problem.field) {
    case F::Target:
        what = "TARGET";
        break;
    case F::Lowest:
        what = "--min";
        break;
    case F::Highest:
        what = "--max";
        break;
    default:
        what = stock + " line " + std::to_string(problem.line);
        break;
    }
    const std::string typed = plainQuote(problem.text);
    switch (problem.kind) {
    case K::Missing:
        return "no TARGET given: the resistance to build, such as 957 or 4k7";
    case K::NoResistance:
        // The kinds listed here have a sentence that also fits a plain resistance, so it is reused
        // behind the place. The others speak of colour bands, an EIA-96 index or code forms in
        // general, which do not apply to a resistance, and get the sentence with examples of
        // values.
        switch (problem.code.kind) {
        case calc::CodeProblem::Kind::InvalidUtf8:
        case calc::CodeProblem::Kind::LetterCode:
        case calc::CodeProblem::Kind::ToleranceLetter:
        case calc::CodeProblem::Kind::OutOfRange:
        case calc::CodeProblem::Kind::TooManyDigits:
            return what + ": " + englishText(problem.code);
        default:
            return what + ": " + typed +
                   " is no resistance (expected a value in ohms or a letter code: 957, 4k7, "
                   "4,7k, 1M, 0R47)";
        }
    case K::NotAboveZero:
        return what + ": " + typed + " is not above 0";
    case K::TargetTooHigh:
        // Takes the sentence from the engine's problem, so the same limit is worded alike whether
        // it was noticed while reading the text or later.
        return problemText(calc::CombineProblem::TargetOutOfRange, Language::English);
    case K::MinAboveMax:
        return "--min " + plainQuote(texts.lowest) + " is above --max " + plainQuote(texts.highest);
    case K::UnknownName:
        return "--series " + typed + ": expected " + seriesList(calc::ESeries::E1);
    // Two pairs of options exclude each other, and the field tells which pair is meant: Stock
    // stands for series and stock, another field for current and voltage.
    case K::BothGiven:
        return problem.field == F::Stock ? "--series and --stock cannot both be given"
                                         : "--current and --voltage cannot both be given";
    case K::StockTooLarge:
        return stock + ": larger than " + std::to_string(limits::combineStockFileBytes) + " bytes";
    case K::LineTooLong:
        return what + ": longer than " + std::to_string(limits::combineStockLineBytes) + " bytes";
    case K::NoValue:
        return stock + ": no value in it";
    case K::NoValueInRange:
        // With a stock the values come from the user's list, so that is named. Without one they
        // come from a series, and seriesNameOf() supplies the default when none was typed.
        return texts.stock ? stock + ": no value in the range of --min and --max"
                           : "no " + seriesNameOf(texts) + " value lies between --min and --max";
    case K::NotANumber:
    case K::TooManyDigits:
    case K::OutOfRange:
        break;
    }
    // A number: one sentence says what the option takes, whatever was wrong with it.
    switch (problem.field) {
    case F::Parts:
        return "--parts " + typed + ": expected a whole number from 1 to " +
               std::to_string(limits::combineHighestParts);
    case F::Top:
        return "--top " + typed + ": expected a whole number from 1 to " +
               std::to_string(limits::combineHighestTop);
    case F::Tolerance:
        return "--tolerance " + typed + ": expected a percentage from 0 to below " +
               std::to_string(limits::tolerancePercentBelow);
    case F::TimeLimit:
        return "--time-limit " + typed + ": expected seconds above 0 and at most " +
               std::to_string(limits::combineLongestTimeLimitSeconds);
    case F::Current:
        return "--current " + typed + ": expected mA above 0 and at most " +
               std::to_string(limits::highestCurrentMilliamps);
    default:
        break;
    }
    return "--voltage " + typed + ": expected volts above 0, at most " +
           std::to_string(limits::decimalDigits) + " digits either side of the separator";
}

// Takes the code reader's problem but words it for an input of one resistance. The kinds about
// bands, words or letter forms would mislead there, so they share the sentence with examples. The
// text is passed separately because the problem's own word may be just a part of it.
std::string germanResistanceText(const calc::CodeProblem &code, std::string_view text)
{
    using K = calc::CodeProblem::Kind;
    switch (code.kind) {
    case K::Empty:
        return "Bitte einen Wert eingeben";
    case K::InvalidUtf8:
        return "Der Text enth\u00E4lt ung\u00FCltige Zeichen";
    case K::TooManyDigits:
        return "Zu viele g\u00FCltige Stellen";
    case K::OutOfRange:
        return germanQuoted(text) + " liegt au\u00DFerhalb der lesbaren Werte (" +
               codeRangeText(Language::German, " \u2126", " T\u2126") + ")";
    default:
        break;
    }
    return germanQuoted(text) +
           " ist kein Widerstandswert \u2013 bitte z. B. 957, 4k7, 4,7k oder 0R47 eingeben";
}

std::string germanText(const calc::CombineTextProblem &problem, const calc::CombineTexts &texts)
{
    using F = calc::CombineField;
    using K = calc::CombineTextProblemKind;
    // Line numbers start at 1, and 0 means that the problem belongs to no line, in which case the
    // prefix is empty. It can therefore be put in front without another test.
    const std::string line = problem.line > 0 ? "Zeile " + std::to_string(problem.line) + ": " : "";
    // An example that suits the field, so that the advice does not propose an unlikely value. The
    // whole-number fields have no case because they do not get this sentence.
    const auto example = [&problem] {
        switch (problem.field) {
        case F::Tolerance:
            return "5 oder 0,5";
        case F::TimeLimit:
            return "2 oder 0,5";
        case F::Current:
            return "20 oder 2,5";
        default:
            return "5 oder 2,5";
        }
    };
    switch (problem.kind) {
    case K::Missing:
        return "Bitte einen Zielwert eingeben";
    case K::NoResistance:
        return line + germanResistanceText(problem.code, problem.text);
    case K::NotAboveZero:
        // A stock value needs its line to be found and is told just the lower limit. The target
        // has an upper limit too and gets the sentence with both, while the ends of the range are
        // told the lower one.
        if (problem.field == F::Stock)
            return line + "Der Wert muss gr\u00F6\u00DFer als 0 sein";
        return problem.field == F::Target ? highestTargetGerman() : "Mehr als 0 \u2126";
    case K::TargetTooHigh:
        return highestTargetGerman();
    case K::MinAboveMax:
        return "Das Minimum liegt \u00FCber dem Maximum";
    case K::UnknownName:
        return "Unbekannte Reihe";
    case K::BothGiven:
        return problem.field == F::Stock
                   ? "Entweder eine Reihe oder den eigenen Bestand w\u00E4hlen"
                   : "Entweder einen Strom oder eine Spannung angeben";
    case K::StockTooLarge:
        return "H\u00F6chstens " + std::to_string(limits::combineStockFileBytes) + " Bytes";
    case K::LineTooLong:
        return line + "l\u00E4nger als " + std::to_string(limits::combineStockLineBytes) + " Bytes";
    case K::NoValue:
        return "Bitte mindestens einen Wert eingeben, einen je Zeile";
    case K::NoValueInRange:
        // With a stock, the sentence depends on which ends were typed. A lowest value alone gives
        // "at this value or above", a highest alone gives "or below", and both give "between". The
        // highest is tested first, so with both ends empty the first sentence would be used.
        if (texts.stock) {
            // The ends not typed are the stock's own: only the typed ones say why.
            if (texts.highest.empty())
                return "Kein Wert des Bestands liegt bei " + combineOhms(problem.lowest) +
                       " oder dar\u00FCber";
            if (texts.lowest.empty())
                return "Kein Wert des Bestands liegt bei " + combineOhms(problem.highest) +
                       " oder darunter";
            return "Kein Wert des Bestands liegt zwischen " + combineOhms(problem.lowest) +
                   " und " + combineOhms(problem.highest);
        }
        // One end typed past the other's usual value.
        if (calc::compareValues(problem.lowest, problem.highest) > 0)
            return "Das Minimum liegt \u00FCber dem Maximum";
        // The ends shown are the values in force, including one that was not typed. That is why
        // the crossed case is answered before: a range from a larger to a smaller value would read
        // as nonsense.
        return "Zwischen " + combineOhms(problem.lowest) + " und " + combineOhms(problem.highest) +
               " liegt kein Wert der Reihe " + seriesNameOf(texts);
    case K::NotANumber:
        // Parts and Top take whole numbers, so advice with a decimal such as 2,5 would be wrong
        // for them. They go on to the second switch, whose sentence gives their range.
        if (problem.field != F::Parts && problem.field != F::Top)
            return std::string("Keine g\u00FCltige Zahl \u2013 bitte z. B. ") + example() +
                   " eingeben";
        break;
    case K::TooManyDigits:
        return "H\u00F6chstens " + std::to_string(limits::decimalDigits) +
               " Stellen vor und nach dem Komma";
    case K::OutOfRange:
        break;
    }
    // The rest are numbers out of range, and unreadable numbers of Parts and Top. The sentences
    // come from the engine's problems, so a limit is worded in one place for both.
    switch (problem.field) {
    case F::Parts:
        return problemText(calc::CombineProblem::PartsOutOfRange, Language::German);
    case F::Top:
        return problemText(calc::CombineProblem::TopOutOfRange, Language::German);
    case F::Tolerance:
        return problemText(calc::CombineProblem::ToleranceOutOfRange, Language::German);
    case F::TimeLimit:
        return problemText(calc::CombineProblem::TimeLimitOutOfRange, Language::German);
    case F::Current:
        return problemText(calc::CombineProblem::DriveOutOfRange, Language::German);
    default:
        break;
    }
    // Left for the voltage. It does not use the sentence of DriveOutOfRange, because the German
    // one gives a limit in mA.
    return "Mehr als 0 V";
}

// Words what the engine refuses, where the function for CombineTextProblem words what the reader
// refuses. The command's options are named without quoting a value, because the engine's problem
// carries no text.
std::string englishText(calc::CombineProblem problem)
{
    using calc::CombineProblem;
    switch (problem) {
    case CombineProblem::TargetOutOfRange:
        return "TARGET must be above 0 and at most 1 T\u2126";
    case CombineProblem::NoValues:
        return "no value of the series or list lies in the range of --min and --max";
    case CombineProblem::TooManyValues:
        return "more than " + std::to_string(limits::combineMostValues) +
               " values to draw from; narrow --min and --max";
    case CombineProblem::PartsOutOfRange:
        return "--parts must be 1 to " + std::to_string(limits::combineHighestParts);
    case CombineProblem::TopOutOfRange:
        return "--top must be 1 to " + std::to_string(limits::combineHighestTop);
    case CombineProblem::ToleranceOutOfRange:
        return "--tolerance must be at least 0 and below " +
               std::to_string(limits::tolerancePercentBelow) + " %";
    case CombineProblem::DriveOutOfRange:
        return "--current and --voltage must be above 0";
    // The last kind takes its sentence from behind the switch, so the function has a result on
    // every path while the enumerators stay listed in full.
    case CombineProblem::TimeLimitOutOfRange:
        break;
    }
    return "--time-limit must be above 0 and at most " +
           std::to_string(limits::combineLongestTimeLimitSeconds) + " seconds";
}

// Names no option, so that a window can show the sentence at the input concerned. Several texts of
// germanText() for typed input are taken from here, so a change shows up in both.
std::string germanText(calc::CombineProblem problem)
{
    using calc::CombineProblem;
    switch (problem) {
    case CombineProblem::TargetOutOfRange:
        return highestTargetGerman();
    case CombineProblem::NoValues:
        return "Im Bereich liegt kein Wert";
    case CombineProblem::TooManyValues:
        return "H\u00F6chstens " + std::to_string(limits::combineMostValues) +
               " verschiedene Werte";
    case CombineProblem::PartsOutOfRange:
        return "1 bis " + std::to_string(limits::combineHighestParts) + " Widerst\u00E4nde";
    case CombineProblem::TopOutOfRange:
        return "1 bis " + std::to_string(limits::combineHighestTop) + " Netzwerke je Anzahl";
    case CombineProblem::ToleranceOutOfRange:
        return "Mindestens 0 und weniger als " + std::to_string(limits::tolerancePercentBelow) +
               " %";
    case CombineProblem::DriveOutOfRange:
        return "Mehr als 0 und h\u00F6chstens " + std::to_string(limits::highestCurrentMilliamps) +
               " mA";
    case CombineProblem::TimeLimitOutOfRange:
        break;
    }
    return "Mehr als 0 und h\u00F6chstens " +
           std::to_string(limits::combineLongestTimeLimitSeconds) + " s";
}

} // namespace

namespace {

// Decides which problems sourceProblemText() answers. The general sentences have no wording for
// resistances in ohms or capacities and would call them a voltage, a percentage or a tolerance, so
// a new field of these units has to be added here.
bool isSourceField(CircuitField field)
{
    return field == CircuitField::SupplyOhm || field == CircuitField::SupplyOhmMin ||
           field == CircuitField::SupplyOhmMax || field == CircuitField::Capacity;
}

} // namespace

// Gives nothing for fields that are not the source's and for kinds without a sentence here.
// problemText() takes that as the sign to use the general wording, so this must be asked first.
std::optional<std::string> sourceProblemText(const calc::CircuitProblem &problem,
                                             const calc::CircuitTexts &texts, Language language)
{
    using Kind = calc::CircuitProblemKind;
    const CircuitField field = problem.field;
    if (!isSourceField(field))
        return std::nullopt;
    const bool german = language == Language::German;
    const bool capacity = field == CircuitField::Capacity;
    // English sentences begin with the option and its typed text, followed by a blank that the
    // parts below rely on. The German ones stand alone, so the start stays empty.
    const std::string what = german ? std::string() : quoted(field, texts) + " ";
    switch (problem.kind) {
    case Kind::NotANumber:
        if (capacity)
            return german ? "Keine Kapazit\u00E4t in mAh (etwa 235 oder 235 mAh)."
                          : what + "is not a capacity in mAh (like 235, 2,5 or 235mAh)";
        return german ? "Kein Widerstand in Ohm (etwa 40, 4,7, 4k7 oder 40R)."
                      : what + "is not a resistance in ohms (like 40, 4,7, 4k7 or 40R)";
    case Kind::TooManyDigits:
        return german ? "Zu viele Stellen." : what + "has too many digits";
    case Kind::OutOfRange:
        if (capacity)
            return german ? "Die Kapazit\u00E4t muss \u00FCber 0 mAh liegen."
                          : what + "is not a capacity above 0 mAh";
        // The limit is divided as a whole number, so it has to be a multiple of a million to be
        // shown exactly: 10000000 gives 10, but 1500000 would give 1.
        return german ? "H\u00F6chstens " + std::to_string(limits::highestSupplyOhms / 1'000'000) +
                            " M\u2126."
                      : what + "is not a resistance from 0 to " +
                            std::to_string(limits::highestSupplyOhms / 1'000'000) + " Mohm";
    case Kind::MinAboveMax:
        // Here the field is the lower end. When the upper one was not typed, its value is the
        // class's, and the added words explain a limit that the user did not enter.
        return german ? "Das Minimum liegt \u00FCber dem Maximum."
                      : what + "is above " + fieldName(CircuitField::SupplyOhmMax) +
                            (texts.supplyOhmMax.empty() ? " (the class's)" : "");
    case Kind::OutsideRange:
        // An empty typical value would be quoted as "", which tells the reader nothing, so the
        // sentence names its default instead: 0, or the class's value.
        return german
                   ? "Der Wert liegt nicht zwischen Minimum und Maximum."
                   : (texts.supplyOhm.empty() ? fieldName(field) + " (0 or the class's) " : what) +
                         "is not within " + fieldName(CircuitField::SupplyOhmMin) + " to " +
                         fieldName(CircuitField::SupplyOhmMax);
    default:
        break;
    }
    return std::nullopt;
}

// The range follows in parentheses only when it has a width. A source of 25 ohms between 20 and 40
// shows all three figures; one whose ends are equal shows the typical value alone. No line break
// is added, so the text can be set within a line.
std::string sourceOhmText(const calc::OhmRange &range, Language language)
{
    const bool german = language == Language::German;
    std::string text = (german ? "Quelle " : "source ") + ohmsText(range.typical, language);
    if (range.min != range.max)
        text +=
            " (" + ohmsText(range.min, language) + "\u2013" + ohmsText(range.max, language) + ")";
    return text;
}

std::string noResistorText(const calc::LedStringAnswer &answer, Language language)
{
    const bool german = language == Language::German;
    const std::string nominal = amountText(answer.sourceCurrent, language) + " mA";
    const std::string low = amountText(answer.sourceCurrentMin, language);
    const std::string high = answer.sourceCurrentMax
                                 ? amountText(*answer.sourceCurrentMax, language)
                                 : (german ? "unbegrenzt" : "unbounded");
    return german ? "Kein Widerstand n\u00F6tig: die Quelle allein l\u00E4sst " + nominal +
                        " flie\u00DFen (" + low + "\u2013" + high + " mA).\n"
                  : "No resistor needed: the source alone lets " + nominal + " through (" + low +
                        "\u2013" + high + " mA).\n";
}

// Words the warnings that depend on a pin's or cell's limits and gives an empty text for the
// others. The question must name a supply class, because the optional is read without a test, and
// the limits shown are those of that class.
std::string sourceWarningText(calc::CircuitWarning warning, const calc::CircuitQuestion &question,
                              const std::optional<calc::Amount> &highest, bool together,
                              Language language)
{
    const bool german = language == Language::German;
    const calc::SourceLimits own = calc::supplyClassLimits(*question.supplyClass);
    const std::string name(calc::supplyClassName(*question.supplyClass));
    // No highest current means an unbounded one, which is put in words. The noun phrase fits the
    // same place in the sentence as the number with its unit.
    const std::string current = highest
                                    ? amountText(*highest, language) + " mA"
                                    : (german ? "ein unbegrenzter Strom" : "an unbounded current");
    const std::string recommended = nanosText(own.recommended, language) + " mA";
    const std::string absolute = nanosText(own.absolute, language) + " mA";
    // Names what reaches the limit: the sum over all strings, or the current of one. The English
    // start is in lower case because the sentence follows "Warning: ".
    const std::string who =
        together ? (german ? "Alle LEDs zusammen ziehen h\u00F6chstens "
                           : "all LEDs together draw up to ")
                 : (german ? "Der Strom erreicht bis zu " : "the current reaches up to ");
    switch (warning) {
    case calc::CircuitWarning::PinLimit:
        return german ? who + current + ", mehr als die empfohlenen " + recommended + " eines " +
                            name + "-Pins (absolut h\u00F6chstens " + absolute + ")."
                      : who + current + ", more than the pin's recommended " + recommended + " (" +
                            name + "; absolute maximum " + absolute + ").";
    // Differs from the case above in the limit it puts first. Passing the recommended current is a
    // matter of exceeding advice, passing the absolute maximum can damage the pin; both figures
    // are given in either case.
    case calc::CircuitWarning::PinAbsolute:
        return german
                   ? who + current + ", mehr als das absolute Maximum von " + absolute + " eines " +
                         name + "-Pins (empfohlen " + recommended +
                         "): der Pin kann Schaden nehmen."
                   : who + current + ", beyond the pin's absolute maximum of " + absolute + " (" +
                         name + "; recommended " + recommended + "): the pin may be damaged.";
    case calc::CircuitWarning::CellLimit:
        return german ? who + current + ", mehr als die " + recommended + ", die eine " + name +
                            "-Zelle dauerhaft liefert."
                      : who + current + ", more than the " + recommended + " the cell (" + name +
                            ") delivers continuously.";
    default:
        break;
    }
    return {};
}

// Has three outcomes: an empty text when the question has no capacity, a line with a dash when
// there is a capacity but no runtime, and otherwise the hours. The order matters, since the second
// line would be out of place for a supply without a capacity. The lines bring their own line
// break.
std::string runtimeText(const calc::CircuitAnswer &answer, Language language)
{
    if (!answer.question.capacity)
        return {};
    const bool german = language == Language::German;
    const std::string capacity = nanosText(*answer.question.capacity, language) + " mAh";
    if (!answer.runtimeHours)
        return german ? "Laufzeit: \u2013 (kein Wert empfohlen)\n"
                      : "Runtime: \u2013 (no value recommended)\n";
    const std::string hours = amountText(*answer.runtimeHours, language) + " h";
    return german ? "Laufzeit: h\u00F6chstens " + hours + " aus " + capacity +
                        " Nennkapazit\u00E4t; echte Zellen liefern bei hohem Strom weniger.\n"
                  : "Runtime: at most " + hours + " from the rated " + capacity +
                        "; real cells give less at high drain.\n";
}

// Pairs the English help of the command with the German label of the window, in that order, for
// one field. Limits, defaults and class lists are taken from the engine, so the help follows a
// change there by itself.
CircuitFieldWords fieldWords(CircuitField field)
{
    // Both ends of the supply fall back to the plain supply voltage, so their help is built from
    // one pattern with the option's name filled in.
    const auto volts = [](std::string_view what, CircuitField from) {
        return std::string(what) + " (default " + fieldName(from) + ")";
    };
    const auto forward = [](std::string_view what) {
        return std::string(what) + " forward voltage of one LED (default " +
               fieldName(CircuitField::Forward) + " or the class's)";
    };
    const auto percent = [](calc::ESeries series) {
        return decimalText(calc::seriesTolerance(series), 9, Language::German);
    };
    switch (field) {
    case CircuitField::Supply:
        return {"Supply voltage in volts: 12, 4,5, 4.5 or 12V; may be left out with " +
                    fieldName(CircuitField::SupplyClass),
                "Versorgungsspannung"};
    case CircuitField::SupplyMin:
        return {volts("Lowest supply voltage", CircuitField::Supply), "Versorgungsspannung min"};
    case CircuitField::SupplyMax:
        return {volts("Highest supply voltage", CircuitField::Supply), "Versorgungsspannung max"};
    case CircuitField::LedClass: {
        // LED classes with the same forward voltages are listed together, so a range is printed
        // once for its group. The separator depends on whether anything was written yet, which
        // keeps a comma from the start.
        std::vector<std::string> groups;
        for (const auto &group : ledClassGroups())
            groups.push_back(ledClassGroupText(group, Language::English));
        std::string help;
        for (const std::string &group : groups)
            help += (help.empty() ? "" : ", ") + group;
        return {help, "LED-Typ"};
    }
    case CircuitField::Forward:
        return {"Forward voltage of one LED in volts; may be left out with " +
                    fieldName(CircuitField::LedClass),
                "Durchlassspannung"};
    case CircuitField::ForwardMin:
        return {forward("Lowest"), "Durchlassspannung min"};
    case CircuitField::ForwardMax:
        return {forward("Highest"), "Durchlassspannung max"};
    case CircuitField::Current:
        return {"LED current in mA, up to " + std::to_string(limits::highestCurrentMilliamps) +
                    " (default " + calc::defaultText(field) + ")",
                "Strom"};
    case CircuitField::Count:
        return {"LEDs in series, 1 to " + std::to_string(limits::highestCount) + " (default " +
                    calc::defaultText(field) + ")",
                "LEDs je Strang"};
    case CircuitField::Total:
        return {"LEDs to drive in all, split into strings (not with " +
                    fieldName(CircuitField::Count) + ")",
                "LEDs gesamt"};
    case CircuitField::Series:
        return {seriesList(calc::coarsestCircuitSeries) + " (default " + calc::defaultText(field) +
                    ")",
                "E-Reihe"};
    case CircuitField::Tolerance:
        // Names the tolerance of the coarsest series a circuit may use and of the last one in the
        // list as the two ends. It therefore relies on allSeries() ending with the finest series.
        return {"Resistor tolerance in % (default the series': " +
                    std::string(calc::seriesName(calc::coarsestCircuitSeries)) + " " +
                    percent(calc::coarsestCircuitSeries) + " ... " +
                    std::string(calc::allSeries().back().name) + " " +
                    percent(calc::allSeries().back().series) + ")",
                "Toleranz"};
    case CircuitField::MaxCurrent:
        return {"The LED's absolute maximum current in mA", "H\u00F6chststrom"};
    case CircuitField::SupplyClass: {
        std::string classes;
        // Uses the full class text, with range, resistance and limits, so a user can see what
        // choosing a class fills in.
        for (const calc::SupplyClass supplyClass : calc::supplyClasses())
            classes +=
                (classes.empty() ? "" : ", ") + supplyClassText(supplyClass, Language::English);
        return {"The supply's kind, giving its range as " + fieldName(CircuitField::LedClass) +
                    " gives the forward voltage's: " + classes,
                "Netzteil"};
    }
    case CircuitField::Sweep:
        // The limits of the count come from the constants, but the 80 % and 120 % are plain words.
        // They must be changed by hand if the sweep uses another range.
        return {"Add the current at N supply voltages from the lowest to the highest (without a "
                "range 80 % to 120 % of " +
                    fieldName(CircuitField::Supply) + "), " +
                    std::to_string(limits::fewestSweepPoints) + " to " +
                    std::to_string(limits::highestSweepPoints),
                "Messpunkte"};
    case CircuitField::SupplyOhm:
        return {"The source's own resistance in ohms, in series with the resistor: 40, 4k7 or 40R "
                "(default 0 or the class's)",
                "Quellwiderstand"};
    case CircuitField::SupplyOhmMin:
        return {"Lowest resistance of the source (default " + fieldName(CircuitField::SupplyOhm) +
                    " or the class's)",
                "Quellwiderstand min"};
    case CircuitField::SupplyOhmMax:
        return {"Highest resistance of the source (default " + fieldName(CircuitField::SupplyOhm) +
                    " or the class's); for another drive strength of a pin its guaranteed "
                    "drop over the current, e.g. rp2040 at 8 mA: 85",
                "Quellwiderstand max"};
    case CircuitField::Capacity:
        return {"The battery's capacity in mAh for the runtime (default the cell class's)",
                "Kapazit\u00E4t"};
    }
    // Gives two empty texts for a value outside the enumerators. There is no default label, so a
    // compiler that warns about unhandled enumerators can report a field added without words.
    return {};
}

// Leaves out the series coarser than the given one. The comparison is between enumerators, so
// calc::ESeries has to stay ordered from coarse to fine; the order of the names is that of
// allSeries().
std::string seriesList(calc::ESeries coarsest)
{
    std::vector<std::string_view> names;
    for (const calc::SeriesInfo &info : calc::allSeries())
        if (info.series >= coarsest)
            names.push_back(info.name);
    return orList(names);
}

std::string ledClassList()
{
    std::vector<std::string_view> names;
    for (const calc::LedClass ledClass : calc::ledClasses())
        names.push_back(calc::ledClassName(ledClass));
    return orList(names);
}

// Puts neighbouring classes with equal forward voltages into one group. Only the last group is
// compared, so equal classes must stand next to each other in ledClasses(): ranges A, B, A would
// give three groups.
std::vector<std::vector<calc::LedClass>> ledClassGroups()
{
    std::vector<std::vector<calc::LedClass>> groups;
    for (const calc::LedClass ledClass : calc::ledClasses()) {
        // The test for an empty list comes first because back() needs a group. Comparing the
        // group's first member is enough, since the others were added for having the same range,
        // and the class pushed next keeps a new group from staying empty.
        if (groups.empty() ||
            calc::ledClassForward(groups.back().front()) != calc::ledClassForward(ledClass))
            groups.emplace_back();
        groups.back().push_back(ledClass);
    }
    return groups;
}

// Expects a group as ledClassGroups() builds it: not empty, because front() is read, and with one
// range for its members, because only the first one's is shown.
std::string ledClassGroupText(const std::vector<calc::LedClass> &group, Language language)
{
    const calc::VoltageRange range = calc::ledClassForward(group.front());
    // One decimal at least, as the main window prints them: "3,0 V".
    const auto shown = [](calc::Nanovolts volts) { return voltsText(volts, Language::German, 1); };
    if (language == Language::German) {
        // Indexed by the enumerator's number, so the names must follow the order of
        // calc::LedClass. The index is not checked, and a sixth class would need its name here
        // first.
        static constexpr std::array<std::string_view, 5> germanNames = {"rot", "gelb", "gr\u00FCn",
                                                                        "blau", "wei\u00DF"};
        std::string names;
        for (const calc::LedClass ledClass : group)
            names += (names.empty() ? "" : "/") +
                     std::string(germanNames[static_cast<std::size_t>(ledClass)]);
        return names + ": " + shown(range.typical) + " V (" + shown(range.min) + "\u2013" +
               shown(range.max) + " V)";
    }
    std::vector<std::string_view> names;
    for (const calc::LedClass ledClass : group)
        names.push_back(calc::ledClassName(ledClass));
    return orList(names) + " (" + shown(range.min) + "-" + shown(range.max) + " V)";
}

// The source's fields are asked first, since they have their own wording; the rest get the general
// sentence. The typed texts are not needed by the general German sentences, as those quote
// nothing.
std::string problemText(const calc::CircuitProblem &problem, const calc::CircuitTexts &texts,
                        Language language)
{
    if (auto text = sourceProblemText(problem, texts, language))
        return *std::move(text);
    return language == Language::German ? germanText(problem) : englishText(problem, texts);
}

std::string problemText(const calc::CodeProblem &problem, Language language)
{
    return language == Language::German ? germanText(problem) : englishText(problem);
}

// Takes the part counts that the search did not get to. With none, the first sentence stands
// alone. Three of them, 3, 4 and 5, add "Not reached: 3, 4 and 5 parts."
std::string combineStoppedText(const std::vector<int> &notReached, Language language)
{
    const bool german = language == Language::German;
    std::string text = german ? "Zeitlimit erreicht: das Beste bis dahin."
                              : "Time limit reached: the best found so far.";
    if (!notReached.empty()) {
        std::string counts;
        for (std::size_t i = 0; i < notReached.size(); ++i) {
            // The test for the first count comes before the one for the last, so a single count
            // gets no "and" before it.
            counts +=
                i == 0 ? "" : (i + 1 == notReached.size() ? (german ? " und " : " and ") : ", ");
            counts += std::to_string(notReached[i]);
        }
        text += german ? " Nicht erreicht: " + counts + " Teile."
                       : " Not reached: " + counts + " parts.";
    }
    return text;
}

// Plain has no sentence of its own in the switch and shares the words behind it, so a form without
// a case would also be called a plain value.
std::string formName(calc::CodeForm form, Language language)
{
    const bool german = language == Language::German;
    switch (form) {
    case calc::CodeForm::Bands:
        return german ? "Farbringe" : "colour bands";
    case calc::CodeForm::Letter:
        return german ? "Buchstabencode" : "letter code";
    case calc::CodeForm::Smd:
        return german ? "SMD-Code" : "SMD code";
    case calc::CodeForm::Eia96:
        return german ? "EIA-96" : "EIA-96 code";
    case calc::CodeForm::Plain:
        break;
    }
    return german ? "Wert" : "value";
}

// The stock's name appears in the English sentences alone, as the argument of its option; in
// German it is ignored.
std::string problemText(const calc::CombineTextProblem &problem, const calc::CombineTexts &texts,
                        Language language, std::string_view stockName)
{
    return language == Language::German ? germanText(problem, texts)
                                        : englishText(problem, texts, stockName);
}

std::string problemText(calc::CombineProblem problem, Language language)
{
    return language == Language::German ? germanText(problem) : englishText(problem);
}

// Collects the window's words for saving and printing in one place. In the button labels, & stands
// before the letter that works as the access key and is not shown; the two buttons use different
// letters, p and u, so that they do not clash.
KeepingWords keepingWords()
{
    KeepingWords words;
    words.saveButton = "Bild s&peichern \u2026";
    words.saveTip = "Die Zeichnungen dieses Tabs als PNG- oder SVG-Bild speichern (Strg+S)";
    words.saveTitle = "Bild speichern";
    words.pngFilter = "PNG-Bild (*.png)";
    words.svgFilter = "SVG-Zeichnung (*.svg)";
    words.saveFailedTitle = "Bild nicht gespeichert";
    words.printButton = "Dr&ucken \u2026";
    words.printTip = "Das Ergebnis mit seinen Zeichnungen drucken, auch in eine PDF-Datei (Strg+P)";
    words.printTitle = "Ergebnis drucken";
    words.printFailedTitle = "Nicht gedruckt";
    words.printFailed = "Der Drucker oder die Datei lie\u00df sich nicht \u00f6ffnen; nichts wurde "
                        "gedruckt.";
    return words;
}

// Joins a fixed start, the path and a reason that ends the sentence. Each reason therefore begins
// in lower case and brings its own full stop; a new problem needs one too, or the sentence would
// end after the colon.
std::string saveFailedText(std::string_view path, SaveProblem problem)
{
    std::string why;
    switch (problem) {
    case SaveProblem::NoFolder:
        why = "den Ordner gibt es nicht.";
        break;
    case SaveProblem::NotWritable:
        why = "dort darf nicht geschrieben werden.";
        break;
    case SaveProblem::WriteFailed:
        why = "das Schreiben schlug fehl (ist der Datentr\u00e4ger voll?).";
        break;
    }
    return "Das Bild lie\u00df sich nicht als \u201E" + std::string(path) +
           "\u201C speichern: " + why;
}

std::string outOfDateText(Language language)
{
    return language == Language::German
               ? "Das Ergebnis unten ist nicht aktuell: es gilt f\u00FCr die letzten lesbaren "
                 "Eingaben."
               : "The answer below is out of date: it holds for the last readable input.";
}

} // namespace report
