// SPDX-License-Identifier: MIT
#include "calc/exact.h"

#include <array>
#include <cmath>
#include <optional>

namespace calc::detail {

namespace {

using Wide = unsigned __int128;

// Below 2^53 a whole number is an exact double, and the quotient of two such doubles is the
// exact quotient rounded once.
constexpr std::uint64_t exactDoubleLimit = std::uint64_t{1} << 53;

// 10^19 is the largest power of ten in 64 bits. After storing it the loop multiplies once more;
// that product wraps, as unsigned arithmetic allows, and is not stored.
constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto &entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

mpz_class powerOfTen(unsigned long exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

// floor(numerator * 10^shift / denominator), its remainder and divisor; shift may be
// negative.
struct Scaled
{
    mpz_class quotient;
    mpz_class remainder;
    mpz_class divisor;
};

// A negative shift enlarges the divisor instead of cutting the numerator, so nothing is lost
// before the division: 12345 / 1 at shift -1 gives quotient 1234, remainder 5, divisor 10.
// Rounding has to compare the remainder with this divisor, not with the denominator passed in.
Scaled scaled(const mpz_class &numerator, const mpz_class &denominator, int shift)
{
    Scaled result;
    mpz_class dividend = numerator;
    result.divisor = denominator;
    if (shift >= 0)
        dividend *= powerOfTen(static_cast<unsigned long>(shift));
    else
        result.divisor *= powerOfTen(static_cast<unsigned long>(-shift));
    mpz_fdiv_qr(result.quotient.get_mpz_t(), result.remainder.get_mpz_t(), dividend.get_mpz_t(),
                result.divisor.get_mpz_t());
    return result;
}

mpz_class fromUnsigned(std::uint64_t value)
{
    mpz_class result;
    mpz_import(result.get_mpz_t(), 1, -1, sizeof value, 0, 0, &value);
    return result;
}

// floor(log10(value)) for value > 0, or one off next to a power of ten, from the binary
// exponent and a table instead of log10: the callers settle the last digit exactly.
int decimalExponent(double value)
{
    constexpr std::array<double, 23> powers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // log10(2) x the binary exponent is floor(log10(value)) or one below it.
    const int estimate = static_cast<int>(std::floor(std::ilogb(value) * 0.30102999566398119521));
    const int next = estimate + 1;
    // For 999 the binary exponent 9 gives estimate 2, and 999 < 1000 keeps it; for 1000 the
    // estimate is also 2, and the comparison raises it to 3.
    if (next >= 0 && next < static_cast<int>(powers.size()))
        return value >= powers[static_cast<std::size_t>(next)] ? next : estimate;
    if (next < 0 && -next < static_cast<int>(powers.size()))
        return value * powers[static_cast<std::size_t>(-next)] >= 1 ? next : estimate;
    return static_cast<int>(std::floor(std::log10(value)));
}

// Four significant digits of numerator / denominator x 10^exponent within 128 bits, when the
// power of ten allows; the estimate of places comes from the nearest double.
std::optional<Amount> smallAmount(std::uint64_t numerator, std::uint64_t denominator, int exponent,
                                  double nearest)
{
    Amount amount;
    amount.nearest = nearest;
    // For 1 / 3 with exponent 0 the decimal exponent is -1, so places is 4; 10000 / 3 gives 3333
    // with remainder 1, and the amount is 3333 x 10^-4.
    int places = 3 - decimalExponent(nearest);
    // The second round is for an estimate that was one off; a miss there too gives nullopt, and
    // amount() turns to amountOf().
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int shift = exponent + places;
        // Within 19 the table has the power, and a 64-bit factor times 10^19 stays below 2^128.
        if (shift > 19 || shift < -19)
            return std::nullopt;
        const Wide dividend = shift >= 0 ? Wide{numerator} * powersOfTen[shift] : numerator;
        const Wide divisor =
            shift >= 0 ? Wide{denominator} : Wide{denominator} * powersOfTen[-shift];
        // Most fit 64 bits, where a division is one instruction rather than a call.
        const bool narrow = (dividend >> 64) == 0 && (divisor >> 64) == 0;
        const auto low = [](Wide value) { return static_cast<std::uint64_t>(value); };
        Wide digits = narrow ? low(dividend) / low(divisor) : dividend / divisor;
        if (digits >= 10000) {
            --places;
            continue;
        }
        if (digits < 1000) {
            ++places;
            continue;
        }
        // Halves away from zero.
        const Wide remainder = narrow ? low(dividend) % low(divisor) : dividend % divisor;
        // Doubling cannot wrap: at shift >= 0 the divisor is below 2^64; at a negative shift the
        // dividend is, and a quotient of at least 1000 makes the divisor smaller still.
        if (2 * remainder >= divisor)
            ++digits;
        amount.digits = static_cast<std::int64_t>(digits);
        amount.exponent = -places;
        // 9999.5 rounds up to 10000, five digits; 1000 with the exponent one higher is the same
        // value in four.
        if (amount.digits == 10000) {
            amount.digits = 1000;
            ++amount.exponent;
        }
        return amount;
    }
    return std::nullopt;
}

} // namespace

mpz_class big(Nanos value)
{
    const bool negative = value < 0;
    const auto magnitude = static_cast<Wide>(negative ? -value : value);
    const std::uint64_t words[2] = {static_cast<std::uint64_t>(magnitude),
                                    static_cast<std::uint64_t>(magnitude >> 64)};
    mpz_class result;
    mpz_import(result.get_mpz_t(), 2, -1, sizeof(std::uint64_t), 0, 0, words);
    if (negative)
        result = -result;
    return result;
}

// Expects a numerator of 0 or more and a positive denominator: the quotient's bits are read with
// mpz_get_ui(), which ignores a sign.
double nearestDouble(const mpz_class &numerator, const mpz_class &denominator)
{
    if (sgn(numerator) == 0)
        return 0.0;
    // A quotient of 55 or 56 bits: 53 kept, the rest and the remainder decide the rounding.
    const long shift = 55 - (static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) -
                             static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2)));
    mpz_class dividend = numerator;
    mpz_class divisor = denominator;
    if (shift >= 0)
        dividend <<= static_cast<mp_bitcnt_t>(shift);
    else
        divisor <<= static_cast<mp_bitcnt_t>(-shift);
    mpz_class quotient;
    mpz_class remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), dividend.get_mpz_t(),
                divisor.get_mpz_t());
    const std::uint64_t bits = mpz_get_ui(quotient.get_mpz_t());
    const int dropped = (bits >> 55) != 0 ? 3 : 2;
    std::uint64_t kept = bits >> dropped;
    const std::uint64_t rest = bits & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    // The remainder stands for further bits below rest: with one, a rest of exactly half is above
    // the tie and goes up; without one, it goes to the even neighbour. If kept reaches 2^53 it is
    // still an exact double.
    if (rest > half || (rest == half && (sgn(remainder) != 0 || (kept & 1) != 0)))
        ++kept;
    // The exponent undoes both scalings: for 1 / 3 the shift is 56 and 2 bits are dropped, so kept
    // is multiplied by 2^-54.
    return std::ldexp(static_cast<double>(kept), static_cast<int>(dropped - shift));
}

