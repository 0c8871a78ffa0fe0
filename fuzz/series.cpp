// SPDX-License-Identifier: MIT
// One recomputation of the four results, and the length rule on arbitrary captions.
// Input: one byte choosing the separator pair; one byte choosing the supply: even takes the
// next two bytes as a voltage the window can set (1,50 to 240,00 V in steps of 0,01 V), odd
// takes the next eight bytes as any double; the rest is the typed forward voltage.

#include "calc/series.h"
#include "fuzz/fuzzcheck.h"

#include <cmath>
#include <cstring>

namespace {

// A result of the three LED classes at a supply with two decimals is a multiple of 0,5 Ohm,
// and the text shows it exactly: the rounding to 9 decimals removes the binary residue.
std::string halfOhmText(long halves, const calc::Separators &separators)
{
    std::string text = halves < 0 ? "-" : "";
    text += std::to_string(std::labs(halves) / 2);
    if (halves % 2 != 0)
        text += fuzz::utf8(separators.decimal) + "5";
    return text;
}

void checkLengthRule(std::string_view caption, const calc::Separators &separators)
{
    const std::string fitted = calc::fitCaption(caption, separators);
    const auto count = fuzz::codePoints(caption);
    long double value = 0;
    if ((count && *count <= 10) || !fuzz::readsAsNumber(caption, separators, &value)) {
        fuzz::check(fitted == caption, "a caption of at most 10 characters, or not a number, stays",
                    caption);
        return;
    }
    fuzz::checkResultText(fitted, value, separators);
    fuzz::check(calc::fitCaption(fitted, separators) == fitted,
                "the length rule changes nothing the second time", caption);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const calc::Separators &separators = fuzz::separatorsOf(data[0]);
    const bool windowSupply = data[1] % 2 == 0;
    const std::size_t supplyBytes = windowSupply ? 2 : 8;
    if (size < 2 + supplyBytes)
        return 0;
    double supply = 0;
    long hundredths = 0;
    if (windowSupply) {
        hundredths = 150 + (data[2] | data[3] << 8) % 23851;
        supply = hundredths / 100.0;
    } else {
        std::memcpy(&supply, data + 2, sizeof supply);
    }
    const std::string_view exactText = fuzz::textOf(data + 2 + supplyBytes, size - 2 - supplyBytes);

    const calc::SeriesTexts texts = calc::seriesTexts(supply, exactText, separators);

    // R = (supply - forward) / 20 mA in extended precision, for the three classes.
    const long double widened = supply;
    const std::pair<const std::string &, long double> classes[] = {
        {texts.led19, 1.9L}, {texts.led22, 2.2L}, {texts.led35, 3.5L}};
    for (const auto &[text, forward] : classes) {
        fuzz::checkResultText(text, (widened - forward) / 0.02L, separators);
        fuzz::check(calc::fitCaption(text, separators) == text,
                    "the length rule leaves a fresh result as it is", text);
        if (windowSupply) {
            const long halves = hundredths - std::lround(forward * 100);
            fuzz::check(text == halfOhmText(halves, separators),
                        "a class result at a supply with two decimals is exact", text);
        }
    }

    long double forward = 0;
    const bool reads = fuzz::readsAsNumber(exactText, separators, &forward);
    const long double ohms = (widened - forward) / 0.02L;
    fuzz::check(texts.exact.has_value() == (reads && std::isfinite(ohms)),
                "the exact result is there exactly when the typed voltage reads", exactText);
    if (texts.exact) {
        fuzz::checkResultText(*texts.exact, ohms, separators);
        fuzz::check(calc::fitCaption(*texts.exact, separators) == *texts.exact,
                    "the length rule leaves a fresh result as it is", *texts.exact);
    }

    checkLengthRule(exactText, separators);
    return 0;
}
