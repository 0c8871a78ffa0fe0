// SPDX-License-Identifier: MIT
#include "report/combinereport.h"

#include "report/numbers.h"

#include "report/wording.h"

#include "calc/enginelimits.h"
#include "calc/rings.h"
#include "report/codereport.h"

#include <gmpxx.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace report {

namespace {

using calc::Network;

// A figure in nanos of its unit as JSON carries it: the nearest double.
double nanosToDouble(std::int64_t nanos)
{
    return static_cast<double>(nanos) / static_cast<double>(calc::nanosPerUnit);
}

mpq_class exactOf(const calc::ExactValue &value)
{
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(value.exponent)));
    // digits is an integer, so q starts in lowest terms, and the mpq_class operators below keep it
    // so. A value of 47 with exponent -1 becomes 47/10.
    mpq_class q{mpz_class(static_cast<long>(value.digits))};
    if (value.exponent >= 0)
        q *= scale;
    else
        q /= scale;
    return q;
}

// The network's value exactly: the doubles of the answer would round a half at the fifth
// digit as their binary error falls (1002,5 ohm is 1,002 k, where the circuit's rule says
// 1,003 k).
mpq_class exactOf(const Network &network)
{
    if (network.kind == Network::Kind::Part)
        return exactOf(network.ohms);
    mpq_class sum = 0;
    // Series adds the children's resistances, parallel adds their reciprocals, and the last line
    // inverts that sum; so a child in parallel must not be zero. Both branches are spelled out as
    // mpq_class because gmpxx operators yield expression objects, and a conditional needs one
    // common type.
    for (const Network &child : network.children)
        sum +=
            network.kind == Network::Kind::Series ? exactOf(child) : mpq_class(1 / exactOf(child));
    return network.kind == Network::Kind::Series ? sum : mpq_class(1 / sum);
}

// Four significant digits, halves away from zero, as calc rounds the circuit's amounts.
calc::Amount amountOf(const mpq_class &value)
{
    calc::Amount amount;
    amount.nearest = value.get_d();
    // Zero has to leave here: it has no leading digit, and the loop below that steps the exponent
    // down until digits reaches 1000 would never end.
    if (value == 0)
        return amount;
    const mpq_class size = abs(value);
    // size / 10^exponent, exactly. Each branch builds an mpq_class, so the lambda returns a
    // finished value and not a gmpxx expression that still refers to the local power.
    const auto scaled = [&size](int exponent) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
        return exponent >= 0 ? mpq_class(size / power) : mpq_class(size * power);
    };
    // From the double's exponent, then corrected exactly.
    int exponent = std::isnormal(amount.nearest)
                       ? static_cast<int>(std::floor(std::log10(std::abs(amount.nearest)))) - 3
                       : 0;
    // The logarithm only gives a starting point, and may be one off near a power of ten; the loops
    // settle on the exponent that puts digits in 1000 <= digits < 10000. For 1002.5 ohm the
    // exponent is 0 and digits is 2005/2, which the integer division below turns into (4010 + 2) /
    // 4 = 1003.
    mpq_class digits = scaled(exponent);
    while (digits >= 10000)
        digits = scaled(++exponent);
    while (digits < 1000)
        digits = scaled(--exponent);
    // Half up on the size: halves away from zero.
    mpz_class rounded = (digits.get_num() * 2 + digits.get_den()) / (digits.get_den() * 2);
    // Rounding can carry into a fifth digit: 9999.6 becomes 10000, which is kept as 1000 with the
    // next exponent so that digits stays four places long.
    if (rounded == 10000) {
        rounded = 1000;
        ++exponent;
    }
    // The sign comes back only now, as everything above worked on the absolute value.
    amount.digits = rounded.get_si() * (value < 0 ? -1 : 1);
    amount.exponent = exponent;
    return amount;
}

// The figures of a network that its parts decide exactly: its value, how far off the target,
// and the value with every part at -/+ the tolerance.
struct ExactFigures
{
    // exactFigures() fills these by position, so their order must match its return list.
    calc::Amount ohms, deviation, lowest, highest;
};

// Scaling every part by one factor scales a series or parallel network by the same factor, so the
// extremes need only the network's value times 1 -/+ tolerance. With a target of 1000 ohm, a value
// of 1002.5 ohm and 5 %, the deviation is 0.25 %, the lowest 952.375 (shown as 952.4) and the
// highest 1052.625 (shown as 1053). The target must not be zero, as the deviation divides by it.
ExactFigures exactFigures(const CombineSetting &setting, const calc::Combination &combination)
{
    const mpq_class value = exactOf(combination.network);
    const mpq_class target = exactOf(setting.target);
    // Nanos of a percent become a plain fraction: 5 % is 5 000 000 000 / 100 000 000 000, or 1/20.
    // The constructor taking numerator and denominator does not reduce them, and GMP's arithmetic
    // expects lowest terms, hence canonicalize() before the first use.
    mpq_class tolerance(mpz_class(static_cast<long>(setting.tolerance)),
                        mpz_class(100L * calc::nanosPerUnit));
    tolerance.canonicalize();
    return {amountOf(value), amountOf((value - target) / target * 100),
            amountOf(value * (1 - tolerance)), amountOf(value * (1 + tolerance))};
}