Amount amountOf(const mpz_class &numerator, const mpz_class &denominator)
{
    Amount amount;
    amount.nearest = nearestDouble(numerator, denominator);
    if (amount.nearest == 0)
        return amount;
    // Four digits before the point: the double's magnitude is right or off by one next to a
    // power of ten, which the exact quotient settles.
    int places = 3 - static_cast<int>(std::floor(std::log10(amount.nearest)));
    Scaled digits = scaled(numerator, denominator, places);
    if (digits.quotient >= 10000) {
        --places;
        digits = scaled(numerator, denominator, places);
    } else if (digits.quotient < 1000) {
        // 999.99999999999999999 has 1000 as its nearest double, so places starts at 0 and the
        // quotient is 999. One more place gives 9999, which rounds to 10000 and ends as 1000 x
        // 10^0 below.
        ++places;
        digits = scaled(numerator, denominator, places);
    }
    // Halves away from zero.
    if (2 * digits.remainder >= digits.divisor)
        ++digits.quotient;
    amount.digits = static_cast<std::int64_t>(mpz_get_si(digits.quotient.get_mpz_t()));
    amount.exponent = -places;
    if (amount.digits == 10000) {
        amount.digits = 1000;
        ++amount.exponent;
    }
    return amount;
}

Quotient &Quotient::times(std::uint64_t factor)
{
    // 0 % 10'000 is 0, so a zero factor would keep multiply() looping; it is settled here by
    // starting afresh with numerator 0, which later factors leave at 0.
    if (factor == 0) {
        *this = Quotient{};
        m_numerator = 0;
        return *this;
    }
    multiply(m_numerator, m_bigNumerator, factor, 1);
    return *this;
}

// The factor must not be 0, since multiply() strips trailing zeros until a nonzero digit is last.
Quotient &Quotient::over(std::uint64_t factor)
{
    multiply(m_denominator, m_bigDenominator, factor, -1);
    return *this;
}

// step is 1 for the numerator and -1 for the denominator, as a ten taken out of a divisor lowers
// the exponent. over(1'000'000'000) strips 10^4 twice and 10 once: the exponent drops by 9 and the
// factor left is 1.
void Quotient::multiply(std::uint64_t &small, mpz_class &big, std::uint64_t factor, int step)
{
    // Trailing zeros go to the power of ten: nanovolts and nano-ohms have many, so they go
    // four at a time first.
    while (factor % 10'000 == 0) {
        factor /= 10'000;
        m_exponent += 4 * step;
    }
    while (factor % 10 == 0) {
        factor /= 10;
        m_exponent += step;
    }
    std::uint64_t product = 0;
    // The product has its own variable so that small is intact on overflow, when toBig() still has
    // to copy it.
    if (!m_big && !__builtin_mul_overflow(small, factor, &product)) {
        small = product;
        return;
    }
    // big refers to one of the two members toBig() fills, so the conversion has to come before the
    // multiplication.
    toBig();
    big *= fromUnsigned(factor);
}

