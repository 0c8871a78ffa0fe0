// SPDX-License-Identifier: MIT
#include "calc/combine.h"

#include "calc/combinenetwork.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <limits>
#include <span>
#include <string>
#include <tuple>
#include <utility>

// The search: every network of k parts is some outer steps (in series or in parallel with a
// known sub-network) around one last sub-network drawn from a sorted table: the values
// themselves, or every sum or every parallel value of two of them. The outer steps fix the
// value the last sub-network should have; a search in the sorted table finds it, and since a
// network grows with every part, the candidates get worse on both sides of that place. Doubles
// only find the place and skip what is plainly worse; whatever might enter the best is ranked
// with exact rationals.
namespace calc {

namespace {

using namespace combining;

constexpr std::int64_t percentNanos = 100 * nanosPerUnit; // 100 % in nanos of a percent

// ---- the best networks of one count ------------------------------------------------------

struct Candidate
{
    Node network;
    mpq_class value;
    mpq_class distance; // |value - target|
};

// Ordered by distance, then the lower value, then the canonical order.
bool better(const Candidate &a, const Candidate &b)
{
    if (const int order = cmp(a.distance, b.distance))
        return order < 0;
    if (const int order = cmp(a.value, b.value))
        return order < 0;
    return compareNodes(a.network, b.network) < 0;
}

class Best
{
public:
    Best(std::size_t size, const mpq_class &target, const Wholes &wholes)
        : m_size(size), m_target(target), m_wholes(wholes)
    {
    }

    // Whether a network of this exact value and lead cannot enter, decided in 128 bits; false
    // when that cannot tell.
    bool rejects(const Fraction &value, const Lead &lead) const
    {
        if (!m_last)
            return false;
        const Wide targetTimesQ = m_wholes.target * value.q;
        const Wide distance =
            value.p > targetTimesQ ? value.p - targetTimesQ : targetTimesQ - value.p;
        if (const int order = compareProducts(distance, m_last->value.q, m_last->distance, value.q))
            return order > 0;
        if (const int order = compareProducts(value.p, m_last->value.q, m_last->value.p, value.q))
            return order > 0;
        return lead > m_last->lead;
    }

    // Whether a network at this (approximate) distance might still enter.
    bool open(double distance, double margin) const
    {
        return m_list.size() < m_size || distance <= m_worst + margin;
    }

    void offer(Node network, std::span<const mpq_class> values)
    {
        canonicalize(network);
        Candidate candidate{std::move(network), {}, {}};
        candidate.value = exactValue(candidate.network, values);
        candidate.distance = abs(candidate.value - m_target);
        if (m_list.size() == m_size && !better(candidate, m_list.back()))
            return;
        for (const Candidate &held : m_list) {
            if (held.value == candidate.value && compareNodes(held.network, candidate.network) == 0)
                return;
        }
        const auto place = std::upper_bound(m_list.begin(), m_list.end(), candidate, better);
        m_list.insert(place, std::move(candidate));
        if (m_list.size() > m_size)
            m_list.pop_back();
        if (m_list.size() == m_size) {
            m_worst = nearestOf(m_list.back().distance);
            if (m_wholes.usable) {
                const Node &last = m_list.back().network;
                Last quick{fractionOf(last, m_wholes), 0, leadOf(last)};
                const Wide targetTimesQ = m_wholes.target * quick.value.q;
                quick.distance = quick.value.p > targetTimesQ ? quick.value.p - targetTimesQ
                                                              : targetTimesQ - quick.value.p;
                m_last = quick;
            }
        }
    }

