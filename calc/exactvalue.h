// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace calc {

// An exact decimal value: digits x 10^exponent, so 0,47 ohm is {47, -2} and no binary residue
// decides a comparison. Equal values compare equal whatever their scale: {4700, 0} == {47, 2}.
struct ExactValue
{
    std::int64_t digits = 0;
    int exponent = 0;

    // The same value with no trailing zeros in digits; zero is {0, 0}.
    ExactValue normalized() const;
    // The nearest double.
    double toDouble() const;
    // "4700", "0.47": all digits, no exponent, the separator given.
    std::string toText(char separator = '.') const;

    friend bool operator==(const ExactValue &a, const ExactValue &b);
};

// The sign of a - b for values of at least 0, exactly.
int compareValues(const ExactValue &a, const ExactValue &b);

} // namespace calc
