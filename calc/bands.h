// SPDX-License-Identifier: MIT
#pragma once

#include "eseries.h"

#include <optional>
#include <string_view>
#include <vector>

namespace calc {

// Resistor colour bands (IEC 60062): the digits 0 ... 9, the multipliers gold (x0,1),
// silver (x0,01) and pink (x0,001), the tolerances.
enum class Band {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver,
    Pink
};

// The band's German colour word ("gelb", "lila", ...): the window's accessible band names and
// ledcalc-cli's German report use the same words as the window's colour table.
std::string_view germanBandName(Band band);
// "black" ... "silver", "pink": the words of ledcalc-cli's JSON and English table.
std::string_view englishBandName(Band band);

// The band of the tolerance a series is made in: none for E6, silver E12, gold E24, red E48,
// brown E96, green E192.
std::optional<Band> toleranceBand(ESeries series);

// Significant digits, multiplier, then the series' tolerance band.
std::vector<Band> bandsOf(ESeries series, StandardValue value);

} // namespace calc
