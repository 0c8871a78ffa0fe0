// SPDX-License-Identifier: MIT
// The resistor code reader on arbitrary text. Input: the text itself, no separator byte (the
// reader takes "," and "." alike).

#include "calc/resistorcode.h"
#include "fuzz/fuzzcheck.h"

#include <algorithm>
#include <vector>

namespace {

using calc::CodeProblem;
using calc::CodeReading;

// Joins the English band names with "-"; the dash is added only once the text is non-empty, so
// three bands get two dashes and an empty list gives an empty text.
std::string bandText(const std::vector<calc::Band> &bands)
{
    std::string text;
    for (const calc::Band band : bands)
        text += (text.empty() ? "" : "-") + std::string(calc::englishBandName(band));
    return text;
}

// The text reads without a problem, and one of its readings has the value (read from the
// front, for bands) and the same codes.
bool readsBackTo(const std::string &text, const CodeReading &original)
{
    const auto result = calc::readCode(text);
    // A refused text leaves a CodeProblem in the result, so the pointer is null and the answer is
    // false instead of an exception.
    const auto *readings = std::get_if<std::vector<CodeReading>>(&result);
    // One match is enough, as a text can have several readings. Tolerance and form are not
    // compared, since a plain value need not carry those of the original.
    return readings && std::any_of(readings->begin(), readings->end(), [&](const CodeReading &r) {
               return r.ohms == original.ohms && !r.reversed && r.codes == original.codes;
           });
}

void checkReading(const CodeReading &reading, std::string_view text)
{
    fuzz::check(reading.ohms.digits >= 0 && reading.ohms.toDouble() >= 0, "a value is not negative",
                text);
    fuzz::check(reading.series == calc::seriesHolding(reading.ohms),
                "a reading names the series holding its value", text);
    fuzz::check(reading.codes == calc::codesOf(reading.ohms), "a reading gives its value's codes",
                text);
    fuzz::check(readsBackTo(reading.ohms.toText(), reading),
                "the value's digits read back as a plain value", text);
    const calc::ValueCodes &codes = reading.codes;
    // Codes that the value does not have are skipped; each one present must lead back to the same
    // value through readCode.
    for (const auto &bands : {codes.bands4, codes.bands5}) {
        if (bands)
            fuzz::check(readsBackTo(bandText(*bands), reading), "written bands read back", text);
    }
    for (const auto &code : {codes.letter, codes.smd3, codes.smd4, codes.eia96}) {
        if (code)
            fuzz::check(readsBackTo(*code, reading), "a written code reads back", *code);
    }
    // Here the bands go straight to readBands, without passing through text. Two missing
    // tolerances would compare equal, so the test for a present one comes first.
    if (reading.form == calc::CodeForm::Bands) {
        const auto again = calc::readBands(reading.bands);
        const auto *same = std::get_if<CodeReading>(&again);
        fuzz::check(same && same->ohms == reading.ohms && same->tolerancePct &&
                        same->tolerancePct == reading.tolerancePct,
                    "the bands of a reading read as that reading, with a tolerance", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text = fuzz::textOf(data, size);
    const auto result = calc::readCode(text);
    if (const auto *problem = std::get_if<CodeProblem>(&result)) {
        // Between two bools, != demands that exactly one is true: an InvalidUtf8 problem with
        // valid text fails, and so does any other problem with invalid text.
        fuzz::check((problem->kind == CodeProblem::Kind::InvalidUtf8) != fuzz::isValidUtf8(text),
                    "exactly the text that is no UTF-8 is refused as such", text);
        // An empty word is found at position 0 and passes.
        fuzz::check(text.find(problem->word) != std::string_view::npos,
                    "a problem names a part of the text", text);
        return 0;
    }
    const auto &readings = std::get<std::vector<CodeReading>>(result);
    fuzz::check(!readings.empty(), "a code has a reading", text);
    // Only the grouping is checked, not the order within either group.
    fuzz::check(std::is_partitioned(readings.begin(), readings.end(),
                                    [](const CodeReading &r) { return !r.series.empty(); }),
                "readings in an E-series come first", text);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        checkReading(readings[i], text);
        // Comparing with earlier readings only meets each pair once: three readings give (1,0),
        // (2,0) and (2,1). Readings that differ only in direction count as distinct.
        for (std::size_t k = 0; k < i; ++k) {
            fuzz::check(!(readings[k].ohms == readings[i].ohms &&
                          readings[k].tolerancePct == readings[i].tolerancePct &&
                          readings[k].tcrPpmK == readings[i].tcrPpmK &&
                          readings[k].reversed == readings[i].reversed),
                        "no reading is listed twice", text);
        }
    }
    return 0;
}
