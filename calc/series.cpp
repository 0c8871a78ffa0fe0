#include "series.h"

#include "decimal.h"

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

std::string textAtPlaces(const detail::Decimal &exact, int places, char32_t decimalSeparator)
{
    return detail::generalText(
        detail::roundedToDigits(detail::roundedToPlaces(exact, places), shownDigits),
        decimalSeparator);
}

// Each try rounds the exact value afresh, so no digit is rounded twice.
std::optional<std::string> fittingText(const detail::Decimal &exact, char32_t decimalSeparator)
{
    for (int places = resultPlaces; places >= 0; --places) {
        std::string text = textAtPlaces(exact, places, decimalSeparator);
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
    const detail::Decimal exact = detail::exactDecimal(ohms);
    if (auto text = fittingText(exact, separators.decimal))
        return *text;
    return textAtPlaces(exact, resultPlaces, separators.decimal);
}

std::string fitCaption(std::string_view caption, const Separators &separators)
{
    if (characterCount(caption) <= longestText)
        return std::string(caption);
    try {
        textToNumber(caption, separators); // refuses what the window could not read back
        const auto value = detail::decimalOfPlain(detail::plainNumber(caption, separators));
        if (auto text = fittingText(value, separators.decimal))
            return *text;
    } catch (const ConversionError &) {
    }
    return std::string(caption);
}

SeriesTexts seriesTexts(double supply, std::string_view exactText, const Separators &separators)
{
    SeriesTexts texts;
    texts.led19 = resultText(seriesResistor(supply, forward19), separators);
    texts.led22 = resultText(seriesResistor(supply, forward22), separators);
    texts.led35 = resultText(seriesResistor(supply, forward35), separators);
    try {
        const long double ohms = seriesResistor(supply, textToNumber(exactText, separators));
        if (std::isfinite(ohms))
            texts.exact = resultText(ohms, separators);
    } catch (const ConversionError &) {
    }
    return texts;
}

} // namespace calc
