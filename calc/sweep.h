// SPDX-License-Identifier: MIT
#pragma once

#include "calc/amount.h"

#include <optional>
#include <vector>

// The current over the supply: how one string's two standard values behave as the supply moves
// through its range, point by point, exactly like the rest of the answer.
namespace calc {

struct CircuitQuestion;
struct LedStringAnswer;

// A value's currents at one supply voltage, in mA, by the answer's worst-case rule with the
// supply held there: nominal with the typical forward voltage and the value as printed, lowest
// with the highest forward voltage and the resistor at + tolerance, highest with the lowest
// and - tolerance; 0 where the supply does not reach the LEDs.
struct SweepCurrents
{
    Amount current;
    Amount currentMin;
    Amount currentMax;
};

struct SweepPoint
{
    Amount supply;                      // V
    std::optional<SweepCurrents> below; // as the answer's below and above
    std::optional<SweepCurrents> above;
};

// `points` (at least 2) supply voltages evenly from the lowest supply to the highest, both
// included: lowest + (highest - lowest) k / (points - 1), exact, for one string length. Without
// a supply range (min == max) from 80 % to 120 % of the typical supply. `beyondEighths` widens a
// range by that many eighths of itself at each end, not below 0 V.
std::vector<SweepPoint> sweepOf(const CircuitQuestion &question, const LedStringAnswer &answer,
                                int points, int beyondEighths = 0);

} // namespace calc
