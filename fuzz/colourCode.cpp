// SPDX-License-Identifier: MIT
// The three colour codes on arbitrary captions and search texts. Input: one byte choosing
// the separator pair, then the text, used as the caption of the exact result and as the
// text of the search box.

#include "calc/colourcode.h"
#include "fuzz/fuzzcheck.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Bands = std::array<std::optional<calc::Colour>, 3>;

constexpr std::array<calc::Colour, 10> calculatorDigits = {
    calc::bands::black,  calc::bands::brown, calc::bands::red,  calc::bands::orange,
    calc::bands::yellow, calc::bands::green, calc::bands::blue, calc::bands::violet,
    calc::bands::grey,   calc::bands::white,
};

constexpr std::array<calc::Colour, 10> searchDigits = {
    calc::searchBands::black,  calc::searchBands::brown,  calc::searchBands::red,
    calc::searchBands::orange, calc::searchBands::yellow, calc::searchBands::green,
    calc::searchBands::blue,   calc::searchBands::violet, calc::searchBands::grey,
    calc::searchBands::white,
};

// The digit a colour stands for in a palette, or -1.
int digitOf(calc::Colour colour, const std::array<calc::Colour, 10> &palette)
{
    const auto *at = std::find(palette.begin(), palette.end(), colour);
    return at == palette.end() ? -1 : static_cast<int>(at - palette.begin());
}

// The resistance three shown bands stand for: two digits times a power of ten.
struct Reading
{
    int twoDigits;
    int powerOfTen;

    long double ohms() const { return twoDigits * std::pow(10.0L, powerOfTen); }
};

Reading readBands(const Bands &bands, const std::array<calc::Colour, 10> &palette,
                  std::string_view caption)
{
    for (const auto &band : bands) {
        fuzz::check(band.has_value(), "shown bands have all three colours", caption);
        fuzz::check(!calc::germanColourName(*band).empty(), "every band colour has a name",
                    caption);
    }
    const int first = digitOf(*bands[0], palette);
    const int second = digitOf(*bands[1], palette);
    fuzz::check(first >= 1 && second >= 0, "the digit bands show a digit, the first not 0",
                caption);
    int powerOfTen = digitOf(*bands[2], palette);
    if (*bands[2] == calc::bands::gold)
        powerOfTen = -1;
    else if (*bands[2] == calc::bands::silver && &palette == &calculatorDigits)
        powerOfTen = -2;
    fuzz::check(powerOfTen >= -2, "the multiplier band is a multiplier colour", caption);
    return {first * 10 + second, powerOfTen};
}

// The caption's value as the colour codes see it: rounded to 15 digits, as the number
// text shows it.
bool shownValue(std::string_view caption, const calc::Separators &separators, long double *value)
{
    long double read = 0;
    if (!fuzz::readsAsNumber(caption, separators, &read))
        return false;
    return fuzz::readsAsNumber(calc::numberText(read, separators), separators, value);
}

bool changesNothing(const calc::BandUpdate &update)
{
    return update.visibility == calc::BandUpdate::Visibility::Keep && update.bands == Bands{} &&
           !update.caption;
}

void checkE12(std::string_view caption, const calc::Separators &separators)
{
    const calc::BandUpdate update = calc::e12Code(caption, separators);
    long double value = 0;
    if (!shownValue(caption, separators, &value)) {
        fuzz::check(changesNothing(update), "a caption that is no number changes nothing", caption);
        return;
    }
    fuzz::check(!update.caption, "the E12 code keeps the caption", caption);
    // Values from 90 up read 10 in the next decade, which is beyond x10^9 from 9E10 on.
    const bool shown = value >= 0.1L && value < 9e10L;
    if (!shown) {
        fuzz::check(
            update.visibility == calc::BandUpdate::Visibility::Hide && update.bands == Bands{},
            "below 0,1 Ohm and from 9E10 Ohm the bands hide and keep their colours", caption);
        return;
    }
    fuzz::check(update.visibility == calc::BandUpdate::Visibility::Show,
                "from 0,1 Ohm to below 9E10 Ohm the bands show", caption);
    const Reading reading = readBands(update.bands, calculatorDigits, caption);
    static constexpr int e12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    fuzz::check(std::find(std::begin(e12), std::end(e12), reading.twoDigits) != std::end(e12),
                "the E12 code shows a value of the E12 series", caption);
    // Next E12 value at or above, except 48, 57-58, 69 and 83-89, which read the one below:
    // never more than 10 % below or 18 % above.
    const long double ohms = reading.ohms();
    fuzz::check(ohms > 0.9L * value && ohms <= 1.18L * value,
                "the E12 value lies near the caption's value", caption);
}

