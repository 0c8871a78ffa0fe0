#include "numbertext.h"

#include "decimal.h"

#include <cmath>

namespace calc {

std::string numberText(long double value, const Separators &separators)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    return detail::generalText(detail::shownDecimal(value), separators.decimal);
}

long double textToNumber(std::string_view text, const Separators &separators)
{
    const long double value = detail::valueOfPlain(detail::plainNumber(text, separators));
    // Too large for extended precision; a value too small for it reads as 0 or a subnormal.
    if (std::isinf(value))
        throw ConversionError("\"" + std::string(text) + "\" is an invalid floating point value");
    return value;
}

std::int32_t textToInt(std::string_view text)
{
    const auto refuse = [text]() -> void {
        throw ConversionError("\"" + std::string(text) + "\" is an invalid integer");
    };
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    if (i == text.size())
        refuse();
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            refuse();
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            refuse();
    }
    if (!negative && value == limit)
        refuse();
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace calc
