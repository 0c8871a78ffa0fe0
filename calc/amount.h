// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace calc {

// An exact value as the two written forms show it: the double nearest to it, and the value
// rounded to four significant digits, halves away from zero, as digits x 10^exponent
// (digits 1000 ... 9999, or 0 for zero).
struct Amount
{
    double nearest = 0;
    std::int64_t digits = 0;
    int exponent = 0;
    bool operator==(const Amount &) const = default;
};

} // namespace calc