// "genau", or the deviation signed: "+4,493 %", "-0,04998 %".
std::string deviationText(const calc::Combination &combination, const calc::Amount &deviation,
                          Language language)
{
    // The word depends on calc's own flag and not on the deviation, which is then ignored.
    if (combination.exact)
        return language == Language::German ? "genau" : "exact";
    // A negative amount brings its own minus sign, so only the plus has to be added.
    return (deviation.digits > 0 ? "+" : "") + amountText(deviation, language) + " %";
}

// Each part's power and its rating: "6,8 mW (0,125 W), 3,75 mW (0,125 W)"; `space` between
// each figure and its unit and before the rating.
std::string powersText(const calc::Combination &combination, Language language,
                       std::string_view space)
{
    std::string text;
    for (std::size_t i = 0; i < combination.powerWatts.size(); ++i) {
        // An index past the end of ratingWatts counts as no rating, which ratingText() writes as
        // being above the highest one.
        const auto rating =
            i < combination.ratingWatts.size() ? combination.ratingWatts[i] : std::nullopt;
        text += (i > 0 ? ", " : "") +
                fourDigitsText(combination.powerWatts[i], "W", language, space) +
                std::string(space) + "(" + ratingText(rating, language, space) + ")";
    }
    return text;
}

// Walks the tree depth first and appends to text, so the parts come out in the order of the
// children. inner is false only for the outermost group, which therefore gets no parentheses.
void appendNetwork(std::string &text, const Network &network, Language language, bool inner)
{
    // A part returns before the parentheses are considered, so a single value never gets any, even
    // inside a group.
    if (network.kind == Network::Kind::Part) {
        text += ohmsText(network.ohms, language);
        return;
    }
    if (inner)
        text += '(';
    const std::string_view between = network.kind == Network::Kind::Series ? " + " : " \u2225 ";
    for (std::size_t i = 0; i < network.children.size(); ++i) {
        if (i > 0)
            text += between;
        appendNetwork(text, network.children[i], language, true);
    }
    if (inner)
        text += ')';
}

// A part becomes a bare number and a group an object with a single key, nested as the network is:
// {"series": [100.0, {"parallel": [220.0, 220.0]}]}.
nlohmann::ordered_json networkJson(const Network &network)
{
    if (network.kind == Network::Kind::Part)
        return network.ohms.toDouble();
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const Network &child : network.children)
        children.push_back(networkJson(child));
    nlohmann::ordered_json group;
    group[network.kind == Network::Kind::Series ? "series" : "parallel"] = std::move(children);
    return group;
}

} // namespace

std::string networkText(const Network &network, Language language)
{
    std::string text;
    appendNetwork(text, network, language, false);
    return text;
}

