// SPDX-License-Identifier: MIT
#pragma once

#include "calc/resistorcode.h"
#include "report/report.h"

#include <string>
#include <string_view>
#include <vector>

namespace report {

// The readings of a resistor code as one JSON object on one line (ending in "\n"):
// {"input", "readings": [{"form", "ohm", "tolerance_pct", "tcr_ppm_K", "reversed", "series",
// "codes": {"bands4", "bands5", "letter", "smd3", "smd4", "eia96"}}]}.
std::string codeJsonReport(std::string_view input, const std::vector<calc::CodeReading> &readings);

// The readings as a short text for people, colours and numbers in the language given.
std::string codeTextReport(std::string_view input, const std::vector<calc::CodeReading> &readings,
                           Language language);

// What was expected instead, as one line of English without a full stop.
std::string codeProblemMessage(const calc::CodeProblem &problem);

} // namespace report
