// SPDX-License-Identifier: MIT
#pragma once

#include "calc/decimal.h"
#include "calc/numbertext.h"

#include <string_view>

// tryTextToNumber() as a caller that reports the refusal would use it: throws ConversionError
// with the message "\"<text>\" is an invalid floating point value", quoting at most 60
// characters of the text, like textToInt(). The program itself never needs the message, so it
// lives beside the tests and fuzz targets that check the quoting.
namespace testing {

inline long double textToNumber(std::string_view text, const calc::Separators &separators)
{
    if (const auto value = calc::tryTextToNumber(text, separators))
        return *value;
    throw calc::ConversionError(
        calc::detail::invalidTextMessage(text, "is an invalid floating point value"));
}

} // namespace testing