    const std::vector<Candidate> &list() const { return m_list; }
    bool full() const { return m_list.size() == m_size; }
    double worst() const { return m_worst; }

private:
    std::size_t m_size;
    mpq_class m_target;
    const Wholes &m_wholes;
    std::vector<Candidate> m_list;
    double m_worst = std::numeric_limits<double>::infinity();
    // The last of a full list in 128 bits, where the values allow.
    struct Last
    {
        Fraction value;
        Wide distance;
        Lead lead;
    };
    std::optional<Last> m_last;
};

// ---- sorted tables of sub-networks ---------------------------------------------------------

enum class Op { Series, Parallel };

double apply(Op op, double y, double c)
{
    return op == Op::Series ? y + c : y * c / (y + c);
}

// The value y must have for apply(op, y, c) to be t; -inf when every y gives more than t,
// +inf when every y gives less.
double solve(Op op, double t, double c)
{
    if (std::isinf(t))
        return t;
    if (op == Op::Series)
        return t - c;
    if (t <= 0)
        return -std::numeric_limits<double>::infinity();
    if (t >= c)
        return std::numeric_limits<double>::infinity();
    return t * c / (c - t);
}

// The values themselves, or every sum or parallel value of two of them, ascending. A pair's
// value is worked out again where it is read, not kept: that halves the memory of the tables,
// and the first touch of fresh memory costs more than the arithmetic.
struct Table
{
    Network::Kind kind = Network::Kind::Part;
    std::span<const double> singles;
    std::vector<std::uint32_t> pairs; // first | second << pairShift, first <= second

    static constexpr int pairShift = 11;
    static constexpr std::uint32_t pairMask = (1u << pairShift) - 1;
    static_assert(limits::combineMostValues <= (1 << pairShift));

    std::size_t size() const { return kind == Network::Kind::Part ? singles.size() : pairs.size(); }

    double value(std::size_t at) const
    {
        if (kind == Network::Kind::Part)
            return singles[at];
        const std::uint32_t pair = pairs[at];
        return apply(kind == Network::Kind::Series ? Op::Series : Op::Parallel,
                     singles[pair & pairMask], singles[pair >> pairShift]);
    }

    Fraction fraction(std::size_t at, const Wholes &wholes) const
    {
        if (kind == Network::Kind::Part)
            return {wholes.values[at], 1};
        const Fraction first{wholes.values[pairs[at] & pairMask], 1};
        const Fraction second{wholes.values[pairs[at] >> pairShift], 1};
        return kind == Network::Kind::Series ? inSeries(first, second) : inParallel(first, second);
    }

    // The smallest part the entry puts straight into a group of this kind, or none.
    int leafInto(std::size_t at, Network::Kind group) const
    {
        if (kind == Network::Kind::Part)
            return static_cast<int>(at);
        if (kind == group)
            return static_cast<int>(pairs[at] & pairMask); // the pair is ascending
        return std::numeric_limits<int>::max();
    }

