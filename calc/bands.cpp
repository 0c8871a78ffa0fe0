// SPDX-License-Identifier: MIT
#include "calc/bands.h"

#include <array>
#include <string>

namespace calc {

std::string_view germanBandName(Band band)
{
    // Indexed by the numeric value of Band, so the words must stay in the order of its
    // enumerators.
    static constexpr std::array<std::string_view, 13> names = {
        "schwarz", "braun", "rot",       "orange", "gelb",   "gr\u00fcn", "blau",
        "lila",    "grau",  "wei\u00df", "gold",   "silber", "rosa",
    };
    return names[static_cast<std::size_t>(band)];
}

std::string_view englishBandName(Band band)
{
    static constexpr std::array<std::string_view, 13> names = {
        "black",  "brown", "red",   "orange", "yellow", "green", "blue",
        "violet", "grey",  "white", "gold",   "silver", "pink",
    };
    return names[static_cast<std::size_t>(band)];
}

std::optional<Band> toleranceBand(ESeries series)
{
    return seriesInfo(series).ring;
}

std::vector<Band> bandsOf(ESeries series, StandardValue value)
{
    std::vector<Band> bands;
    bands.reserve(6); // the most rings a resistor has: one allocation
    const std::string digits = std::to_string(value.mantissa);
    // Black to White have the values 0 to 9, so a digit converts directly: mantissa 47 gives
    // Yellow, Violet.
    for (const char digit : digits)
        bands.push_back(static_cast<Band>(digit - '0'));
    // Gold and Silver come after the ten digit colours in Band, so the negative exponents are
    // mapped by hand. Any other exponent is cast directly and must be 0 to 9: 47 x 10^2 gets Red.
    if (value.exponent == -2)
        bands.push_back(Band::Silver);
    else if (value.exponent == -1)
        bands.push_back(Band::Gold);
    else
        bands.push_back(static_cast<Band>(value.exponent));
    // A series without a tolerance ring ends at the multiplier.
    if (const auto tolerance = toleranceBand(series))
        bands.push_back(*tolerance);
    return bands;
}

} // namespace calc
