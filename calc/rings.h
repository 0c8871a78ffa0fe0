// SPDX-License-Identifier: MIT
#pragma once

#include "calc/bands.h"
#include "calc/resistorcode.h"
#include "calc/units.h"

#include <optional>
#include <vector>

// The one ring rule: a part's rings follow its tolerance. No tolerance ring at 20 % (parts show
// it by having none); silver 10 %, gold 5 %, red 2 %, brown 1 %, green 0,5 %, blue 0,25 %,
// violet 0,1 % (and the rarer rings IEC 60062 names). Parts of 2 % and better carry five rings:
// three significant digits. The circuit tab, the code cards and the combination drawings all
// ask here, so that no two pictures of the same part disagree.
namespace calc {

// The ring of a tolerance, in percent or in nanos of a percent; nullopt where no ring means it.
std::optional<Band> toleranceRing(const ExactValue &percent);
std::optional<Band> toleranceRing(NanoPercent tolerance);

// Whether a part with this tolerance ring is made with five rings (2 % and better).
bool fiveRings(Band toleranceRing);
bool fiveRingTolerance(NanoPercent tolerance);

// `code` (digits, multiplier, then one tolerance ring when hasTolerance) with `tolerance` as its
// last ring, or no tolerance ring where none is known or none means it; `fiveRings` writes two
// significant digits as three, as parts of 2 % and better are made, where a multiplier allows.
std::vector<Band> ringsFor(std::vector<Band> code, bool hasTolerance, std::optional<Band> tolerance,
                           bool fiveRings = false);

// The rings of a part of this value made in this tolerance (nanos of a percent): four rings
// (three at 20 %) where two significant digits hold the value and the tolerance is coarser
// than 2 %, else five (four without a tolerance ring); empty where no ring code holds it.
std::vector<Band> partRings(const ExactValue &ohms, NanoPercent tolerance);
// The same with the tolerance's ring already found (toleranceRing), for many parts of one
// tolerance.
std::vector<Band> partRings(const ExactValue &ohms, std::optional<Band> toleranceRing);

} // namespace calc
