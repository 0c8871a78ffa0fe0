// SPDX-License-Identifier: MIT
#pragma once

#include "calc/eseries.h"

#include <optional>
#include <string_view>
#include <vector>

namespace calc {

// The band's German colour word ("gelb", "lila", ...): the window's accessible band names and
// ledcalc-cli's German report use the same words as the window's colour table.
std::string_view germanBandName(Band band);
// "black" ... "silver", "pink": the words of ledcalc-cli's JSON and English table.
std::string_view englishBandName(Band band);

// The band of the tolerance a series is made in (its table's ring): none for E1 to E6, silver
// E12, gold E24, red E48, brown E96, green E192.
std::optional<Band> toleranceBand(ESeries series);

// Significant digits, multiplier, then the series' tolerance band.
std::vector<Band> bandsOf(ESeries series, StandardValue value);

} // namespace calc
