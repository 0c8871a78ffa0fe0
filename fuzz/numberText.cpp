// SPDX-License-Identifier: MIT
// Number text and result text of arbitrary 80-bit values. Input: one byte choosing the
// separator pair, then the ten bytes of an x87 extended value (little-endian: 64-bit
// significand, then sign and exponent), missing bytes read as zero.

#include "calc/series.h"
#include "fuzz/fuzzcheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Builds the value from its bits. The explicit integer bit is set from the exponent, so
// every pattern is a value the FPU can produce: zeros, subnormals, normals, infinities and
// NaNs; the unnormal encodings the FPU refuses to load are left out.
long double valueOf(const std::uint8_t *bits)
{
    std::uint8_t bytes[sizeof(long double)] = {};
    std::memcpy(bytes, bits, 10);
    const bool exponentZero = bytes[8] == 0 && (bytes[9] & 0x7F) == 0;
    if (exponentZero)
        bytes[7] &= 0x7F;
    else
        bytes[7] |= 0x80;
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The general format: "-"? integer digits, then the separator and fraction digits without
// trailing zeros, then "E", "-"? and exponent digits without leading zeros; at most 15
// significant digits; scientific exactly outside 1e-5 <= |value| < 1e15.
void checkForm(const std::string &text, long double shownValue, const calc::Separators &separators)
{
    const std::string separator = fuzz::utf8(separators.decimal);
    std::size_t i = 0;
    const auto digits = [&text, &i]() {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    };
    const bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    const std::string integer = digits();
    std::string fraction;
    if (text.compare(i, separator.size(), separator) == 0) {
        i += separator.size();
        fraction = digits();
        fuzz::check(!fraction.empty() && fraction.back() != '0',
                    "a fraction has digits and no trailing zero", text);
    }
    const bool scientific = i < text.size() && text[i] == 'E';
    if (scientific) {
        ++i;
        if (i < text.size() && text[i] == '-')
            ++i;
        const std::string exponent = digits();
        fuzz::check(!exponent.empty() && exponent[0] != '0',
                    "an exponent has digits and no leading zero", text);
        fuzz::check(integer.size() == 1 && integer != "0",
                    "a scientific text starts with one nonzero digit", text);
    }
    fuzz::check(i == text.size(), "a number text is sign, digits, separator and exponent", text);
    fuzz::check(!integer.empty() && (integer == "0" || integer[0] != '0'),
                "the integer part has no leading zero", text);
    const std::string all = integer + fraction;
    const auto significant = all.find_first_not_of('0');
    fuzz::check(significant == std::string::npos || all.size() - significant <= 15,
                "a number text has at most 15 significant digits", text);
    const long double magnitude = std::fabs(shownValue);
    fuzz::check(scientific == (magnitude != 0 && (magnitude < 1e-5L || magnitude >= 1e15L)),
                "scientific exactly outside 1e-5 <= |value| < 1e15", text);
    fuzz::check(negative == (shownValue != 0 && std::signbit(shownValue)),
                "a \"-\" exactly for a negative value", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const calc::Separators &separators = fuzz::separatorsOf(data[0]);
    std::uint8_t bits[10] = {};
    std::memcpy(bits, data + 1, std::min<std::size_t>(size - 1, sizeof bits));
    const long double value = valueOf(bits);

    const std::string text = calc::numberText(value, separators);
    const auto count = fuzz::codePoints(text);
    fuzz::check(count.has_value(), "a number text is valid UTF-8", text);
    // "-1,23456789012345E-4951" is as long as it gets.
    fuzz::check(*count <= 23, "a number text has at most 23 characters", text);

    if (std::isnan(value)) {
        fuzz::check(text == "NAN", "NaN reads \"NAN\"", text);
    } else if (std::isinf(value)) {
        fuzz::check(text == (value < 0 ? "-INF" : "INF"), "infinity reads \"INF\"", text);
    } else {
        long double back = 0;
        fuzz::check(fuzz::readsAsNumber(text, separators, &back), "a number text reads back",
                    fuzz::describe(text, value));
        constexpr long double smallest = std::numeric_limits<long double>::denorm_min();
        fuzz::check(std::fabs(back - value) <= 5.01e-15L * std::fabs(value) + 2 * smallest,
                    "a number text reads back as the value rounded to 15 digits",
                    fuzz::describe(text, value));
        if (std::fabs(value) >= std::numeric_limits<long double>::min())
            fuzz::check(calc::numberText(back, separators) == text,
                        "a number text is the number text of its own value",
                        fuzz::describe(text, value));
        checkForm(text, back, separators);
    }

    // The exact digits of a value beyond 1e+-300 take milliseconds each, which would slow the
    // fuzzer to a crawl; the series target reaches such results through typed voltages.
    const long double magnitude = std::fabs(value);
    if (!(magnitude > 1e300L || (magnitude > 0 && magnitude < 1e-300L)))
        fuzz::checkResultText(calc::resultText(value, separators), value, separators);
    return 0;
}
