// SPDX-License-Identifier: MIT
#include "report/report.h"

#include "calc/bands.h"
#include "calc/decimalreader.h"
#include "calc/enginelimits.h"
#include "calc/numbertext.h"
#include "calc/supplyclass.h"
#include "report/numbers.h"
#include "report/safetext.h"
#include "report/wording.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <span>
#include <string_view>

namespace report {

namespace {

namespace limits = calc::limits;

using calc::CircuitAnswer;
using calc::CircuitChoice;
using calc::CircuitField;
using calc::CircuitQuestion;
using calc::CircuitWarning;
using calc::LedStringAnswer;
using calc::Recommendation;

// One JSON object written straight into a line. Keys and text values here are the fixed
// ASCII names of calc's tables, which need no escaping; doubles are written shortest round-trip
// (std::to_chars), with ".0" on whole numbers, so a reader gets back the very double. Building a
// document tree first cost more than solving the circuit, many times over in a batch.
class JsonLine
{
public:
    // Leaves m_comma false, so the value written next follows the colon without a comma. Each key
    // must therefore be followed by exactly one value, or by an open() and its matching close().
    JsonLine &key(std::string_view name)
    {
        // One append for the comma, the quoted name and the colon: a line has dozens of keys.
        std::array<char, 64> buffer{};
        // The 4 counts the comma, the two quotes and the colon. A name of up to 60 bytes fits the
        // buffer; a longer one takes the slower appends and gives the same bytes.
        if (name.size() + 4 > buffer.size()) {
            separate();
            m_text += '"';
            m_text += name;
            m_text += "\":";
        } else {
            std::size_t size = 0;
            if (m_comma)
                buffer[size++] = ',';
            buffer[size++] = '"';
            name.copy(buffer.data() + size, name.size());
            size += name.size();
            buffer[size++] = '"';
            buffer[size++] = ':';
            m_text.append(buffer.data(), size);
        }
        m_comma = false;
        return *this;
    }
    // Writes a finite double, and the caller must have written a key or be inside an array. 495
    // comes out of to_chars as "495" and is written as "495.0", while 1e+20 already has an
    // exponent and stays as it is.
    void number(double value)
    {
        separate();
        // The shortest form of a finite double takes at most 24 characters, sign and exponent
        // included, so to_chars has room and its error code isn't looked at.
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
        const std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
        m_text += digits;
        if (digits.find_first_of(".e") == std::string_view::npos)
            m_text += ".0";
    }
    void number(const std::optional<double> &value) { value ? number(*value) : null(); }
    // A value in nanos, written as number() writes its nearest double. A decimal of at most
    // 15 significant digits is the shortest text that reads back as that double (no two such
    // decimals share a double), so only the choice between fixed and exponent form is left:
    // as std::to_chars, the exponent form where it is shorter.
    void nanos(calc::Nanos value)
    {
        // The sign is set aside here and put back in front of the digits. It adds one character to
        // either form, so the length comparison below can ignore it.
        const bool negative = value < 0;
        const auto magnitude = static_cast<unsigned __int128>(negative ? -value : value);
        // Zero has to leave here, because 0 % 10'000 is 0 and the loop below would never end.
        // Magnitudes beyond 64 bits leave too, as the rest of the work is done in a uint64_t.
        if (magnitude == 0 || magnitude > std::numeric_limits<std::uint64_t>::max()) {
            number(calc::decimalToDouble(value, nanoDigits));
            return;
        }
        auto rest = static_cast<std::uint64_t>(magnitude);
        // Starts at -9 since the last digit of a nano count is a billionth. Each zero stripped
        // raises it by one: 18.2 is 18'200'000'000 nanos, which becomes 182 with a last power of
        // -1.
        int lastPower = -9;          // the power of ten of the last significant digit
        while (rest % 10'000 == 0) { // nanos have many trailing zeros: four at a time first
            rest /= 10'000;
            lastPower += 4;
        }
        // At most three zeros are left after the loop above, and they go one at a time. The digits
        // that remain start and end with a nonzero one, as the shortest form needs.
        while (rest % 10 == 0) {
            rest /= 10;
            ++lastPower;
        }
        // Digits come out last one first. Twenty places hold the largest uint64_t, which has 20
        // digits.
        std::array<char, 20> reversed{};
        int count = 0;
        for (; rest != 0; rest /= 10)
            reversed[static_cast<std::size_t>(count++)] = static_cast<char>('0' + rest % 10);
        // Beyond 15 digits the argument above no longer holds, and a shorter text may read back as
        // the same double. 12345678.123456789 has 17 digits, so to_chars picks the text through
        // number().
        if (count > 15) {
            number(calc::decimalToDouble(value, nanoDigits));
            return;
        }
        // Reads the digits from the front again: for 182 the buffer holds 2, 8, 1, and digit(0) is
        // the 1 at index 2.
        const auto digit = [&](int i) { return reversed[static_cast<std::size_t>(count - 1 - i)]; };
        // For 182 with last power -1 this is 2, giving 18.2. It is zero or negative for values
        // below 0.1 or when the first digit stands right after the point: 0.5 gives 0 and 0.05
        // gives -1.
        const int point = count + lastPower; // digits before the decimal point
        const int power = point - 1;
        const int magnitudeOfPower = power < 0 ? -power : power;
        // Three shapes: a whole number, which takes point characters; a decimal from 1 up, with
        // its digits and a point; and one below 1, with "0.", then -point zeros, then the digits.
        // 0.05 gives 2 + 1 + 1 = 4. The ".0" of whole numbers isn't counted, because to_chars
        // doesn't see it either when it compares lengths.
        const int fixedLength = lastPower >= 0 ? point : point > 0 ? count + 1 : 2 - point + count;
        // The digits, a point if there is more than one digit, the "e" with its sign, and an
        // exponent of at least two digits. 0.0005 takes 5 characters as "5e-04" against 6 in fixed
        // form, so the exponent form wins.
        const int scientificLength =
            count + (count > 1 ? 1 : 0) + 2 + (magnitudeOfPower >= 100 ? 3 : 2);
        // Into a buffer first, appended at once: at most a sign, 15 digits, a point, an
        // exponent or the zeros that keep the fixed form no longer than it.
        std::array<char, 64> text{};
        std::size_t size = 0;
        const auto put = [&](char c) { text[size++] = c; };
        if (negative)
            put('-');
        // A tie goes to the fixed form, as in to_chars: 0.001 and 1e-03 both take five characters,
        // and "0.001" is written. Changing this to "not longer" would make the text differ from
        // number().
        if (scientificLength < fixedLength) {
            put(digit(0));
            if (count > 1)
                put('.');
            for (int i = 1; i < count; ++i)
                put(digit(i));
            put('e');
            put(power < 0 ? '-' : '+');
            // to_chars writes an integer without padding, but the exponent of a double has at
            // least two digits, so 5 must become "05".
            if (magnitudeOfPower < 10)
                put('0');
            size = static_cast<std::size_t>(
                std::to_chars(text.data() + size, text.data() + text.size(), magnitudeOfPower).ptr -
                text.data());
        } else {
            // Values below 1 need the leading "0." and the zeros between the point and the first
            // digit. 0.05 has point -1 and gets one such zero.
            if (point <= 0) {
                put('0');
                put('.');
                for (int i = 0; i < -point; ++i)
                    put('0');
            }
            // The point goes in before the digit at index point, so 182 with point 2 becomes
            // "18.2". The check for point > 0 matters for 0.5, where point is 0 and the "0." is
            // already written: without it a second point would appear. A whole number never
            // reaches the index, since its point is at least count.
            for (int i = 0; i < count; ++i) {
                if (i == point && point > 0)
                    put('.');
                put(digit(i));
            }
            // A whole number gets back the zeros that were stripped and then the ".0" that
            // number() adds. 12 V ends the loops as digits 12 with last power 0 and is written
            // "12.0".
            if (lastPower >= 0) {
                for (int i = 0; i < lastPower; ++i)
                    put('0');
                put('.');
                put('0');
            }
        }
        // The comma waits until here because the early returns go through number(), which places
        // its own. Calling separate() at the top would write two commas on those paths.
        separate();
        m_text.append(text.data(), size);
    }
    void integer(long long value)
    {
        separate();
        m_text += std::to_string(value);
    }
    // Writes the text between quotes without escaping, so it must be one of the fixed names and
    // never text a user typed. Free text goes through batchErrorJson(), which escapes.
    void name(std::string_view text)
    {
        separate();
        m_text += '"';
        m_text += text;
        m_text += '"';
    }
    void nameOrNull(const std::optional<std::string_view> &text) { text ? name(*text) : null(); }
    void truth(bool value)
    {
        separate();
        m_text += value ? "true" : "false";
    }
    void null()
    {
        separate();
        m_text += "null";
    }
    // The bracket is itself a value, so it may need a comma before it. Clearing m_comma afterwards
    // keeps the first entry inside from getting one.
    void open(char bracket)
    {
        separate();
        m_text += bracket;
        m_comma = false;
    }
    // Takes no comma before the bracket, even right after open(), so an empty list comes out as
    // "[]". Setting m_comma marks the finished object or array as a value that its next neighbour
    // must be separated from. The caller has to pass the bracket that matches its open(); nothing
    // here checks it.
    void close(char bracket)
    {
        m_text += bracket;
        m_comma = true;
    }
    void reserve(std::size_t size) { m_text.reserve(size); }
    // Ends the object's life as a writer: the text is moved out, which is why it can be called on
    // an rvalue alone, as in std::move(json).line(). The newline makes each report one complete
    // line.
    std::string line() &&
    {
        m_text += '\n';
        return std::move(m_text);
    }

private:
    // A comma before every value or key but the first in its object or array.
    void separate()
    {
        if (m_comma)
            m_text += ',';
        m_comma = true;
    }