// Writes the doubles that calc put into each combination, unlike combineTextReport(), which works
// its figures out again exactly and rounds them. ordered_json keeps the fields in the order they
// are assigned here.
std::string combineJsonReport(const CombineSetting &setting, const calc::CombineAnswer &answer)
{
    nlohmann::ordered_json report;
    report["input"] = setting.input;
    report["target_ohm"] = setting.target.toDouble();
    // null stands for the user's own list. Both branches are made JSON values so that the
    // conditional has one type.
    report["series"] = setting.series ? nlohmann::ordered_json(calc::seriesName(*setting.series))
                                      : nlohmann::ordered_json(nullptr);
    report["min_ohm"] = setting.lowest.toDouble();
    report["max_ohm"] = setting.highest.toDouble();
    report["values"] = answer.values;
    report["max_parts"] = setting.maxParts;
    report["top"] = setting.top;
    report["tolerance_pct"] = nanosToDouble(setting.tolerance);
    if (setting.drive) {
        // Nano-milliamps and nanovolts: both a billionth of the unit written.
        report[setting.drive->kind == calc::CombineDrive::Kind::Current ? "current_mA"
                                                                        : "voltage_V"] =
            nanosToDouble(setting.drive->nanos);
    }
    report["complete"] = answer.complete;
    nlohmann::ordered_json answers = nlohmann::ordered_json::array();
    for (const calc::Combination &combination : answer.answers) {
        nlohmann::ordered_json item;
        item["parts"] = combination.parts;
        item["network"] = networkJson(combination.network);
        item["ohm"] = combination.ohms;
        item["deviation_pct"] = combination.deviationPercent;
        item["exact"] = combination.exact;
        item["min_ohm"] = combination.minOhms;
        item["max_ohm"] = combination.maxOhms;
        item["text"] = networkText(combination.network, Language::English);
        // The power fields are present only when a drive was given. A part without a rating is
        // written as null, so that rating_W keeps one entry for each entry of ratingWatts.
        if (setting.drive) {
            item["power_W"] = combination.powerWatts;
            nlohmann::ordered_json ratings = nlohmann::ordered_json::array();
            for (const auto &rating : combination.ratingWatts)
                ratings.push_back(rating ? nlohmann::ordered_json(*rating)
                                         : nlohmann::ordered_json(nullptr));
            item["rating_W"] = std::move(ratings);
        }
        answers.push_back(std::move(item));
    }
    report["answers"] = std::move(answers);
    if (!answer.complete)
        report["not_reached"] = answer.notReached;
    // An indent of -1 keeps the object on one line, and false leaves characters such as the ohm
    // sign as UTF-8 instead of escapes. With the replace handler, invalid UTF-8, which the typed
    // input may hold, becomes U+FFFD; the default handler would throw.
    return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string combineTextReport(const CombineSetting &setting, const calc::CombineAnswer &answer,
                              Language language)
{
    const bool german = language == Language::German;
    std::string text = ohmsText(setting.target, language);
    text += german ? " aus " : " from ";
    text += setting.series ? std::string(calc::seriesName(*setting.series))
                           : std::string(german ? "der eigenen Liste" : "the own list");
    text += ", " + ohmsText(setting.lowest, language) + (german ? " bis " : " to ") +
            ohmsText(setting.highest, language) + " (" + std::to_string(answer.values) +
            (german ? (answer.values == 1 ? " Wert" : " Werte")
                    : (answer.values == 1 ? " value" : " values")) +
            "), " + (german ? "Toleranz " : "tolerance ") + nanosText(setting.tolerance, language) +
            " %\n";
    if (setting.drive) {
        const std::string value = nanosText(setting.drive->nanos, language);
        text += setting.drive->kind == calc::CombineDrive::Kind::Current
                    ? (german ? "Strom " : "Current ") + value + " mA\n"
                    : (german ? "Spannung " : "Voltage ") + value + " V\n";
    }
    // Zero differs from any real part count, so the first answer gets a heading too.
    int parts = 0;
    for (const calc::Combination &combination : answer.answers) {
        // A heading is written whenever the count differs from the answer before, so answers of
        // the same size must stand together or their heading would appear twice.
        if (combination.parts != parts) {
            parts = combination.parts;
            text += std::to_string(parts) + (german ? (parts == 1 ? " Teil:\n" : " Teile:\n")
                                                    : (parts == 1 ? " part:\n" : " parts:\n"));
        }
        const ExactFigures figures = exactFigures(setting, combination);
        text += "  " + networkText(combination.network, language) + " = " +
                fourDigitsText(figures.ohms, "\u2126", language) + ", " +
                deviationText(combination, figures.deviation, language) + ", " +
                fourDigitsText(figures.lowest, "\u2126", language) + " \u2026 " +
                fourDigitsText(figures.highest, "\u2126", language) + "\n";
        if (!combination.powerWatts.empty())
            text += (german ? "    Leistung " : "    power ") +
                    powersText(combination, language, " ") + "\n";
    }
    // The answers found so far are still listed above; this last line tells that the search did
    // not finish.
    if (!answer.complete)
        text += combineStoppedText(answer.notReached, language) + "\n";
    return text;
}

CombinationTexts combinationTexts(const CombineSetting &setting,
                                  const calc::Combination &combination, Language language)
{
    const bool german = language == Language::German;
    // Passed to each formatter that puts a unit after a figure, in place of its default plain
    // space.
    constexpr std::string_view space = "\u00a0";
    const ExactFigures figures = exactFigures(setting, combination);
    CombinationTexts texts;
    texts.value = fourDigitsText(figures.ohms, "\u2126", language, space) + ", " +
                  deviationText(combination, figures.deviation, language);
    texts.worstCase = (german ? "bei \u00b1 " : "at \u00b1 ") +
                      nanosText(setting.tolerance, language) +
                      " %: " + fourDigitsText(figures.lowest, "\u2126", language, space) +
                      " \u2026 " + fourDigitsText(figures.highest, "\u2126", language, space);
    // Without powers the text stays empty, so a caller can test it to leave the line out.
    if (!combination.powerWatts.empty())
        texts.power = (german ? "Leistung " : "Power ") + powersText(combination, language, space);
    // The rings depend on the tolerance as well as the value, so the setting's tolerance is handed
    // over with each part.
    for (const calc::ExactValue &part : combination.network.parts())
        texts.parts.push_back({ohmsText(part, language), calc::partRings(part, setting.tolerance)});
    return texts;
}

std::string combineProblemMessage(calc::CombineProblem problem)
{
    return problemText(problem, Language::English);
}

// Gathers what the writers need from two levels: series and range come from the reading itself,
// the rest from the question inside it. The typed text is copied, so the setting does not depend
// on the caller's buffer.
CombineSetting combineSetting(const calc::CombineReading &reading, std::string_view input)
{
    CombineSetting setting;
    setting.input = std::string(input);
    setting.target = reading.question.target;
    setting.series = reading.series;
    setting.lowest = reading.lowest;
    setting.highest = reading.highest;
    setting.maxParts = reading.question.maxParts;
    setting.top = reading.question.top;
    setting.tolerance = reading.question.tolerance;
    setting.drive = reading.question.drive;
    return setting;
}

} // namespace report
