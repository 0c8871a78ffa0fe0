// SPDX-License-Identifier: MIT
#include "report/codereport.h"

#include "calc/numbertext.h"
#include "report/safetext.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace report {

namespace {

using calc::CodeForm;
using calc::CodeProblem;
using calc::CodeReading;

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
    std::string text = detail::shownCode(input) + ":\n";
    int number = 0;
    for (const CodeReading &reading : readings) {
        text += std::to_string(++number) + ". " + std::string(formText(reading, texts)) + ": " +
                ohmsText(reading.ohms, language);
        if (reading.tolerancePct)
            text += " \u00b1" + exactText(*reading.tolerancePct, language) + " %";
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
            {texts.fourBands, codes.bands4 ? bandNames(*codes.bands4, language) : orNone({})},
            {texts.fiveBands, codes.bands5 ? bandNames(*codes.bands5, language) : orNone({})},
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
    return problemText(problem, Language::English);
}

} // namespace report
