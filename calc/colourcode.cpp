// SPDX-License-Identifier: MIT
#include "calc/colourcode.h"

#include "calc/decimal.h"

#include <algorithm>
#include <cmath>

namespace calc {

namespace {

using detail::Decimal;

constexpr std::array<Colour, 10> digitColours = {
    bands::black, bands::brown, bands::red,    bands::orange, bands::yellow,
    bands::green, bands::blue,  bands::violet, bands::grey,   bands::white,
};

constexpr std::array<Colour, 10> searchDigitColours = {
    searchBands::black,  searchBands::brown, searchBands::red,  searchBands::orange,
    searchBands::yellow, searchBands::green, searchBands::blue, searchBands::violet,
    searchBands::grey,   searchBands::white,
};

// Two-digit values in 10..99 up to `last` read `e12`; 100 stands for 10 in the next decade.
// Most read the next E12 value at or above, but 48, 57-58, 69 and 83-89 read the value just
// below, so the rounding is written out rather than computed.
struct E12Rounding
{
    int last;
    int e12;
};
constexpr E12Rounding e12Rounding[] = {
    {10, 10}, {12, 12}, {15, 15}, {18, 18}, {22, 22}, {27, 27},  {33, 33},
    {39, 39}, {48, 47}, {58, 56}, {69, 68}, {89, 82}, {99, 100},
};

int roundedToE12(int twoDigits)
{
    const auto *step =
        std::find_if(std::begin(e12Rounding), std::end(e12Rounding),
                     [twoDigits](const E12Rounding &r) { return twoDigits <= r.last; });
    return step->e12;
}

// The caption's value as the number text shows it: read into extended precision, then
// 15 significant digits.
std::optional<Decimal> captionValue(std::string_view caption, const Separators &separators)
{
    const auto plain = detail::plainNumber(caption, separators);
    if (!plain)
        return std::nullopt;
    Decimal value = detail::decimalOfPlain(plain->view());
    // With at most 15 digits and a moderate exponent, the nearest extended value (good to
    // 19 digits) rounds back to the very same digits; so the common caption needs no
    // binary round trip.
    if (value.digits.size() <= 15 && value.exponent >= -300 && value.exponent <= 300)
        return value;
    const auto number = detail::valueOfPlain(*plain);
    if (!number || std::isinf(*number))
        return std::nullopt;
    return detail::shownDecimal(*number);
}

bool isBelow(const Decimal &value, int powerOfTen)
{
    return value.negative || value.isZero() || value.exponent < powerOfTen;
}

int leadingTwoDigits(const Decimal &value)
{
    const int second = value.digits.size() > 1 ? value.digits[1] - '0' : 0;
    return (value.digits[0] - '0') * 10 + second;
}

// Silver x0,01 and gold x0,1 below the digit colours; nothing beyond x10^9.
std::optional<Colour> multiplierColour(int powerOfTen)
{
    if (powerOfTen == -2)
        return bands::silver;
    if (powerOfTen == -1)
        return bands::gold;
    if (powerOfTen >= 0 && powerOfTen <= 9)
        return digitColours[powerOfTen];
    return std::nullopt;
}

BandUpdate hidden()
{
    BandUpdate update;
    update.visibility = BandUpdate::Visibility::Hide;
    return update;
}

// The bands for twoDigits x 10^powerOfTen; hidden when no multiplier band exists for it.
BandUpdate shown(int twoDigits, int powerOfTen)
{
    const auto multiplier = multiplierColour(powerOfTen);
    if (!multiplier)
        return hidden();
    BandUpdate update;
    update.visibility = BandUpdate::Visibility::Show;
    update.bands = {digitColours[twoDigits / 10], digitColours[twoDigits % 10], multiplier};
    return update;
}

} // namespace

std::string_view germanColourName(Colour colour)
{
    // The palettes differ in shade only, so a colour of either has the word of its digit.
    for (std::size_t digit = 0; digit < digitColours.size(); ++digit) {
        if (colour == digitColours[digit] || colour == searchDigitColours[digit])
            return germanBandName(static_cast<Band>(digit));
    }
    if (colour == bands::gold)
        return germanBandName(Band::Gold);
    if (colour == bands::silver)
        return germanBandName(Band::Silver);
    return {};
}

BandUpdate e12Code(std::string_view caption, const Separators &separators)
{
    const auto value = captionValue(caption, separators);
    if (!value)
        return {};
    if (isBelow(*value, -1))
        return hidden();
    int e12 = roundedToE12(leadingTwoDigits(*value));
    int powerOfTen = value->exponent - 1;
    if (e12 == 100) {
        e12 = 10;
        ++powerOfTen;
    }
    return shown(e12, powerOfTen);
}

BandUpdate theoreticalCode(std::string_view caption, const Separators &separators)
{
    const auto value = captionValue(caption, separators);
    if (!value)
        return {};
    if (isBelow(*value, 1)) {
        BandUpdate update = hidden();
        update.bands[2] = bands::black;
        return update;
    }
    BandUpdate update = shown(leadingTwoDigits(*value), value->exponent - 1);
    if (update.visibility == BandUpdate::Visibility::Hide)
        return update;
    Decimal cut = *value;
    cut.digits.resize(std::min<std::size_t>(cut.digits.size(), 2));
    if (cut.digits.back() == '0')
        cut.digits.pop_back();
    update.caption = detail::generalText(cut, separators.decimal);
    return update;
}

std::array<std::optional<Colour>, 3> searchCode(std::string_view text)
{
    if (text.empty())
        return {};
    const std::int32_t value = textToInt(text);
    if (value <= 0)
        return {searchBands::white, searchBands::white, searchBands::white};
    const std::string digits = std::to_string(value);
    const Colour first = searchDigitColours[digits[0] - '0'];
    const Colour second =
        digits.size() > 1 ? searchDigitColours[digits[1] - '0'] : searchBands::black;
    // One digit reads d,0 x 0,1; every further digit raises the multiplier by one decade.
    const int powerOfTen = static_cast<int>(digits.size()) - 2;
    const Colour multiplier = powerOfTen < 0 ? searchBands::gold : searchDigitColours[powerOfTen];
    return {first, second, multiplier};
}

char32_t filterSearchKey(std::string_view text, char32_t key)
{
    constexpr char32_t backspace = U'\b';
    if (text.empty())
        return key;
    if (key != backspace && (key < U'0' || key > U'9'))
        key = U'\0';
    const std::int32_t value = textToInt(text);
    // Past the first two digits every key adds a zero: the box holds two significant
    // digits, and at most nine digits.
    if (value > 10 && key != backspace && key != U'0')
        key = U'0';
    if (value > 99999999)
        key = U'\0';
    return key;
}

Colour paletteColour(Band band)
{
    static constexpr std::array<Colour, 13> colours = {
        bands::black, bands::brown,  bands::red,    bands::orange, bands::yellow,
        bands::green, bands::blue,   bands::violet, bands::grey,   bands::white,
        bands::gold,  bands::silver, 0xFF80C0,
    };
    return colours[static_cast<std::size_t>(band)];
}

} // namespace calc
