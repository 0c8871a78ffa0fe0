// SPDX-License-Identifier: MIT
#include "calc/powerrating.h"

#include "calc/enginelimits.h"
#include "calc/exact.h"

#include <array>

namespace calc {

std::optional<double> powerRating(Nanovolts resistorNanovolts, StandardValue value,
                                  NanoPercent tolerance)
{
    // In eighths of a watt (detail::ratingEighths), so that every rating is a whole number.
    static_assert(detail::ratingEighths.back() == 8 * limits::highestRatingWatts);
    // P = v^2 / (R * 10^9 * (1 - t)) for v in nV, R in nano-ohms and 1 - t = (10^11 - t) /
    // 10^11 with t in nanos of a percent; 2 P <= n / 8 exactly when
    // 16 v^2 10^11 <= n R 10^9 (10^11 - t). Beyond 4 * 10^18 nV the power exceeds 10 W for
    // every value.
    constexpr std::int64_t whole = 100 * nanosPerUnit;
    if (resistorNanovolts < 0 || resistorNanovolts >= 4'000'000'000'000'000'000)
        return std::nullopt;
    const Nanos volts = resistorNanovolts;
    // 16 v^2 10^11 outgrows 128 bits from about 10^13 nV on, R 10^9 (10^11 - t) for the
    // largest values: then GMP.
    Nanos square = 0;
    Nanos left = 0;
    Nanos right = 0;
    const bool small = !__builtin_mul_overflow(volts, volts, &square) &&
                       !__builtin_mul_overflow(square, Nanos{16} * whole, &left) &&
                       !__builtin_mul_overflow(value.nanoOhms(),
                                               Nanos{nanosPerUnit} * (whole - tolerance), &right) &&
                       right < (Nanos{1} << 120);
    for (const int n : detail::ratingEighths) {
        const bool enough = small ? left <= n * right
                                  : detail::compareProducts({16, volts, volts, whole},
                                                            {n, value.nanoOhms(), nanosPerUnit,
                                                             whole - tolerance}) <= 0;
        if (enough)
            return n / 8.0;
    }
    return std::nullopt;
}

} // namespace calc
