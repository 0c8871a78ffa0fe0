// SPDX-License-Identifier: MIT
#include "eseries.h"

#include "exact.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace calc {

namespace {

// E24 to E6. These are the standard's historic values, not round(10^(i/24) * 10): that
// formula would give 26 29 32 35 38 42 46 83 where the series has 27 30 33 36 39 43 47 82,
// so the table is written out. E12 and E6 take every second and every fourth value.
constexpr std::array<int, 24> e24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                     33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// E192 is round(10^(i/192) * 100), except that the standard has 920 where the formula
// gives 919. E96 and E48 are every second and every fourth value of it, which is what
// their own formula gives.
constexpr std::array<int, 192> e192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

template <std::size_t Size, std::size_t Step>
constexpr std::array<int, Size / Step> everyNth(const std::array<int, Size> &values)
{
    std::array<int, Size / Step> picked{};
    for (std::size_t i = 0; i < picked.size(); ++i)
        picked[i] = values[i * Step];
    return picked;
}

constexpr auto e12 = everyNth<24, 2>(e24);
constexpr auto e6 = everyNth<24, 4>(e24);
constexpr auto e96 = everyNth<192, 2>(e192);
constexpr auto e48 = everyNth<192, 4>(e192);

struct SeriesInfo
{
    ESeries series;
    std::string_view name;
    std::span<const int> mantissas;
    std::optional<Band> tolerance;
};

constexpr std::array<SeriesInfo, 6> allSeries = {{
    {ESeries::E6, "E6", e6, std::nullopt},
    {ESeries::E12, "E12", e12, Band::Silver},
    {ESeries::E24, "E24", e24, Band::Gold},
    {ESeries::E48, "E48", e48, Band::Red},
    {ESeries::E96, "E96", e96, Band::Brown},
    {ESeries::E192, "E192", e192, Band::Green},
}};

const SeriesInfo &infoOf(ESeries series)
{
    return allSeries[static_cast<std::size_t>(series)];
}

constexpr Nanos powerOfTen(int exponent)
{
    Nanos value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

} // namespace

std::optional<ESeries> seriesByName(std::string_view name)
{
    for (const SeriesInfo &info : allSeries) {
        const bool same = std::equal(name.begin(), name.end(), info.name.begin(), info.name.end(),
                                     [](char a, char b) { return (a == 'e' ? 'E' : a) == b; });
        if (same)
            return info.series;
    }
    return std::nullopt;
}

std::string_view seriesName(ESeries series)
{
    return infoOf(series).name;
}

std::span<const int> seriesMantissas(ESeries series)
{
    return infoOf(series).mantissas;
}

int significantDigits(ESeries series)
{
    return seriesMantissas(series).front() >= 100 ? 3 : 2;
}

Nanos StandardValue::nanoOhms() const
{
    // The lowest multiplier is 10^-2, so the value is a whole number of nano-ohms.
    return mantissa * powerOfTen(exponent + 9);
}

Neighbours neighbours(ESeries series, Nanos numerator, Nanos denominator)
{
    // Both sides times the denominator, so that a quotient cut to nano-ohms never makes a
    // value look equal to R. The products stay below 2^127 for the inputs readDecimal takes.
    const std::span<const int> mantissas = seriesMantissas(series);
    const auto below = [&](int mantissa, int exponent) {
        return StandardValue{mantissa, exponent}.nanoOhms() * denominator < numerator;
    };
    std::optional<StandardValue> previous;
    for (int exponent = lowestMultiplier; exponent <= highestMultiplier; ++exponent) {
        if (below(mantissas.back(), exponent)) {
            previous = StandardValue{mantissas.back(), exponent};
            continue;
        }
        // The first value of this decade at or above R.
        const auto first = std::partition_point(mantissas.begin(), mantissas.end(),
                                                [&](int m) { return below(m, exponent); });
        const StandardValue above{*first, exponent};
        if (above.nanoOhms() * denominator == numerator)
            return {above, above};
        if (first != mantissas.begin())
            previous = StandardValue{*(first - 1), exponent};
        return {previous, above};
    }
    return {previous, std::nullopt};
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
    const std::size_t separator = text.find_first_of(",.", i);
    whole = text.substr(i, separator == std::string_view::npos ? text.npos : separator - i);
    if (separator != std::string_view::npos)
        fraction = text.substr(separator + 1);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.size() + fraction.size() == 0 || !allDigits(whole) || !allDigits(fraction))
        return reading;

    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (whole.size() > 9 || fraction.size() > 9) {
        reading.status = DecimalReading::Status::TooManyDigits;
        return reading;
    }
    std::int64_t nanos = 0;
    for (const char c : whole)
        nanos = nanos * 10 + (c - '0');
    for (std::size_t place = 0; place < 9; ++place)
        nanos = nanos * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    reading.status = DecimalReading::Status::Ok;
    reading.nanos = negative ? -nanos : nanos;
    return reading;
}

