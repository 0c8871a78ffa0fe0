// SPDX-License-Identifier: MIT
// The search box's key filter. Input: one byte choosing the check. Even: four bytes of a
// key (any 32-bit value, little-endian), then the text in the box. Odd: every further byte
// is a key typed into an empty box (bytes from 0x80 up as the Latin-1 character).

#include "calc/colourcode.h"
#include "fuzz/fuzzcheck.h"

namespace {

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// The filter's rules in their order, each on the key as the one before left it.
char32_t expectedKey(std::string_view text, char32_t key)
{
    if (text.empty())
        return key;
    const std::int32_t value = calc::textToInt(text);
    if (key != U'\b' && !isDigit(key))
        key = U'\0';
    if (value > 10 && key != U'\b' && key != U'0')
        key = U'0';
    if (value > 99999999)
        key = U'\0';
    return key;
}

void checkOneKey(std::string_view text, char32_t key)
{
    char32_t expected = 0;
    try {
        expected = expectedKey(text, key);
    } catch (const calc::ConversionError &) {
        try {
            calc::filterSearchKey(text, key);
        } catch (const calc::ConversionError &error) {
            fuzz::checkIntegerMessage(error, text);
            return;
        }
        fuzz::fail("a key typed into a text that is no integer raises a conversion error", text);
    }
    fuzz::check(calc::filterSearchKey(text, key) == expected, "the key filter follows its rules",
                text);
}

void removeLastCharacter(std::string &text)
{
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

// However the keys come, a box that starts empty never holds a value beyond nine digits.
void checkTyping(const std::uint8_t *keys, std::size_t count)
{
    std::string box;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t key = keys[i];
        char32_t typed = 0;
        try {
            typed = calc::filterSearchKey(box, key);
        } catch (const calc::ConversionError &error) {
            fuzz::checkIntegerMessage(error, box);
            return; // the error box is shown; the typing ends here
        }
        fuzz::check(typed == U'\0' || typed == U'\b' || typed == U'0' || typed == key,
                    "the filter drops a key, passes it, or makes it a 0 or a backspace", box);
        if (typed == U'\b')
            removeLastCharacter(box);
        else if (typed != U'\0')
            box += fuzz::utf8(typed);
        try {
            const std::int32_t value = calc::textToInt(box);
            fuzz::check(value >= 0 && value <= 999999999,
                        "typing never makes a value of more than nine digits", box);
        } catch (const calc::ConversionError &) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 != 0) {
        checkTyping(data + 1, size - 1);
        return 0;
    }
    if (size < 5)
        return 0;
    const char32_t key = data[1] | data[2] << 8 | data[3] << 16 | std::uint32_t{data[4]} << 24;
    checkOneKey(fuzz::textOf(data + 5, size - 5), key);
    return 0;
}