    std::string m_text;
    // True when a finished value stands directly before the write position at the current level.
    // One flag is enough for nested brackets: open() clears it for the new level, and close() sets
    // it because the closed level is now a finished value of the outer one.
    bool m_comma = false;
};

// Writes one value, so the caller must have written the key first. The resistance is written from
// its exact nano-ohms; the computed figures are written from the nearest double of each amount.
void writeChoice(JsonLine &json, const std::optional<CircuitChoice> &choice)
{
    // A missing side still gets null, so the key the caller has just written is not left without a
    // value.
    if (!choice) {
        json.null();
        return;
    }
    json.open('{');
    json.key("ohm").nanos(choice->value.nanoOhms());
    json.key("current_mA").number(choice->current.nearest);
    json.key("power_W").number(choice->power.nearest);
    json.key("rating_W").number(choice->ratingWatts);
    json.key("bands").open('[');
    // Band names are in English whatever the language of a text report, since they serve as fixed
    // identifiers here.
    for (const calc::Band band : choice->rings)
        json.name(bandName(band, Language::English));
    json.close(']');
    json.key("current_min_mA").number(choice->currentMin.nearest);
    json.key("current_max_mA").number(choice->currentMax.nearest);
    json.key("power_max_W").number(choice->powerMax.nearest);
    json.close('}');
}

// The current over the supply of one string length, where asked.
void writeSweep(JsonLine &json, const LedStringAnswer &answer)
{
    // Without a sweep the key is left out altogether, unlike below and above, which appear as null
    // when empty.
    if (answer.sweep.empty())
        return;
    // Writes the value for a key already written, or null when that side has no currents at this
    // point. Both sides of a point go through it, so they keep the same fields.
    const auto currents = [&json](const std::optional<calc::SweepCurrents> &point) {
        if (!point) {
            json.null();
            return;
        }
        json.open('{');
        json.key("current_mA").number(point->current.nearest);
        json.key("current_min_mA").number(point->currentMin.nearest);
        json.key("current_max_mA").number(point->currentMax.nearest);
        json.close('}');
    };
    json.key("sweep").open('[');
    for (const calc::SweepPoint &point : answer.sweep) {
        json.open('{');
        json.key("supply_V").number(point.supply.nearest);
        json.key("below");
        currents(point.below);
        json.key("above");
        currents(point.above);
        json.close('}');
    }
    json.close(']');
}

// recommended and warnings of one string length.
void writeAdvice(JsonLine &json, const LedStringAnswer &answer)
{
    // Null here means that neither value is recommended. The warnings list is written even when it
    // is empty.
    json.key("recommended")
        .nameOrNull(answer.recommended
                        ? std::optional(calc::recommendationName(*answer.recommended))
                        : std::nullopt);
    json.key("warnings").open('[');
    for (const CircuitWarning warning : answer.warnings)
        json.name(calc::warningName(warning));
    json.close(']');
}

// The ranges the worst case used, the tolerance and the maximum current.
void writeConditions(JsonLine &json, const CircuitQuestion &question)
{
    // The led and max_current_mA keys are present in each report and null when not given. The
    // voltages and the tolerance come straight from their nanos, so they read as they were held,
    // without a detour through a double in the usual case.
    json.key("led").nameOrNull(
        question.ledClass ? std::optional(calc::ledClassName(*question.ledClass)) : std::nullopt);
    json.key("supply_min_V").nanos(question.supply.min);
    json.key("supply_max_V").nanos(question.supply.max);
    json.key("forward_min_V").nanos(question.forward.min);
    json.key("forward_max_V").nanos(question.forward.max);
    json.key("tolerance_pct").nanos(question.tolerance);
    json.key("max_current_mA");
    // Both branches complete the key written just above, so one of them has to run.
    question.maxCurrent ? json.nanos(*question.maxCurrent) : json.null();
}

// Where the supply's range came from: a class's name, or null for typed voltages.
void writeSupplyClass(JsonLine &json, const CircuitQuestion &question)
{
    json.key("supply_class")
        .nameOrNull(question.supplyClass
                        ? std::optional(calc::supplyClassName(*question.supplyClass))
                        : std::nullopt);
}

// The source's resistance, where one was typed or came from the class.
void writeSourceOhms(JsonLine &json, const CircuitQuestion &question)
{
    // All three keys are left out together when no source resistance is known; a reader must test
    // for the key instead of for null.
    if (!question.supplyOhm)
        return;
    json.key("supply_ohm").nanos(question.supplyOhm->typical);
    json.key("supply_ohm_min").nanos(question.supplyOhm->min);
    json.key("supply_ohm_max").nanos(question.supplyOhm->max);
}

// A string length the source alone limits.
void writeNoResistor(JsonLine &json, const LedStringAnswer &answer)
{
    // The flag is written as true or not at all, never as false. The current figures that follow
    // exist in the JSON just for this case.
    if (!answer.noResistorNeeded)
        return;
    json.key("no_resistor_needed").truth(true);
    json.key("source_current_mA").number(answer.sourceCurrent.nearest);
    json.key("source_current_min_mA").number(answer.sourceCurrentMin.nearest);
    // The highest current can be unknown although the other two are given, and is then null.
    json.key("source_current_max_mA")
        .number(answer.sourceCurrentMax ? std::optional(answer.sourceCurrentMax->nearest)
                                        : std::nullopt);
}

// The capacity and how long it lasts, where one was typed or came from the class.
void writeRuntime(JsonLine &json, const CircuitAnswer &answer)
{
    // Without a capacity both keys are missing. With one, runtime_h is present but may be null,
    // when no runtime could be given.
    if (!answer.question.capacity)
        return;
    json.key("capacity_mAh").nanos(*answer.question.capacity);
    json.key("runtime_h")
        .number(answer.runtimeHours ? std::optional(answer.runtimeHours->nearest) : std::nullopt);
}

// "bis 10 A": how much a hobby supply delivers.
std::string hobbySupplyText(Language language)
{
    // The division is between integers, so a limit that isn't a whole number of amperes would be
    // cut. totalsText() searches this text for its last space and replaces it, so the space before
    // the unit must stay.
    return (language == Language::German ? "bis " : "up to ") +
           std::to_string(calc::hobbySupplyMilliamps / 1000) + " A";
}

// The row and column labels of one language. The members are views, so they must refer to text
// that outlives the tables, as the string literals below do.
struct Texts
{
    // The two constants below fill these by position. A new or moved member needs the same change
    // in both, otherwise the labels shift without an error from the compiler, as all have one
    // type.
    std::string_view below, above, resistor, current, power, currentMin, currentMax, powerMax,
        rating, bands, none;
};

constexpr Texts englishTexts{"below",  "above",          "resistor",        "current",
                             "power",  "lowest current", "highest current", "highest power",
                             "rating", "bands",          "\u2013"};
constexpr Texts germanTexts{"darunter",
                            "dar\u00fcber",
                            "Widerstand",
                            "Strom",
                            "Leistung",
                            "kleinster Strom",
                            "gr\u00f6\u00dfter Strom",
                            "gr\u00f6\u00dfte Leistung",
                            "Belastbarkeit",
                            "Farbringe",
                            "\u2013"};

// One heading row and eight rows of figures. lengthText() sizes its list of names from this and
// fills rows 1 to 8 by number, so a new row needs changes there as well.
constexpr std::size_t tableRows = 9;
using Table = std::array<std::array<std::string, 3>, tableRows>;

// Rows of cells padded to the widest cell of each column, counted in characters.
std::string tableText(std::span<const std::array<std::string, 3>> rows)
{
    // Widths are found in a first pass over all rows, since a later row may hold the widest cell.
    // Counting characters instead of bytes keeps columns aligned where a cell has an umlaut, a
    // dash or an ohm sign, which take several bytes in UTF-8.
    std::array<std::size_t, 3> widths{};
    for (const auto &row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], calc::characterCount(row[column]));
    }
    std::string text;
    for (const auto &row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            line += row[column];
            // Pads to the column width plus a gap of three. In a column 15 characters wide, a cell
            // of 5 gets 15 + 3 - 5 = 13 spaces. The last column needs no padding.
            if (column + 1 < row.size())
                line.append(widths[column] + 3 - calc::characterCount(row[column]), ' ');
        }
        // An empty last cell would leave the padding of the column before it at the end of the
        // line.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += line + "\n";
    }
    return text;
}

