// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"
#include "report/language.h"
#include "report/numbers.h"
#include "report/wording.h"

#include <string>
#include <string_view>

namespace report {

// The written forms of a circuit answer: the same bytes for ledcalc-cli and the planner window.

// One JSON object on one line, ended by "\n"; every number the double nearest to its exact
// value. Fields in report/schema/answer.schema.json.
std::string jsonReport(const calc::CircuitAnswer &answer);

// The figures of one standard value of an answer, each with its unit, as the table's column
// and the planner's circuit tab show them (German): "470 \u2126", "25,53 mA", "0,3063 W", the
// worst-case currents alone and as "19,62 \u2013 32,11 mA", the rating or "> 10 W".
struct ChoiceTexts
{
    std::string value, current, power, currentMin, currentMax, currentRange, powerMax, rating;
};
ChoiceTexts choiceTexts(const calc::CircuitChoice &choice, Language language);

// The sentence of one warning on one string length of an answer, with its figures; the table
// puts "Warning: " ("Achtung: ") before it.
std::string warningText(calc::CircuitWarning warning, const calc::CircuitQuestion &question,
                        const calc::LedStringAnswer &answer, Language language);

// A short table for people, in German with decimal commas or in English; numbers rounded to
// four significant digits, halves away from zero.
std::string textReport(const calc::CircuitAnswer &answer, Language language);

// What is wrong, in one English line without the program's name, quoting the texts of the
// question it came from (run through oneLineMessage).
std::string problemMessage(const calc::CircuitProblem &problem, const calc::CircuitTexts &texts);

// Any text made safe for a one-line message: control characters, characters that show nothing
// or change the text's direction (U+200B, U+202E, U+FEFF, ...) and invalid UTF-8 become "?",
// and it is cut on a character boundary to at most 200 characters ("..." marks the cut).
std::string oneLineMessage(std::string_view text);

// A failed line of a batch: {"line": K, "error": "..."} and "\n", the message made one line.
std::string batchErrorJson(long long line, std::string_view message);

// The window's sentence on all strings of an answer with a total: the current they draw, the
// power the supply delivers, and how much of it goes to the LEDs and to the resistors, each
// number with the prefix people write it with ("446,4 A", "10,71 kW", "892,9 mW"); a second
// line warns when the current is more than a hobby supply delivers. Empty without a total.
std::string totalsText(const calc::CircuitAnswer &answer, Language language);

// An amount of a unit, given in 10^unitExponent of it (mA: -3), with the SI prefix that leaves
// 1 to 999 before the separator, from nano to giga: "446,4 A", "892,9 mW", a no-break space
// (U+00A0) between number and unit.
std::string prefixedText(const calc::Amount &amount, int unitExponent, std::string_view unit,
                         Language language);

} // namespace report
