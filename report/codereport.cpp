// SPDX-License-Identifier: MIT
#include "codereport.h"

#include "numbertext.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace report {

namespace {

using calc::CodeForm;
using calc::CodeProblem;
using calc::CodeReading;

std::string bandsText(const std::vector<calc::Band> &bands, Language language)
{
    // Appended piece by piece: a short literal + a temporary string makes GCC 12 warn of
    // overlapping copies at -O3 (-Wrestrict), a false alarm in its own string code.
    std::string text;
    for (const calc::Band band : bands) {
        if (!text.empty())
            text += ' ';
        text += bandName(band, language);
    }
    return text;
}

nlohmann::ordered_json jsonOrNull(const std::optional<std::string> &code)
{
    return code ? nlohmann::ordered_json(*code) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json jsonOrNull(const std::optional<std::vector<calc::Band>> &bands)
{
    if (!bands)
        return nullptr;
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const calc::Band band : *bands)
        names.push_back(calc::englishBandName(band));
    return names;
}

// The text as a message or a table quotes it: control characters as "?", cut after 40
// characters on a character boundary, so that it stays one harmless line.
std::string shown(std::string_view text)
{
    constexpr std::size_t shownCharacters = 40;
    std::string result;
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80 && characters++ == shownCharacters)
            return result + "...";
        result += (byte < 0x20 || byte == 0x7F) ? '?' : c;
    }
    return result;
}

std::string inQuotes(std::string_view text)
{
    std::string quoted = "\"";
    quoted += shown(text);
    quoted += '"';
    return quoted;
}

struct Texts
{
    std::string_view bands, reversed, letter, smd, eia96, plain;
    std::string_view fourBands, fiveBands, letterCode, smd3, smd4, eia96Code;
    std::string_view noSeries, none;
};

constexpr Texts englishTexts{
    "colour bands",   "colour bands read from the other end",
    "letter code",    "SMD code",
    "EIA-96 code",    "value",
    "4 bands",        "5 bands",
    "letter code",    "SMD 3 digits",
    "SMD 4 digits",   "EIA-96",
    "in no E-series", "\u2013",
};
constexpr Texts germanTexts{
    "Farbringe",         "Farbringe, von der anderen Seite gelesen",
    "Buchstabencode",    "SMD-Code",
    "EIA-96-Code",       "Wert",
    "4 Ringe",           "5 Ringe",
    "Buchstabencode",    "SMD 3-stellig",
    "SMD 4-stellig",     "EIA-96",
    "in keiner E-Reihe", "\u2013",
};

std::string_view formText(const CodeReading &reading, const Texts &texts)
{
    switch (reading.form) {
    case CodeForm::Bands:
        return reading.reversed ? texts.reversed : texts.bands;
    case CodeForm::Letter:
        return texts.letter;
    case CodeForm::Smd:
        return texts.smd;
    case CodeForm::Eia96:
        return texts.eia96;
    case CodeForm::Plain:
        break;
    }
    return texts.plain;
}

} // namespace

std::string ohmsText(const calc::ExactValue &ohms, Language language)
{
    constexpr std::array<std::string_view, 4> prefixes = {"", "k", "M", "G"};
    const calc::ExactValue value = ohms.normalized();
    const int lead = static_cast<int>(std::to_string(value.digits).size()) - 1 + value.exponent;
    const int prefix = std::clamp(lead / 3, 0, 3);
    const char separator = language == Language::German ? ',' : '.';
    return calc::ExactValue{value.digits, value.exponent - 3 * prefix}.toText(separator) + " " +
           std::string(prefixes[static_cast<std::size_t>(prefix)]) + "\u2126";
}

