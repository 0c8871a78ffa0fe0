// SPDX-License-Identifier: MIT
#pragma once

#include "amount.h"
#include "bands.h"
#include "language.h"
#include "resistorcode.h"
#include "units.h"

#include <string>
#include <string_view>
#include <vector>

// Numbers and units as people read them, with the language's decimal separator: the tables of
// ledcalc-cli and the planner's fields print through these, so that both read alike.
namespace report {

// A number written with "." as it is in the language: "4,7" in German, "4.7" in English.
std::string localised(std::string text, Language language);
// value / 10^scale in full, no trailing zeros: "333,333333333" in German, "333.333333333" in
// English.
std::string decimalText(calc::Nanos value, int scale, Language language);
// A voltage in volts, the number only: "2,1".
std::string voltsText(calc::Nanovolts volts, Language language);
// An amount as calc rounded it: four significant digits, no exponent.
std::string amountText(const calc::Amount &amount, Language language);
// A resistance exact, with the largest prefix up to T that leaves a whole part:
// "495 \u2126", "4,7 k\u2126", "0,47 \u2126".
std::string ohmsText(calc::NanoOhms ohms, Language language);
std::string ohmsText(const calc::ExactValue &ohms, Language language);
// A power rating in its shortest form with its unit: "0,125 W".
std::string ratingText(double watts, Language language);

// A band's colour word in that language: "violet" and "lila", as the window's colour table.
std::string_view bandName(calc::Band band, Language language);
// The words of several bands, one space between: "gelb lila rot gold".
std::string bandNames(const std::vector<calc::Band> &bands, Language language);

} // namespace report