std::optional<Nanos> seriesNanoOhms(std::int64_t supply, int count, std::int64_t forward,
                                    std::int64_t current)
{
    const Nanos resistorVoltage = Nanos{supply} - Nanos{count} * forward;
    if (current <= 0 || resistorVoltage <= 0)
        return std::nullopt;
    // R / nano-ohm = (V / nV) / (I / nmA) * 1000 * 10^9; halves away from zero by adding
    // half the divisor before the division.
    const Nanos numerator = resistorVoltage * powerOfTen(12);
    return (2 * numerator + current) / (2 * Nanos{current});
}

std::string decimalText(Nanos value, int scale)
{
    const bool negative = value < 0;
    std::string digits;
    for (Nanos rest = negative ? -value : value; rest != 0 || digits.empty(); rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
    if (scale > 0) {
        if (digits.size() <= static_cast<std::size_t>(scale))
            digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(scale), 1, '.');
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
    if (value > -exactDoubleLimit && value < exactDoubleLimit && scale >= 0 && scale <= 22)
        return static_cast<double>(value) / static_cast<double>(powerOfTen(scale));
    // from_chars rounds a decimal text to the nearest double, whatever the locale.
    const std::string text = decimalText(value, scale);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

std::string_view germanBandName(Band band)
{
    static constexpr std::array<std::string_view, 13> names = {
        "schwarz", "braun", "rot",       "orange", "gelb",   "gr\u00fcn", "blau",
        "lila",    "grau",  "wei\u00df", "gold",   "silber", "rosa",
    };
    return names[static_cast<std::size_t>(band)];
}

std::string_view englishBandName(Band band)
{
    static constexpr std::array<std::string_view, 13> names = {
        "black",  "brown", "red",   "orange", "yellow", "green", "blue",
        "violet", "grey",  "white", "gold",   "silver", "pink",
    };
    return names[static_cast<std::size_t>(band)];
}

std::vector<Band> bandsOf(ESeries series, StandardValue value)
{
    std::vector<Band> bands;
    const std::string digits = std::to_string(value.mantissa);
    for (const char digit : digits)
        bands.push_back(static_cast<Band>(digit - '0'));
    if (value.exponent == -2)
        bands.push_back(Band::Silver);
    else if (value.exponent == -1)
        bands.push_back(Band::Gold);
    else
        bands.push_back(static_cast<Band>(value.exponent));
    if (const auto tolerance = infoOf(series).tolerance)
        bands.push_back(*tolerance);
    return bands;
}

std::optional<double> powerRating(std::int64_t resistorNanovolts, StandardValue value,
                                  std::int64_t tolerance)
{
    // In eighths of a watt (detail::ratingEighths), so that every rating is a whole number.
    // P = v^2 / (R * 10^9 * (1 - t)) for v in nV, R in nano-ohms and 1 - t = (10^11 - t) /
    // 10^11 with t in nanos of a percent; 2 P <= n / 8 exactly when
    // 16 v^2 10^11 <= n R 10^9 (10^11 - t). Beyond 4 * 10^18 nV the power exceeds 10 W for
    // every value.
    constexpr std::int64_t whole = 100 * nanosPerUnit;
    if (resistorNanovolts < 0 || resistorNanovolts >= 4'000'000'000'000'000'000)
        return std::nullopt;
    const Nanos volts = resistorNanovolts;
    // 16 v^2 10^11 outgrows 128 bits from about 10^13 nV on, R 10^9 (10^11 - t) for the
    // largest values: then GMP.
    Nanos square = 0;
    Nanos left = 0;
    Nanos right = 0;
    const bool small = !__builtin_mul_overflow(volts, volts, &square) &&
                       !__builtin_mul_overflow(square, Nanos{16} * whole, &left) &&
                       !__builtin_mul_overflow(value.nanoOhms(),
                                               Nanos{nanosPerUnit} * (whole - tolerance), &right) &&
                       right < (Nanos{1} << 120);
    for (const int n : detail::ratingEighths) {
        const bool enough = small ? left <= n * right
                                  : detail::compareProducts({16, volts, volts, whole},
                                                            {n, value.nanoOhms(), nanosPerUnit,
                                                             whole - tolerance}) <= 0;
        if (enough)
            return n / 8.0;
    }
    return std::nullopt;
}

} // namespace calc
