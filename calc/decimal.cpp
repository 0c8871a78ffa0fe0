#include "decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace calc::detail {

namespace {

// The application sets the user's locale at start, which would give printf a decimal
// comma; the digit strings made here are always read and written in the C locale.
class CLocaleScope
{
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope &) = delete;
    CLocaleScope &operator=(const CLocaleScope &) = delete;

private:
    static locale_t cLocale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t previous_;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Large enough to hold any exponent a long double can reach, small enough not to overflow
// when digit counts are added to it.
constexpr int exponentLimit = 1'000'000;

// `all` read as a number with the point after `pointPosition` digits, times 10^exponent10.
Decimal decimalOfDigits(bool negative, const std::string &all, int pointPosition, int exponent10)
{
    Decimal result;
    const auto first = all.find_first_not_of('0');
    if (first == std::string::npos)
        return result;
    const auto last = all.find_last_not_of('0');
    result.negative = negative;
    result.digits = all.substr(first, last - first + 1);
    result.exponent = pointPosition - 1 - static_cast<int>(first) + exponent10;
    return result;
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
    {
        const CLocaleScope scope;
        std::snprintf(text, sizeof text, "%.14Le", value);
    }
    // d.ddddddddddddddde±x; whatever stands for the point is skipped.
    std::string all;
    const char *p = text;
    const bool negative = *p == '-';
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (isDigit(*p))
            all += *p;
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    return decimalOfDigits(negative, all, 1, exponent);
}

Decimal exactDecimal(long double value)
{
    if (value == 0)
        return {};
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    // The lowest of the 64 significand bits is worth 2^(binaryExponent - 64); so many
    // decimal places hold the binary value exactly.
    const int places = std::max(0, 64 - binaryExponent);
    std::vector<char> text;
    {
        const CLocaleScope scope;
        const int length = std::snprintf(nullptr, 0, "%.*Lf", places, value);
        text.resize(static_cast<std::size_t>(length) + 1);
        std::snprintf(text.data(), text.size(), "%.*Lf", places, value);
    }
    std::string all;
    int pointPosition = -1;
    for (const char *p = text.data(); *p != '\0'; ++p) {
        if (isDigit(*p))
            all += *p;
        else if (*p != '-' && pointPosition < 0)
            pointPosition = static_cast<int>(all.size());
    }
    if (pointPosition < 0)
        pointPosition = static_cast<int>(all.size());
    return decimalOfDigits(value < 0, all, pointPosition, 0);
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
        std::string fraction;
        if (exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            std::string integer = digits.substr(0, integerDigits);
            integer.resize(integerDigits, '0');
            text += integer;
            if (digits.size() > integerDigits)
                fraction = digits.substr(integerDigits);
        } else {
            text += '0';
            fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        if (!fraction.empty()) {
            appendUtf8(text, decimalSeparator);
            text += fraction;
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

std::string plainNumber(std::string_view text, const Separators &separators)
{
    const auto refuse = [text]() -> void {
        throw ConversionError("\"" + std::string(text) + "\" is an invalid floating point value");
    };

    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (lead >= 0x80 && (lead < 0xC2 || lead > 0xF4))
            refuse();
        if (i + length > text.size())
            refuse();
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                refuse();
            c = (c << 6) | (next & 0x3F);
        }
        characters += c;
        i += length;
    }
    if (characters.size() > 255)
        refuse();

    const auto contains = [&characters](char32_t c) {
        return characters.find(c) != std::u32string::npos;
    };
    if (separators.thousands != separators.decimal && contains(separators.thousands))
        refuse();
    if (separators.decimal != U'.' && contains(U'.'))
        refuse();

    const auto point = characters.find(separators.decimal);
    if (point != std::u32string::npos)
        characters[point] = U'.';

    const auto isBlank = [](char32_t c) { return c <= 32; };
    const auto begin = std::find_if_not(characters.begin(), characters.end(), isBlank);
    const auto end = std::find_if_not(characters.rbegin(), characters.rend(), isBlank).base();
    if (begin >= end)
        refuse();
    const std::u32string number(begin, end);

    std::size_t i = 0;
    const auto at = [&number, &i](char32_t c) { return i < number.size() && number[i] == c; };
    const auto digitsFrom = [&number, &i]() {
        std::string digits;
        for (; i < number.size() && number[i] >= U'0' && number[i] <= U'9'; ++i)
            digits += static_cast<char>(number[i]);
        return digits;
    };

    std::string plain;
    if (at(U'-'))
        plain += '-';
    if (at(U'-') || at(U'+'))
        ++i;
    const std::string integer = digitsFrom();
    const bool hasPoint = at(U'.');
    std::string fraction;
    if (hasPoint) {
        ++i;
        fraction = digitsFrom();
    }
    if (integer.empty() && !hasPoint)
        refuse();
    plain += integer.empty() ? "0" : integer;
    plain += '.';
    plain += fraction.empty() ? "0" : fraction;
    if (at(U'E') || at(U'e')) {
        ++i;
        plain += 'e';
        if (at(U'-'))
            plain += '-';
        if (at(U'-') || at(U'+'))
            ++i;
        const std::string exponent = digitsFrom();
        if (exponent.empty())
            refuse();
        plain += exponent;
    }
    if (i != number.size())
        refuse();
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

long double valueOfPlain(const std::string &plain)
{
    const CLocaleScope scope;
    return std::strtold(plain.c_str(), nullptr);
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
