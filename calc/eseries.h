// SPDX-License-Identifier: MIT
#pragma once

#include "units.h"

#include <optional>
#include <span>
#include <string_view>

// Standard resistor values (IEC 60063): the series, their decades, and the values around a
// resistance.
namespace calc {

enum class ESeries { E6, E12, E24, E48, E96, E192 };

// "E12" or "e12"; nullopt for anything else.
std::optional<ESeries> seriesByName(std::string_view name);
std::string_view seriesName(ESeries series);

// The significant digits of one decade: two digits (10 ... 91) for E6 to E24, three
// (100 ... 988) for E48 to E192, ascending.
std::span<const int> seriesMantissas(ESeries series);
int significantDigits(ESeries series);

// One standard value: mantissa x 10^exponent ohms, the exponent being that of the
// multiplier band, -2 (silver) ... 9 (white).
struct StandardValue
{
    int mantissa = 0;
    int exponent = 0;

    NanoOhms nanoOhms() const;
    bool operator==(const StandardValue &) const = default;
};

inline constexpr int lowestMultiplier = -2;
inline constexpr int highestMultiplier = 9;

// The largest standard value <= R and the smallest >= R (the same one when R is a standard
// value) for R = numerator / denominator nano-ohms (denominator > 0), compared exactly;
// nullopt beyond the ends of the series' range.
struct Neighbours
{
    std::optional<StandardValue> below;
    std::optional<StandardValue> above;
};
Neighbours neighbours(ESeries series, Nanos numerator, Nanos denominator = 1);

} // namespace calc
