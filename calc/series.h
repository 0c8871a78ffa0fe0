// SPDX-License-Identifier: MIT
#pragma once

#include "calc/numbertext.h"

#include <optional>
#include <string>
#include <string_view>

// The series resistor an LED needs at 20 mA, for the three LED classes of the window
// and for the forward voltage the user types.
namespace calc {

// (supply - forward) / 0.02 A in 80-bit arithmetic; the double supply is widened exactly.
long double seriesResistor(long double supply, long double forward);

// The text a result label shows: the quotient rounded once to 9 decimal places (halves
// away from zero) so binary residue such as 4,99999999999999 reads 5; a negative zero
// reads "0"; a text longer than 10 characters comes from that decimal value rounded to
// the most decimal places (8 down to 0, halves away from zero) whose number text fits;
// when none fits, the 9-place text is left as it is.
std::string resultText(long double ohms, const Separators &separators);

// The length rule for a caption already on screen (the exact result keeps its previous
// caption when the typed voltage is refused): longer than 10 characters and a number,
// it is refitted as resultText() does; otherwise it stays.
std::string fitCaption(std::string_view caption, const Separators &separators);

struct SeriesTexts
{
    std::string led19;                // 1,9 V class
    std::string led22;                // 2,2 V class
    std::string led35;                // 3,5 V class
    std::optional<std::string> exact; // empty when the typed voltage is refused
};

// One recomputation: the three classes always, the exact case when its text is a number
// and the quotient is finite.
SeriesTexts seriesTexts(double supply, std::string_view exactText, const Separators &separators);

} // namespace calc