    Node node(std::size_t at) const
    {
        if (kind == Network::Kind::Part)
            return leaf(static_cast<int>(at));
        return group(kind, leaf(static_cast<int>(pairs[at] & pairMask)),
                     leaf(static_cast<int>(pairs[at] >> pairShift)));
    }
};

Table singles(std::span<const double> values)
{
    Table table;
    table.singles = values;
    return table;
}

// Every pair of the values in series or in parallel, sorted by a bucket sort: a positive
// double orders as its bits do, so the bits above `shift` (less the lowest value's) number the
// buckets in order, about four pairs to a bucket; each bucket is then sorted on its own.
// `going` is asked now and then with the work done since; when it says no, the table is left
// unfinished and false returned.
template <typename Going>
bool pairTable(Table &table, std::span<const double> values, Op op, Going &&going)
{
    const std::size_t n = values.size();
    const std::size_t size = n * (n + 1) / 2;
    table.kind = op == Op::Series ? Network::Kind::Series : Network::Kind::Parallel;
    table.singles = values;
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    // A network grows with each of its parts: the first pair is the lowest, the last the highest.
    // Rounding may put a value a hair outside them: it joins the first or last bucket.
    const std::uint64_t lowest = bits(apply(op, values.front(), values.front()));
    const std::uint64_t span = bits(apply(op, values.back(), values.back())) - lowest;
    int shift = 0;
    while ((span >> shift) > size / 4)
        ++shift;
    const std::uint64_t lastBucket = span >> shift;
    std::vector<std::uint32_t> starts(lastBucket + 2, 0);
    const auto bucket = [&](double value) {
        const std::uint64_t valueBits = bits(value);
        return valueBits <= lowest ? 0 : std::min((valueBits - lowest) >> shift, lastBucket);
    };
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i; j < n; ++j)
            ++starts[bucket(apply(op, values[i], values[j])) + 1];
        if (!going(static_cast<std::uint32_t>(n - i)))
            return false;
    }
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    table.pairs.resize(size);
    {
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i; j < n; ++j) {
                const double value = apply(op, values[i], values[j]);
                table.pairs[next[bucket(value)]++] =
                    static_cast<std::uint32_t>(i | (j << Table::pairShift));
            }
            if (!going(static_cast<std::uint32_t>(n - i)))
                return false;
        }
    }
    // Mostly a few pairs to a bucket, but pairs of a small and a large value crowd just above
    // the large one.
    struct Entry
    {
        double value;
        std::uint32_t pair;
        bool operator<(const Entry &other) const
        {
            return value < other.value || (value == other.value && pair < other.pair);
        }
    };
    std::vector<Entry> run;
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
        const std::uint32_t first = starts[b];
        const std::uint32_t last = starts[b + 1];
        if (last - first < 2)
            continue;
        run.clear();
        for (std::uint32_t at = first; at < last; ++at)
            run.push_back({table.value(at), table.pairs[at]});
        if (run.size() <= 16) {
            for (std::size_t k = 1; k < run.size(); ++k) {
                const Entry entry = run[k];
                std::size_t place = k;
                for (; place > 0 && entry < run[place - 1]; --place)
                    run[place] = run[place - 1];
                run[place] = entry;
            }
        } else {
            std::sort(run.begin(), run.end());
        }
        for (std::uint32_t at = first; at < last; ++at)
            table.pairs[at] = run[at - first].pair;
        if (!going(last - first))
            return false;
    }
    return true;
}

// The first place in the table whose value is not below y, found by galloping from the last
// place: successive searches of one loop land near each other.
class Cursor
{
public:
    explicit Cursor(const Table &table) : m_table(table) {}

    std::size_t find(double y)
    {
        const std::size_t n = m_table.size();
        if (!(y > -std::numeric_limits<double>::infinity()))
            return m_at = 0;
        std::size_t low = 0;
        std::size_t high = n;
        if (m_at < n && m_table.value(m_at) < y) {
            std::size_t step = 1;
            low = m_at + 1;
            while (low + step <= n && m_table.value(low + step - 1) < y) {
                low += step;
                step *= 2;
            }
            high = std::min(n, low + step);
        } else if (m_at > 0) {
            std::size_t step = 1;
            high = m_at;
            while (high >= step && !(m_table.value(high - step) < y)) {
                high -= step;
                step *= 2;
            }
            low = high >= step ? high - step + 1 : 0;
        }
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (m_table.value(middle) < y)
                low = middle + 1;
            else
                high = middle;
        }
        return m_at = low;
    }

private:
    const Table &m_table;
    std::size_t m_at = 0;
};

// One step outside the last sub-network: in series or in parallel with entry `at` of a table.
struct Step
{
    Op op;
    double value;
    const Table *table;
    std::size_t at;
};

