#pragma once

#include "numbertext.h"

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

// Every digit of the finite value's exact binary value.
Decimal exactDecimal(long double value);

// Halves away from zero, at 10^-places.
Decimal roundedToPlaces(Decimal value, int places);

// Ties to even, like the 15-digit rounding of a binary value.
Decimal roundedToDigits(Decimal value, int count);

// The general format of numberText() for at most 15 digits.
std::string generalText(const Decimal &value, char32_t decimalSeparator);

// The text checked and rewritten as a plain C-locale number: an optional "-", digits, a
// "." and digits, an optional exponent ("e", optional "-", digits); at least one digit on
// either side of the point. Throws ConversionError for anything textToNumber() refuses
// before the conversion itself.
std::string plainNumber(std::string_view text, const Separators &separators);

// A plain number as plainNumber() writes it, as a decimal and read into extended precision
// (nearest value, infinite beyond its range).
Decimal decimalOfPlain(std::string_view plain);
long double valueOfPlain(const std::string &plain);

void appendUtf8(std::string &text, char32_t character);

} // namespace calc::detail
