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

// With a total, a string is only as long as leaves the resistor this share of the lowest
// supply, in percent.
inline constexpr int stringHeadroomPercent = 20;
// The worst-case current warns above this share of the nominal or below that, in percent.
inline constexpr int spreadAbovePercent = 125;
inline constexpr int spreadBelowPercent = 75;
// The largest power rating chosen, in watts; beyond it a warning says to use a driver.
inline constexpr int highestRatingWatts = 10;

// Points of the current over the supply (--sweep): from this many to that many.
inline constexpr int fewestSweepPoints = 2;
inline constexpr int highestSweepPoints = 1000;

// The source's own resistance (--supply-ohm): 0 to this, in ohms (1 G ohm).
inline constexpr std::int64_t highestSupplyOhms = 1'000'000'000;

// Resistor codes. Rings on a resistor: this many to that many.
inline constexpr int fewestRings = 3;
inline constexpr int mostRings = 6;
// Significant digits a read value keeps exactly (10^18 - 1 still fits an int64).
inline constexpr int codeDigits = 18;
// What a code can stand for: zero, and 10^lowest ohm up to below 10^(highest + 1) ohm
// (0,001 ohm, R001, to below 1000 T ohm, 999T).
inline constexpr int lowestCodeMagnitude = -3;
inline constexpr int highestCodeMagnitude = 14;
// EIA-96 indices run from 01 to this, one for each E96 value.
inline constexpr int eia96Indices = 96;
// Combinations of standard resistors (combine.h).
// The target: above 0 and at most this, in ohms (1 T ohm).
inline constexpr std::int64_t combineHighestTargetOhms = 1'000'000'000'000;
// Parts in one network, 1 to this, and the count when none is given.
inline constexpr int combineHighestParts = 4;
inline constexpr int combineDefaultParts = 3;
// Answers per count of parts, 1 to this, and the number when none is given.
inline constexpr int combineHighestTop = 20;
inline constexpr int combineDefaultTop = 3;
// The range of a series' values when none is given, in ohms.
inline constexpr std::int64_t combineDefaultLowestOhms = 1;
inline constexpr std::int64_t combineDefaultHighestOhms = 10'000'000;
// Distinct values one search draws from: the tables of two-part networks grow with its
// square (E192 over ten decades has 1921).
inline constexpr int combineMostValues = 2048;
// The search's time limit: above 0 and at most this, in seconds; the default in milliseconds.
inline constexpr int combineLongestTimeLimitSeconds = 3600;
inline constexpr int combineDefaultTimeLimitMilliseconds = 2000;
// The tolerance of a list of the user's own values when none is given, in percent.
inline constexpr int combineStockTolerancePercent = 5;
// A file of the user's own values: at most this many bytes, and this many bytes on one line.
inline constexpr int combineStockFileBytes = 1 << 20;
inline constexpr int combineStockLineBytes = 256;

} // namespace calc::limits
