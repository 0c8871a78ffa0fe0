// SPDX-License-Identifier: MIT
#include "calc/decimal.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace calc::detail {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Large enough to hold any exponent a long double can reach, small enough not to overflow
// when digit counts are added to it.
constexpr int exponentLimit = 1'000'000;

// `all` read as a number with the point after `pointPosition` digits (which may lie before
// the first or after the last one), times 10^exponent10.
Decimal decimalOfDigits(bool negative, std::string_view all, int pointPosition, int exponent10)
{
    Decimal result;
    const auto first = all.find_first_not_of('0');
    if (first == std::string_view::npos)
        return result;
    const auto last = all.find_last_not_of('0');
    result.negative = negative;
    result.digits = all.substr(first, last - first + 1);
    result.exponent = pointPosition - 1 - static_cast<int>(first) + exponent10;
    return result;
}

// The digits of a printf result, whatever the process locale made of its point: only
// the sign, the digits and (when `scientific`) the exponent after the "e" count.
Decimal decimalOfPrinted(const char *text, bool scientific)
{
    char all[LDBL_MAX_10_EXP + 8];
    std::size_t count = 0;
    const char *p = text;
    const bool negative = *p == '-';
    for (; *p != '\0' && *p != 'e' && count < sizeof all; ++p) {
        if (isDigit(*p))
            all[count++] = *p;
    }
    if (!scientific)
        return decimalOfDigits(negative, {all, count}, static_cast<int>(count), 0);
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    return decimalOfDigits(negative, {all, count}, 1, exponent);
}

// Every digit of a finite whole number too large for 128-bit arithmetic. printf writes
// them exactly; at most LDBL_MAX_10_EXP + 1 digits and no point.
Decimal wholeDecimal(long double value)
{
    char text[LDBL_MAX_10_EXP + 8];
    std::snprintf(text, sizeof text, "%.0Lf", value);
    return decimalOfPrinted(text, false);
}

// A C locale for the rare texts the fast reading cannot take. Made once; should the
// system be unable to make one, those texts are refused rather than read with the
// process locale's decimal separator.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

enum class Tie { AwayFromZero, ToEven };

// Keeps the first `keep` significant digits.
Decimal roundedAt(Decimal value, long keep, Tie tie)
{
    if (value.isZero() || keep >= static_cast<long>(value.digits.size()))
        return value;
    if (keep < 0) // the first digit lies below half of the last kept place
        return {};
    const char next = value.digits[keep];
    bool up = next > '5';
    if (next == '5') {
        const bool moreFollows = keep + 1 < static_cast<long>(value.digits.size());
        const bool lastKeptOdd = keep > 0 && (value.digits[keep - 1] - '0') % 2 == 1;
        up = tie == Tie::AwayFromZero || moreFollows || lastKeptOdd;
    }
    std::string kept = value.digits.substr(0, keep);
    if (up) {
        long i = keep - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++value.exponent;
        } else {
            ++kept[i];
        }
    }
    const auto last = kept.find_last_not_of('0');
    if (last == std::string::npos)
        return {};
    kept.erase(last + 1);
    value.digits = std::move(kept);
    return value;
}

} // namespace

Decimal shownDecimal(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.14Le", value);
    return decimalOfPrinted(text, true);
}

