// SPDX-License-Identifier: MIT
#include "calc/exactvalue.h"

#include <algorithm>
#include <charconv>

namespace calc {

// Decimal values kept as digits and a power of ten, with equality, ordering and conversion to a
// double or to text. Equality, ordering and text go through normalized() first, so {4700, 0} and
// {47, 2} behave alike. Zero leaves normalized() early because dividing it by ten would never
// leave a remainder and the loop would not end.
ExactValue ExactValue::normalized() const
{
    if (digits == 0)
        return {};
    ExactValue value = *this;
    while (value.digits % 10 == 0) {
        value.digits /= 10;
        ++value.exponent;
    }
    return value;
}

bool operator==(const ExactValue &a, const ExactValue &b)
{
    const ExactValue left = a.normalized();
    const ExactValue right = b.normalized();
    return left.digits == right.digits && left.exponent == right.exponent;
}

double ExactValue::toDouble() const
{
    // from_chars rounds the decimal text correctly, whatever the locale.
    const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

std::string ExactValue::toText(char separator) const
{
    const ExactValue value = normalized();
    const bool negative = value.digits < 0;
    std::string digitsText = std::to_string(value.digits);
    // The sign is taken off so that the padding below counts digits alone; it goes back on at the
    // return.
    if (negative)
        digitsText.erase(0, 1);
    if (value.exponent >= 0) {
        digitsText.append(static_cast<std::size_t>(value.exponent), '0');
    } else {
        const auto places = static_cast<std::size_t>(-value.exponent);
        // Pads until one digit stands before the separator: 47 x 10^-3 has three places, gets two
        // zeros to become 0047, and reads 0.047.
        if (digitsText.size() <= places)
            digitsText.insert(0, places + 1 - digitsText.size(), '0');
        digitsText.insert(digitsText.size() - places, 1, separator);
    }
    return negative ? "-" + digitsText : digitsText;
}

int compareValues(const ExactValue &a, const ExactValue &b)
{
    const ExactValue x = a.normalized();
    const ExactValue y = b.normalized();
    // Zero has no leading digit to place, so it is settled before the magnitudes are compared.
    if (x.digits == 0 || y.digits == 0)
        return x.digits == y.digits ? 0 : (x.digits == 0 ? -1 : 1);
    const auto magnitude = [](const ExactValue &v) {
        // Digit count plus exponent places the leading digit: {47, 2} and {5, 3} both give 4, so
        // they go on to be compared as 47 and 50.
        return static_cast<int>(std::to_string(v.digits).size()) + v.exponent;
    };
    if (magnitude(x) != magnitude(y))
        return magnitude(x) < magnitude(y) ? -1 : 1;
    // Same leading power of ten: at most 19 digits apart, which 128 bits hold.
    const int low = std::min(x.exponent, y.exponent);
    __int128 left = x.digits;
    __int128 right = y.digits;
    for (int i = low; i < x.exponent; ++i)
        left *= 10;
    for (int i = low; i < y.exponent; ++i)
        right *= 10;
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace calc
