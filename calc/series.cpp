// SPDX-License-Identifier: MIT
#include "calc/series.h"

#include "calc/decimal.h"

#include <cmath>

namespace calc {

namespace {

constexpr long double ledCurrent = 0.02L;
constexpr long double forward19 = 1.9L;
constexpr long double forward22 = 2.2L;
constexpr double forward35 = 3.5; // exact in a double, so no extended literal is needed

constexpr std::size_t longestText = 10;
constexpr int resultPlaces = 9;
constexpr int shownDigits = 15;

std::string textAtPlaces(const detail::Decimal &value, int places, char32_t decimalSeparator)
{
    // The value comes rounded to 9 places, so the first try rounds nothing unless the value
    // has more digits than the number text shows.
    if (places == resultPlaces && value.digits.size() <= static_cast<std::size_t>(shownDigits))
        return detail::generalText(value, decimalSeparator);
    return detail::generalText(
        detail::roundedToDigits(detail::roundedToPlaces(value, places), shownDigits),
        decimalSeparator);
}

// `atResultPlaces` is the result already rounded at 9 places; the refit rounds that decimal
// value again, never the binary one, so a half removed there cannot come back.
std::optional<std::string> fittingText(const detail::Decimal &atResultPlaces,
                                       char32_t decimalSeparator)
{
    for (int places = resultPlaces; places >= 0; --places) {
        std::string text = textAtPlaces(atResultPlaces, places, decimalSeparator);
        if (characterCount(text) <= longestText)
            return text;
    }
    return std::nullopt;
}

} // namespace

long double seriesResistor(long double supply, long double forward)
{
    return (supply - forward) / ledCurrent;
}

std::string resultText(long double ohms, const Separators &separators)
{
    if (!std::isfinite(ohms))
        return numberText(ohms, separators);
    const detail::Decimal value = detail::decimalAtPlaces(ohms, resultPlaces);
    if (auto text = fittingText(value, separators.decimal))
        return *text;
    return textAtPlaces(value, resultPlaces, separators.decimal);
}

std::string fitCaption(std::string_view caption, const Separators &separators)
{
    if (characterCount(caption) <= longestText)
        return std::string(caption);
    // Refuses what the window could not read back.
    const auto plain = detail::plainNumber(caption, separators);
    if (!plain || !tryTextToNumber(caption, separators))
        return std::string(caption);
    const auto value = detail::roundedToPlaces(detail::decimalOfPlain(plain->view()), resultPlaces);
    if (auto text = fittingText(value, separators.decimal))
        return *text;
    return std::string(caption);
}

SeriesTexts seriesTexts(double supply, std::string_view exactText, const Separators &separators)
{
    SeriesTexts texts;
    texts.led19 = resultText(seriesResistor(supply, forward19), separators);
    texts.led22 = resultText(seriesResistor(supply, forward22), separators);
    texts.led35 = resultText(seriesResistor(supply, forward35), separators);
    if (const auto forward = tryTextToNumber(exactText, separators)) {
        const long double ohms = seriesResistor(supply, *forward);
        if (std::isfinite(ohms))
            texts.exact = resultText(ohms, separators);
    }
    return texts;
}

} // namespace calc