Decimal decimalAtPlaces(long double value, int places)
{
    using Wide = unsigned __int128;
    static constexpr auto powersOfFive = [] {
        std::array<std::uint64_t, 19> powers{1};
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 5;
        return powers;
    }();
    static_assert(LDBL_MANT_DIG == 64 && LDBL_MIN_EXP == -16381,
                  "the x87 80-bit format: a 64-bit significand with its leading bit");
    if (value == 0)
        return {};
    // value = significand x 2^(e - 16383 - 63), with e = 1 for the subnormals;
    // value x 10^places = significand x 5^places x 2^shift, exact in 128 bits.
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&value) + sizeof significand,
                sizeof signAndExponent);
    const int biasedExponent = std::max(1, signAndExponent & 0x7FFF);
    const Wide scaled = Wide{significand} * powersOfFive[places];
    const int shift = biasedExponent - 16383 - 63 + places;
    Wide whole = 0;
    if (shift >= 0) {
        const auto high = static_cast<std::uint64_t>(scaled >> 64);
        const int width = high != 0 ? 128 - std::countl_zero(high)
                                    : 64 - std::countl_zero(static_cast<std::uint64_t>(scaled));
        if (width + shift > 128) // a whole number far beyond any result shown in full
            return roundedToPlaces(wholeDecimal(value), places);
        whole = scaled << shift;
    } else if (-shift < 128) {
        whole = scaled >> -shift;
        if (((scaled >> (-shift - 1)) & 1) != 0) // half or more of the last place: away
            ++whole;
    }
    // Digits from the last; only the part beyond 64 bits needs 128-bit division.
    char text[40];
    char *first = std::end(text);
    constexpr std::uint64_t chunk = 10'000'000'000'000'000'000ULL;
    while ((whole >> 64) != 0) {
        auto part = static_cast<std::uint64_t>(whole % chunk);
        whole /= chunk;
        for (int k = 0; k < 19; ++k) {
            *--first = static_cast<char>('0' + part % 10);
            part /= 10;
        }
    }
    for (auto rest = static_cast<std::uint64_t>(whole); rest != 0; rest /= 10)
        *--first = static_cast<char>('0' + rest % 10);
    const std::string_view all(first, static_cast<std::size_t>(std::end(text) - first));
    return decimalOfDigits(value < 0, all, static_cast<int>(all.size()) - places, 0);
}

Decimal roundedToPlaces(Decimal value, int places)
{
    const long keep = static_cast<long>(value.exponent) + 1 + places;
    return roundedAt(std::move(value), keep, Tie::AwayFromZero);
}

Decimal roundedToDigits(Decimal value, int count)
{
    return roundedAt(std::move(value), count, Tie::ToEven);
}

std::string generalText(const Decimal &value, char32_t decimalSeparator)
{
    if (value.isZero())
        return "0";
    std::string text;
    if (value.negative)
        text += '-';
    const std::string &digits = value.digits;
    const int exponent = value.exponent;
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            text.append(digits, 0, integerDigits);
            if (digits.size() < integerDigits)
                text.append(integerDigits - digits.size(), '0');
            if (digits.size() > integerDigits) {
                appendUtf8(text, decimalSeparator);
                text.append(digits, integerDigits);
            }
        } else {
            text += '0';
            appendUtf8(text, decimalSeparator);
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        }
    } else {
        text += digits.front();
        if (digits.size() > 1) {
            appendUtf8(text, decimalSeparator);
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(exponent);
    }
    return text;
}

bool PlainNumber::append(char c)
{
    if (m_length + 1 >= m_text.size()) // keeps the closing NUL
        return false;
    m_text[m_length++] = c;
    return true;
}

std::optional<PlainNumber> plainNumber(std::string_view text, const Separators &separators)
{
    constexpr std::size_t longestText = 255;
    std::array<char32_t, longestText> characters;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = nextCharacter(text, i);
        if (!c || count == longestText)
            return std::nullopt;
        characters[count++] = *c;
    }
    const std::u32string_view all(characters.data(), count);
    if (separators.thousands != separators.decimal && all.find(separators.thousands) != all.npos)
        return std::nullopt;
    if (separators.decimal != U'.' && all.find(U'.') != all.npos)
        return std::nullopt;
    if (const auto point = all.find(separators.decimal); point != all.npos)
        characters[point] = U'.';

    std::size_t i = 0;
    std::size_t end = count;
    while (i < end && characters[i] <= 32)
        ++i;
    while (end > i && characters[end - 1] <= 32)
        --end;
    if (i == end)
        return std::nullopt;

    const auto at = [&](char32_t c) { return i < end && characters[i] == c; };
    PlainNumber plain;
    // Copies the digits from i on; false when there are none.
    const auto digits = [&]() {
        const std::size_t from = i;
        for (; i < end && characters[i] >= U'0' && characters[i] <= U'9'; ++i)
            plain.append(static_cast<char>(characters[i]));
        return i > from;
    };

    if (at(U'-'))
        plain.append('-');
    if (at(U'-') || at(U'+'))
        ++i;
    const bool hasInteger = digits();
    if (!hasInteger)
        plain.append('0');
    const bool hasPoint = at(U'.');
    if (!hasInteger && !hasPoint)
        return std::nullopt;
    plain.append('.');
    if (hasPoint)
        ++i;
    if (!digits())
        plain.append('0');
    if (at(U'E') || at(U'e')) {
        ++i;
        plain.append('e');
        if (at(U'-'))
            plain.append('-');
        if (at(U'-') || at(U'+'))
            ++i;
        if (!digits())
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;
    return plain;
}

