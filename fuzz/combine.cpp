// SPDX-License-Identifier: MIT
// The combination engine on an arbitrary target and list of one's own values. Input: the
// target on the first line, the list on the following lines as a stock file holds it.

#include "calc/combine.h"
#include "fuzz/fuzzcheck.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using calc::Network;

// Every group has two or more children, none of its own kind; the parts come from the list.
bool wellFormed(const Network &network, const std::vector<calc::ExactValue> &values)
{
    if (network.kind == Network::Kind::Part)
        return std::find(values.begin(), values.end(), network.ohms) != values.end();
    if (network.children.size() < 2)
        return false;
    return std::all_of(network.children.begin(), network.children.end(), [&](const Network &c) {
        return c.kind != network.kind && wellFormed(c, values);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input = fuzz::textOf(data, size);
    const std::size_t end = input.find('\n');
    const std::string_view targetText = input.substr(0, end);
    const std::string_view listText =
        end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);

    const auto list = calc::readValueList(listText);
    if (const auto *problem = std::get_if<calc::ValueListProblem>(&list)) {
        const auto lines = std::count(listText.begin(), listText.end(), '\n') + 1;
        fuzz::check(problem->line >= 1 && problem->line <= lines, "a bad line is one of the list's",
                    listText);
        return 0;
    }
    const auto &values = std::get<std::vector<calc::ExactValue>>(list);
    for (const calc::ExactValue &value : values) {
        fuzz::check(value.digits > 0, "a listed value is above 0", listText);
        const auto again = calc::readResistance(value.toText());
        fuzz::check(std::holds_alternative<calc::ExactValue>(again) &&
                        std::get<calc::ExactValue>(again) == value,
                    "a listed value's digits read back as that value", listText);
    }

    const auto target = calc::readResistance(targetText);
    // Small lists only: the search is fast and every count runs to its end.
    if (!std::holds_alternative<calc::ExactValue>(target) || values.empty() || values.size() > 12)
        return 0;
    calc::CombineQuestion question;
    question.target = std::get<calc::ExactValue>(target);
    question.values = values;
    question.maxParts = 4;
    question.top = 4;
    question.tolerance = 5'000'000'000;
    question.drive = calc::CombineDrive{calc::CombineDrive::Kind::Current, 20'000'000'000};
    const auto result = calc::combine(question);
    if (const auto *problem = std::get_if<calc::CombineProblem>(&result)) {
        fuzz::check(*problem == calc::CombineProblem::TargetOutOfRange,
                    "only the target is refused", input);
        return 0;
    }
    const auto &answer = std::get<calc::CombineAnswer>(result);
    const double wanted = question.target.toDouble();
    for (std::size_t i = 0; i < answer.answers.size(); ++i) {
        const calc::Combination &c = answer.answers[i];
        fuzz::check(wellFormed(c.network, values), "a network is canonical, of listed parts",
                    input);
        fuzz::check(static_cast<int>(c.network.parts().size()) == c.parts,
                    "a network has its count of parts", input);
        fuzz::check(c.minOhms <= c.ohms && c.ohms <= c.maxOhms, "the value lies in its worst case",
                    input);
        fuzz::check(c.exact == (c.deviationPercent == 0), "exact exactly at no deviation", input);
        fuzz::check(c.exact || (c.ohms > wanted) == (c.deviationPercent > 0),
                    "the deviation's sign is the value's side", input);
        fuzz::check(c.powerWatts.size() == static_cast<std::size_t>(c.parts) &&
                        c.ratingWatts.size() == c.powerWatts.size(),
                    "one power and rating per part", input);
        if (i > 0) {
            const calc::Combination &before = answer.answers[i - 1];
            fuzz::check(before.parts < c.parts || (before.parts == c.parts &&
                                                   std::abs(before.deviationPercent) <=
                                                       std::abs(c.deviationPercent) * (1 + 1e-12)),
                        "answers by count, then by distance", input);
            fuzz::check(before.parts != c.parts || !(before.network == c.network),
                        "no network twice", input);
        }
    }
    return 0;
}
