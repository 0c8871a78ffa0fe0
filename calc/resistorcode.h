// SPDX-License-Identifier: MIT
#pragma once

#include "calc/bands.h"
#include "calc/exactvalue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Resistor codes both ways: colour bands, the letter code (4K7J), SMD three- and four-digit
// codes (472, 4701, 4R7), EIA-96 (01C) and plain values (4,7 k\u2126) read into exact values,
// and every code a value can be written in. No text for people here: problems are kinds.
namespace calc {

enum class CodeForm { Bands, Letter, Smd, Eia96, Plain };

// "bands", "letter", "smd", "eia96", "plain": the form's word in ledcalc-cli's JSON.
std::string_view codeFormName(CodeForm form);

// Every code one value can be written in; nullopt where it cannot be written so (too many
// significant digits, not an E96 value, beyond the multipliers of the code).
struct ValueCodes
{
    std::optional<std::vector<Band>> bands4; // 2 digits, multiplier, gold (5 %)
    std::optional<std::vector<Band>> bands5; // 3 digits, multiplier, brown (1 %)
    std::optional<std::string> letter;       // 4K7, R47, 1M0
    std::optional<std::string> smd3;         // 472, 4R7
    std::optional<std::string> smd4;         // 4701, 12R0
    std::optional<std::string> eia96;        // 68X

    bool operator==(const ValueCodes &) const = default;
};

// One way to read a code.
struct CodeReading
{
    CodeForm form = CodeForm::Plain;
    ExactValue ohms;
    std::optional<ExactValue> tolerancePct; // where the code holds one
    std::optional<int> tcrPpmK;             // six bands only
    bool reversed = false;                  // bands read from the other end
    std::vector<ESeries> series;            // the E-series (E6 ... E192) holding the value
    std::vector<Band> bands;                // Bands only: in reading order, first digit first
    ValueCodes codes;                       // every code of the value
};

struct CodeProblem
{
    enum class Kind {
        Empty,           // nothing but blanks
        InvalidUtf8,     // the text is no UTF-8
        UnknownWord,     // word: among colour words, one that names no colour
        BandCount,       // count: fewer than 3 or more than 6 bands
        MisplacedColour, // word, position, count: a colour its ring cannot hold, either way
        LetterCode,      // word: digits and letters that make no letter code (1K2K3)
        ToleranceLetter, // word: the last letter of a letter code, which is no tolerance
        Eia96Index,      // word: two digits outside 01 ... 96 before an EIA-96 letter
        TooManyDigits,   // more significant digits than a value keeps exactly
        OutOfRange,      // word: a value below 0,001 ohm or from 1000 T ohm on, which no code holds
        NotACode,        // none of the forms
    };
    Kind kind = Kind::NotACode;
    std::string word;  // the part of the text at fault, as typed
    int position = -1; // 0-based ring, MisplacedColour only
    int count = 0;     // rings in the text, BandCount and MisplacedColour

    bool operator==(const CodeProblem &) const = default;
};

// Every reading of a code in UTF-8 text, or why it is no code. Readings whose value is in an
// E-series come first; otherwise bands as typed, bands backwards, then letter code, plain
// value, SMD and EIA-96. Readings of the same value, tolerance and direction are listed once,
// under the first of these forms (4R7 is a letter code).
std::variant<std::vector<CodeReading>, CodeProblem> readCode(std::string_view text);

// The colour bands exactly as given (3 to 6, first digit first), without reading them
// backwards: what the planner's band pickers show.
std::variant<CodeReading, CodeProblem> readBands(const std::vector<Band> &bands);

ValueCodes codesOf(const ExactValue &ohms);

// codesOf's colour bands alone, for a picture of a part: two significant digits (bands4) or
// three (bands5); nullopt where they cannot hold the value. Cheaper than all the codes.
std::optional<std::vector<Band>> bandCodeOf(const ExactValue &ohms, int significantDigits);

// The E-series whose values include this one, in any decade.
std::vector<ESeries> seriesHolding(const ExactValue &ohms);

enum class BandRole { Digit, Multiplier, Tolerance, TempCoefficient };

// What ring `position` (0-based) means on a part with `bandCount` bands (3 ... 6); nullopt
// for other counts and positions.
std::optional<BandRole> bandRole(int bandCount, int position);

// The colours ring `position` (0-based) may hold on a part with `bandCount` bands (3 ... 6),
// in the order of Band; empty for other counts and positions.
std::vector<Band> bandChoices(int bandCount, int position);

// The tolerance ring for a tolerance in percent, as bands are read; nullopt where no ring
// means it (such as 20 %, which parts show by having none).
std::optional<Band> toleranceBand(const ExactValue &percent);

} // namespace calc