Decimal decimalOfPlain(std::string_view plain)
{
    std::size_t i = 0;
    const bool negative = i < plain.size() && plain[i] == '-';
    if (negative)
        ++i;
    std::string all;
    int pointPosition = -1;
    for (; i < plain.size() && plain[i] != 'e'; ++i) {
        if (isDigit(plain[i]))
            all += plain[i];
        else
            pointPosition = static_cast<int>(all.size());
    }
    if (pointPosition < 0)
        pointPosition = static_cast<int>(all.size());
    int exponent = 0;
    if (i < plain.size()) {
        ++i;
        const bool negativeExponent = i < plain.size() && plain[i] == '-';
        if (negativeExponent)
            ++i;
        for (; i < plain.size(); ++i)
            exponent = std::min(exponentLimit, exponent * 10 + (plain[i] - '0'));
        if (negativeExponent)
            exponent = -exponent;
    }
    return decimalOfDigits(negative, all, pointPosition, exponent);
}

std::optional<long double> valueOfPlain(const PlainNumber &plain)
{
    // Up to 19 significant digits times a power of ten up to 10^27: both factors are exact
    // in extended precision, so one multiplication or division rounds correctly. Typed
    // voltages and captions all take this way.
    static constexpr long double powersOfTen[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
        1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
    };
    const std::string_view text = plain.view();
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    std::uint64_t significand = 0;
    int digitCount = 0;
    int scale = 0; // significand x 10^scale
    bool afterPoint = false;
    bool fast = true;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        const int digit = text[i] - '0';
        if (significand == 0 && digit == 0) {
            scale -= afterPoint ? 1 : 0;
            continue;
        }
        if (digitCount == 19) {
            fast = false;
            break;
        }
        significand = significand * 10 + static_cast<std::uint64_t>(digit);
        ++digitCount;
        scale -= afterPoint ? 1 : 0;
    }
    if (fast && i < text.size()) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (negativeExponent)
            ++i;
        int exponent = 0;
        for (; i < text.size(); ++i)
            exponent = std::min(exponentLimit, exponent * 10 + (text[i] - '0'));
        scale += negativeExponent ? -exponent : exponent;
    }
    if (fast && (significand == 0 || (scale >= -27 && scale <= 27))) {
        long double value = static_cast<long double>(significand);
        if (significand != 0 && scale >= 0)
            value *= powersOfTen[scale];
        else if (significand != 0)
            value /= powersOfTen[-scale];
        return negative ? -value : value;
    }
    const locale_t c = cLocale();
    if (c == static_cast<locale_t>(nullptr))
        return std::nullopt;
    return strtold_l(plain.c_str(), nullptr, c);
}

std::string invalidTextMessage(std::string_view text, std::string_view what)
{
    constexpr std::size_t quotedCharacters = 60;
    // A character has at most 4 bytes; the byte limit holds text that is not UTF-8 short too.
    constexpr std::size_t quotedBytes = 4 * quotedCharacters;
    std::size_t cut = 0;
    std::size_t characters = 0;
    while (cut < text.size() && cut < quotedBytes) {
        if (!isContinuation(text[cut]) && characters++ == quotedCharacters)
            break;
        ++cut;
    }
    while (cut > 0 && cut < text.size() && isContinuation(text[cut]))
        --cut;
    std::string message = "\"";
    message += text.substr(0, cut);
    if (cut < text.size())
        message += "\u2026";
    message += "\" ";
    message += what;
    return message;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        if (!nextCharacter(text, i))
            return false;
    }
    return true;
}

void appendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace calc::detail
