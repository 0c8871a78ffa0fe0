// SPDX-License-Identifier: MIT
#include "calc/sweep.h"

#include "calc/circuit.h"
#include "calc/exact.h"

#include <algorithm>

namespace calc {

namespace {

constexpr std::int64_t hundredPercent = 100 * nanosPerUnit;

// numerator / denominator for any sign of the numerator (denominator > 0): a supply range may
// reach below 0 V.
Amount signedAmount(const mpz_class &numerator, const mpz_class &denominator)
{
    if (numerator >= 0)
        return detail::amountOf(numerator, denominator);
    Amount amount = detail::amountOf(-numerator, denominator);
    amount.nearest = -amount.nearest;
    amount.digits = -amount.digits;
    return amount;
}

// The current in mA through `ohms` nano-ohms scaled by (100 % + tolerance) / 100 % and the
// source's `source` nano-ohms, with supply / denominator nV across both and `forward` nV
// across the LEDs; 0 when the supply does not reach them. nullopt when both resistances are 0.
std::optional<Amount> currentAt(const mpz_class &supply, const mpz_class &denominator,
                                const mpz_class &forward, const mpz_class &ohms,
                                std::int64_t tolerance, std::int64_t source)
{
    const mpz_class volts = supply - denominator * forward;
    if (volts <= 0)
        return Amount{};
    // I / A = volts / (denominator (R + source)) for R in nano-ohms, times 1000 for mA.
    const mpz_class resistance =
        ohms * (hundredPercent + tolerance) + source * mpz_class(hundredPercent);
    if (resistance == 0)
        return std::nullopt;
    return detail::amountOf(volts * 1000 * hundredPercent, denominator * resistance);
}

SweepCurrents currentsAt(const CircuitQuestion &question, int leds, Nanos nanoOhms,
                         const mpz_class &supply, const mpz_class &denominator)
{
    const mpz_class ohms = detail::big(nanoOhms);
    const OhmRange source = question.supplyOhm.value_or(OhmRange{});
    const auto forward = [leds](Nanovolts volts) { return detail::big(Nanos{leds} * volts); };
    SweepCurrents currents;
    currents.current =
        *currentAt(supply, denominator, forward(question.forward.typical), ohms, 0, source.typical);
    currents.currentMin = *currentAt(supply, denominator, forward(question.forward.max), ohms,
                                     question.tolerance, source.max);
    currents.currentMax = currentAt(supply, denominator, forward(question.forward.min), ohms,
                                    -question.tolerance, source.min)
                              .value_or(Amount{});
    return currents;
}

} // namespace

std::vector<SweepPoint> sweepOf(const CircuitQuestion &question, const LedStringAnswer &answer,
                                int points, int beyondEighths)
{
    // Supplies in nV / (100 (points - 1)): the ends are 100 x min and 100 x max, or 80 and 120
    // times the typical supply. Widened, in eighths of that: 800 x min - 100 x the margin.
    const bool ranged = question.supply.min != question.supply.max;
    const int scale = ranged && beyondEighths > 0 ? 800 : 100;
    const Nanos margin =
        ranged ? Nanos{beyondEighths} * 100 * (Nanos{question.supply.max} - question.supply.min)
               : 0;
    const Nanos lowestScaled = ranged
                                   ? std::max<Nanos>(0, Nanos{question.supply.min} * scale - margin)
                                   : Nanos{question.supply.typical} * 80;
    const Nanos highestScaled =
        ranged ? Nanos{question.supply.max} * scale + margin : Nanos{question.supply.typical} * 120;
    const mpz_class lowest = detail::big(lowestScaled);
    const mpz_class highest = detail::big(highestScaled);
    const int steps = points - 1;
    const mpz_class denominator = scale * steps;
    const mpz_class inVolts = denominator * nanosPerUnit;
    std::vector<SweepPoint> sweep;
    sweep.reserve(static_cast<std::size_t>(points));
    for (int k = 0; k <= steps; ++k) {
        const mpz_class supply = lowest * (steps - k) + highest * k;
        SweepPoint point;
        point.supply = signedAmount(supply, inVolts);
        if (answer.below)
            point.below = currentsAt(question, answer.leds, answer.below->value.nanoOhms(), supply,
                                     denominator);
        if (answer.above)
            point.above = currentsAt(question, answer.leds, answer.above->value.nanoOhms(), supply,
                                     denominator);
        // With no resistor, the source alone: as the value above, for the graph's one curve.
        if (answer.noResistorNeeded)
            point.above = currentsAt(question, answer.leds, 0, supply, denominator);
        sweep.push_back(point);
    }
    return sweep;
}

} // namespace calc
