// SPDX-License-Identifier: MIT
#include "calc/rings.h"

#include <utility>

namespace calc {

namespace {

// The multiplier one power of ten lower: black x1 becomes gold x0,1; nullopt below pink.
std::optional<Band> lowerMultiplier(Band band)
{
    switch (band) {
    case Band::Black:
        return Band::Gold;
    case Band::Gold:
        return Band::Silver;
    case Band::Silver:
        return Band::Pink;
    case Band::Pink:
        return std::nullopt;
    default:
        return Band(int(band) - 1);
    }
}

} // namespace

std::optional<Band> toleranceRing(const ExactValue &percent)
{
    return toleranceBand(percent);
}

std::optional<Band> toleranceRing(NanoPercent tolerance)
{
    return toleranceBand(ExactValue{tolerance, -9});
}

bool fiveRings(Band toleranceRing)
{
    // Every tolerance ring but these two stands for 2 % or better.
    return toleranceRing != Band::Gold && toleranceRing != Band::Silver;
}

bool fiveRingTolerance(NanoPercent tolerance)
{
    const auto ring = toleranceRing(tolerance);
    return ring && fiveRings(*ring);
}

std::vector<Band> ringsFor(std::vector<Band> code, bool hasTolerance, std::optional<Band> tolerance,
                           bool fiveRings)
{
    if (hasTolerance && !code.empty())
        code.pop_back();
    if (fiveRings && code.size() == 3) {
        if (const auto lower = lowerMultiplier(code[2]))
            code = {code[0], code[1], Band::Black, *lower};
    }
    if (tolerance)
        code.push_back(*tolerance);
    return code;
}

std::vector<Band> partRings(const ExactValue &ohms, NanoPercent tolerance)
{
    return partRings(ohms, toleranceRing(tolerance));
}

std::vector<Band> partRings(const ExactValue &ohms, std::optional<Band> ring)
{
    const bool five = ring && fiveRings(*ring);
    // The code of the part's kind first, the other where the value needs it.
    if (auto first = bandCodeOf(ohms, five ? 3 : 2))
        return ringsFor(std::move(*first), true, ring, five);
    if (auto second = bandCodeOf(ohms, five ? 2 : 3))
        return ringsFor(std::move(*second), true, ring, five);
    return {};
}

} // namespace calc