// The processor time this thread has used: the time limit counts the search's own work, not
// the time it waited for a processor nor what other threads of the program did meanwhile.
std::chrono::nanoseconds processorTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class Search
{
public:
    Search(const mpq_class &target, std::span<const mpq_class> exact, const Wholes &wholes,
           std::size_t top, std::chrono::nanoseconds deadline, std::stop_token stop)
        : m_targetDouble(nearestOf(target)), m_exact(exact), m_wholes(wholes), m_top(top),
          m_deadline(deadline), m_stop(std::move(stop))
    {
    }

    // Every network of `steps` (outermost first) around an entry of the table.
    void around(std::span<const Step> steps, const Table &table, Cursor &cursor, Best &best)
    {
        double wanted = m_targetDouble;
        for (const Step &step : steps)
            wanted = solve(step.op, wanted, step.value);
        const std::size_t at = cursor.find(wanted);
        walk(steps, table, at, -1, best);
        walk(steps, table, at, +1, best);
    }

    // Whether to go on: false once the time is up or a stop was asked for. The clock is read
    // by work done, not by outer steps: one step may walk a whole table of values that lie
    // within the rounding slack of each other and rank each exactly.
    bool going(std::uint32_t work = 1)
    {
        if (m_stopped)
            return false;
        m_work += work;
        if (m_work < checkEvery)
            return true;
        return check();
    }

    // going() reading the clock now, as before a table is built.
    bool check()
    {
        m_work = 0;
        if (!m_stopped && (m_stop.stop_requested() || processorTime() >= m_deadline))
            m_stopped = true;
        return !m_stopped;
    }

    bool stopped() const { return m_stopped; }

    // The slack of a double against the exact distance: far beyond the rounding of a few
    // operations on doubles.
    double margin(double value) const { return 1e-12 * std::max(value, m_targetDouble); }

    double target() const { return m_targetDouble; }

private:
    double valueOf(std::span<const Step> steps, double y) const
    {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step)
            y = apply(step->op, y, step->value);
        return y;
    }

    Fraction fraction(std::span<const Step> steps, const Table &table, std::size_t at) const
    {
        Fraction value = table.fraction(at, m_wholes);
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            const Fraction known = step->table->fraction(step->at, m_wholes);
            value = step->op == Op::Series ? inSeries(known, value) : inParallel(known, value);
        }
        return value;
    }

    // The lead of the network's canonical form (see leadOf), without building it. Inner steps
    // change kind from the outer ones, so only the outermost step and what it holds directly
    // count.
    static Lead lead(std::span<const Step> steps, const Table &table, std::size_t at)
    {
        if (steps.empty())
            return {static_cast<int>(table.kind), static_cast<int>(at)};
        const Network::Kind kind =
            steps[0].op == Op::Series ? Network::Kind::Series : Network::Kind::Parallel;
        int leaf = steps[0].table->leafInto(steps[0].at, kind);
        if (steps.size() == 1)
            leaf = std::min(leaf, table.leafInto(at, kind));
        return {static_cast<int>(kind), leaf};
    }

    // From `at` (downwards from at - 1 when direction is -1) while a network may enter: at
    // most `top` of them, and all of the last value among them, since on one side they only
    // get worse.
    void walk(std::span<const Step> steps, const Table &table, std::size_t at, int direction,
              Best &best)
    {
        std::size_t offered = 0;
        double last = 0;
        std::size_t place = at;
        while (going()) {
            if (direction < 0) {
                if (place == 0)
                    return;
                --place;
            } else if (place >= table.size()) {
                return;
            }
            const double value = valueOf(steps, table.value(place));
            const double slack = margin(value);
            if (offered >= m_top && std::abs(value - last) > slack)
                return;
            if (!best.open(std::abs(value - m_targetDouble), slack))
                return;
            if (m_wholes.usable && best.full() &&
                best.rejects(fraction(steps, table, place), lead(steps, table, place))) {
                ++offered;
                last = value;
                if (direction > 0)
                    ++place;
                continue;
            }
            Node network = table.node(place);
            for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
                network =
                    group(step->op == Op::Series ? Network::Kind::Series : Network::Kind::Parallel,
                          step->table->node(step->at), std::move(network));
            }
            best.offer(std::move(network), m_exact);
            going(rankWork);
            ++offered;
            last = value;
            if (direction > 0)
                ++place;
        }
    }

    double m_targetDouble;
    std::span<const mpq_class> m_exact;
    const Wholes &m_wholes;
    std::size_t m_top;
    std::chrono::nanoseconds m_deadline; // in processorTime()
    std::stop_token m_stop;
    // Units of work between two readings of the clock: a unit is a table entry looked at
    // (some nanoseconds), an exact ranking costs rankWork of them (about a microsecond).
    // Reading the processor time is a system call of some microseconds, so every few
    // hundred microseconds.
    static constexpr std::uint32_t checkEvery = 1 << 16;
    static constexpr std::uint32_t rankWork = 64;
    std::uint32_t m_work = 0;
    bool m_stopped = false;
};