// The unit stands once, after the upper end, so the caller must not add another.
std::string rangeText(const calc::VoltageRange &range, Language language)
{
    return voltsText(range.min, language) + "\u2013" + voltsText(range.max, language) + " V";
}

// "18,2 mA (15,1\u201321,2)": a sweep's nominal current and its worst-case range.
std::string sweepCurrentsText(const std::optional<calc::SweepCurrents> &currents, Language language)
{
    if (!currents)
        return "\u2013";
    return amountText(currents->current, language) + " mA (" +
           amountText(currents->currentMin, language) + "\u2013" +
           amountText(currents->currentMax, language) + ")";
}

// The current over the supply of one string length, a line per point; empty without a sweep.
std::string sweepText(const LedStringAnswer &answer, Language language)
{
    // Empty text lets lengthText() append the result without a check of its own.
    if (answer.sweep.empty())
        return {};
    const bool german = language == Language::German;
    const Texts &texts = german ? germanTexts : englishTexts;
    std::vector<std::array<std::string, 3>> rows;
    rows.push_back(
        {german ? "Spannung" : "supply", std::string(texts.below), std::string(texts.above)});
    std::vector<double> supplies;
    std::vector<std::string> labels;
    for (const calc::SweepPoint &point : answer.sweep) {
        supplies.push_back(point.supply.nearest);
        labels.push_back(amountText(point.supply, language));
    }
    // distinctTexts() gets the doubles beside the rounded labels, because two close supplies can
    // round to the same text. The result is read by the same index as the sweep below, so it has
    // to keep the order and the count.
    labels = distinctTexts(supplies, std::move(labels), language);
    for (std::size_t i = 0; i < answer.sweep.size(); ++i)
        rows.push_back({labels[i] + " V", sweepCurrentsText(answer.sweep[i].below, language),
                        sweepCurrentsText(answer.sweep[i].above, language)});
    return (german ? "Strom \u00fcber der Versorgungsspannung (Nennwert, kleinster\u2013"
                     "gr\u00f6\u00dfter):\n"
                   : "Current over the supply (nominal, lowest\u2013highest):\n") +
           tableText(rows);
}

