// SPDX-License-Identifier: MIT
#include "combinereport.h"

#include "numbers.h"

#include "wording.h"

#include "codereport.h"
#include "enginelimits.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace report {

namespace {

using calc::Network;

constexpr double nanosPerPercent = 1e9;

// A number to four significant digits, no exponent: "-9.333", "0.0009319"; percentages and
// the figures before a prefixed unit.
std::string fourSignificant(double value, Language language)
{
    const int whole =
        value == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    std::array<char, 400> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, std::max(0, 4 - whole))
                         .ptr;
    std::string text(buffer.data(), end);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return localised(std::move(text), language);
}

// A value rounded to four significant digits with the largest prefix that leaves a whole part:
// "74.55 \u2126", "1.2 k\u2126"; the unit after a blank.
std::string fourDigits(double value, std::string_view unit, Language language)
{
    constexpr std::array<std::string_view, 5> prefixes = {"m", "", "k", "M", "G"};
    int prefix = 1;
    double scaled = value;
    while (prefix + 1 < static_cast<int>(prefixes.size()) && std::abs(scaled) >= 1000) {
        scaled /= 1000;
        ++prefix;
    }
    while (prefix > 0 && scaled != 0 && std::abs(scaled) < 1) {
        scaled *= 1000;
        --prefix;
    }
    return fourSignificant(scaled, language) + " " +
           std::string(prefixes[static_cast<std::size_t>(prefix)]) + std::string(unit);
}

std::string shortest(double value, Language language)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return localised(std::string(buffer.data(), end), language);
}

void appendNetwork(std::string &text, const Network &network, Language language, bool inner)
{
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

std::string combineJsonReport(const CombineSetting &setting, const calc::CombineAnswer &answer)
{
    nlohmann::ordered_json report;
    report["input"] = setting.input;
    report["target_ohm"] = setting.target.toDouble();
    report["series"] = setting.series
                           ? nlohmann::ordered_json(calc::valueSeriesName(*setting.series))
                           : nlohmann::ordered_json(nullptr);
    report["min_ohm"] = setting.lowest.toDouble();
    report["max_ohm"] = setting.highest.toDouble();
    report["values"] = answer.values;
    report["max_parts"] = setting.maxParts;
    report["top"] = setting.top;
    report["tolerance_pct"] = static_cast<double>(setting.tolerance) / nanosPerPercent;
    if (setting.drive) {
        // Nano-milliamps and nanovolts: both a billionth of the unit written.
        const double value = static_cast<double>(setting.drive->nanos) / 1e9;
        report[setting.drive->kind == calc::CombineDrive::Kind::Current ? "current_mA"
                                                                        : "voltage_V"] = value;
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
    return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string combineTextReport(const CombineSetting &setting, const calc::CombineAnswer &answer,
                              Language language)
{
    const bool german = language == Language::German;
    std::string text = ohmsText(setting.target, language);
    text += german ? " aus " : " from ";
    text += setting.series ? std::string(calc::valueSeriesName(*setting.series))
                           : std::string(german ? "der eigenen Liste" : "the own list");
    text += ", " + ohmsText(setting.lowest, language) + (german ? " bis " : " to ") +
            ohmsText(setting.highest, language) + " (" + std::to_string(answer.values) +
            (german ? (answer.values == 1 ? " Wert" : " Werte")
                    : (answer.values == 1 ? " value" : " values")) +
            "), " + (german ? "Toleranz " : "tolerance ") +
            shortest(static_cast<double>(setting.tolerance) / nanosPerPercent, language) + " %\n";
    if (setting.drive) {
        const double value = static_cast<double>(setting.drive->nanos) / 1e9;
        text += setting.drive->kind == calc::CombineDrive::Kind::Current
                    ? (german ? "Strom " : "Current ") + shortest(value, language) + " mA\n"
                    : (german ? "Spannung " : "Voltage ") + shortest(value, language) + " V\n";
    }
    int parts = 0;
    for (const calc::Combination &combination : answer.answers) {
        if (combination.parts != parts) {
            parts = combination.parts;
            text += std::to_string(parts) + (german ? (parts == 1 ? " Teil:\n" : " Teile:\n")
                                                    : (parts == 1 ? " part:\n" : " parts:\n"));
        }
        text += "  " + networkText(combination.network, language) + " = " +
                fourDigits(combination.ohms, "\u2126", language) + ", ";
        if (combination.exact) {
            text += german ? "genau" : "exact";
        } else {
            text += (combination.deviationPercent > 0 ? "+" : "") +
                    fourSignificant(combination.deviationPercent, language) + " %";
        }
        text += ", " + fourDigits(combination.minOhms, "\u2126", language) + " \u2026 " +
                fourDigits(combination.maxOhms, "\u2126", language) + "\n";
        if (!combination.powerWatts.empty()) {
            text += german ? "    Leistung " : "    power ";
            for (std::size_t i = 0; i < combination.powerWatts.size(); ++i) {
                text +=
                    (i > 0 ? ", " : "") + fourDigits(combination.powerWatts[i], "W", language) +
                    " (" +
                    (combination.ratingWatts[i] ? ratingText(*combination.ratingWatts[i], language)
                                                : std::string("> 10 W")) +
                    ")";
            }
            text += "\n";
        }
    }
    if (!answer.complete)
        text += combineStoppedText(answer.notReached, language) + "\n";
    return text;
}

std::string combineProblemMessage(calc::CombineProblem problem)
{
    return problemText(problem, Language::English);
}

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