// What the searches of every count share: the values as doubles and the tables of singles,
// sums and parallel pairs (these two from three parts on).
struct Stage
{
    Search &search;
    std::vector<Best> &best;
    std::span<const double> doubles;
    Table one;
    Table sums;
    Table parallels;
};

// One part: the values nearest the target.
void searchOne(Stage &stage)
{
    Search &search = stage.search;
    const Table &one = stage.one;
    Best &best = stage.best[0];
    Cursor cursor(one);
    search.around({}, one, cursor, best);
}

// Two parts: a value in series or in parallel with a value.
void searchTwo(Stage &stage)
{
    Search &search = stage.search;
    const Table &one = stage.one;
    const std::span<const double> doubles = stage.doubles;
    const int n = static_cast<int>(doubles.size());
    Best &best = stage.best[1];
    for (const Op op : {Op::Series, Op::Parallel}) {
        Cursor cursor(one);
        for (int a = 0; a < n && search.going(); ++a) {
            const std::array<Step, 1> steps{
                {{op, doubles[static_cast<std::size_t>(a)], &one, static_cast<std::size_t>(a)}}};
            search.around(steps, one, cursor, best);
        }
    }
}

// Three parts: a value in series or in parallel with a sum or a parallel pair. Builds the
// tables of pairs.
void searchThree(Stage &stage)
{
    Search &search = stage.search;
    const Table &one = stage.one;
    const std::span<const double> doubles = stage.doubles;
    const int n = static_cast<int>(doubles.size());
    Best &best = stage.best[2];
    Table &sums = stage.sums;
    Table &parallels = stage.parallels;
    const auto going = [&search](std::uint32_t work) { return search.going(work); };
    if (!search.check() || !pairTable(sums, doubles, Op::Series, going) ||
        !pairTable(parallels, doubles, Op::Parallel, going))
        return;
    for (const Op op : {Op::Series, Op::Parallel}) {
        for (const Table *table : {&sums, &parallels}) {
            Cursor cursor(*table);
            for (int a = 0; a < n && search.going(); ++a) {
                const std::array<Step, 1> steps{{{op, doubles[static_cast<std::size_t>(a)], &one,
                                                  static_cast<std::size_t>(a)}}};
                search.around(steps, *table, cursor, best);
            }
        }
    }
}