// The table of one string length and the sentences under it.
std::string lengthText(const CircuitQuestion &question, const LedStringAnswer &answer,
                       Language language)
{
    const bool german = language == Language::German;
    const Texts &texts = german ? germanTexts : englishTexts;
    const std::string series(calc::seriesName(question.series));
    const std::string asked = nanosText(question.current, language) + " mA";
    // With no resistor to choose there is no table, no comparison with the asked current and no
    // recommendation. The warnings and the sweep still follow, so a change to how they are printed
    // has to be made here and at the end of the function.
    if (answer.noResistorNeeded) {
        std::string text = noResistorText(answer, language);
        for (const CircuitWarning warning : answer.warnings)
            text += (german ? "Achtung: " : "Warning: ") +
                    warningText(warning, question, answer, language) + "\n";
        return text + sweepText(answer, language);
    }

    // Row 0 is the heading and column 0 the labels; column 1 is the value below and column 2 the
    // one above. The series name fills the corner.
    Table rows;
    rows[0] = {series, std::string(texts.below), std::string(texts.above)};
    // The order must match the row numbers assigned further down: names[0] labels row 1, the
    // resistor, and names[7] labels row 8, the bands.
    const std::array<std::string_view, tableRows - 1> names = {
        texts.resistor,   texts.current,  texts.power,  texts.currentMin,
        texts.currentMax, texts.powerMax, texts.rating, texts.bands};
    for (std::size_t row = 1; row < tableRows; ++row)
        rows[row][0] = names[row - 1];
    // Pointers avoid copying the two optionals. They point into answer, which outlives the loop.
    const std::array<const std::optional<CircuitChoice> *, 2> choices = {&answer.below,
                                                                         &answer.above};
    for (std::size_t column = 1; column <= choices.size(); ++column) {
        const auto &choice = *choices[column - 1];
        if (!choice) {
            // A missing side fills its whole column with dashes, so the table keeps its shape and
            // no figure is read from an empty optional.
            for (std::size_t row = 1; row < tableRows; ++row)
                rows[row][column] = texts.none;
            continue;
        }
        std::string bands;
        for (const calc::Band band : choice->rings)
            bands += (bands.empty() ? "" : " ") + std::string(bandName(band, language));
        ChoiceTexts figures = choiceTexts(*choice, language);
        rows[1][column] = std::move(figures.value);
        rows[2][column] = std::move(figures.current);
        rows[3][column] = std::move(figures.power);
        rows[4][column] = std::move(figures.currentMin);
        rows[5][column] = std::move(figures.currentMax);
        rows[6][column] = std::move(figures.powerMax);
        rows[7][column] = std::move(figures.rating);
        rows[8][column] = std::move(bands);
    }
    std::string text = tableText(rows);

    const auto &below = answer.below;
    // Both sides hold the same value when the exact resistance is itself in the series. That case
    // has to be tested first, since it would otherwise be reported as giving more current than
    // asked.
    if (below && answer.above && below->value == answer.above->value) {
        const std::string ohms = ohmsText(below->value.nanoOhms(), language);
        text += german ? ohms + " ist ein " + series + "-Wert und ergibt genau " + asked + ".\n"
                       : ohms + " is an " + series + " value and gives exactly " + asked + ".\n";
    } else if (below) {
        const std::string ohms = ohmsText(below->value.nanoOhms(), language);
        const std::string more = amountText(below->current, language) + " mA";
        text += german ? ohms + " l\u00e4sst mehr Strom flie\u00dfen als verlangt (" + more +
                             " statt " + asked + ").\n"
                       : ohms + " gives more current than asked (" + more + " instead of " + asked +
                             ").\n";
    } else {
        // Reached when there is no value below, so the smallest value of the series already lies
        // above the exact resistance and lets less current flow.
        text += german ? "Kein " + series + "-Wert ist so klein; jeder ergibt weniger Strom als " +
                             "verlangt.\n"
                       : "No " + series + " value is that small; each gives less current than " +
                             "asked.\n";
    }

    if (answer.recommended) {
        const bool isBelow = *answer.recommended == Recommendation::Below;
        // The chosen side is read without a check. This relies on the solver recommending a side
        // only when that side holds a value.
        const CircuitChoice &choice = isBelow ? *answer.below : *answer.above;
        const std::string ohms = ohmsText(choice.value.nanoOhms(), language);
        const std::string_view side = isBelow ? texts.below : texts.above;
        text +=
            (german ? "Empfohlen: " : "Recommended: ") + ohms + " (" + std::string(side) + ").\n";
    } else {
        text += german ? "Keiner der beiden Werte ist zu empfehlen.\n"
                       : "Neither value is recommended.\n";
    }

    for (const CircuitWarning warning : answer.warnings)
        text += (german ? "Achtung: " : "Warning: ") +
                warningText(warning, question, answer, language) + "\n";
    return text + sweepText(answer, language);
}

