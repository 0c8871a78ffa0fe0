// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Conversions between numbers and the texts the window shows and reads back.
// All texts are UTF-8. The separators come from the user's locale; they are read once
// by the caller and passed in, so nothing here depends on process-wide locale state.
namespace calc {

struct Separators
{
    char32_t decimal = U'.';
    char32_t thousands = U',';
};

// Raised for every text that is not a number (or not an integer).
class ConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// General format with 15 significant digits, made from the 80-bit value:
// positional for 1e-5 <= |v| < 1e15 (no trailing zeros, "0" for either zero),
// scientific otherwise ("1,5E-6", "-4,43980789632814E-15", "1E15"). No grouping.
// Infinity and NaN, which no computation here shows, read "INF", "-INF" and "NAN".
std::string numberText(long double value, const Separators &separators);

// Reads a decimal number: refuses the thousands separator (unless it equals the decimal
// one) and a "." when "." is not the decimal separator; ignores characters <= 32 at both
// ends; accepts an optional sign, digits with at most one separator, an optional exponent;
// a lone separator reads 0; refuses texts over 255 characters, infinity and NaN words,
// and text that is not well-formed UTF-8. Reads the nearest extended value; refuses one
// beyond its range, while one too small for it reads 0 (or a subnormal).
// nullopt for a refused text; nothing is thrown, so a keystroke costs no exception.
std::optional<long double> tryTextToNumber(std::string_view text, const Separators &separators);

// A 32-bit signed integer: optional sign and decimal digits, nothing else.
std::optional<std::int32_t> tryTextToInt(std::string_view text);

// tryTextToInt() that throws ConversionError with the message
// "\"<text>\" is an invalid integer", quoting at most 60 characters of the text.
std::int32_t textToInt(std::string_view text);

// The character at byte `i` of a UTF-8 text, read strictly (no overlong forms, surrogates,
// code points above U+10FFFF, stray or missing continuation bytes); advances `i` past it.
// nullopt, with `i` unchanged, where no valid character starts.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t &i);

// Number of characters (code points) of a UTF-8 text.
std::size_t characterCount(std::string_view text);

} // namespace calc
