// SPDX-License-Identifier: MIT
#pragma once

#include "calc/bands.h"
#include "calc/numbertext.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Resistor colour codes (IEC 60062) for the three band panels of the calculator and
// for the search view.
namespace calc {

// 0x00RRGGBB, blue in the low byte.
using Colour = std::uint32_t;

// A colour word split into its channels, 0 ... 255 each.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};
constexpr Rgb rgbOf(Colour colour)
{
    return {static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>(colour & 0xFF)};
}

// The calculator's palette (E12 and theoretical code).
namespace bands {
inline constexpr Colour black = 0x000000;
inline constexpr Colour brown = 0x804040;
inline constexpr Colour red = 0xFF0000;
inline constexpr Colour orange = 0xFF8000;
inline constexpr Colour yellow = 0xFFFF00;
inline constexpr Colour green = 0x008000;
inline constexpr Colour blue = 0x0000FF;
inline constexpr Colour violet = 0x800080;
inline constexpr Colour grey = 0x808080;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour gold = 0xCD9934;   // x0,1
inline constexpr Colour silver = 0xC0C0C0; // x0,01
} // namespace bands

// A band painted in the calculator's palette, with pink (x0,001), which the calculator never
// shows: the planner paints a code as the main window does.
Colour paletteColour(Band band);

// The search view's own palette: brown, orange and grey differ, gold is the same.
namespace searchBands {
inline constexpr Colour black = 0x000000;
inline constexpr Colour brown = 0x966636;
inline constexpr Colour red = 0xFF0000;
inline constexpr Colour orange = 0xFF8040;
inline constexpr Colour yellow = 0xFFFF00;
inline constexpr Colour green = 0x008000;
inline constexpr Colour blue = 0x0000FF;
inline constexpr Colour violet = 0x800080;
inline constexpr Colour grey = 0x999999;
inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour gold = 0xCD9934;
} // namespace searchBands

// German name of a colour of either palette ("orange", "grün", ...), for accessible
// names of the band panels; an empty view for an unknown colour word.
std::string_view germanColourName(Colour colour);

// What one run of a colour code changes: nullopt leaves that part as it is.
struct BandUpdate
{
    enum class Visibility { Keep, Show, Hide };
    Visibility visibility = Visibility::Keep;
    std::array<std::optional<Colour>, 3> bands; // first digit, second digit, multiplier
    std::optional<std::string> caption;         // new caption of the result label
};

// The exact result's caption rounded to the E12 series (next value at or above, with the
// table's exceptions), from its two leading significant digits and its decade; 90 to 99
// read 10 in the next decade. Below 0,1 Ohm, or beyond a x10^9 multiplier, the bands hide
// and keep their colours. A caption that is not a number changes nothing.
BandUpdate e12Code(std::string_view caption, const Separators &separators);

// The exact result cut (never rounded up) to two significant digits; from 10 Ohm on the
// caption becomes the cut value, so a second run changes nothing. Below 10 Ohm the bands
// hide and the multiplier is left black; beyond a x10^9 multiplier they hide as in
// e12Code(). A caption that is not a number changes nothing.
BandUpdate theoreticalCode(std::string_view caption, const Separators &separators);

// The search view's bands for a typed resistance in whole ohms. An empty text changes
// nothing (all nullopt). Throws ConversionError for a text that is not a 32-bit integer.
std::array<std::optional<Colour>, 3> searchCode(std::string_view text);

// The search box's key filter: the character that reaches the box for a key typed into
// `text`, or U'\0' to drop it. Throws ConversionError when the present text is not an
// integer and a rule needs its value.
char32_t filterSearchKey(std::string_view text, char32_t key);

} // namespace calc
