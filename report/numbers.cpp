// SPDX-License-Identifier: MIT
#include "report/numbers.h"

#include "calc/decimalreader.h"
#include "calc/enginelimits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace report {

// Turns exact values, rounded amounts and doubles into text with a unit prefix and the language's
// separator. Numbers are first written with a point, and localised() swaps it afterwards. Both
// public ohmsText() overloads reduce their value to digits and an exponent for one shared helper,
// while the texts for doubles rest on significantText(). The assertion ties nanoDigits, used here
// as a decimal scale, to calc's nanosPerUnit; if they drifted apart, every figure in nanos would
// be off by a power of ten.
static_assert(calc::tenToThe(nanoDigits) == calc::nanosPerUnit);

std::string_view siPrefix(int power)
{
    constexpr std::array<std::string_view, 8> prefixes = {"n", "\u00b5", "m", "",
                                                          "k", "M",      "G", "T"};
    if (power % 3 != 0 || power < -9 || power > 12)
        return {};
    // Powers -9 to 12 map to indexes 0 to 7; the check above keeps the index inside the table.
    return prefixes[static_cast<std::size_t>(power / 3 + 3)];
}

std::string localised(std::string text, Language language)
{
    // Every point is replaced, so the text must hold no other points than the decimal one.
    if (language == Language::German)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

namespace {

// value x 10^exponent ohms (value >= 0, exponent >= -38), with the largest prefix that leaves a
// whole part.
std::string ohmsText(calc::Nanos value, int exponent, Language language)
{
    constexpr int highestPrefix = 4; // T, as the codes reach up to 999 T
    // Digits of the value before its last one: the power of ten of its leading digit is that
    // plus the exponent.
    int lead = exponent;
    for (calc::Nanos rest = value / 10; rest != 0; rest /= 10)
        ++lead;
    const int prefix = std::clamp(lead / 3, 0, highestPrefix);
    // A negative scale means the digits end left of the unit's last place and need zeros: 1 with
    // exponent 5 gives scale -2 and so 100 k.
    const int scale = 3 * prefix - exponent;
    const std::string number = scale >= 0 ? calc::decimalText(value, scale)
                                          : calc::decimalText(value * calc::tenToThe(-scale), 0);
    return localised(number, language) + " " + std::string(siPrefix(3 * prefix)) + "\u2126";
}

} // namespace

std::string decimalText(calc::Nanos value, int scale, Language language)
{
    return localised(calc::decimalText(value, scale), language);
}

std::string nanosText(calc::Nanos nanos, Language language)
{
    return decimalText(nanos, nanoDigits, language);
}

std::string voltsText(calc::Nanovolts volts, Language language, int fractionDigits)
{
    std::string text = calc::decimalText(volts, nanoDigits);
    const std::size_t point = text.find('.');
    const int shown = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    // Only pads, never cuts: "3" with one digit asked for becomes "3.0", while "2.15" stays. The
    // point is looked for before localising, which may turn it into a comma.
    if (shown < fractionDigits)
        text += (point == std::string::npos ? "." : "") + std::string(fractionDigits - shown, '0');
    return localised(std::move(text), language);
}

std::string exactText(const calc::ExactValue &value, Language language)
{
    return localised(value.toText('.'), language);
}

// Four significant digits as the calc rounded them, without an exponent.
std::string amountText(const calc::Amount &amount, Language language)
{
    // A negative exponent is a count of decimals; otherwise zeros are multiplied on, and the whole
    // number needs no separator.
    if (amount.exponent < 0)
        return localised(calc::decimalText(amount.digits, -amount.exponent), language);
    calc::Nanos value = amount.digits;
    for (int i = 0; i < amount.exponent; ++i)
        value *= 10;
    return calc::decimalText(value, 0);
}

// A rating (0,125 ... 10 W) in its shortest form.
std::string ratingText(std::optional<double> watts, Language language, std::string_view space)
{
    if (!watts)
        return ">" + std::string(space) + std::to_string(calc::limits::highestRatingWatts) +
               std::string(space) + "W";
    return shortestText(*watts, language) + std::string(space) + "W";
}

std::string shortestText(double value, Language language)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return localised(std::string(buffer.data(), end), language);
}

