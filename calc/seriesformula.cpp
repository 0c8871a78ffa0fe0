// SPDX-License-Identifier: MIT
#include "calc/seriesformula.h"

namespace calc {

std::optional<NanoOhms> seriesNanoOhms(Nanovolts supply, int count, Nanovolts forward,
                                       NanoMilliamps current)
{
    const Nanos resistorVoltage = Nanos{supply} - Nanos{count} * forward;
    if (current <= 0 || resistorVoltage <= 0)
        return std::nullopt;
    // R / nano-ohm = (V / nV) / (I / nmA) * 1000 * 10^9; halves away from zero by adding
    // half the divisor before the division.
    const Nanos numerator = resistorVoltage * tenToThe(12);
    return (2 * numerator + current) / (2 * Nanos{current});
}

} // namespace calc
