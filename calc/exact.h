// SPDX-License-Identifier: MIT
#pragma once

#include "calc/amount.h"
#include "calc/units.h"

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

// Private to calc: exact quotients of the circuit, rounded once for what is shown. Most stay
// small once the trailing zeros of nanovolts and nano-ohms are set apart as a power of ten, and
// take one double division; what outgrows 64 bits goes on in GMP.
namespace calc::detail {

mpz_class big(Nanos value);

// numerator / denominator for numerator >= 0 and denominator > 0, rounded to the nearest
// double, ties to even.
double nearestDouble(const mpz_class &numerator, const mpz_class &denominator);

// The same quotient as both written forms need it.
Amount amountOf(const mpz_class &numerator, const mpz_class &denominator);

// numerator / denominator x 10^exponent, built up from non-negative factors.
class Quotient
{
public:
    Quotient &times(std::uint64_t factor);
    Quotient &over(std::uint64_t factor);
    Quotient &timesPowerOfTen(int exponent);

    double nearest() const;
    Amount amount() const;

private:
    // small *= factor, or big once it outgrows 64 bits; step is the factor's side (+1, -1).
    void multiply(std::uint64_t &small, mpz_class &big, std::uint64_t factor, int step);
    void toBig();
    // Numerator and denominator with the power of ten multiplied in.
    std::pair<mpz_class, mpz_class> whole() const;

    std::uint64_t m_numerator = 1;
    std::uint64_t m_denominator = 1;
    int m_exponent = 0;
    bool m_big = false;
    mpz_class m_bigNumerator;
    mpz_class m_bigDenominator;
};

// The resistor ratings one buys, in eighths of a watt: 1/8, 1/4, 1/2, 1, 2, 3, 5 and 10 W.
inline constexpr std::array<int, 8> ratingEighths = {1, 2, 4, 8, 16, 24, 40, 80};

// The smallest rating at least twice the power numerator / denominator W (numerator >= 0,
// denominator > 0), in watts; nullopt above 5 W.
std::optional<double> ratingForPower(const mpz_class &numerator, const mpz_class &denominator);

// The sign of (product of left) - (product of right), for non-negative factors, exactly.
int compareProducts(std::initializer_list<Nanos> left, std::initializer_list<Nanos> right);

using Wide = unsigned __int128;

// a x b compared with c x d, exactly, through 256-bit products: for the many networks of the
// combination search that only tie.
int compareProducts(Wide a, Wide b, Wide c, Wide d);

} // namespace calc::detail
