// SPDX-License-Identifier: MIT
#pragma once

#include "calc/numbertext.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Private to calc: numbers as decimal digit strings, so that rounding to places and to
// significant digits happens on the decimal value and never picks up binary residue.
namespace calc::detail {

struct Decimal
{
    bool negative = false;
    std::string digits; // significant digits, no leading or trailing zeros; empty for zero
    int exponent = 0;   // power of ten of the first digit: d.ddd x 10^exponent

    bool isZero() const { return digits.empty(); }
};

// The finite value rounded to 15 significant digits (ties to even), as the number text
// shows it.
Decimal shownDecimal(long double value);

// The finite value's exact binary value rounded to 10^-places (0 <= places <= 18), halves
// away from zero.
Decimal decimalAtPlaces(long double value, int places);

// Halves away from zero, at 10^-places.
Decimal roundedToPlaces(Decimal value, int places);

// Ties to even, like the 15-digit rounding of a binary value.
Decimal roundedToDigits(Decimal value, int count);

// The general format of numberText() for at most 15 digits.
std::string generalText(const Decimal &value, char32_t decimalSeparator);

// A number text rewritten in C-locale form: an optional "-", digits, a "." and digits, an
// optional exponent ("e", optional "-", digits); at least one digit on either side of the
// point. Held in place, so that reading a typed text allocates nothing.
class PlainNumber
{
public:
    std::string_view view() const { return {m_text.data(), m_length}; }
    const char *c_str() const { return m_text.data(); }
    bool append(char c);

private:
    // 255 characters of input, a "0" on either side of the point and the point itself.
    std::array<char, 264> m_text{};
    std::size_t m_length = 0;
};

// The text checked and rewritten as a PlainNumber; nullopt for anything tryTextToNumber()
// refuses before the conversion itself, invalid UTF-8 included.
std::optional<PlainNumber> plainNumber(std::string_view text, const Separators &separators);

// A plain number as a decimal, and read into extended precision (the nearest value,
// infinite beyond its range; nullopt only when no C locale can be had for the slow path).
Decimal decimalOfPlain(std::string_view plain);
std::optional<long double> valueOfPlain(const PlainNumber &plain);

// The conversion message quoting the user's text: at most 60 characters of it, cut on a
// character boundary and marked with an ellipsis, so that a pasted page gives a short box.
std::string invalidTextMessage(std::string_view text, std::string_view what);

void appendUtf8(std::string &text, char32_t character);

// Whether the text is well-formed UTF-8, by the strict decoder of tryTextToNumber().
bool isUtf8(std::string_view text);

} // namespace calc::detail
