// SPDX-License-Identifier: MIT
#pragma once

#include "combine.h"
#include "report.h"

#include <optional>
#include <string>
#include <string_view>

// The written forms of a combination answer, for ledcalc-cli and the planner alike.
namespace report {

// What the answer was asked with, as the written forms name it.
struct CombineSetting
{
    std::string input;                       // the target as typed
    calc::ExactValue target;                 // ohms
    std::optional<calc::ValueSeries> series; // nullopt for the user's own list
    calc::ExactValue lowest;                 // the range of the parts, ohms
    calc::ExactValue highest;
    int maxParts = 3;
    int top = 3;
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

// What is wrong, as one English line without a full stop.
std::string combineProblemMessage(calc::CombineProblem problem);

// The setting of a question read from its texts; input is the target as typed.
CombineSetting combineSetting(const calc::CombineReading &reading, std::string_view input);

} // namespace report