void checkTheoretical(std::string_view caption, const calc::Separators &separators)
{
    const calc::BandUpdate update = calc::theoreticalCode(caption, separators);
    long double value = 0;
    if (!shownValue(caption, separators, &value)) {
        fuzz::check(changesNothing(update), "a caption that is no number changes nothing", caption);
        return;
    }
    if (value < 10) {
        fuzz::check(update.visibility == calc::BandUpdate::Visibility::Hide && !update.bands[0] &&
                        !update.bands[1] && update.bands[2] == calc::bands::black &&
                        !update.caption,
                    "below 10 Ohm the bands hide with a black multiplier", caption);
        return;
    }
    if (value >= 1e11L) {
        fuzz::check(update.visibility == calc::BandUpdate::Visibility::Hide &&
                        update.bands == Bands{} && !update.caption,
                    "beyond a x10^9 multiplier the bands hide", caption);
        return;
    }
    fuzz::check(update.visibility == calc::BandUpdate::Visibility::Show,
                "from 10 Ohm the theoretical bands show", caption);
    const Reading reading = readBands(update.bands, calculatorDigits, caption);
    const long double cut = reading.ohms();
    fuzz::check(reading.powerOfTen >= 0 && cut <= value &&
                    value < (reading.twoDigits + 1) * std::pow(10.0L, reading.powerOfTen),
                "the theoretical code cuts to two significant digits", caption);
    fuzz::check(update.caption.has_value(), "from 10 Ohm the caption becomes the cut value",
                caption);
    long double captionValue = 0;
    fuzz::check(fuzz::readsAsNumber(*update.caption, separators, &captionValue) &&
                    captionValue == cut,
                "the new caption reads as the cut value", *update.caption);
    const calc::BandUpdate again = calc::theoreticalCode(*update.caption, separators);
    fuzz::check(again.visibility == update.visibility && again.bands == update.bands &&
                    again.caption.value_or(*update.caption) == *update.caption,
                "a second run of the theoretical code changes nothing", caption);
}

void checkSearch(std::string_view text)
{
    if (text.empty()) {
        fuzz::check(calc::searchCode(text) == Bands{}, "an empty search text changes nothing");
        return;
    }
    std::int32_t value = 0;
    try {
        value = calc::textToInt(text);
    } catch (const calc::ConversionError &) {
        try {
            calc::searchCode(text);
        } catch (const calc::ConversionError &error) {
            fuzz::checkIntegerMessage(error, text);
            return;
        }
        fuzz::fail("a search text that is no integer raises a conversion error", text);
    }
    const Bands bands = calc::searchCode(text);
    if (value <= 0) {
        const calc::Colour white = calc::searchBands::white;
        fuzz::check(bands == Bands{white, white, white}, "no value shows three white bands", text);
        return;
    }
    const Reading reading = readBands(bands, searchDigits, text);
    // The value cut to two significant digits; one digit d reads d0 x 0,1.
    std::int64_t cut = value;
    int powerOfTen = 0;
    for (; cut >= 100; cut /= 10)
        ++powerOfTen;
    if (cut < 10) {
        cut *= 10;
        powerOfTen = -1;
    }
    fuzz::check(reading.twoDigits == cut && reading.powerOfTen == powerOfTen,
                "the search bands show the value cut to two significant digits", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const calc::Separators &separators = fuzz::separatorsOf(data[0]);
    const std::string_view text = fuzz::textOf(data + 1, size - 1);
    checkE12(text, separators);
    checkTheoretical(text, separators);
    checkSearch(text);
    return 0;
}