Quotient &Quotient::timesPowerOfTen(int exponent)
{
    m_exponent += exponent;
    return *this;
}

// Both sides move together even if only one overflowed. The early return matters: once m_big is
// set, multiply() no longer updates the small fields, and copying them again would lose factors.
void Quotient::toBig()
{
    // The factor that overflowed is multiplied in by the caller.
    if (m_big)
        return;
    m_big = true;
    m_bigNumerator = fromUnsigned(m_numerator);
    m_bigDenominator = fromUnsigned(m_denominator);
}

std::pair<mpz_class, mpz_class> Quotient::whole() const
{
    mpz_class numerator = m_big ? m_bigNumerator : fromUnsigned(m_numerator);
    mpz_class denominator = m_big ? m_bigDenominator : fromUnsigned(m_denominator);
    if (m_exponent >= 0)
        numerator *= powerOfTen(static_cast<unsigned long>(m_exponent));
    else
        denominator *= powerOfTen(static_cast<unsigned long>(-m_exponent));
    return {numerator, denominator};
}

double Quotient::nearest() const
{
    if (!m_big && m_numerator == 0)
        return 0.0;
    if (!m_big && m_numerator < exactDoubleLimit && m_denominator < exactDoubleLimit) {
        std::uint64_t numerator = m_numerator;
        std::uint64_t denominator = m_denominator;
        const int shift = m_exponent < 0 ? -m_exponent : m_exponent;
        // The reference is to a local copy: if the product wraps, that copy is dropped and whole()
        // starts again from the members.
        std::uint64_t &scaled = m_exponent < 0 ? denominator : numerator;
        if (shift < static_cast<int>(powersOfTen.size()) &&
            !__builtin_mul_overflow(scaled, powersOfTen[shift], &scaled) &&
            scaled < exactDoubleLimit)
            return static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    const auto [numerator, denominator] = whole();
    return nearestDouble(numerator, denominator);
}

Amount Quotient::amount() const
{
    const double value = nearest();
    if (value == 0)
        return {};
    if (!m_big) {
        if (const auto amount = smallAmount(m_numerator, m_denominator, m_exponent, value))
            return *amount;
    }
    const auto [numerator, denominator] = whole();
    return amountOf(numerator, denominator);
}

int compareProducts(std::initializer_list<Nanos> left, std::initializer_list<Nanos> right)
{
    const auto product = [](std::initializer_list<Nanos> factors) -> std::optional<Nanos> {
        Nanos result = 1;
        for (const Nanos factor : factors) {
            // An overflow midway gives nullopt even if a later factor is 0; the GMP path below
            // then finds the order. An empty list counts as 1.
            if (__builtin_mul_overflow(result, factor, &result))
                return std::nullopt;
        }
        return result;
    };
    const auto small = product(left);
    const auto smallRight = product(right);
    if (small && smallRight)
        return *small < *smallRight ? -1 : *small > *smallRight ? 1 : 0;
    mpz_class bigLeft = 1;
    for (const Nanos factor : left)
        bigLeft *= big(factor);
    mpz_class bigRight = 1;
    for (const Nanos factor : right)
        bigRight *= big(factor);
    return cmp(bigLeft, bigRight) < 0 ? -1 : cmp(bigLeft, bigRight) > 0 ? 1 : 0;
}

std::optional<double> ratingForPower(const mpz_class &numerator, const mpz_class &denominator)
{
    // 2 P <= n / 8 exactly when 16 numerator <= n denominator.
    const mpz_class left = 16 * numerator;
    // The first entry that is large enough is returned, so the order of ratingEighths decides. For
    // 1 / 10 left is 16: an entry of 1 gives 10, too little, and an entry of 2 gives 20, so 0.25
    // comes back. Multiplying out needs a positive denominator.
    for (const int n : ratingEighths) {
        if (left <= n * denominator)
            return n / 8.0;
    }
    return std::nullopt;
}

int compareProducts(Wide a, Wide b, Wide c, Wide d)
{
    const auto product = [](Wide x, Wide y) {
        // The complement is taken in 64 bits and then widened, so just the low half is set.
        const Wide mask = ~std::uint64_t{0};
        const Wide x0 = x & mask, x1 = x >> 64, y0 = y & mask, y1 = y >> 64;
        const Wide low = x0 * y0;
        const Wide middleA = x0 * y1;
        const Wide middleB = x1 * y0;
        // Three terms below 2^64 cannot wrap here; what goes beyond 64 bits is carried into high,
        // and the shift in the returned low half drops just that part.
        const Wide middle = (low >> 64) + (middleA & mask) + (middleB & mask);
        const Wide high = x1 * y1 + (middleA >> 64) + (middleB >> 64) + (middle >> 64);
        return std::pair<Wide, Wide>{high, (middle << 64) | (low & mask)};
    };
    // Pairs compare their high halves first and the low ones on a tie. 2^64 x 2^64 gives {1, 0},
    // above any product that fits 128 bits.
    const auto left = product(a, b);
    const auto right = product(c, d);
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace calc::detail
