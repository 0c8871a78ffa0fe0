// SPDX-License-Identifier: MIT
#include "calc/eseries.h"

#include <algorithm>
#include <array>

namespace calc {

namespace {

// E24 to E6. These are the standard's historic values, not round(10^(i/24) * 10): that
// formula would give 26 29 32 35 38 42 46 83 where the series has 27 30 33 36 39 43 47 82,
// so the table is written out. E12 and E6 take every second and every fourth value.
constexpr std::array<int, 24> e24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                     33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// E192 is round(10^(i/192) * 100), except that the standard has 920 where the formula
// gives 919. E96 and E48 are every second and every fourth value of it, which is what
// their own formula gives.
constexpr std::array<int, 192> e192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

template <std::size_t Size, std::size_t Step>
constexpr std::array<int, Size / Step> everyNth(const std::array<int, Size> &values)
{
    std::array<int, Size / Step> picked{};
    for (std::size_t i = 0; i < picked.size(); ++i)
        picked[i] = values[i * Step];
    return picked;
}

constexpr auto e12 = everyNth<24, 2>(e24);
constexpr auto e6 = everyNth<24, 4>(e24);
constexpr auto e96 = everyNth<192, 2>(e192);
constexpr auto e48 = everyNth<192, 4>(e192);
constexpr std::array<int, 3> e3 = {10, 22, 47};
constexpr std::array<int, 1> e1 = {10};

constexpr NanoPercent percent = nanosPerUnit;

constexpr std::array<SeriesInfo, 8> table = {{
    {ESeries::E1, "E1", e1, 20 * percent, std::nullopt},
    {ESeries::E3, "E3", e3, 20 * percent, std::nullopt},
    {ESeries::E6, "E6", e6, 20 * percent, std::nullopt},
    {ESeries::E12, "E12", e12, 10 * percent, Band::Silver},
    {ESeries::E24, "E24", e24, 5 * percent, Band::Gold},
    {ESeries::E48, "E48", e48, 2 * percent, Band::Red},
    {ESeries::E96, "E96", e96, 1 * percent, Band::Brown},
    {ESeries::E192, "E192", e192, percent / 2, Band::Green},
}};

constexpr auto circuitOnes = [] {
    constexpr auto first = static_cast<std::size_t>(coarsestCircuitSeries);
    std::array<ESeries, table.size() - first> ones{};
    for (std::size_t i = 0; i < ones.size(); ++i)
        ones[i] = table[first + i].series;
    return ones;
}();

} // namespace

std::span<const SeriesInfo> allSeries()
{
    return table;
}

std::span<const ESeries> circuitSeries()
{
    return circuitOnes;
}

const SeriesInfo &seriesInfo(ESeries series)
{
    return table[static_cast<std::size_t>(series)];
}

std::optional<ESeries> seriesByName(std::string_view name)
{
    for (const SeriesInfo &info : table) {
        const bool same = std::equal(name.begin(), name.end(), info.name.begin(), info.name.end(),
                                     [](char a, char b) { return (a == 'e' ? 'E' : a) == b; });
        if (same)
            return info.series;
    }
    return std::nullopt;
}

std::string_view seriesName(ESeries series)
{
    return seriesInfo(series).name;
}

std::span<const int> seriesMantissas(ESeries series)
{
    return seriesInfo(series).mantissas;
}

NanoPercent seriesTolerance(ESeries series)
{
    return seriesInfo(series).tolerance;
}

int significantDigits(ESeries series)
{
    return seriesMantissas(series).front() >= 100 ? 3 : 2;
}

Nanos StandardValue::nanoOhms() const
{
    // The lowest multiplier is 10^-2, so the value is a whole number of nano-ohms.
    return mantissa * tenToThe(exponent + 9);
}

Neighbours neighbours(ESeries series, Nanos numerator, Nanos denominator)
{
    // Both sides times the denominator, so that a quotient cut to nano-ohms never makes a
    // value look equal to R. The products stay below 2^127 for the inputs readDecimal takes.
    const std::span<const int> mantissas = seriesMantissas(series);
    const auto below = [&](int mantissa, int exponent) {
        return StandardValue{mantissa, exponent}.nanoOhms() * denominator < numerator;
    };
    std::optional<StandardValue> previous;
    for (int exponent = lowestMultiplier; exponent <= highestMultiplier; ++exponent) {
        if (below(mantissas.back(), exponent)) {
            previous = StandardValue{mantissas.back(), exponent};
            continue;
        }
        // The first value of this decade at or above R.
        const auto first = std::partition_point(mantissas.begin(), mantissas.end(),
                                                [&](int m) { return below(m, exponent); });
        const StandardValue above{*first, exponent};
        if (above.nanoOhms() * denominator == numerator)
            return {above, above};
        if (first != mantissas.begin())
            previous = StandardValue{*(first - 1), exponent};
        return {previous, above};
    }
    return {previous, std::nullopt};
}

} // namespace calc
