// SPDX-License-Identifier: MIT
#include "calc/numbertext.h"

#include "calc/decimal.h"

#include <cmath>

namespace calc {

// Converts numbers to text and back, and reads UTF-8 strictly one character at a time. Writing
// handles NaN and the infinities here and leaves finite values to the decimal helpers; reading
// goes through a plain form and then its value, with nullopt for a refusal. textToInt() turns such
// a refusal into an exception. No state is kept between calls.
std::string numberText(long double value, const Separators &separators)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return detail::generalText(detail::shownDecimal(value), separators.decimal);
}

std::optional<long double> tryTextToNumber(std::string_view text, const Separators &separators)
{
    const auto plain = detail::plainNumber(text, separators);
    if (!plain)
        return std::nullopt;
    const auto value = detail::valueOfPlain(*plain);
    // Too large for extended precision; a value too small for it reads as 0 or a subnormal.
    if (!value || std::isinf(*value))
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> tryTextToInt(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    // The limit is 2^31, one above the largest 32-bit integer, so that the digits of -2147483648
    // can be gathered as a positive number; without a minus sign it is refused after the loop.
    // Stopping once the limit is passed also keeps the 64-bit value from overflowing on long
    // input.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            return std::nullopt;
    }
    if (!negative && value == limit)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t textToInt(std::string_view text)
{
    if (const auto value = tryTextToInt(text))
        return *value;
    throw ConversionError(detail::invalidTextMessage(text, "is an invalid integer"));
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the top bits 10, so counting the other bytes counts characters.
        // Nothing is validated here.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

std::optional<char32_t> nextCharacter(std::string_view text, std::size_t &i)
{
    // Needs i < text.size(): the lead byte is read without a check.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    unsigned char low = 0x80; // range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // below: overlong
        else if (lead == 0xED)
            high = 0x9F; // above: surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // below: overlong
        else if (lead == 0xF4)
            high = 0x8F; // above: beyond U+10FFFF
    } else {
        return std::nullopt; // a continuation byte, an overlong 2-byte lead, or F5..FF
    }
    if (text.size() - i < static_cast<std::size_t>(length))
        return std::nullopt;
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    // E2 84 A6 gives 2, then 0x84, then U+2126.
    char32_t c = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if (k == 1 ? next < low || next > high : (next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    i += length;
    return c;
}

} // namespace calc