// Four parts: a pair with a pair, and a value with a value with a pair.
void searchFour(Stage &stage)
{
    Search &search = stage.search;
    const Table &one = stage.one;
    const std::span<const double> doubles = stage.doubles;
    const int n = static_cast<int>(doubles.size());
    const Table &sums = stage.sums;
    const Table &parallels = stage.parallels;
    const double t = search.target();
    Best &four = stage.best[3];
    // Whether every network whose value lies beyond `bound` (above it when the sign is +1)
    // is farther from the target than the fourth-part list's last: then a loop can skip
    // or end.
    const auto farAbove = [&](double bound) {
        return four.full() && bound - t > four.worst() + search.margin(bound);
    };
    const auto farBelow = [&](double bound) {
        return four.full() && t - bound > four.worst() + search.margin(t);
    };
    // A pair in series or in parallel with a pair. Of a sum and a parallel pair the outer
    // one is the table with fewer entries on the side of the target that can reach it.
    for (const Op op : {Op::Series, Op::Parallel}) {
        for (const Table *outer : {&sums, &parallels}) {
            for (const Table *inner : {&sums, &parallels}) {
                if (outer != inner && outer == (op == Op::Series ? &parallels : &sums))
                    continue;
                // Two pairs from one table: x is the smaller of the two, so x + y >= 2 x
                // and x || y >= x / 2.
                const bool same = outer == inner;
                Cursor cursor(*inner);
                // Whether the loop over x, ascending, may end here; false for one x skipped
                // or searched.
                const auto visit = [&](std::size_t x) {
                    const double vx = outer->value(x);
                    // x + y exceeds x and stays below x + the largest y; x || y stays below x
                    // and exceeds x || the smallest y.
                    if (op == Op::Series) {
                        if (farAbove(same ? 2 * vx : vx))
                            return true;
                        if (farBelow(vx + inner->value(inner->size() - 1)))
                            return false;
                    } else {
                        if ((same && farAbove(vx / 2)) ||
                            farAbove(apply(Op::Parallel, vx, inner->value(0))))
                            return true;
                        if (farBelow(vx))
                            return false;
                    }
                    const std::array<Step, 1> steps{{{op, vx, outer, x}}};
                    search.around(steps, *inner, cursor, four);
                    return false;
                };
                // A sparse pass first: where the networks improve steadily with x (a target
                // beyond them all), the full pass then skips nearly every x instead of
                // ranking each one exactly.
                constexpr std::size_t stride = 64;
                for (std::size_t x = outer->size(); x > 0 && search.going();) {
                    x = x > stride ? x - stride : 0;
                    visit(x);
                }
                for (std::size_t x = 0; x < outer->size() && search.going(); ++x) {
                    if (visit(x))
                        break;
                }
            }
        }
    }
    // a in series with b in parallel with a pair, and the other way round. In
    // a + (b || c || d) b is the smallest of the three, so b / 3 <= b || c || d <= b; in
    // a || (b + c + d) the largest, so b <= b + c + d <= 3 b.
    for (const Op op : {Op::Series, Op::Parallel}) {
        const Op innerOp = op == Op::Series ? Op::Parallel : Op::Series;
        for (const Table *table : {&sums, &parallels}) {
            const bool three =
                table->kind == (op == Op::Series ? Network::Kind::Parallel : Network::Kind::Series);
            Cursor cursor(*table);
            for (int a = 0; a < n && search.going(); ++a) {
                const double va = doubles[static_cast<std::size_t>(a)];
                // a + (anything) exceeds a; a || (anything) stays below a.
                if (op == Op::Series && farAbove(va))
                    break;
                if (op == Op::Parallel && farBelow(va))
                    continue;
                for (int b = 0; b < n && search.going(); ++b) {
                    const double vb = doubles[static_cast<std::size_t>(b)];
                    // a + (b || y) stays below a + b; a || (b + y) exceeds a || b.
                    if (op == Op::Series) {
                        if (farBelow(va + vb))
                            continue;
                        if (three && farAbove(va + vb / 3))
                            break;
                    } else {
                        if (farAbove(apply(Op::Parallel, va, vb)))
                            break;
                        if (three && farBelow(apply(Op::Parallel, va, 3 * vb)))
                            continue;
                    }
                    const std::array<Step, 2> steps{
                        {{op, va, &one, static_cast<std::size_t>(a)},
                         {innerOp, vb, &one, static_cast<std::size_t>(b)}}};
                    search.around(steps, *table, cursor, four);
                }
            }
        }
    }
}

} // namespace

std::vector<ExactValue> Network::parts() const
{
    if (kind == Kind::Part)
        return {ohms};
    std::vector<ExactValue> all;
    for (const Network &child : children) {
        const std::vector<ExactValue> inner = child.parts();
        all.insert(all.end(), inner.begin(), inner.end());
    }
    return all;
}

