// SPDX-License-Identifier: MIT
#pragma once

#include "calc/units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The decimal texts of ledcalc-cli's questions, read into nanos and written back.
namespace calc {

// Reads a decimal text with "," or "." as its separator, whatever the locale: an optional
// sign, digits, at most one separator; at least one digit; no grouping, exponent, spaces or
// words. At most limits::decimalDigits (9) on either side of the separator (leading zeros of the
// whole part and trailing zeros of the fraction not counted), which keeps every product exact.
struct DecimalReading
{
    enum class Status { Ok, NotANumber, TooManyDigits };
    Status status = Status::NotANumber;
    std::int64_t nanos = 0;
};
DecimalReading readDecimal(std::string_view text);

// The one reader of the numbers people type into a field, for every command and tab: the
// decimal as readDecimal() reads it, with blanks (spaces, tabs) around it and the unit, where
// the field has one, after it, a blank between them or not ("20 mA", "20mA", "20").
DecimalReading readQuantity(std::string_view text, std::string_view unit = {});

// A count: a whole number read like any other number of a field ("3", "3,0", "+3", "007"),
// from first to last; nullopt for anything else (not a number, a fraction, out of range).
std::optional<int> readWholeNumber(std::string_view text, int first, int last);

// "495", "333.333333333", "0.1": the value / 10^scale with "." and no trailing zeros.
std::string decimalText(Nanos value, int scale);
// The nearest double to value / 10^scale.
double decimalToDouble(Nanos value, int scale);

} // namespace calc