std::string fourSignificant(double value, Language language)
{
    return significantText(value, 4, language);
}

std::string significantText(double value, int digits, Language language)
{
    // Digits before the point, zero or negative for small values: 956.5 has 3 and gets 1 decimal,
    // 0.04998 has -1 and gets 5. Zero is set apart because its logarithm is not finite. If whole
    // exceeds digits, no decimals are written but all whole digits stay.
    const int whole =
        value == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
    std::array<char, 400> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, std::max(0, digits - whole))
                         .ptr;
    std::string text(buffer.data(), end);
    // Zeros are stripped only after a point, or 1200 would become 12.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return localised(std::move(text), language);
}

std::string fourDigitsText(double value, std::string_view unit, Language language,
                           std::string_view space)
{
    constexpr int lowest = -3, highest = 12; // m to T
    int prefix = 0;
    double scaled = value;
    while (prefix < highest && std::abs(scaled) >= 1000) {
        scaled /= 1000;
        prefix += 3;
    }
    while (prefix > lowest && scaled != 0 && std::abs(scaled) < 1) {
        scaled *= 1000;
        prefix -= 3;
    }
    std::string number = fourSignificant(scaled, language);
    // Rounding may carry to 1000: 999,96 is 1 k.
    const std::size_t digits = number.find_first_of(".,") == std::string::npos
                                   ? number.size()
                                   : number.find_first_of(".,");
    // digits counts a minus sign too, which is taken off here. The number is formatted again,
    // since the scaled value now has a different length.
    if (digits - (scaled < 0 ? 1 : 0) > 3 && prefix < highest) {
        scaled /= 1000;
        prefix += 3;
        number = fourSignificant(scaled, language);
    }
    return number + std::string(space) + std::string(siPrefix(prefix)) + std::string(unit);
}

std::string fourDigitsText(const calc::Amount &amount, std::string_view unit, Language language,
                           std::string_view space)
{
    int prefix = 0;
    if (amount.digits != 0) {
        // digits has four places: the leading one is 10^(exponent + 3).
        const int lead = amount.exponent + 3;
        // Division truncates towards zero, so lead - 2 makes negative values round down to a
        // multiple of 3. For {4700, -4} lead is -1, the prefix -3 and the remaining exponent -1,
        // which gives 470 m.
        prefix = std::clamp((lead >= 0 ? lead : lead - 2) / 3 * 3, -3, 12);
    }
    calc::Amount scaled = amount;
    scaled.exponent -= prefix;
    return amountText(scaled, language) + std::string(space) + std::string(siPrefix(prefix)) +
           std::string(unit);
}

std::string ohmsText(calc::NanoOhms ohms, Language language)
{
    return ohmsText(ohms, -9, language);
}

std::string ohmsText(const calc::ExactValue &ohms, Language language)
{
    const calc::ExactValue value = ohms.normalized();
    return ohmsText(value.digits, value.exponent, language);
}

std::string_view bandName(calc::Band band, Language language)
{
    return language == Language::German ? calc::germanBandName(band) : calc::englishBandName(band);
}

std::string bandNames(const std::vector<calc::Band> &bands, Language language)
{
    std::string text;
    for (const calc::Band band : bands)
        text += (text.empty() ? "" : " ") + std::string(bandName(band, language));
    return text;
}

// Compares direct neighbours only; equal texts further apart still count as different.
static bool neighboursDiffer(const std::vector<std::string> &texts)
{
    return std::adjacent_find(texts.begin(), texts.end()) == texts.end();
}

std::vector<std::string> distinctTexts(const std::vector<double> &values,
                                       std::vector<std::string> texts, Language language)
{
    // A double has at most 17 significant digits: beyond them nothing more can differ.
    constexpr int fewest = 4, most = 17;
    // For 12, 12.005 and 12.01 four digits leave two neighbours alike, and five separate them. If
    // even 17 digits do not help, as with equal values, the given texts are returned unchanged.
    for (int digits = fewest; digits <= most && !neighboursDiffer(texts); ++digits) {
        std::vector<std::string> longer;
        for (const double value : values)
            longer.push_back(significantText(value, digits, language));
        if (neighboursDiffer(longer))
            return longer;
    }
    return texts;
}

} // namespace report
