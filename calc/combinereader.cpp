// SPDX-License-Identifier: MIT
// The question of a combination as typed: its texts, a stock's lines and the values of a series.
#include "calc/combine.h"

#include "calc/combinenetwork.h"
#include "calc/decimalreader.h"
#include "calc/eseries.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <tuple>
#include <utility>

namespace calc {

using combining::rationalOf;

namespace {

// The mantissas of one decade with the exponent that makes the first 1,0.
std::pair<std::span<const int>, int> decadeOf(ESeries series)
{
    // Two digits give a shift of -1 and three give -2, so a mantissa times 10^shift lies from 1 up
    // to below 10. With two digits, 47 in decade 3 is 47 x 10^(3 - 1) = 4700.
    return {seriesMantissas(series), 1 - significantDigits(series)};
}

} // namespace

// Walks whole decades and keeps each value from lowest to highest, both ends included. Floating
// point only picks the decades to try; whether a value belongs is decided in rationals, so an end
// that is itself a series value is not lost to rounding. A reversed range gives an empty list,
// which callers report as a range without a value.
std::vector<ExactValue> seriesValues(ESeries series, const ExactValue &lowest,
                                     const ExactValue &highest)
{
    std::vector<ExactValue> values;
    const mpq_class low = rationalOf(lowest);
    const mpq_class high = rationalOf(highest);
    // Besides answering an empty range early, this keeps zero and negative numbers away from the
    // log10 of the highest value below. A lowest value of zero or less is allowed and starts at
    // the bottom decade instead.
    if (high <= 0 || low > high)
        return values;
    const auto [mantissas, shift] = decadeOf(series);
    // The decades that may touch the range; below 10^-3 ohms no code reads a value.
    const int first =
        low > 0 ? std::max(-4, static_cast<int>(std::floor(std::log10(lowest.toDouble())))) : -4;
    const int last = std::min(20, static_cast<int>(std::floor(std::log10(highest.toDouble()))));
    // The extra decade at each end makes up for a logarithm rounded to the wrong side of a whole
    // number. If log10 of 1000 came out just under 3, last would be 2, and decade 3 would still be
    // tried. The surplus values fail the exact test.
    for (int decade = first - 1; decade <= last + 1; ++decade) {
        for (const int mantissa : mantissas) {
            const ExactValue value{mantissa, decade + shift};
            const mpq_class exact = rationalOf(value);
            if (exact >= low && exact <= high)
                values.push_back(value.normalized());
        }
    }
    return values;
}

// Takes the first reading in plain or letter form, in the order readCode lists them, and passes
// over readings of other kinds. Zero is not refused here; readValueList and typedResistance each
// test for it themselves.
std::variant<ExactValue, CodeProblem> readResistance(std::string_view text)
{
    auto readings = readCode(text);
    if (auto *problem = std::get_if<CodeProblem>(&readings))
        return *problem;
    for (const CodeReading &reading : std::get<std::vector<CodeReading>>(readings)) {
        if (reading.form == CodeForm::Plain || reading.form == CodeForm::Letter)
            return reading.ohms;
    }
    // Reached when the text could be read, but in none of the two accepted forms. The whole text
    // is then quoted as the offending word.
    CodeProblem problem;
    problem.kind = CodeProblem::Kind::NotACode;
    problem.word = std::string(text);
    return problem;
}

// Reads one value per line and stops at the first bad one. Blank lines and lines holding only a
// comment are skipped, and everything from a # on is ignored. Order and duplicates are kept. A
// text without values gives an empty list, not a problem; readStock turns that into one.
std::variant<std::vector<ExactValue>, ValueListProblem> readValueList(std::string_view text)
{
    std::vector<ExactValue> values;
    int number = 0;
    while (!text.empty()) {
        // Counted before any line is skipped, so the number reported is the line's place in the
        // text, starting at 1.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Then end is npos, and end + 1 would wrap to 0 and
        // leave the same text for another round without end, so this case empties the text
        // explicitly.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos)
            line = line.substr(0, comment);
        // The carriage return is among the blanks so that lines ending in CR LF read like those
        // ending in LF.
        constexpr std::string_view blanks = " \t\r";
        const std::size_t start = line.find_first_not_of(blanks);
        if (start == std::string_view::npos)
            continue;
        line = line.substr(start, line.find_last_not_of(blanks) - start + 1);
        auto read = readResistance(line);
        if (auto *problem = std::get_if<CodeProblem>(&read))
            return ValueListProblem{number, *problem};
        const ExactValue value = std::get<ExactValue>(read);
        // Only values above 0 may enter the list. The problem carries no word, so a caller that
        // wants to tell zero from unreadable text must look at the line again, as readStock does.
        if (value.digits <= 0) {
            CodeProblem problem;
            problem.kind = CodeProblem::Kind::NotACode;
            return ValueListProblem{number, problem};
        }
        values.push_back(value);
    }
    return values;
}

// Finds a line again by its number and cuts it just as readValueList does: comment off, then
// blanks. The two must stay in step, or a message would quote something other than what was read.
// The number counts from 1 and has to be that of a line in the text.
std::string_view valueListLine(std::string_view text, int number)
{
    for (int i = 1; i < number; ++i)
        text.remove_prefix(std::min(text.size(), text.find('\n') + 1));
    std::string_view line = text.substr(0, text.find('\n'));
    line = line.substr(0, line.find('#'));
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return {};
    return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

namespace {

using TextKind = CombineTextProblemKind;

// Sets what every problem has. Callers add the line, the code problem or the range where these
// apply. The text is copied, so the problem may outlive the view it came from.
CombineTextProblem textProblem(CombineField field, TextKind kind, std::string_view text)
{
    CombineTextProblem problem;
    problem.field = field;
    problem.kind = kind;
    problem.text = std::string(text);
    return problem;
}

// A resistance above 0, or the field's problem.
std::variant<ExactValue, CombineTextProblem> typedResistance(CombineField field,
                                                             std::string_view text, int line = 0)
{
    const auto read = readResistance(text);
    if (const auto *code = std::get_if<CodeProblem>(&read)) {
        CombineTextProblem problem = textProblem(field, TextKind::NoResistance, text);
        problem.code = *code;
        // Stays 0 for a typed field; readStock passes the number of the line in the list.
        problem.line = line;
        return problem;
    }
    // A zero is a readable resistance, so it gets its own kind instead of being called no
    // resistance.
    if (std::get<ExactValue>(read).digits <= 0) {
        CombineTextProblem problem = textProblem(field, TextKind::NotAboveZero, text);
        problem.line = line;
        return problem;
    }
    return std::get<ExactValue>(read);
}

// A decimal in nanos of its unit, as every field reads one (readQuantity).
std::variant<std::int64_t, CombineTextProblem>
typedDecimal(CombineField field, std::string_view text, std::string_view unit)
{
    const DecimalReading reading = readQuantity(text, unit);
    switch (reading.status) {
    case DecimalReading::Status::Ok:
        return reading.nanos;
    case DecimalReading::Status::TooManyDigits:
        return textProblem(field, TextKind::TooManyDigits, text);
    case DecimalReading::Status::NotANumber:
        break;
    }
    return textProblem(field, TextKind::NotANumber, text);
}

// Always filed under the lowest field, whichever end is to blame, and carries both ends so that
// the message can name the range. Series and stock share it.
CombineTextProblem noValueInRange(const ExactValue &lowest, const ExactValue &highest)
{
    CombineTextProblem problem = textProblem(CombineField::Lowest, TextKind::NoValueInRange, {});
    problem.lowest = lowest;
    problem.highest = highest;
    return problem;
}

// A stock's values in the order listed, or its first problem.
std::variant<std::vector<ExactValue>, CombineTextProblem> readStock(std::string_view text)
{
    using F = CombineField;
    // Editors that write a byte order mark put it before the first line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Measured after the byte order mark is gone, and before any line is looked at, so the work
    // below is bounded.
    if (text.size() > std::size_t(limits::combineStockFileBytes))
        return textProblem(F::Stock, TextKind::StockTooLarge, {});
    // Each line bounded, so that a message quotes no page of text.
    int number = 1;
    for (std::size_t start = 0; start <= text.size(); ++number) {
        // Without a further newline find gives npos, which min turns into the end of the text. For
        // "a\nb" the lines are 0 to 1 and 2 to 3; start then becomes 4, past the size of 3, and
        // the loop ends. The length tested is that of the raw line, with its comment and blanks.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > std::size_t(limits::combineStockLineBytes)) {
            CombineTextProblem problem = textProblem(F::Stock, TextKind::LineTooLong, {});
            problem.line = number;
            return problem;
        }
        start = end + 1;
    }
    auto list = readValueList(text);
    if (const auto *problem = std::get_if<ValueListProblem>(&list)) {
        // The line read on its own tells a zero from a text that is no value.
        auto read = typedResistance(F::Stock, valueListLine(text, problem->line), problem->line);
        if (auto *found = std::get_if<CombineTextProblem>(&read))
            return std::move(*found);
        // readValueList and typedResistance apply the same tests, so the second reading should
        // fail as well. Should it not, the list's own problem is still reported rather than
        // dropped.
        CombineTextProblem other =
            textProblem(F::Stock, TextKind::NoResistance, valueListLine(text, problem->line));
        other.code = problem->problem;
        other.line = problem->line;
        return other;
    }
    auto &listed = std::get<std::vector<ExactValue>>(list);
    // A text of nothing but blanks and comments ends here. pickFromStock relies on this, as it
    // dereferences the smallest and the largest element.
    if (listed.empty())
        return textProblem(F::Stock, TextKind::NoValue, {});
    return std::move(listed);
}

// The stock's values within the range. A list's own values are the range unless an end is
// given: the defaults of a series would drop a drawer's 0,47 ohms unasked.
void pickFromStock(const std::vector<ExactValue> &listed, const CombineTexts &t,
                   CombineReading &reading, std::vector<CombineTextProblem> &problems)
{
    const auto order = [](const ExactValue &a, const ExactValue &b) {
        return compareValues(a, b) < 0;
    };
    // An empty end takes the list's own extreme; an end that was given has already been read into
    // the reading by readTexts.
    if (t.lowest.empty())
        reading.lowest = *std::min_element(listed.begin(), listed.end(), order);
    if (t.highest.empty())
        reading.highest = *std::max_element(listed.begin(), listed.end(), order);
    for (const ExactValue &value : listed) {
        if (compareValues(value, reading.lowest) >= 0 && compareValues(value, reading.highest) <= 0)
            reading.question.values.push_back(value);
    }
    // Happens only when an end was given. With a stock of 10 and 47 and a lowest of 1000, the
    // highest becomes 47, the range runs from 1000 to 47, and nothing fits.
    if (reading.question.values.empty())
        problems.push_back(noValueInRange(reading.lowest, reading.highest));
}

// Reads the texts into `reading`, every problem into `problems` in the order found. A field
// with a problem keeps its default and is not checked against the others, nor is a field the
// caller refused.
void readTexts(const CombineTexts &t, std::span<const CombineField> refused,
               CombineReading &reading, std::vector<CombineTextProblem> &problems)
{
    using F = CombineField;
    const auto isRefused = [refused](CombineField field) {
        return std::find(refused.begin(), refused.end(), field) != refused.end();
    };
    // Returns false so that a flag can be cleared in the same statement that reports the problem,
    // as with rangeRead and seriesRead.
    const auto fails = [&problems](CombineTextProblem problem) {
        problems.push_back(std::move(problem));
        return false;
    };
    CombineQuestion &q = reading.question;
    // An empty target is a problem only if the caller has not refused the field, which would
    // otherwise be reported as missing on top.
    if (t.target.empty()) {
        if (!isRefused(F::Target))
            fails(textProblem(F::Target, TextKind::Missing, {}));
    } else {
        auto read = typedResistance(F::Target, t.target);
        if (auto *problem = std::get_if<CombineTextProblem>(&read))
            fails(std::move(*problem));
        else
            q.target = std::get<ExactValue>(read);
        if (compareValues(q.target, ExactValue{limits::combineHighestTargetOhms, 0}) > 0)
            fails(textProblem(F::Target, TextKind::TargetTooHigh, t.target));
    }
    const bool seriesAndStock = !t.series.empty() && t.stock;
    // Filed under the stock. Neither source is then used for values, though the series' name is
    // still checked.
    if (seriesAndStock)
        fails(textProblem(F::Stock, TextKind::BothGiven, {}));
    const bool currentAndVoltage = !t.current.empty() && !t.voltage.empty();
    if (currentAndVoltage)
        fails(textProblem(F::Voltage, TextKind::BothGiven, {}));

    // The range, unless an end of it was refused: then no value is looked for in it.
    reading.lowest = {limits::combineDefaultLowestOhms, 0};
    reading.highest = {limits::combineDefaultHighestOhms, 0};
    bool rangeRead = !isRefused(F::Lowest) && !isRefused(F::Highest);
    // The tuples hold pointers because the loop works on copies of them; the values must land in
    // the reading itself. An empty text leaves the default in place.
    for (auto [text, field, value] : {std::tuple{&t.lowest, F::Lowest, &reading.lowest},
                                      std::tuple{&t.highest, F::Highest, &reading.highest}}) {
        if (text->empty())
            continue;
        auto read = typedResistance(field, *text);
        if (auto *problem = std::get_if<CombineTextProblem>(&read))
            rangeRead = fails(std::move(*problem));
        else
            *value = std::get<ExactValue>(read);
    }
    // With one end left out, a range that holds nothing is named as such below.
    if (rangeRead && !t.lowest.empty() && !t.highest.empty() &&
        compareValues(reading.lowest, reading.highest) > 0)
        rangeRead = fails(textProblem(F::Lowest, TextKind::MinAboveMax, t.lowest));
    for (auto [text, field, value, highest] :
         {std::tuple{&t.parts, F::Parts, &q.maxParts, limits::combineHighestParts},
          std::tuple{&t.top, F::Top, &q.top, limits::combineHighestTop}}) {
        if (text->empty())
            continue;
        // Every failure to read a whole number from 1 to the highest allowed is reported as out of
        // range.
        if (const auto read = readWholeNumber(*text, 1, highest))
            *value = *read;
        else
            fails(textProblem(field, TextKind::OutOfRange, *text));
    }

    // A series' name is checked even beside a stock.
    ESeries chosen = defaultCombineSeries;
    bool seriesRead = !isRefused(F::Series);
    if (!t.series.empty()) {
        if (const auto named = seriesByName(t.series))
            chosen = *named;
        else
            seriesRead = fails(textProblem(F::Series, TextKind::UnknownName, t.series));
    }
    // What counts is whether a stock is present, not whether it has text: an empty one is read and
    // reported as having no value.
    if (t.stock) {
        // A tolerance is held in nanos of a percent. This default, like that of the series below,
        // has to be set before the typed tolerance is read, which replaces it.
        q.tolerance = std::int64_t{limits::combineStockTolerancePercent} * nanosPerUnit;
        if (!seriesAndStock && !isRefused(F::Stock)) {
            // Read even when the range failed, so that problems in the list show up in the same
            // pass; only the picking needs the range.
            const auto listed = readStock(*t.stock);
            if (const auto *problem = std::get_if<CombineTextProblem>(&listed))
                fails(*problem);
            else if (rangeRead)
                pickFromStock(std::get<std::vector<ExactValue>>(listed), t, reading, problems);
        }
    } else {
        reading.series = chosen;
        q.tolerance = seriesTolerance(chosen);
        // With an unknown name, chosen is still the default series. The flag keeps its values from
        // being offered in place of those asked for.
        if (seriesRead && rangeRead) {
            q.values = seriesValues(chosen, reading.lowest, reading.highest);
            if (q.values.empty())
                fails(noValueInRange(reading.lowest, reading.highest));
        }
    }

    // Reads a decimal and holds it to its limits, all in nanos. The upper limit is included; the
    // lower one only with includeLowest, so a tolerance of 0 passes while a time limit of 0 is out
    // of range. On a problem it reports and returns nothing, and the caller keeps its default.
    const auto decimalIn = [&](CombineField field, const std::string &text, std::string_view unit,
                               std::int64_t above, std::int64_t atMost,
                               bool includeLowest) -> std::optional<std::int64_t> {
        auto read = typedDecimal(field, text, unit);
        if (auto *problem = std::get_if<CombineTextProblem>(&read)) {
            fails(std::move(*problem));
            return std::nullopt;
        }
        const std::int64_t value = std::get<std::int64_t>(read);
        if ((includeLowest ? value < above : value <= above) || value > atMost) {
            fails(textProblem(field, TextKind::OutOfRange, text));
            return std::nullopt;
        }
        return value;
    };
    // The voltage has no limit of its own beyond what the integer can hold.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    // The percentage must stay below its limit. As decimalIn includes its upper end, one nano is
    // taken off.
    if (!t.tolerance.empty()) {
        if (const auto read =
                decimalIn(F::Tolerance, t.tolerance, "%", 0,
                          std::int64_t{limits::tolerancePercentBelow} * nanosPerUnit - 1, true))
            q.tolerance = *read;
    }
    // A nano of a second is a nanosecond, so the number read goes into the duration unscaled.
    if (!t.timeLimit.empty()) {
        if (const auto read = decimalIn(
                F::TimeLimit, t.timeLimit, "s", 0,
                std::int64_t{limits::combineLongestTimeLimitSeconds} * nanosPerUnit, false))
            q.timeLimit = std::chrono::nanoseconds(*read);
    }
    // The amount stays in nanos of the typed unit, so the drive's kind also sets its scale: 1 is
    // 10^-12 A for a current in mA, but 10^-9 V for a voltage.
    if (!t.current.empty()) {
        if (const auto read =
                decimalIn(F::Current, t.current, "mA", 0,
                          std::int64_t{limits::highestCurrentMilliamps} * nanosPerUnit, false))
            q.drive = CombineDrive{CombineDrive::Kind::Current, *read};
    }
    // With a current as well, the voltage is not read: one problem names both.
    if (!t.voltage.empty() && !currentAndVoltage) {
        if (const auto read = decimalIn(F::Voltage, t.voltage, "V", 0, most, false))
            q.drive = CombineDrive{CombineDrive::Kind::Voltage, *read};
    }
}

} // namespace

// Gives either a reading without any problem or a list with at least one. A partly filled reading
// is dropped.
std::variant<CombineReading, std::vector<CombineTextProblem>>
readCombineTexts(const CombineTexts &texts, std::span<const CombineField> refused)
{
    CombineReading reading;
    std::vector<CombineTextProblem> problems;
    readTexts(texts, refused, reading, problems);
    if (problems.empty())
        return reading;
    // Problems are found in the order of the checks, which is not that of the fields: an empty
    // range, filed under the lowest value, is found after the part count is checked. Sorting
    // follows the order of CombineField, and being stable it keeps several problems of one field
    // as found.
    std::stable_sort(
        problems.begin(), problems.end(),
        [](const CombineTextProblem &a, const CombineTextProblem &b) { return a.field < b.field; });
    return problems;
}

// For callers that want a single problem: the first in field order.
std::variant<CombineReading, CombineTextProblem> readCombineQuestion(const CombineTexts &texts)
{
    auto read = readCombineTexts(texts);
    // Taking the front needs no check, since readCombineTexts returns the list only when it holds
    // something.
    if (auto *problems = std::get_if<std::vector<CombineTextProblem>>(&read))
        return std::move(problems->front());
    return std::get<CombineReading>(std::move(read));
}

} // namespace calc
