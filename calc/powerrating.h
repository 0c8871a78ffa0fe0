// SPDX-License-Identifier: MIT
#pragma once

#include "calc/eseries.h"
#include "calc/units.h"

#include <optional>

namespace calc {

// The smallest of 0,125 0,25 0,5 1 2 3 5 10 W that is at least twice the power the value
// burns with that voltage across it, decided exactly; with a tolerance (below 100 %), the
// power of the lowest resistance the value may have.
std::optional<double> powerRating(Nanovolts resistorVoltage, StandardValue value,
                                  NanoPercent tolerance = 0);

} // namespace calc
