// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// What the engines take, in one place: the writer's messages, ledcalc-cli's help and the
// planner's fields read their ranges from here, so that no second copy can drift.
namespace calc::limits {

// Digits a decimal text may carry on either side of its separator (leading zeros of the whole
// part and trailing zeros of the fraction not counted): nine keep every product exact.
inline constexpr int decimalDigits = 9;

// The current through a string and the LED's maximum: above 0 and at most this, in mA.
inline constexpr int highestCurrentMilliamps = 10'000;
// The current when none is given, in mA.
inline constexpr int defaultCurrentMilliamps = 20;
// LEDs in series in one string, 1 to this.
inline constexpr int highestCount = 100;
// LEDs in all, split into strings, 1 to this.
inline constexpr int highestTotal = 100'000;
// A resistor tolerance is at least 0 and below this, in percent.
inline constexpr int tolerancePercentBelow = 100;

} // namespace calc::limits