std::variant<CombineAnswer, CombineProblem> combine(const CombineQuestion &question,
                                                    std::stop_token stop)
{
    const std::chrono::nanoseconds start = processorTime();
    const mpq_class target = rationalOf(question.target);
    if (target <= 0 ||
        target > mpq_class(mpz_class(std::to_string(limits::combineHighestTargetOhms))))
        return CombineProblem::TargetOutOfRange;
    if (question.maxParts < 1 || question.maxParts > limits::combineHighestParts)
        return CombineProblem::PartsOutOfRange;
    if (question.top < 1 || question.top > limits::combineHighestTop)
        return CombineProblem::TopOutOfRange;
    if (question.tolerance < 0 ||
        question.tolerance >= limits::tolerancePercentBelow * nanosPerUnit)
        return CombineProblem::ToleranceOutOfRange;
    if (question.drive && question.drive->nanos <= 0)
        return CombineProblem::DriveOutOfRange;
    if (question.timeLimit <= std::chrono::nanoseconds::zero() ||
        question.timeLimit > std::chrono::seconds(limits::combineLongestTimeLimitSeconds))
        return CombineProblem::TimeLimitOutOfRange;

    // The distinct values, ascending.
    std::vector<std::pair<mpq_class, ExactValue>> sorted;
    for (const ExactValue &value : question.values) {
        if (value.digits > 0)
            sorted.emplace_back(rationalOf(value), value.normalized());
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    sorted.erase(std::unique(sorted.begin(), sorted.end(),
                             [](const auto &a, const auto &b) { return a.first == b.first; }),
                 sorted.end());
    if (sorted.empty())
        return CombineProblem::NoValues;
    if (sorted.size() > static_cast<std::size_t>(limits::combineMostValues))
        return CombineProblem::TooManyValues;
    std::vector<mpq_class> exact;
    std::vector<ExactValue> values;
    std::vector<double> doubles;
    for (const auto &[rational, value] : sorted) {
        exact.push_back(rational);
        values.push_back(value);
        doubles.push_back(nearestOf(rational));
    }

    const auto top = static_cast<std::size_t>(question.top);
    const std::chrono::nanoseconds deadline = start + question.timeLimit;
    const Wholes wholes = wholesOf(values, question.target);
    Search search(target, exact, wholes, top, deadline, std::move(stop));
    std::vector<Best> best;
    for (int k = 1; k <= question.maxParts; ++k)
        best.emplace_back(top, target, wholes);

    Stage stage{search, best, doubles, singles(doubles), {}, {}};
    searchOne(stage);
    if (question.maxParts >= 2)
        searchTwo(stage);
    if (question.maxParts >= 3 && !search.stopped())
        searchThree(stage); // builds the tables of pairs that four parts use too
    if (question.maxParts >= 4 && !search.stopped())
        searchFour(stage);

    CombineAnswer answer;
    answer.complete = !search.stopped();
    answer.values = static_cast<int>(doubles.size());
    const mpq_class tolerance(mpz_class(std::to_string(question.tolerance)),
                              mpz_class(std::to_string(percentNanos)));
    std::optional<mpq_class> drive;
    if (question.drive) {
        // Currents in nano-milliamps, voltages in nanovolts.
        const mpz_class nanos(std::to_string(question.drive->nanos));
        drive = question.drive->kind == CombineDrive::Kind::Current
                    ? mpq_class(nanos, mpz_class("1000000000000"))
                    : mpq_class(nanos, mpz_class("1000000000"));
        drive->canonicalize();
    }
    for (int k = 1; k <= question.maxParts; ++k) {
        // Any count has networks (a value may repeat): none found means none looked at.
        if (best[static_cast<std::size_t>(k - 1)].list().empty())
            answer.notReached.push_back(k);
        for (const Candidate &candidate : best[static_cast<std::size_t>(k - 1)].list()) {
            Combination combination;
            combination.parts = k;
            combination.network = networkOf(candidate.network, values);
            combination.ohms = nearestOf(candidate.value);
            combination.deviationPercent =
                nearestOf(mpq_class((candidate.value - target) * 100 / target));
            combination.exact = candidate.value == target;
            combination.minOhms = nearestOf(mpq_class(candidate.value * (1 - tolerance)));
            combination.maxOhms = nearestOf(mpq_class(candidate.value * (1 + tolerance)));
            if (drive) {
                const mpq_class current = question.drive->kind == CombineDrive::Kind::Current
                                              ? *drive
                                              : mpq_class(*drive / candidate.value);
                std::vector<mpq_class> powers;
                partPowers(candidate.network, current, exact, powers);
                for (const mpq_class &power : powers) {
                    combination.powerWatts.push_back(nearestOf(power));
                    combination.ratingWatts.push_back(
                        detail::ratingForPower(power.get_num(), power.get_den()));
                }
            }
            answer.answers.push_back(std::move(combination));
        }
    }
    return answer;
}

} // namespace calc