// "exactly 495 \u2126", or "about 0,469999 \u2126" where nano-ohms cut the value.
std::string exactText(const LedStringAnswer &answer, Language language)
{
    const bool german = language == Language::German;
    // The word depends on whether the nano-ohms hold the whole result. A third of an ohm can't be
    // written in nano-ohms, so it must not be called exact.
    const std::string_view word =
        answer.exactIsWhole ? (german ? "genau " : "exactly ") : (german ? "etwa " : "about ");
    return std::string(word) + ohmsText(answer.exactNanoOhms, language);
}

// "12 V (11-14,4 V)": the range only where it is one.
std::string voltageWithRange(std::int64_t typical, const calc::VoltageRange &range,
                             Language language)
{
    std::string text = voltsText(typical, language) + " V";
    // Equal ends mean a single typed voltage, for which a range such as 12–12 V would say nothing.
    if (range.min != range.max)
        text += " (" + rangeText(range, language) + ")";
    return text;
}

// The second line: what the worst case assumes.
std::string conditionsText(const CircuitQuestion &question, Language language)
{
    const bool german = language == Language::German;
    // The tolerance is always stated; the LED's maximum and the source's resistance appear when
    // they are given. There is no newline at the end, so the caller adds it.
    std::string text = german ? "Toleranz " : "tolerance ";
    text += nanosText(question.tolerance, language) + " %";
    if (question.maxCurrent) {
        text += german ? ", LED h\u00f6chstens " : ", LED at most ";
        text += nanosText(*question.maxCurrent, language) + " mA";
    }
    if (question.supplyOhm)
        text += ", " + sourceOhmText(*question.supplyOhm, language);
    return text;
}

} // namespace

