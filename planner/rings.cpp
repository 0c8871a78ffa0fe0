// SPDX-License-Identifier: MIT
#include "rings.h"

#include "resistorcode.h"

namespace planner {

namespace {

// The multiplier one power of ten lower: black x1 becomes gold x0,1; nullopt below pink.
std::optional<calc::Band> lowerMultiplier(calc::Band band)
{
    using calc::Band;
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

std::vector<calc::Band> ringsFor(std::vector<calc::Band> code, bool hasTolerance,
                                 std::optional<calc::Band> tolerance, bool fiveRings)
{
    if (hasTolerance && !code.empty())
        code.pop_back();
    if (fiveRings && code.size() == 3) {
        if (const auto lower = lowerMultiplier(code[2]))
            code = {code[0], code[1], calc::Band::Black, *lower};
    }
    if (tolerance)
        code.push_back(*tolerance);
    return code;
}

std::optional<calc::Band> toleranceRing(std::int64_t nanoPercent)
{
    return calc::toleranceBand(calc::ExactValue{nanoPercent, -9});
}

bool fiveRingTolerance(std::int64_t nanoPercent)
{
    return nanoPercent <= 1'000'000'000 && toleranceRing(nanoPercent).has_value();
}

} // namespace planner
