// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Exact decimal quantities: whole multiples of 10^-9 of their unit, so that 5 V, 2 V and 15 mA
// give exactly 200 ohms and no binary residue decides a rounding or a comparison. The names say
// the unit; the arithmetic is plain integers.
namespace calc {

// Any such value, wide enough for the products of two of them.
using Nanos = __int128;
inline constexpr std::int64_t nanosPerUnit = 1'000'000'000;

using Nanovolts = std::int64_t;
using NanoMilliamps = std::int64_t;
// A percentage in 10^-9 %.
using NanoPercent = std::int64_t;
using NanoOhms = Nanos;

// 10^exponent for 0 <= exponent <= 38.
// A table, not a loop of 128-bit products: every standard value's nano-ohms take one.
inline constexpr std::array<Nanos, 39> tenToTheTable = [] {
    std::array<Nanos, 39> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();
constexpr Nanos tenToThe(int exponent)
{
    return tenToTheTable[static_cast<std::size_t>(exponent)];
}

} // namespace calc