// The warnings are judged on the recommended value, else on the one above, else below.
std::string warningText(CircuitWarning warning, const CircuitQuestion &question,
                        const LedStringAnswer &answer, Language language)
{
    const bool german = language == Language::German;
    // An empty recommendation compares unequal to Below, so it falls through to the side above,
    // and to the one below if that is empty too. The result is a reference to one of the two
    // optionals and may itself be empty, as it is when neither side has a value. Cases that read
    // it need a value there.
    const auto &judged = answer.recommended == Recommendation::Below ? answer.below
                         : answer.above                              ? answer.above
                                                                     : answer.below;
    switch (warning) {
    case CircuitWarning::Spread: {
        const std::string low = amountText(judged->currentMin, language);
        const std::string high = amountText(judged->currentMax, language);
        const std::string nominal = amountText(judged->current, language);
        return german
                   ? "Der Strom schwankt zwischen " + low + " und " + high +
                         " mA und weicht damit um mehr als ein Viertel von " + nominal + " mA ab."
                   : "the current swings between " + low + " and " + high +
                         " mA, more than a quarter off " + nominal + " mA.";
    }
    case CircuitWarning::Dark:
        return german ? "Bei der kleinsten Spannung und der gr\u00f6\u00dften "
                        "Durchlassspannung bleiben die LEDs wom\u00f6glich dunkel."
                      : "at the lowest supply and the highest forward voltage the LEDs may "
                        "stay dark.";
    // Reads maxCurrent without a check: this warning makes sense only where the question has a
    // maximum.
    case CircuitWarning::OverMax: {
        const std::string most = nanosText(*question.maxCurrent, language) + " mA";
        return german ? "Keiner der beiden Werte h\u00e4lt den gr\u00f6\u00dften Strom unter " +
                            most + "."
                      : "neither value keeps the highest current within " + most + ".";
    }
    case CircuitWarning::Power: {
        const std::string most = std::to_string(limits::highestRatingWatts) + " W";
        return german ? "Der Widerstand br\u00e4uchte mehr als " + most +
                            "; eine Konstantstromquelle ist das bessere Bauteil."
                      : "the resistor would need more than " + most +
                            "; a constant-current driver is the better part.";
    }
    // These three concern the source, so the sentence comes from sourceWarningText(). Without a
    // resistor the current is the source's own, and judged is not read, because the conditional
    // evaluates just the chosen branch. The false marks one string, where textReport() passes true
    // for the total.
    case CircuitWarning::PinLimit:
    case CircuitWarning::PinAbsolute:
    case CircuitWarning::CellLimit:
        return sourceWarningText(warning, question,
                                 answer.noResistorNeeded ? answer.sourceCurrentMax
                                                         : std::optional(judged->currentMax),
                                 false, language);
    }
    // Reached only by a value that none of the cases handles; the caller then prints a line with
    // the bare prefix.
    return {};
}

// Two layouts share the first two keys. A question without a total puts its single string length
// at the top level; one with a total lists the lengths under "strings" and adds sums. Keys appear
// in the order of the calls here. Note that "count" is the number of LEDs in the first layout but
// the number of equal strings inside "strings", where "leds" holds the LEDs of one string.
std::string jsonReport(const CircuitAnswer &answer)
{
    const CircuitQuestion &question = answer.question;
    JsonLine json;
    // About a kilobyte for each string length, so the text rarely has to grow. It is a hint: a
    // long sweep may exceed it and the string then grows as usual.
    json.reserve(answer.strings.size() * 1024);
    json.open('{');
    json.key("supply_V").nanos(question.supply.typical);
    json.key("forward_V").nanos(question.forward.typical);
    if (!question.total) {
        // Needs at least one entry in strings, as front() of an empty list is undefined.
        const LedStringAnswer &only = answer.strings.front();
        json.key("count").integer(question.count);
        json.key("current_mA").nanos(question.current);
        json.key("exact_ohm").number(only.exactOhms);
        json.key("series").name(calc::seriesName(question.series));
        json.key("below");
        writeChoice(json, only.below);
        json.key("above");
        writeChoice(json, only.above);
        writeConditions(json, question);
        writeAdvice(json, only);
        writeSupplyClass(json, question);
        writeSweep(json, only);
        writeSourceOhms(json, question);
        writeNoResistor(json, only);
        writeRuntime(json, answer);
        json.close('}');
        return std::move(json).line();
    }
    json.key("total").integer(*question.total);
    json.key("current_mA").nanos(question.current);
    json.key("series").name(calc::seriesName(question.series));
    writeConditions(json, question);
    json.key("strings").open('[');
    for (const LedStringAnswer &length : answer.strings) {
        json.open('{');
        json.key("leds").integer(length.leds);
        json.key("count").integer(length.strings);
        json.key("exact_ohm").number(length.exactOhms);
        json.key("below");
        writeChoice(json, length.below);
        json.key("above");
        writeChoice(json, length.above);
        writeAdvice(json, length);
        writeSweep(json, length);
        writeNoResistor(json, length);
        json.close('}');
    }
    json.close(']');
    // Turns an optional amount into an optional double, so a sum that couldn't be formed is
    // written as null and its key stays in place.
    const auto total = [](const std::optional<calc::Amount> &amount) {
        return amount ? std::optional(amount->nearest) : std::nullopt;
    };
    json.key("total_current_mA").number(total(answer.totalCurrent));
    json.key("total_power_W").number(total(answer.totalPower));
    json.key("supply_power_W").number(total(answer.supplyPower));
    json.key("led_power_W").number(total(answer.ledPower));
    writeSupplyClass(json, question);
    writeSourceOhms(json, question);
    // The highest total and the warnings drawn from it come as a pair. Without that total both
    // keys are missing, so a reader can tell "not worked out" from an empty list of warnings.
    if (answer.totalCurrentMax) {
        json.key("total_current_max_mA").number(answer.totalCurrentMax->nearest);
        json.key("total_warnings").open('[');
        for (const CircuitWarning warning : answer.totalWarnings)
            json.name(calc::warningName(warning));
        json.close(']');
    }
    writeRuntime(json, answer);
    json.close('}');
    return std::move(json).line();
}

