// SPDX-License-Identifier: MIT
#pragma once

#include "units.h"

#include <cstdint>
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

// "495", "333.333333333", "0.1": the value / 10^scale with "." and no trailing zeros.
std::string decimalText(Nanos value, int scale);
// The nearest double to value / 10^scale.
double decimalToDouble(Nanos value, int scale);

} // namespace calc
