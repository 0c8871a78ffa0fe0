// SPDX-License-Identifier: MIT
#include "numbers.h"

#include "decimalreader.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace report {

std::string localised(std::string text, Language language)
{
    if (language == Language::German)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

namespace {

// value x 10^exponent ohms (value >= 0, exponent >= -38), with the largest prefix that leaves a
// whole part.
std::string ohmsText(calc::Nanos value, int exponent, Language language)
{
    constexpr std::array<std::string_view, 5> prefixes = {"", "k", "M", "G", "T"};
    // Digits of the value before its last one: the power of ten of its leading digit is that
    // plus the exponent.
    int lead = exponent;
    for (calc::Nanos rest = value / 10; rest != 0; rest /= 10)
        ++lead;
    const int prefix = std::clamp(lead / 3, 0, static_cast<int>(prefixes.size()) - 1);
    const int scale = 3 * prefix - exponent;
    const std::string number = scale >= 0 ? calc::decimalText(value, scale)
                                          : calc::decimalText(value * calc::tenToThe(-scale), 0);
    return localised(number, language) + " " +
           std::string(prefixes[static_cast<std::size_t>(prefix)]) + "\u2126";
}

} // namespace

std::string decimalText(calc::Nanos value, int scale, Language language)
{
    return localised(calc::decimalText(value, scale), language);
}

std::string voltsText(calc::Nanovolts volts, Language language)
{
    return decimalText(volts, 9, language);
}

// Four significant digits as the calc rounded them, without an exponent.
std::string amountText(const calc::Amount &amount, Language language)
{
    if (amount.exponent < 0)
        return localised(calc::decimalText(amount.digits, -amount.exponent), language);
    calc::Nanos value = amount.digits;
    for (int i = 0; i < amount.exponent; ++i)
        value *= 10;
    return calc::decimalText(value, 0);
}

// A rating (0,125 ... 10 W) in its shortest form.
std::string ratingText(double watts, Language language)
{
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), watts).ptr;
    return localised(std::string(buffer.data(), end), language) + " W";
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

} // namespace report