// Follows the two layouts of jsonReport(). The heading gives the typical voltages with their
// ranges, the next line the worst-case conditions, and lengthText() adds the table and sentences
// for each string length. The runtime comes last in both.
std::string textReport(const CircuitAnswer &answer, Language language)
{
    const bool german = language == Language::German;
    const CircuitQuestion &question = answer.question;
    const std::string supply = voltageWithRange(question.supply.typical, question.supply, language);
    const std::string forward =
        voltageWithRange(question.forward.typical, question.forward, language);
    const std::string asked = nanosText(question.current, language) + " mA";

    if (!question.total) {
        // As in jsonReport(), there must be one entry in strings.
        const LedStringAnswer &only = answer.strings.front();
        std::string text = supply + ", " + std::to_string(question.count);
        if (german)
            text += (question.count == 1 ? " LED mit " : " LEDs mit je ");
        else
            text += (question.count == 1 ? " LED of " : " LEDs of ");
        text += forward + (german ? " bei " : " at ") + asked + ": " + exactText(only, language) +
                "\n" + conditionsText(question, language) + "\n";
        return text + lengthText(question, only, language) + runtimeText(answer, language);
    }

    std::string text = supply + ", " + std::to_string(*question.total);
    text += german ? " LEDs mit je " : " LEDs of ";
    text += forward + (german ? " bei " : " at ") + asked + "\n" +
            conditionsText(question, language) + "\n";
    // Each length starts with a blank line, then its count of strings and LEDs. Singular and
    // plural are chosen separately for the two numbers, as in "1 string of 3 LEDs" or "4 strings
    // of 1 LED".
    for (const LedStringAnswer &length : answer.strings) {
        const std::string strings = std::to_string(length.strings);
        const std::string leds = std::to_string(length.leds);
        text += "\n";
        if (german)
            text += strings + (length.strings == 1 ? " Strang" : " Str\u00e4nge") + " mit " + leds +
                    (length.leds == 1 ? " LED: " : " LEDs: ");
        else
            text += strings + (length.strings == 1 ? " string" : " strings") + " of " + leds +
                    (length.leds == 1 ? " LED: " : " LEDs: ");
        text += exactText(length, language) + "\n" + lengthText(question, length, language);
    }
    text += "\n";
    // The sums are printed together or not at all. One missing amount leads to the dash below,
    // since the sentence has to account for the supply's power as the part in the LEDs plus the
    // part in the resistors.
    if (answer.totalCurrent && answer.totalPower && answer.supplyPower && answer.ledPower) {
        const std::string current = amountText(*answer.totalCurrent, language) + " mA";
        text += (german ? "Insgesamt: " : "In all: ") + current + ", " +
                amountText(*answer.supplyPower, language) +
                (german ? " W aus dem Netzteil: " : " W from the supply: ") +
                amountText(*answer.ledPower, language) +
                (german ? " W in den LEDs, " : " W in the LEDs, ") +
                amountText(*answer.totalPower, language) +
                (german ? " W in den Widerst\u00e4nden\n" : " W in the resistors\n");
        if (answer.beyondHobbySupply)
            text += german
                        ? "Achtung: " + current + " sind mehr, als ein Bastelnetzteil liefert (" +
                              hobbySupplyText(language) + ").\n"
                        : "Warning: " + current + " is more than a hobby supply delivers (" +
                              hobbySupplyText(language) + ").\n";
    } else {
        text += german ? "Insgesamt: \u2013 (nicht f\u00fcr jede L\u00e4nge ein Wert empfohlen)\n"
                       : "In all: \u2013 (no value recommended for every length)\n";
    }
    // Stands outside the branch above, so these warnings are printed even when the sums are
    // missing. The true says that the current is that of all strings together.
    for (const CircuitWarning warning : answer.totalWarnings)
        text += (german ? "Achtung: " : "Warning: ") +
                sourceWarningText(warning, question, answer.totalCurrentMax, true, language) + "\n";
    return text + runtimeText(answer, language);
}

// Formats the figures of one value in one place for the table; each text already carries its unit.
// The table shows the lowest and highest current in separate rows, and currentRange joins the same
// two figures for callers that want them in one.
ChoiceTexts choiceTexts(const calc::CircuitChoice &choice, Language language)
{
    ChoiceTexts texts;
    texts.value = ohmsText(choice.value.nanoOhms(), language);
    texts.current = amountText(choice.current, language) + " mA";
    texts.power = amountText(choice.power, language) + " W";
    const std::string lowest = amountText(choice.currentMin, language);
    const std::string highest = amountText(choice.currentMax, language);
    texts.currentMin = lowest + " mA";
    texts.currentMax = highest + " mA";
    texts.currentRange = lowest + " \u2013 " + highest + " mA";
    texts.powerMax = amountText(choice.powerMax, language) + " W";
    texts.rating = ratingText(choice.ratingWatts, language);
    return texts;
}

