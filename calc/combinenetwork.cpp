// SPDX-License-Identifier: MIT
#include "calc/combinenetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace calc::combining {

// Does the exact arithmetic on networks whose parts are indices into one shared list of values. A
// tree is first brought to canonical form, so that equal networks compare equal; its value then
// comes either from GMP rationals or from cheaper 128-bit fractions over whole multiples of a
// common unit. The same indices later select the original values for the finished network and the
// rationals for the power in each part, so the lists passed in must agree in order.
mpq_class rationalOf(const ExactValue &value)
{
    mpq_class result{mpz_class(static_cast<long>(value.digits))};
    mpz_class power;
    // The power takes an unsigned exponent, so the sign is applied afterwards: 47 with exponent -1
    // becomes 47/10.
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(value.exponent)));
    if (value.exponent >= 0)
        result *= power;
    else
        result /= power;
    result.canonicalize();
    return result;
}

double nearestOf(const mpq_class &value)
{
    const mpz_class &numerator = value.get_num();
    // The sign is taken off first and put back on the result, so nearestDouble() gets no negative
    // numerator.
    if (numerator < 0)
        return -detail::nearestDouble(-numerator, value.get_den());
    return detail::nearestDouble(numerator, value.get_den());
}

// The unit is the smallest power of ten among the values and the target: 4.7 and 100 share 10^-1
// and become 47 and 1000. If one number reaches 2^30, usable stays false and values may be partly
// filled, so check usable before reading the rest.
Wholes wholesOf(std::span<const ExactValue> values, const ExactValue &target)
{
    Wholes wholes;
    int unit = target.normalized().exponent;
    for (const ExactValue &value : values)
        unit = std::min(unit, value.normalized().exponent);
    constexpr std::uint64_t limit = std::uint64_t{1} << 30;
    const auto scaled = [unit](const ExactValue &value) -> std::optional<std::uint64_t> {
        const ExactValue normal = value.normalized();
        auto digits = static_cast<std::uint64_t>(normal.digits);
        for (int i = unit; i < normal.exponent; ++i) {
            digits *= 10;
            if (digits >= limit)
                return std::nullopt;
        }
        return digits < limit ? std::optional(digits) : std::nullopt;
    };
    for (const ExactValue &value : values) {
        const auto whole = scaled(value);
        if (!whole)
            return wholes;
        wholes.values.push_back(*whole);
    }
    const auto whole = scaled(target);
    if (!whole)
        return wholes;
    wholes.target = *whole;
    wholes.usable = true;
    return wholes;
}

int compareNodes(const Node &a, const Node &b)
{
    if (a.parts != b.parts)
        return a.parts < b.parts ? -1 : 1;
    // Relies on the order of the enumerators in Network::Kind: Part, Series, Parallel.
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    // Comparing indices compares resistances, because the values are sorted and distinct.
    if (a.kind == Network::Kind::Part)
        return a.index < b.index ? -1 : (a.index > b.index ? 1 : 0);
    const std::size_t common = std::min(a.children.size(), b.children.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (const int order = compareNodes(a.children[i], b.children[i]))
            return order;
    }
    return a.children.size() < b.children.size() ? -1
                                                 : (a.children.size() > b.children.size() ? 1 : 0);
}

void canonicalize(Node &node)
{
    if (node.kind == Network::Kind::Part)
        return;
    std::vector<Node> flat;
    for (Node &child : node.children) {
        // Children go first: a canonical child holds no group of its own kind, so lifting one
        // level is enough. A series of (series of 3 and 1) and 2 ends as 1, 2, 3. The count in
        // parts stays valid, as no part is added or lost.
        canonicalize(child);
        if (child.kind == node.kind) {
            for (Node &grandchild : child.children)
                flat.push_back(std::move(grandchild));
        } else {
            flat.push_back(std::move(child));
        }
    }
    std::sort(flat.begin(), flat.end(),
              [](const Node &a, const Node &b) { return compareNodes(a, b) < 0; });
    node.children = std::move(flat);
}

// Parallel branches add as reciprocals, so no value may be zero: 100 beside 100 gives 1 / (1/100 +
// 1/100) = 50.
mpq_class exactValue(const Node &node, std::span<const mpq_class> values)
{
    if (node.kind == Network::Kind::Part)
        return values[static_cast<std::size_t>(node.index)];
    mpq_class sum = 0;
    for (const Node &child : node.children) {
        if (node.kind == Network::Kind::Series)
            sum += exactValue(child, values);
        else
            sum += 1 / exactValue(child, values);
    }
    return node.kind == Network::Kind::Series ? sum : mpq_class(1 / sum);
}

// Needs usable wholes. The result is in their unit and unreduced: 2 parallel to 3 gives 6/5.
Fraction fractionOf(const Node &node, const Wholes &wholes)
{
    if (node.kind == Network::Kind::Part)
        return {wholes.values[static_cast<std::size_t>(node.index)], 1};
    Fraction result = fractionOf(node.children.front(), wholes);
    for (std::size_t i = 1; i < node.children.size(); ++i) {
        const Fraction child = fractionOf(node.children[i], wholes);
        result = node.kind == Network::Kind::Series ? inSeries(result, child)
                                                    : inParallel(result, child);
    }
    return result;
}

// Expects a canonical node, where the front child is the smallest part if the group has one
// directly.
Lead leadOf(const Node &node)
{
    Lead lead{static_cast<int>(node.kind), node.index};
    if (node.kind != Network::Kind::Part) {
        const Node &first = node.children.front();
        lead.leaf =
            first.kind == Network::Kind::Part ? first.index : std::numeric_limits<int>::max();
    }
    return lead;
}

Network networkOf(const Node &node, std::span<const ExactValue> values)
{
    Network network;
    network.kind = node.kind;
    if (node.kind == Network::Kind::Part) {
        network.ohms = values[static_cast<std::size_t>(node.index)];
        return network;
    }
    // Keeping the child order lets the list from partPowers() line up with Network::parts().
    for (const Node &child : node.children)
        network.children.push_back(networkOf(child, values));
    return network;
}

void partPowers(const Node &node, const mpq_class &current, std::span<const mpq_class> values,
                std::vector<mpq_class> &powers)
{
    if (node.kind == Network::Kind::Part) {
        powers.push_back(current * current * values[static_cast<std::size_t>(node.index)]);
        return;
    }
    if (node.kind == Network::Kind::Series) {
        for (const Node &child : node.children)
            partPowers(child, current, values, powers);
        return;
    }
    // Branches share one voltage, and each draws voltage / resistance: 2 A into 10 beside 10 ohms
    // gives 10 V, so 1 A and 10 W in each.
    const mpq_class voltage = current * exactValue(node, values);
    for (const Node &child : node.children)
        partPowers(child, mpq_class(voltage / exactValue(child, values)), values, powers);
}

} // namespace calc::combining
