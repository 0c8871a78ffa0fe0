// SPDX-License-Identifier: MIT
#pragma once

#include "calc/numbertext.h"
#include "tests/common/texttonumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// Shared by the fuzz targets: a failed property aborts, so libFuzzer keeps the input.
namespace fuzz {

// Bytes outside printable ASCII are written as \xNN, so the report stays readable text.
[[noreturn]] inline void fail(const char *property, std::string_view detail)
{
    std::fprintf(stderr, "property violated: %s\n  ", property);
    for (const char c : detail) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\')
            std::fputc(byte, stderr);
        else
            std::fprintf(stderr, "\\x%02X", byte);
    }
    std::fputc('\n', stderr);
    std::abort();
}

inline void check(bool holds, const char *property, std::string_view detail = {})
{
    if (!holds)
        fail(property, detail);
}

// Separator pairs of real locales and a few that stress the rules: a non-ASCII decimal
// separator, a no-break space for grouping, and one locale giving the same character twice.
inline constexpr calc::Separators separatorPairs[] = {
    {U',', U'.'},           // de_DE
    {U'.', U','},           // en_US
    {U'\u066B', U'\u066C'}, // Arabic decimal and thousands separators
    {U',', U'\u00A0'},      // no-break space groups
    {U',', U'\u202F'},      // narrow no-break space groups (fr_FR)
    {U'.', U'.'},           // decimal and thousands separator alike
};
inline constexpr std::size_t separatorPairCount = std::size(separatorPairs);

// The pair chosen by an input's first byte; '0'..'5' pick the pairs in order, which keeps
// the seed files readable.
inline const calc::Separators &separatorsOf(std::uint8_t selector)
{
    return separatorPairs[selector % separatorPairCount];
}

// Written out here rather than taken from calc's appendUtf8: the targets look for calc's
// separators in its texts with it, and a shared fault would find itself.
inline std::string utf8(char32_t c)
{
    std::string text;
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
    return text;
}

// Code points of a text in strict UTF-8 (shortest form, no surrogates, at most U+10FFFF);
// nullopt for anything else. Written out here rather than taken from calc, which it checks.
inline std::optional<std::size_t> codePoints(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t c = lead;
        char32_t least = 0;
        if (lead >= 0xF0 && lead <= 0xF7) {
            length = 4, c = lead & 0x07, least = 0x10000;
        } else if (lead >= 0xE0) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xC0) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if (lead >= 0x80) {
            return std::nullopt;
        }
        if (lead > 0xF7 || i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        i += length;
    }
    return count;
}

inline bool isValidUtf8(std::string_view text)
{
    return codePoints(text).has_value();
}

// Every occurrence of one character replaced by another.
inline std::string replaced(std::string_view text, char32_t from, char32_t to)
{
    const std::string needle = utf8(from);
    const std::string replacement = utf8(to);
    std::string result;
    std::size_t start = 0;
    for (auto at = text.find(needle); at != std::string_view::npos; at = text.find(needle, start)) {
        result.append(text.substr(start, at - start));
        result += replacement;
        start = at + needle.size();
    }
    result.append(text.substr(start));
    return result;
}

inline std::string_view textOf(const std::uint8_t *data, std::size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}

inline bool readsAsNumber(std::string_view text, const calc::Separators &separators,
                          long double *value = nullptr)
{
    try {
        const long double v = testing::textToNumber(text, separators);
        if (value)
            *value = v;
        return true;
    } catch (const calc::ConversionError &) {
        return false;
    }
}

// The message of a refused integer goes to the error box: it quotes at most about 60
// characters of the text, so the box fits on the screen, and stays valid UTF-8.
inline void checkIntegerMessage(const calc::ConversionError &error, std::string_view text)
{
    const std::string_view message = error.what();
    const auto count = codePoints(message);
    if (isValidUtf8(text))
        check(count.has_value(), "the message about a valid text is valid UTF-8", message);
    check(!message.empty(), "a refused integer has a message", text);
    check(message.size() <= 400 && (!count || *count <= 100),
          "the message about a refused integer quotes at most about 60 characters", message);
}

inline std::string describe(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return text;
}

inline std::string describe(std::string_view text, long double value)
{
    return "\"" + std::string(text) + "\" for " + describe(value);
}

// A result caption for `value`: valid UTF-8, reads back within half an ohm (plus what the
// rounding to 9 decimals and to 15 digits adds) with the same sign, and has at most 10
// characters whenever an integer of that size can show the value.
inline void checkResultText(std::string_view text, long double value,
                            const calc::Separators &separators)
{
    const auto count = codePoints(text);
    check(count.has_value(), "a result text is valid UTF-8", describe(text, value));
    if (!std::isfinite(value)) {
        check(text == calc::numberText(value, separators),
              "a result that is not finite reads as the number text does", describe(text, value));
        return;
    }
    if (std::fabs(value) < 999999999.4L)
        check(*count <= 10, "a result below 10^9 fits in 10 characters", describe(text, value));
    long double shown = 0;
    check(readsAsNumber(text, separators, &shown), "a result text reads back",
          describe(text, value));
    check(std::fabs(shown - value) <= 0.5L + 1e-9L + 1e-14L * std::fabs(value),
          "a result text lies within half an ohm of the result", describe(text, value));
    check(shown == 0 || std::signbit(shown) == std::signbit(value),
          "a result text keeps the sign of the result", describe(text, value));
    check(text != "-0", "a result of zero reads \"0\"", describe(text, value));
}

} // namespace fuzz