// Picks the SI prefix from the size of the value and shifts the exponent to match. unitExponent
// says what power of ten the amount is counted in: -3 with unit "A" for an amount in milliamperes.
std::string prefixedText(const calc::Amount &amount, int unitExponent, std::string_view unit,
                         Language language)
{
    int prefix = 0; // power of ten of the prefix
    if (amount.digits != 0) {
        // digits has four places: the value is below 10^(exponent + unitExponent + 4).
        const int places = amount.exponent + unitExponent + 3;
        // Rounds places down to a multiple of three. Integer division cuts toward zero, so
        // negative values first lose 2: -2 gives -4 / 3 * 3 = -3, which is milli, where -2 / 3
        // would give 0. 82.4 mA with digits 8240 and exponent -2 has places -2 and so stays in
        // milliamperes. The clamp keeps the prefix between nano and giga.
        prefix = std::clamp((places >= 0 ? places : places - 2) / 3 * 3, -9, 9);
    }
    calc::Amount scaled = amount;
    // Keeps the value unchanged under the new prefix. For 82.4 mA it is -2 - 3 + 3 = -2, so 8240
    // reads as 82.40; for 1234 mA the prefix is 0 and the exponent -3, giving 1.234 A.
    scaled.exponent += unitExponent - prefix;
    // A no-break space: a wrapped window line keeps each figure with its unit.
    return amountText(scaled, language) + "\u00a0" + std::string(siPrefix(prefix)) +
           std::string(unit);
}

// A question without a total gives empty text. Otherwise this states the same sums as
// textReport(), but with fitted prefixes and without a newline at the end.
std::string totalsText(const calc::CircuitAnswer &answer, Language language)
{
    if (!answer.question.total)
        return {};
    const bool german = language == Language::German;
    std::string text = german ? "Alle Str\u00e4nge zusammen: " : "All strings together: ";
    if (!answer.totalCurrent || !answer.totalPower || !answer.supplyPower || !answer.ledPower)
        return text + (german ? "\u2013 (nicht f\u00fcr jede L\u00e4nge ein Wert empfohlen)"
                              : "\u2013 (no value recommended for every length)");
    const auto watts = [language](const calc::Amount &amount) {
        return prefixedText(amount, 0, "W", language);
    };
    // totalCurrent is counted in milliamperes, hence -3; the powers are in watts and pass 0.
    text += prefixedText(*answer.totalCurrent, -3, "A", language);
    if (german)
        text += "; das Netzteil liefert " + watts(*answer.supplyPower) + ", davon " +
                watts(*answer.ledPower) + " an die LEDs und " + watts(*answer.totalPower) +
                " an die Widerst\u00e4nde.";
    else
        text += "; the supply delivers " + watts(*answer.supplyPower) + ", " +
                watts(*answer.ledPower) + " of it to the LEDs and " + watts(*answer.totalPower) +
                " to the resistors.";
    if (answer.beyondHobbySupply) {
        std::string most = hobbySupplyText(language);
        // Replaces the space between figure and unit, so that "10 A" isn't broken across lines.
        // rfind finds the last space, which leaves the words before the figure free to wrap.
        most.replace(most.rfind(' '), 1, "\u00a0");
        text += german ? "\nAchtung: mehr Strom, als ein Bastelnetzteil liefert (" + most + ")."
                       : "\nWarning: more current than a hobby supply delivers (" + most + ").";
    }
    return text;
}

// In English regardless of the report's language. The text may quote input, so it is cleaned and
// limited by oneLineMessage() before it leaves.
std::string problemMessage(const calc::CircuitProblem &problem, const calc::CircuitTexts &texts)
{
    return oneLineMessage(problemText(problem, texts, Language::English));
}

std::string oneLineMessage(std::string_view text)
{
    return detail::safeText(text, 200);
}

// Returns one complete line with its newline, like JsonLine::line(). It passes the message through
// oneLineMessage() itself, so callers may hand over raw text.
std::string batchErrorJson(long long line, std::string_view message)
{
    // By hand, not through a JSON object (a line in fifty of a batch may be one): the bytes and
    // escapes nlohmann's dump() writes. oneLineMessage() leaves no control character and only
    // valid UTF-8, but any is escaped.
    const std::string text = oneLineMessage(message);
    std::string json = "{\"line\":" + std::to_string(line) + ",\"error\":\"";
    // Room for the text and the closing characters; escapes can make it longer, and the string
    // then grows by itself.
    json.reserve(json.size() + text.size() + 4);
    for (const char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\b':
            json += "\\b";
            break;
        case '\f':
            json += "\\f";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            // The cast matters where char is signed: the bytes of a UTF-8 character from 0x80 up
            // would be negative, count as below 0x20 and be escaped one by one.
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr std::string_view hex = "0123456789abcdef";
                json += "\\u00";
                json += hex[static_cast<unsigned char>(c) >> 4];
                json += hex[static_cast<unsigned char>(c) & 0xF];
            } else {
                // Bytes of multi-byte characters are copied unchanged, so the line stays UTF-8 and
                // isn't turned into escapes.
                json += c;
            }
        }
    }
    json += "\"}\n";
    return json;
}

} // namespace report
