// SPDX-License-Identifier: MIT
#include "calc/decimalreader.h"

#include "calc/enginelimits.h"

#include <algorithm>
#include <charconv>

namespace calc {

namespace {

// By hand: find_first_not_of(" \t") asks memchr once for every character, and batches read
// many short fields.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

// Blanks are trimmed again once the unit is gone: "20 mA" becomes "20 " and then "20". The unit
// comes off once and must match in case, so "20mAmA" reaches readDecimal() as "20mA" and gives
// NotANumber.
DecimalReading readQuantity(std::string_view text, std::string_view unit)
{
    text = trimmed(text);
    if (!unit.empty() && text.ends_with(unit))
        text = trimmed(text.substr(0, text.size() - unit.size()));
    return readDecimal(text);
}

std::optional<int> readWholeNumber(std::string_view text, int first, int last)
{
    const DecimalReading reading = readQuantity(text);
    // The remainder refuses fractions by value, not by spelling: "3,0" is 3'000'000'000 nanos and
    // passes, "3,5" leaves 500'000'000 and does not. Both bounds are inclusive, and they keep the
    // cast below within int.
    if (reading.status != DecimalReading::Status::Ok || reading.nanos % nanosPerUnit != 0 ||
        reading.nanos < first * nanosPerUnit || reading.nanos > last * nanosPerUnit)
        return std::nullopt;
    return static_cast<int>(reading.nanos / nanosPerUnit);
}

DecimalReading readDecimal(std::string_view text)
{
    DecimalReading reading;
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    std::string_view whole;
    std::string_view fraction;
    std::size_t separator = i;
    while (separator < text.size() && text[separator] != ',' && text[separator] != '.')
        ++separator;
    if (separator == text.size())
        separator = std::string_view::npos;
    whole = text.substr(i, separator == std::string_view::npos ? text.npos : separator - i);
    if (separator != std::string_view::npos)
        fraction = text.substr(separator + 1);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // all_of is true for an empty part, which lets ",5" and "5," through; the size test is what
    // refuses empty text, a lone sign and a lone separator. A second separator is still in the
    // fraction and fails there.
    if (whole.size() + fraction.size() == 0 || !allDigits(whole) || !allDigits(fraction))
        return reading;

    // Zeros that carry no value go before the digits are counted, so "0000000000012" has two. "0"
    // leaves both parts empty and reads as 0 nanos.
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    constexpr auto most = static_cast<std::size_t>(limits::decimalDigits);
    if (whole.size() > most || fraction.size() > most) {
        reading.status = DecimalReading::Status::TooManyDigits;
        return reading;
    }
    std::int64_t nanos = 0;
    for (const char c : whole)
        nanos = nanos * 10 + (c - '0');
    // A short fraction is filled up to nine places: "1,5" gives 1, then 15, then eight zeros,
    // 1'500'000'000. With nine digits on each side the result is at most 10^18 - 1, within int64.
    for (std::size_t place = 0; place < 9; ++place)
        nanos = nanos * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    reading.status = DecimalReading::Status::Ok;
    reading.nanos = negative ? -nanos : nanos;
    return reading;
}

std::string decimalText(Nanos value, int scale)
{
    const bool negative = value < 0;
    std::string digits;
    // The lowest digit comes first, hence the insertion at the front; the test for empty digits
    // gives 0 its one round and so "0".
    for (Nanos rest = negative ? -value : value; rest != 0 || digits.empty(); rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    if (scale > 0) {
        // A digit must stand before the point: 5 at scale 3 is padded to "0005" and becomes
        // "0.005".
        if (digits.size() <= static_cast<std::size_t>(scale))
            digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(scale), 1, '.');
        // Stripping ends at the point at the latest: 1000 at scale 3 goes from "1.000" to "1." to
        // "1". At scale 0 this block is skipped, so 500 keeps its zeros.
        while (digits.back() == '0')
            digits.pop_back();
        if (digits.back() == '.')
            digits.pop_back();
    }
    if (negative && digits != "0")
        digits.insert(0, 1, '-');
    return digits;
}

double decimalToDouble(Nanos value, int scale)
{
    // Both exact as doubles: their quotient is the nearest double to the decimal.
    constexpr Nanos exactDoubleLimit = Nanos{1} << 53;
    // 10^22 is the largest power of ten that a double holds exactly.
    if (value > -exactDoubleLimit && value < exactDoubleLimit && scale >= 0 && scale <= 22)
        return static_cast<double>(value) / static_cast<double>(tenToThe(scale));
    // from_chars rounds a decimal text to the nearest double, whatever the locale.
    const std::string text = decimalText(value, scale);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace calc
