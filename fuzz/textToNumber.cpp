// SPDX-License-Identifier: MIT
// Text to number on arbitrary bytes. Input: one byte choosing the separator pair, then the
// text.

#include "fuzz/fuzzcheck.h"

#include <cmath>
#include <limits>

namespace {

// The number text of a value that reads is a number text again: it reads back within the
// rounding to 15 digits, and for a normal value it is its own number text, since extended
// precision holds 15 digits with room to spare. Subnormals keep fewer digits.
void checkRoundTrip(long double value, const calc::Separators &separators)
{
    const std::string shown = calc::numberText(value, separators);
    long double back = 0;
    fuzz::check(fuzz::readsAsNumber(shown, separators, &back), "a number text reads back",
                fuzz::describe(shown, value));
    constexpr long double smallest = std::numeric_limits<long double>::denorm_min();
    fuzz::check(std::fabs(back - value) <= 5.01e-15L * std::fabs(value) + 2 * smallest,
                "a number text reads back as the value rounded to 15 digits",
                fuzz::describe(shown, value));
    if (std::fabs(value) >= std::numeric_limits<long double>::min())
        fuzz::check(calc::numberText(back, separators) == shown,
                    "the number text of a number text's value is the same text",
                    fuzz::describe(shown, value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const calc::Separators &separators = fuzz::separatorsOf(data[0]);
    const std::string_view text = fuzz::textOf(data + 1, size - 1);

    long double value = 0;
    try {
        value = testing::textToNumber(text, separators);
    } catch (const calc::ConversionError &error) {
        if (fuzz::isValidUtf8(text))
            fuzz::check(fuzz::isValidUtf8(error.what()),
                        "the message about a valid text is valid UTF-8", error.what());
        return 0;
    }

    // What reads is a plain decimal number of at most 255 characters in valid UTF-8, free of
    // grouping and of a "." that is not the decimal separator.
    const auto count = fuzz::codePoints(text);
    fuzz::check(count.has_value(), "a text that reads is valid UTF-8", text);
    fuzz::check(*count <= 255, "a text that reads has at most 255 characters", text);
    fuzz::check(std::isfinite(value), "a text that reads is finite", text);
    if (separators.thousands != separators.decimal)
        fuzz::check(text.find(fuzz::utf8(separators.thousands)) == std::string_view::npos,
                    "a text that reads holds no thousands separator", text);
    if (separators.decimal != U'.')
        fuzz::check(text.find('.') == std::string_view::npos,
                    "a text that reads holds no \".\" unless it is the decimal separator", text);
    if (value != 0) {
        std::size_t first = 0;
        while (first < text.size() && static_cast<unsigned char>(text[first]) <= 32)
            ++first;
        const bool minus = first < text.size() && text[first] == '-';
        fuzz::check(std::signbit(value) == minus, "a nonzero value is negative iff it has a \"-\"",
                    text);
    }

    // Blanks and control characters at either end change nothing, within 255 characters.
    if (*count <= 253) {
        const std::string padded = " " + std::string(text) + "\t";
        long double again = 0;
        fuzz::check(fuzz::readsAsNumber(padded, separators, &again) && again == value &&
                        std::signbit(again) == std::signbit(value),
                    "blanks at both ends change nothing", text);
    }

    // The same number written with another locale's decimal separator reads the same there.
    for (const calc::Separators &other : fuzz::separatorPairs) {
        const std::string moved = fuzz::replaced(text, separators.decimal, other.decimal);
        long double there = 0;
        fuzz::check(fuzz::readsAsNumber(moved, other, &there) && there == value &&
                        std::signbit(there) == std::signbit(value),
                    "the same number reads the same with another decimal separator", moved);
    }

    checkRoundTrip(value, separators);
    return 0;
}
