// SPDX-License-Identifier: MIT
#pragma once

#include "bands.h"

#include <optional>
#include <vector>

// The rings a part shows for its tolerance: a value's code from calc ends in the ring of a
// fixed tolerance (gold, brown, the series'); the planner draws and lists the part's own.
namespace planner {

// `code` (digits, multiplier, then one tolerance ring when hasTolerance) with `tolerance` as its
// last ring, or no tolerance ring where none is known or none means it; `fiveRings` writes two
// significant digits as three, as parts of 1 % and better are made, where a multiplier allows.
std::vector<calc::Band> ringsFor(std::vector<calc::Band> code, bool hasTolerance,
                                 std::optional<calc::Band> tolerance, bool fiveRings = false);

// The ring of a tolerance given in nanos of a percent, and whether parts of it have five rings.
std::optional<calc::Band> toleranceRing(std::int64_t nanoPercent);
bool fiveRingTolerance(std::int64_t nanoPercent);

} // namespace planner
