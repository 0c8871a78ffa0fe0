// SPDX-License-Identifier: MIT
#pragma once

#include "calc/bands.h"
#include "calc/combine.h"
#include "calc/enginelimits.h"
#include "report/report.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The written forms of a combination answer, for ledcalc-cli and the planner alike.
namespace report {

// What the answer was asked with, as the written forms name it.
struct CombineSetting
{
    std::string input;                   // the target as typed
    calc::ExactValue target;             // ohms
    std::optional<calc::ESeries> series; // nullopt for the user's own list
    calc::ExactValue lowest;             // the range of the parts, ohms
    calc::ExactValue highest;
    int maxParts = calc::limits::combineDefaultParts;
    int top = calc::limits::combineDefaultTop;
    std::int64_t tolerance = 0; // nanos of a percent
    std::optional<calc::CombineDrive> drive;
};

// A network as one line: parts as "4.7 k\u2126" (German "4,7 k\u2126"), " + " between parts in
// series, " \u2225 " between parts in parallel, a group inside a group in parentheses:
// "100 \u2126 + (220 \u2126 \u2225 220 \u2126)".
std::string networkText(const calc::Network &network, Language language);

// One JSON object on one line, ended by "\n". Fields in report/schema/combine.schema.json.
std::string combineJsonReport(const CombineSetting &setting, const calc::CombineAnswer &answer);

// A short table for people, in German with decimal commas or in English.
std::string combineTextReport(const CombineSetting &setting, const calc::CombineAnswer &answer,
                              Language language);

// The texts of one network of an answer as a window shows them beside its drawing, with the
// figures of combineTextReport()'s table. Every figure is kept with its unit by a no-break
// space (U+00A0), so that a wrapped line never parts them.
struct CombinationTexts
{
    // The value and how far it is off: "956,5\u00a0\u2126, -0,04998 %", "957\u00a0\u2126, genau".
    std::string value;
    // The value with every part at -/+ its tolerance: "bei \u00b1 5 %: 909,1\u00a0\u2126 \u2026
    // 1,005\u00a0k\u2126" ("at \u00b1 5 %: ...").
    std::string worstCase;
    // Each part's power and rating: "Leistung 6,8\u00a0mW\u00a0(0,125\u00a0W), ..."; empty
    // without a drive.
    std::string power;
    // The parts in the order of Network::parts(): the value exact ("470 \u2126", as
    // networkText() writes it) and its rings by calc's ring rule for the setting's tolerance.
    struct Part
    {
        std::string value;
        std::vector<calc::Band> rings;
    };
    std::vector<Part> parts;
};
CombinationTexts combinationTexts(const CombineSetting &setting,
                                  const calc::Combination &combination, Language language);

// What is wrong, as one English line without a full stop.
std::string combineProblemMessage(calc::CombineProblem problem);

// The setting of a question read from its texts; input is the target as typed.
CombineSetting combineSetting(const calc::CombineReading &reading, std::string_view input);

} // namespace report
