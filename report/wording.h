// SPDX-License-Identifier: MIT
#pragma once

#include "circuit.h"
#include "language.h"
#include "resistorcode.h"

#include <string>

// Every sentence that says what is wrong with a question, in English for ledcalc-cli and in
// German for the windows, keyed by the engine's problem kinds. The numbers in them come from
// calc's limits.
namespace report {

// English: one line that names the option and quotes the text typed (made safe), e.g.
// --count "0" is not a whole number from 1 to 100. German: a short sentence for the field's
// tooltip, which already stands beside the field.
std::string problemText(const calc::CircuitProblem &problem, const calc::CircuitTexts &texts,
                        Language language);

// English: what was expected instead, one line without a full stop, the word quoted safely.
// German: the same for the window, the word in \u201E\u2026\u201C and cut to 30 characters.
std::string problemText(const calc::CodeProblem &problem, Language language);

// The name of a code's form for a heading: "Farbringe", "EIA-96"; "colour bands", "EIA-96 code".
std::string formName(calc::CodeForm form, Language language);

} // namespace report
