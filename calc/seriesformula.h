// SPDX-License-Identifier: MIT
#pragma once

#include "calc/units.h"

#include <optional>

namespace calc {

// R = (supply - count * forward) / (current / 1000) in nano-ohms, rounded halves away from
// zero. nullopt unless the current is positive and the LEDs leave some voltage for the
// resistor.
std::optional<NanoOhms> seriesNanoOhms(Nanovolts supply, int count, Nanovolts forward,
                                       NanoMilliamps current);

} // namespace calc