std::string codeJsonReport(std::string_view input, const std::vector<CodeReading> &readings)
{
    nlohmann::ordered_json report;
    report["input"] = std::string(input);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CodeReading &reading : readings) {
        nlohmann::ordered_json item;
        item["form"] = calc::codeFormName(reading.form);
        item["ohm"] = reading.ohms.toDouble();
        item["tolerance_pct"] = reading.tolerancePct
                                    ? nlohmann::ordered_json(reading.tolerancePct->toDouble())
                                    : nlohmann::ordered_json(nullptr);
        item["tcr_ppm_K"] = reading.tcrPpmK ? nlohmann::ordered_json(*reading.tcrPpmK)
                                            : nlohmann::ordered_json(nullptr);
        item["reversed"] = reading.reversed;
        nlohmann::ordered_json series = nlohmann::ordered_json::array();
        for (const calc::ESeries each : reading.series)
            series.push_back(calc::seriesName(each));
        item["series"] = std::move(series);
        const calc::ValueCodes &codes = reading.codes;
        item["codes"] = {
            {"bands4", jsonOrNull(codes.bands4)}, {"bands5", jsonOrNull(codes.bands5)},
            {"letter", jsonOrNull(codes.letter)}, {"smd3", jsonOrNull(codes.smd3)},
            {"smd4", jsonOrNull(codes.smd4)},     {"eia96", jsonOrNull(codes.eia96)},
        };
        list.push_back(std::move(item));
    }
    report["readings"] = std::move(list);
    // Text that is no UTF-8 never reads as a code, but the writer must not throw on it.
    return report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string codeTextReport(std::string_view input, const std::vector<CodeReading> &readings,
                           Language language)
{
    const Texts &texts = language == Language::German ? germanTexts : englishTexts;
    const char separator = language == Language::German ? ',' : '.';
    std::string text = shown(input) + ":\n";
    int number = 0;
    for (const CodeReading &reading : readings) {
        text += std::to_string(++number) + ". " + std::string(formText(reading, texts)) + ": " +
                ohmsText(reading.ohms, language);
        if (reading.tolerancePct)
            text += " \u00b1" + reading.tolerancePct->toText(separator) + " %";
        if (reading.tcrPpmK)
            text += ", " + std::to_string(*reading.tcrPpmK) + " ppm/K";
        std::string series;
        for (const calc::ESeries each : reading.series) {
            series += ' ';
            series += calc::seriesName(each);
        }
        text += ", ";
        text +=
            series.empty() ? std::string_view(texts.noSeries) : std::string_view(series).substr(1);
        text += '\n';

        const calc::ValueCodes &codes = reading.codes;
        const auto orNone = [&texts](const std::optional<std::string> &code) {
            return code ? *code : std::string(texts.none);
        };
        const std::array<std::pair<std::string_view, std::string>, 6> rows = {{
            {texts.fourBands, codes.bands4 ? bandsText(*codes.bands4, language) : orNone({})},
            {texts.fiveBands, codes.bands5 ? bandsText(*codes.bands5, language) : orNone({})},
            {texts.letterCode, orNone(codes.letter)},
            {texts.smd3, orNone(codes.smd3)},
            {texts.smd4, orNone(codes.smd4)},
            {texts.eia96Code, orNone(codes.eia96)},
        }};
        std::size_t width = 0;
        for (const auto &row : rows)
            width = std::max(width, calc::characterCount(row.first));
        for (const auto &[name, code] : rows) {
            text += "   " + std::string(name) +
                    std::string(width + 3 - calc::characterCount(name), ' ') + code + "\n";
        }
    }
    return text;
}

std::string codeProblemMessage(const CodeProblem &problem)
{
    constexpr std::string_view forms =
        "colour bands (yellow violet red gold), a letter code (4K7J), an SMD code (472, 4701), "
        "an EIA-96 code (01C) or a value in ohms (4,7k)";
    switch (problem.kind) {
    case CodeProblem::Kind::Empty:
        return "no code given: expected " + std::string(forms);
    case CodeProblem::Kind::InvalidUtf8:
        return "the code is not UTF-8 text";
    case CodeProblem::Kind::UnknownWord:
        return inQuotes(problem.word) +
               " is no colour (expected black, brown, red, orange, yellow, green, blue, violet, "
               "grey, white, gold, silver or pink, in English or German, or their two-letter "
               "codes)";
    case CodeProblem::Kind::BandCount:
        return std::to_string(problem.count) + (problem.count == 1 ? " band" : " bands") +
               " given: a resistor has 3 to 6";
    case CodeProblem::Kind::MisplacedColour: {
        const auto choices = calc::bandChoices(problem.count, problem.position);
        std::string expected;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (i > 0)
                expected += i + 1 == choices.size() ? " or " : ", ";
            expected += calc::englishBandName(choices[i]);
        }
        return "band " + std::to_string(problem.position + 1) + " of " +
               std::to_string(problem.count) + " cannot be " + inQuotes(problem.word) +
               ", and the bands do not read backwards either (expected " + expected + ")";
    }
    case CodeProblem::Kind::LetterCode:
        return inQuotes(problem.word) +
               " is no letter code (expected digits with one of R, K, M, G, T for the decimal "
               "point and an optional tolerance letter, like 4K7J)";
    case CodeProblem::Kind::ToleranceLetter:
        return inQuotes(problem.word) +
               " is no tolerance letter (expected B, C, D, F, G, J, K or M at the end of a "
               "letter code)";
    case CodeProblem::Kind::Eia96Index:
        return "EIA-96 index " + inQuotes(problem.word) + " is not from 01 to 96";
    case CodeProblem::Kind::OutOfRange:
        return inQuotes(problem.word) +
               " is beyond the values a code holds (0.001 ohm to below 1000 Tohm)";
    case CodeProblem::Kind::TooManyDigits:
        return inQuotes(problem.word) + " has more than 18 significant digits";
    case CodeProblem::Kind::NotACode:
        break;
    }
    return inQuotes(problem.word) + " is no resistor code (expected " + std::string(forms) + ")";
}

} // namespace report
