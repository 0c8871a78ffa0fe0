// SPDX-License-Identifier: MIT
#pragma once

#include "calc/combine.h"
#include "calc/exact.h"

#include <gmpxx.h>

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

// Private to calc: the networks the combination search builds, of indices into the sorted
// distinct values; their canonical order, their exact values, and the 128-bit fractions that
// rank the many networks that only tie without GMP.
namespace calc::combining {

mpq_class rationalOf(const ExactValue &value);

double nearestOf(const mpq_class &value);

// ---- exact fractions in 128 bits, for the many networks that only tie ----------------------

using Wide = detail::Wide;
using detail::compareProducts;

// p / q, not reduced.
struct Fraction
{
    Wide p = 0;
    Wide q = 1;
};

inline Fraction inSeries(Fraction a, Fraction b)
{
    return {a.p * b.q + b.p * a.q, a.q * b.q};
}

inline Fraction inParallel(Fraction a, Fraction b)
{
    return {a.p * b.p, a.p * b.q + b.p * a.q};
}

// The values and the target as whole multiples of one unit, where they are below 2^30 in it:
// then every network of up to four parts and its distance to the target stay within 128 bits
// (at most 4 x 2^120), and their comparisons within 256.
struct Wholes
{
    bool usable = false;
    std::vector<std::uint64_t> values;
    Wide target = 0;
};

Wholes wholesOf(std::span<const ExactValue> values, const ExactValue &target);

// ---- networks of value indices, as the search builds them --------------------------------

// A node of a network whose parts are indices into the sorted distinct values.
struct Node
{
    Network::Kind kind = Network::Kind::Part;
    int index = 0; // Part only
    std::vector<Node> children;
    int parts = 1;
};

inline Node leaf(int index)
{
    return Node{Network::Kind::Part, index, {}, 1};
}

inline Node group(Network::Kind kind, Node first, Node second)
{
    Node node{kind, 0, {}, first.parts + second.parts};
    node.children.push_back(std::move(first));
    node.children.push_back(std::move(second));
    return node;
}

// Single parts first, fewer parts first; then series before parallel; then the parts' values, or
// the children in turn.
int compareNodes(const Node &a, const Node &b);

// A series inside a series (a parallel inside a parallel) merged into it, every group's
// children in order: one form for networks equal up to the order of parts in a group.
void canonicalize(Node &node);

mpq_class exactValue(const Node &node, std::span<const mpq_class> values);

Fraction fractionOf(const Node &node, const Wholes &wholes);

// The start of a network's canonical order: its kind and its smallest part directly in the
// top group (none: above every index). A larger one here is a later network.
struct Lead
{
    int kind = 0;
    int leaf = std::numeric_limits<int>::max();
    auto operator<=>(const Lead &) const = default;
};

Lead leadOf(const Node &node);

Network networkOf(const Node &node, std::span<const ExactValue> values);

// The power in each part, depth first, for the current through the node (amperes).
void partPowers(const Node &node, const mpq_class &current, std::span<const mpq_class> values,
                std::vector<mpq_class> &powers);

} // namespace calc::combining
