// SPDX-License-Identifier: MIT
// The circuit engine on arbitrary question texts. Input: the thirteen texts of a question,
// one per line (supply, supply-min, supply-max, LED class, forward, forward-min, forward-max,
// current, count, total, series, tolerance, max-current); missing lines are empty.

#include "calc/circuit.h"
#include "fuzz/fuzzcheck.h"

#include <array>
#include <string>

namespace {

using calc::CircuitChoice;

void checkChoice(const CircuitChoice &choice, std::string_view input)
{
    fuzz::check(choice.currentMin.nearest <= choice.current.nearest &&
                    choice.current.nearest <= choice.currentMax.nearest,
                "the nominal current lies within the worst case", input);
    fuzz::check(choice.power.nearest <= choice.powerMax.nearest,
                "the highest power is at least the nominal one", input);
    for (const calc::Amount &amount : {choice.current, choice.currentMax, choice.powerMax}) {
        fuzz::check(amount.digits >= 1000 && amount.digits <= 9999,
                    "a shown value has four significant digits", input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    calc::CircuitTexts texts;
    // The sweep is left out: a thousand exact points per input would slow the search tenfold.
    const std::array<std::string *, 14> fields = {
        &texts.supply,     &texts.supplyMin,  &texts.supplyMax,  &texts.ledClass,   &texts.forward,
        &texts.forwardMin, &texts.forwardMax, &texts.current,    &texts.count,      &texts.total,
        &texts.series,     &texts.tolerance,  &texts.maxCurrent, &texts.supplyClass};
    std::string_view rest = input;
    for (std::string *field : fields) {
        const std::size_t end = rest.find('\n');
        *field = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }

    const auto read = calc::readCircuitQuestion(texts);
    if (!std::holds_alternative<calc::CircuitQuestion>(read))
        return 0;
    const auto &question = std::get<calc::CircuitQuestion>(read);
    fuzz::check(question.supply.min <= question.supply.typical &&
                    question.supply.typical <= question.supply.max &&
                    question.forward.min <= question.forward.typical &&
                    question.forward.typical <= question.forward.max,
                "a read question keeps its ranges in order", input);
    // A large total makes many strings of the same few lengths: cheap.
    const auto solved = calc::solveCircuit(question);
    if (!std::holds_alternative<calc::CircuitAnswer>(solved))
        return 0;
    const auto &answer = std::get<calc::CircuitAnswer>(solved);
    long long leds = 0;
    for (const calc::LedStringAnswer &length : answer.strings) {
        leds += static_cast<long long>(length.leds) * length.strings;
        if (length.below && length.above) {
            fuzz::check(length.below->ohms <= length.above->ohms, "below is not above above",
                        input);
        }
        for (const auto *choice : {&length.below, &length.above}) {
            if (*choice)
                checkChoice(**choice, input);
        }
        if (length.recommended) {
            const auto &chosen =
                *length.recommended == calc::Recommendation::Below ? length.below : length.above;
            fuzz::check(chosen.has_value(), "a recommended value exists", input);
        }
    }
    fuzz::check(leds == (question.total ? *question.total : question.count),
                "the strings hold every LED", input);
    return 0;
}
