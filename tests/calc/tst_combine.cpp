// SPDX-License-Identifier: MIT
// The combination engine: hand-checked networks, every answer against a brute force over small
// sets, ties, repeats, power and the refused questions.
#include "calc/combine.h"

#include <QtTest>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using calc::CombineAnswer;
using calc::CombineProblem;
using calc::CombineQuestion;
using calc::ExactValue;
using calc::Network;

// An exact fraction of whole ohms; the small sets below keep it far inside 128 bits.
struct Fraction
{
    // The sign lives in p and q stays positive. operator< relies on that, because
    // cross-multiplying by a negative denominator would turn the comparison round.
    __int128 p = 0;
    __int128 q = 1;

    // Divides both terms by their greatest common divisor, found with Euclid's algorithm on the
    // magnitude of p. For p = 0 the loop ends with a = q, so zero becomes 0/1. The zero check only
    // matters for 0/0, where it avoids a division by zero.
    Fraction reduced() const
    {
        __int128 a = p < 0 ? -p : p, b = q;
        while (b != 0) {
            const __int128 r = a % b;
            a = b;
            b = r;
        }
        return a == 0 ? Fraction{0, 1} : Fraction{p / a, q / a};
    }
    // Reducing after every sum keeps the terms small, so the cross products of the next step stay
    // within 128 bits.
    friend Fraction operator+(Fraction x, Fraction y)
    {
        return Fraction{x.p * y.q + y.p * x.q, x.q * y.q}.reduced();
    }
    friend Fraction operator-(Fraction x, Fraction y)
    {
        return Fraction{x.p * y.q - y.p * x.q, x.q * y.q}.reduced();
    }
    // Cross-multiplying compares the values and not the terms, so an unreduced fraction still
    // equals its reduced form: 2/4 and 1/2 both give 4.
    friend bool operator==(Fraction x, Fraction y) { return x.p * y.q == y.p * x.q; }
    friend bool operator<(Fraction x, Fraction y) { return x.p * y.q < y.p * x.q; }
    // Needs a nonzero value, and a positive one to keep the denominator positive. The resistances
    // used here meet both.
    Fraction inverse() const { return Fraction{q, p}; }
    Fraction magnitude() const { return Fraction{p < 0 ? -p : p, q}; }
    double toDouble() const { return static_cast<double>(p) / static_cast<double>(q); }
};

// Adds the conductances and turns the sum back. For 150 and 150: 1/150 + 1/150 = 300/22500,
// reduced to 1/75, which inverts to 75/1.
Fraction parallel(Fraction x, Fraction y)
{
    return (x.inverse() + y.inverse()).inverse();
}

// Works out the exact resistance from the network's structure alone, so it can check the number
// the engine reports without sharing its arithmetic.
Fraction valueOf(const Network &network)
{
    if (network.kind == Network::Kind::Part) {
        const ExactValue whole = network.ohms.normalized();
        Fraction value{whole.digits, 1};
        // Only a positive exponent is applied: digits 47 with exponent 2 become 4700/1. A negative
        // one would leave the digits unscaled, so this function holds for whole ohms only.
        for (int i = 0; i < whole.exponent; ++i)
            value.p *= 10;
        return value;
    }
    // Folds the children from left to right. A group must have at least one child, or front() has
    // nothing to return. The order of folding does not change the result, because both rules are
    // associative and the arithmetic is exact.
    Fraction value = valueOf(network.children.front());
    for (std::size_t i = 1; i < network.children.size(); ++i) {
        value = network.kind == Network::Kind::Series
                    ? value + valueOf(network.children[i])
                    : parallel(value, valueOf(network.children[i]));
    }
    return value;
}

// A network written the same for every order of parts in a group, groups in groups merged.
void canonicalChildren(const Network &network, std::vector<std::string> &into);

// Serves as the key that removes duplicates in bruteForce. 100 + 200 and 200 + 100 both give
// "S(100,200,)"; the trailing comma does no harm, since the text is only compared with others
// built the same way.
std::string canonical(const Network &network)
{
    if (network.kind == Network::Kind::Part)
        return network.ohms.toText();
    std::vector<std::string> children;
    canonicalChildren(network, children);
    // Sorts as text, not by resistance, so "1000" comes before "22". That is enough for a key,
    // which only has to be the same for the same parts.
    std::sort(children.begin(), children.end());
    std::string text = network.kind == Network::Kind::Series ? "S(" : "P(";
    for (const std::string &child : children)
        text += child + ",";
    return text + ")";
}

// Lifts the children of a nested group of the same kind into the parent's list, at any depth, so
// S(S(1 2) 3) and S(1 S(2 3)) both end up with the children 1, 2 and 3. A child of the other kind
// stays one entry.
void canonicalChildren(const Network &network, std::vector<std::string> &into)
{
    for (const Network &child : network.children) {
        if (child.kind == network.kind)
            canonicalChildren(child, into);
        else
            into.push_back(canonical(child));
    }
}

// The engine's order of networks: fewer parts first, then series before parallel, then the
// parts' values, or the children in turn.
int order(const Network &a, const Network &b)
{
    const std::size_t partsA = a.parts().size(), partsB = b.parts().size();
    if (partsA != partsB)
        return partsA < partsB ? -1 : 1;
    // Compares the enumerators themselves, so the rule that series comes first depends on the
    // order in which Kind declares them.
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == Network::Kind::Part) {
        const double x = a.ohms.toDouble(), y = b.ohms.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    for (std::size_t i = 0; i < std::min(a.children.size(), b.children.size()); ++i) {
        // The first pair of children that differs decides. This only gives a meaningful result
        // when both networks already have their children sorted, which ordered() sees to.
        if (const int first = order(a.children[i], b.children[i]))
            return first;
    }
    return a.children.size() < b.children.size() ? -1
                                                 : (a.children.size() > b.children.size() ? 1 : 0);
}

// Groups in groups of their kind merged, every group in that order.
Network ordered(const Network &network)
{
    if (network.kind == Network::Kind::Part)
        return network;
    Network result{network.kind, {}, {}};
    for (const Network &child : network.children) {
        // The child is put in order before it is merged or compared. Its own nested groups are
        // then already merged, so lifting its children by one level is enough, and the sort below
        // compares children that are in their final order.
        Network inner = ordered(child);
        if (inner.kind == network.kind)
            result.children.insert(result.children.end(), inner.children.begin(),
                                   inner.children.end());
        else
            result.children.push_back(inner);
    }
    std::sort(result.children.begin(), result.children.end(),
              [](const Network &x, const Network &y) { return order(x, y) < 0; });
    return result;
}

// Every series-parallel network of exactly k parts from the values, each once.
std::vector<std::map<std::string, Network>> bruteForce(const std::vector<int> &values, int most)
{
    // The index is the number of parts, so entry 0 stays empty and one extra entry is needed.
    std::vector<std::vector<Network>> all(static_cast<std::size_t>(most) + 1);
    for (const int value : values)
        all[1].push_back(Network{Network::Kind::Part, ExactValue{value, 0}, {}});
    for (int k = 2; k <= most; ++k) {
        // A network of k parts is built by joining one of i parts with one of k - i. Both splits 1
        // + 3 and 3 + 1 are run, so most networks appear several times. The lists grow fast: ten
        // values give 10, 200, 8,000 and 400,000 entries for one to four parts, which is why the
        // tests keep their sets small.
        for (int i = 1; i < k; ++i) {
            for (const Network &x : all[static_cast<std::size_t>(i)]) {
                for (const Network &y : all[static_cast<std::size_t>(k - i)]) {
                    // The join always makes a group of two. Groups of three or more arise as
                    // nested pairs of the same kind, which canonical() and ordered() merge later.
                    for (const auto kind : {Network::Kind::Series, Network::Kind::Parallel})
                        all[static_cast<std::size_t>(k)].push_back(Network{kind, {}, {x, y}});
                }
            }
        }
    }
    std::vector<std::map<std::string, Network>> distinct(static_cast<std::size_t>(most) + 1);
    for (int k = 1; k <= most; ++k) {
        // emplace leaves an existing key alone, so the first form of a network stays and its
        // repeats are dropped. Nothing is lost, because ordered() gives the repeats the same form.
        for (const Network &network : all[static_cast<std::size_t>(k)])
            distinct[static_cast<std::size_t>(k)].emplace(canonical(network), ordered(network));
    }
    return distinct;
}

std::vector<ExactValue> exactValues(const std::vector<int> &values)
{
    std::vector<ExactValue> exact;
    for (const int value : values)
        exact.push_back(ExactValue{value, 0});
    return exact;
}

// For questions that must be accepted. A refusal ends the whole test program with the number of
// the problem, since a function that returns a value cannot use QVERIFY, which returns without
// one.
CombineAnswer answerOf(const CombineQuestion &question)
{
    const auto result = calc::combine(question);
    if (!std::holds_alternative<CombineAnswer>(result))
        qFatal("refused: %d", static_cast<int>(std::get<CombineProblem>(result)));
    return std::get<CombineAnswer>(result);
}

// Unlike canonical(), this keeps the children in the order they have. Comparing these texts
// therefore also checks that the engine put the parts of its networks in the expected order.
QString textOf(const Network &network)
{
    if (network.kind == Network::Kind::Part)
        return QString::fromStdString(network.ohms.toText());
    QStringList children;
    for (const Network &child : network.children)
        children << textOf(child);
    return (network.kind == Network::Kind::Series ? "S(" : "P(") + children.join(' ') + ")";
}

} // namespace

// Lets Qt Test carry these types in the table columns of refused_data(). The macro specialises a
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CombineQuestion)
Q_DECLARE_METATYPE(CombineProblem)

class TestCombine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: handChecked_data() fills the table and handChecked() then
    // runs once for each row. Renaming one without the other breaks the pair.
    void handChecked_data();
    void handChecked();
    void againstBruteForce_data();
    void againstBruteForce();
    void tiesAndRepeats();
    void worstCaseAndPower();
    void ratingAtItsEdge_data();
    void ratingAtItsEdge();
    void stopsEarly();
    void timeLimitCoversTables();
    void refused_data();
    void refused();
    void seriesValues_data();
    void seriesValues();
    void readsValues_data();
    void readsValues();
    void valueList();
    void readsQuestion_data();
    void readsQuestion();
};

void TestCombine::handChecked_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("series");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QStringList>("networks"); // the best of each count, 1 ... parts
    QTest::addColumn<QList<bool>>("exact");

    // 68 and 82 both miss 75 by 7, so the single value also checks that the lower one wins a tie.
    QTest::newRow("75 from E12: 150 || 150")
        << "75"
        << "E12" << 2 << QStringList{"68", "P(150 150)"} << QList<bool>{false, true};
    // No E96 value is 957, nor any sum of two: the best pair misses, three hit.
    QTest::newRow("957 from E96") << "957"
                                  << "E96" << 3 << QStringList{"953", "S(4.02 953)", "S(1 150 806)"}
                                  << QList<bool>{false, false, true};
    // 2000 + 2700 hits 4700 as well. S(1100 3600) comes first because its first part is the
    // smaller one.
    QTest::newRow("the target itself is the best single value")
        << "4k7"
        << "E24" << 2 << QStringList{"4700", "S(1100 3600)"} << QList<bool>{true, true};
    // 1 misses by 2.3 and 10 by 6.7. For pairs, 1 + 1 misses by 1.3 and 10 || 10 = 5 by 1.7. For
    // three, 10 || 10 || 10 = 3.33 misses by 0.03, against 0.3 for 1 + 1 + 1.
    QTest::newRow("E1 only: 1 + 1, then 10 || 10 || 10 nearest to 3,3")
        << "3,3"
        << "E1" << 3 << QStringList{"1", "S(1 1)", "P(10 10 10)"}
        << QList<bool>{false, false, false};
}

void TestCombine::handChecked()
{
    QFETCH(QString, target);
    QFETCH(QString, series);
    QFETCH(int, parts);
    QFETCH(QStringList, networks);
    QFETCH(QList<bool>, exact);
    CombineQuestion question;
    question.target = std::get<ExactValue>(calc::readResistance(target.toStdString()));
    question.values = calc::seriesValues(*calc::seriesByName(series.toStdString()),
                                         ExactValue{1, 0}, ExactValue{10'000'000, 0});
    question.maxParts = parts;
    const CombineAnswer answer = answerOf(question);
    QVERIFY(answer.complete);
    QStringList best;
    QList<bool> hits;
    for (const auto &combination : answer.answers) {
        // Takes the first answer of each count and skips the rest. This relies on the answers
        // being grouped by rising number of parts with the best first: once one single value is
        // stored, the size 1 is below parts only when the first pair comes.
        if (best.size() < combination.parts) {
            best << textOf(combination.network);
            hits << combination.exact;
        }
    }
    QCOMPARE(best, networks);
    QCOMPARE(hits, exact);
}

void TestCombine::againstBruteForce_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("top");

    const QList<int> mixed{1, 2, 3, 5, 7, 10, 22, 47, 100, 330};
    QTest::newRow("mixed, a target inside") << mixed << 123 << 5;
    // Even four times 5 in parallel gives 1.25, so every candidate lies above the target.
    QTest::newRow("mixed, a target below every value") << QList<int>{5, 7, 10, 22, 47} << 1 << 4;
    // Four times 5 in series gives only 20, so every candidate lies below the target.
    QTest::newRow("mixed, a target above every sum") << QList<int>{1, 2, 3, 5} << 1000 << 3;
    // 6, 2 + 4, 3 + 3 and 12 || 12 all hit the target exactly, so here the order of networks
    // decides the ranking, not the distance. With only six single values, the list for one part is
    // also shorter than top.
    QTest::newRow("many exact hits, ties decided") << QList<int>{1, 2, 3, 4, 6, 12} << 6 << 20;
    QTest::newRow("E3-like decades") << QList<int>{10, 22, 47, 100, 220, 470, 1000} << 333 << 6;
}

void TestCombine::againstBruteForce()
{
    QFETCH(QList<int>, values);
    QFETCH(int, target);
    QFETCH(int, top);
    const std::vector<int> list(values.begin(), values.end());
    CombineQuestion question;
    question.target = ExactValue{target, 0};
    question.values = exactValues(list);
    question.maxParts = 4;
    question.top = top;
    const CombineAnswer answer = answerOf(question);
    QVERIFY(answer.complete);
    const auto all = bruteForce(list, 4);
    const Fraction wanted{target, 1};
    for (int k = 1; k <= 4; ++k) {
        // The brute force's networks of this count, each once, in the engine's order: distance,
        // the lower value, then the order of networks.
        struct Ranked
        {
            Fraction distance, value;
            Network network;
        };
        std::vector<Ranked> ranked;
        for (const auto &[text, network] : all[static_cast<std::size_t>(k)]) {
            const Fraction value = valueOf(network);
            ranked.push_back({(value - wanted).magnitude(), value, network});
        }
        // The distances are exact fractions, so a tie here is a true tie and no rounding can swap
        // two networks.
        std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
            if (!(a.distance == b.distance))
                return a.distance < b.distance;
            if (!(a.value == b.value))
                return a.value < b.value;
            return order(a.network, b.network) < 0;
        });
        // The pointers refer into answer, which stays unchanged for the whole loop.
        std::vector<const calc::Combination *> mine;
        for (const auto &combination : answer.answers) {
            if (combination.parts == k)
                mine.push_back(&combination);
        }
        // When fewer networks than top exist, all of them must be there. Checking the size first
        // also keeps ranked[i] below within its bounds.
        QCOMPARE(mine.size(), std::min<std::size_t>(static_cast<std::size_t>(top), ranked.size()));
        for (std::size_t i = 0; i < mine.size(); ++i) {
            const calc::Combination &combination = *mine[i];
            const Fraction value = valueOf(combination.network);
            QCOMPARE(static_cast<int>(combination.network.parts().size()), k);
            // QCOMPARE allows doubles a small relative error, so this cannot tell a hit from a
            // very near miss. The exact flag is therefore checked on its own, against the
            // fractions.
            QCOMPARE(combination.ohms, value.toDouble());
            QCOMPARE(combination.exact, value == wanted);
            QCOMPARE(combination.deviationPercent, ((value - wanted).toDouble()) / target * 100);
            // No better network of this count was left out, and none comes twice.
            QCOMPARE(textOf(combination.network), textOf(ranked[i].network));
        }
    }
}

void TestCombine::tiesAndRepeats()
{
    CombineQuestion question;
    question.target = ExactValue{150, 0};
    question.values = exactValues({200, 100, 100, 200});
    question.maxParts = 2;
    // Six pairs can be built from 100 and 200. S(200 200) = 400 misses by 250, the most of them,
    // so it is the one cut off; two single values and five pairs remain.
    question.top = 5;
    const CombineAnswer answer = answerOf(question);
    // Four values went in, but the count reported is that of the distinct ones.
    QCOMPARE(answer.values, 2);
    QStringList texts;
    for (const auto &combination : answer.answers)
        texts << textOf(combination.network);
    // 100 and 200 lie equally far: the lower first. 200 || 200 = 100 and 100 + 100 = 200 tie
    // too; the repeated values count once, and no network comes twice.
    QCOMPARE(texts, (QStringList{"100", "200", "P(200 200)", "S(100 100)", "P(100 200)",
                                 "P(100 100)", "S(100 200)"}));
}

void TestCombine::worstCaseAndPower()
{
    CombineQuestion question;
    question.target = ExactValue{75, 0};
    question.values = exactValues({150, 68});
    question.maxParts = 2;
    question.top = 1;
    // The tolerance is a whole number of billionths of a percent, so 1 % is 1'000'000'000.
    question.tolerance = 10'000'000'000;                                                    // 10 %
    // The scale of a drive depends on its kind: a current counts billionths of a milliampere, a
    // voltage billionths of a volt. The 3'000'000'000 further down is therefore 3 V.
    question.drive = calc::CombineDrive{calc::CombineDrive::Kind::Current, 10'000'000'000}; // 10 mA
    CombineAnswer answer = answerOf(question);
    QCOMPARE(answer.answers.size(), std::size_t{2});
    // Refers into answer, so it must not be used after answer is assigned again for the voltage
    // case.
    const calc::Combination &pair = answer.answers[1];
    QCOMPARE(textOf(pair.network), QString("P(150 150)"));
    // The worst case moves both parts the same way: 135 || 135 = 67.5 and 165 || 165 = 82.5.
    QCOMPARE(pair.minOhms, 67.5);
    QCOMPARE(pair.maxOhms, 82.5);
    QCOMPARE(pair.deviationPercent, 0.0);
    // 5 mA through each 150 ohms: 3,75 mW.
    QCOMPARE(pair.powerWatts, (std::vector<double>{0.00375, 0.00375}));
    // Twice the 3.75 mW is only 7.5 mW, yet the rating given is 1/8 W.
    QCOMPARE(pair.ratingWatts, (std::vector<std::optional<double>>{0.125, 0.125}));
    // The sign is kept: a value below the target gives a negative deviation, here about -9.33 %.
    QCOMPARE(answer.answers[0].deviationPercent, (68.0 - 75.0) / 75.0 * 100);

    // 3 V across 100 + 200 ohms: 10 mA, 10 and 20 mW, in the order of the parts.
    question.target = ExactValue{300, 0};
    // The larger value goes in first, but the network lists 100 first. The powers must follow the
    // network, so 0.01 W belongs to the 100 ohms.
    question.values = exactValues({200, 100});
    question.drive = calc::CombineDrive{calc::CombineDrive::Kind::Voltage, 3'000'000'000};
    answer = answerOf(question);
    QCOMPARE(textOf(answer.answers[1].network), QString("S(100 200)"));
    QCOMPARE(answer.answers[1].powerWatts, (std::vector<double>{0.01, 0.02}));
}

void TestCombine::ratingAtItsEdge_data()
{
    QTest::addColumn<qint64>("milliamps");
    QTest::addColumn<std::optional<double>>("rating");
    // One ohm: P = I^2. 250 mA give 62,5 mW, exactly half of 1/8 W; 2236 mA
    // 4,9997 W; 2237 mA 5,004 W, more than half of the largest rating.
    QTest::newRow("exactly half of 1/8 W") << qint64{250} << std::optional<double>(0.125);
    // 251 mA give 63.001 mW. Twice that is just over 125 mW, so the next rating, 1/4 W, is needed.
    QTest::newRow("just above") << qint64{251} << std::optional<double>(0.25);
    QTest::newRow("just below 5 W") << qint64{2236} << std::optional<double>(10.0);
    // An empty optional stands for no fitting rating.
    QTest::newRow("above 5 W: none") << qint64{2237} << std::optional<double>();
}

void TestCombine::ratingAtItsEdge()
{
    QFETCH(qint64, milliamps);
    QFETCH(std::optional<double>, rating);
    CombineQuestion question;
    question.target = ExactValue{1, 0};
    question.values = exactValues({1});
    question.maxParts = 1;
    // Whole milliamperes times 1'000'000'000 give the drive's unit without rounding, so the row
    // for exactly half of a rating really lies on the edge.
    question.drive =
        calc::CombineDrive{calc::CombineDrive::Kind::Current, milliamps * 1'000'000'000};
    const CombineAnswer answer = answerOf(question);
    QCOMPARE(answer.answers.front().ratingWatts.front(), rating);
}

void TestCombine::stopsEarly()
{
    CombineQuestion question;
    question.target = ExactValue{4321, 0};
    question.values =
        calc::seriesValues(calc::ESeries::E192, ExactValue{1, 0}, ExactValue{10'000'000, 0});
    question.maxParts = 4;
    std::stop_source stop;
    // The stop is requested before the search starts, so the outcome does not depend on timing.
    stop.request_stop();
    const auto result = calc::combine(question, stop.get_token());
    // A stopped search is still an answer, marked as incomplete, and not a problem. std::get would
    // throw if the question had been refused.
    const auto &answer = std::get<CombineAnswer>(result);
    QVERIFY(!answer.complete);
    // The single values come before any check: the best found so far is there.
    QCOMPARE(textOf(answer.answers.front().network), QString("4320"));
}

namespace {

// The processor time this thread has used, as the time limit counts it.
double processorSeconds()
{
    // Counts only the time this thread spends running, so waiting for other processes does not
    // enter the measurement. It fits the test because combine() is called on this same thread.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

void TestCombine::timeLimitCoversTables()
{
    // Near the lowest value of a wide range the tables of pairs are most of the work: a limit of
    // an eighth of the whole run runs out while they are built, and must end the search there.
    // Measured against the same machine's whole run, so its speed does not matter.
    CombineQuestion question;
    // 12345 with exponent -4 is 1.2345 ohms, close to the lower end of the range.
    question.target = ExactValue{12345, -4};
    // Ten decades of 192 values and the upper end make 1921 values, fewer than the 2049 that
    // refused_data() expects to be turned down.
    question.values = calc::seriesValues(calc::ESeries::E192, ExactValue{1, 0}, ExactValue{10, 9});
    question.maxParts = 4;
    // This run has to finish, since its time is the measure for the second one. The limit is wide
    // enough to leave it room.
    question.timeLimit = std::chrono::seconds(60);
    double start = processorSeconds();
    QVERIFY(answerOf(question).complete);
    const double whole = processorSeconds() - start;

    // Converts seconds to nanoseconds: a whole run of 2 s gives a limit of 250,000,000 ns.
    question.timeLimit = std::chrono::nanoseconds(static_cast<std::int64_t>(whole / 8 * 1e9));
    start = processorSeconds();
    const CombineAnswer answer = answerOf(question);
    const double limited = processorSeconds() - start;
    QVERIFY(!answer.complete);
    // The limit is an eighth of the whole run and a quarter is allowed, so the search may overrun
    // by as much as the limit itself before the test fails.
    QVERIFY2(limited < whole / 4, qPrintable(QString("%1 s of %2 s").arg(limited).arg(whole)));
    // The largest count asked for must be reported as not reached.
    QCOMPARE(answer.notReached.back(), 4);
}

void TestCombine::refused_data()
{
    QTest::addColumn<CombineQuestion>("question");
    QTest::addColumn<CombineProblem>("problem");
    CombineQuestion good;
    good.target = ExactValue{75, 0};
    good.values = exactValues({150});
    // Changes a fresh copy of the good question, so a row differs from an accepted question in one
    // respect only and the expected problem cannot come from a leftover of another row.
    const auto with = [&good](auto change) {
        CombineQuestion question = good;
        change(question);
        return question;
    };
    QTest::newRow("target 0") << with([](auto &q) {
        q.target = {0, 0};
    }) << CombineProblem::TargetOutOfRange;
    QTest::newRow("target above 1 T") << with([](auto &q) {
        q.target = {1'000'000'000'001, 0};
    }) << CombineProblem::TargetOutOfRange;
    // The list is not empty but holds only a zero, which does not count as a usable value.
    QTest::newRow("no value") << with([](auto &q) {
        q.values = {{0, 0}};
    }) << CombineProblem::NoValues;
    // The values 1 to 2049 are all different, so merging repeats cannot bring the count down.
    QTest::newRow("too many values") << with([](auto &q) {
        q.values.clear();
        for (int i = 1; i <= 2049; ++i)
            q.values.push_back({i, 0});
    }) << CombineProblem::TooManyValues;
    QTest::newRow("no parts") << with([](auto &q) { q.maxParts = 0; })
                              << CombineProblem::PartsOutOfRange;
    QTest::newRow("five parts") << with([](auto &q) { q.maxParts = 5; })
                                << CombineProblem::PartsOutOfRange;
    QTest::newRow("top 21") << with([](auto &q) { q.top = 21; }) << CombineProblem::TopOutOfRange;
    QTest::newRow("tolerance 100 %") << with([](auto &q) { q.tolerance = 100'000'000'000; })
                                     << CombineProblem::ToleranceOutOfRange;
    // A drive that is present but has no amount is refused. Leaving the drive out is allowed, as
    // handChecked() does.
    QTest::newRow("no current") << with([](auto &q) { q.drive = calc::CombineDrive{}; })
                                << CombineProblem::DriveOutOfRange;
    QTest::newRow("no time") << with([](auto &q) { q.timeLimit = {}; })
                             << CombineProblem::TimeLimitOutOfRange;
}

void TestCombine::refused()
{
    QFETCH(CombineQuestion, question);
    QFETCH(CombineProblem, problem);
    const auto result = calc::combine(question);
    // Checked before std::get, which would throw if the question had been accepted.
    QVERIFY(std::holds_alternative<CombineProblem>(result));
    QCOMPARE(std::get<CombineProblem>(result), problem);
}

void TestCombine::seriesValues_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("highest");
    QTest::addColumn<QStringList>("values"); // all, or the first and last two and the count

    // The lower end need not be a value of the series: from 0.5 the first one is 1.
    QTest::newRow("E1") << "E1"
                        << "0,5"
                        << "1k" << QStringList{"1", "10", "100", "1000"};
    // Both ends belong to the range, so 2.2 and 22 are included.
    QTest::newRow("E3 within one decade and its ends")
        << "E3"
        << "2,2"
        << "22" << QStringList{"2.2", "4.7", "10", "22"};
    // The neighbours 1.5 and 2.2 both lie outside the range, so the result is empty and not an
    // error. The name in lower case must be found as well.
    QTest::newRow("E6 none in range") << "e6"
                                      << "1,6"
                                      << "2,1" << QStringList{};
    // Seven decades of 192 values make 1344, and the upper end 10M adds one.
    QTest::newRow("E192 by default: 1345")
        << "E192"
        << "1"
        << "10M" << QStringList{"1", "1.01", "9880000", "10000000", "1345"};
    QTest::newRow("E96: 673") << "E96"
                              << "1"
                              << "10M" << QStringList{"1", "1.02", "9760000", "10000000", "673"};
}

void TestCombine::seriesValues()
{
    QFETCH(QString, series);
    QFETCH(QString, lowest);
    QFETCH(QString, highest);
    QFETCH(QStringList, values);
    // Named with an underscore because QFETCH already declares values in this function.
    const auto values_ =
        calc::seriesValues(*calc::seriesByName(series.toStdString()),
                           std::get<ExactValue>(calc::readResistance(lowest.toStdString())),
                           std::get<ExactValue>(calc::readResistance(highest.toStdString())));
    QStringList texts;
    for (const ExactValue &value : values_)
        texts << QString::fromStdString(value.toText());
    // A long list is shortened to its first two values, its last two and the count, the form the
    // table uses. A list of exactly five values would be compared in full.
    if (texts.size() > 5)
        texts = texts.mid(0, 2) + texts.mid(texts.size() - 2) +
                QStringList{QString::number(texts.size())};
    QCOMPARE(texts, values);
}

void TestCombine::readsValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ohms"); // empty: refused

    // Read as a three-digit SMD code, 957 would mean 95 followed by seven zeros.
    QTest::newRow("957 is ohms, never an SMD code") << "957"
                                                    << "957";
    // As a four-digit SMD code this would be 470 times ten, so 4700. The last digit shows which
    // reading was used.
    QTest::newRow("4701 is ohms") << "4701"
                                  << "4701";
    QTest::newRow("4k7") << "4k7"
                         << "4700";
    QTest::newRow("4K7") << "4K7"
                         << "4700";
    QTest::newRow("4.7k") << "4.7k"
                          << "4700";
    QTest::newRow("4,7k") << "4,7k"
                          << "4700";
    QTest::newRow("1M") << "1M"
                        << "1000000";
    QTest::newRow("0R47") << "0R47"
                          << "0.47";
    QTest::newRow("ohm sign") << QString::fromUtf8("75\u2126") << "75";
    QTest::newRow("colour bands are no value") << "gelb lila rot"
                                               << "";
    QTest::newRow("an EIA-96 code is no value") << "01C"
                                                << "";
    QTest::newRow("a sign") << "-5"
                            << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCombine::readsValues()
{
    QFETCH(QString, text);
    QFETCH(QString, ohms);
    const auto read = calc::readResistance(text.toStdString());
    // Checks both ways at once: a text with an expected value must be read, and one without must
    // be refused.
    QCOMPARE(std::holds_alternative<ExactValue>(read), !ohms.isEmpty());
    if (!ohms.isEmpty())
        QCOMPARE(QString::fromStdString(std::get<ExactValue>(read).toText()), ohms);
}

void TestCombine::valueList()
{
    // Covers spaces around a value, a carriage return before the line feed, an empty line, a
    // comment after a value and a last line without an end.
    const auto list = calc::readValueList("# my drawer\n 4k7 \r\n\n100 # spare\n0R47");
    QVERIFY(std::holds_alternative<std::vector<ExactValue>>(list));
    QStringList texts;
    for (const ExactValue &value : std::get<std::vector<ExactValue>>(list))
        texts << QString::fromStdString(value.toText());
    QCOMPARE(texts, (QStringList{"4700", "100", "0.47"}));

    for (const auto &[text, line] : {std::pair{"100\n\n# x\nabc\n", 4}, std::pair{"1k\n0\n", 2}}) {
        const auto bad = calc::readValueList(text);
        QVERIFY(std::holds_alternative<calc::ValueListProblem>(bad));
        QCOMPARE(std::get<calc::ValueListProblem>(bad).line, line);
    }
}

// A question read from its texts: the range a stock keeps of its own, a series' usual range,
// the tolerance by source, and the units a field may end in.
void TestCombine::readsQuestion_data()
{
    QTest::addColumn<bool>("stock");
    QTest::addColumn<QString>("text"); // the series or the stock
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("highest");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("rangeRead"); // "lowest highest" as read
    QTest::addColumn<int>("values");
    QTest::addColumn<qint64>("toleranceRead");
    QTest::addColumn<qint64>("currentRead"); // 0: no drive

    // With both ends left empty, the range read is the smallest and the largest value of the
    // stock. The tolerance without a text is 5 %.
    QTest::newRow("stock keeps its own range")
        << true << "0R47\n100\n# drawer\n22k\n"
        << ""
        << ""
        << ""
        << ""
        << "0.47 22000" << 3 << qint64(5'000'000'000) << qint64(0);
    // 22k falls outside and two values remain. The upper end reads as the 1000 that was given, not
    // as 100, the largest value left.
    QTest::newRow("stock narrowed by one end")
        << true << "0R47\n100\n22k\n"
        << ""
        << "1k"
        << ""
        << ""
        << "0.47 1000" << 2 << qint64(5'000'000'000) << qint64(0);
    // Seven decades of 12 values and the upper end make 85. The tolerance without a text is 10 %
    // for E12, unlike the 5 % of a stock.
    QTest::newRow("series' usual range and tolerance")
        << false << "E12"
        << ""
        << ""
        << ""
        << ""
        << "1 10000000" << 85 << qint64(10'000'000'000) << qint64(0);
    // One decade of 24 values and its upper end make 25. 0.5 % is 500'000'000 and 20 mA is
    // 20'000'000'000 in the units of the question.
    QTest::newRow("units and a comma")
        << false << "E24"
        << "100"
        << "1k"
        << "0,5 %"
        << "20 mA"
        << "100 1000" << 25 << qint64(500'000'000) << qint64(20'000'000'000);
}

void TestCombine::readsQuestion()
{
    QFETCH(bool, stock);
    QFETCH(QString, text);
    QFETCH(QString, lowest);
    QFETCH(QString, highest);
    QFETCH(QString, tolerance);
    QFETCH(QString, current);
    QFETCH(QString, rangeRead);
    QFETCH(int, values);
    QFETCH(qint64, toleranceRead);
    QFETCH(qint64, currentRead);
    calc::CombineTexts texts;
    texts.target = "957";
    // Only one of the two sources is filled in. The check of reading.series below confirms which
    // one was used.
    if (stock)
        texts.stock = text.toStdString();
    else
        texts.series = text.toStdString();
    texts.lowest = lowest.toStdString();
    texts.highest = highest.toStdString();
    texts.tolerance = tolerance.toStdString();
    texts.current = current.toStdString();
    const auto read = calc::readCombineQuestion(texts);
    QVERIFY(std::holds_alternative<calc::CombineReading>(read));
    const auto &reading = std::get<calc::CombineReading>(read);
    QCOMPARE(QString::fromStdString(reading.lowest.toText() + " " + reading.highest.toText()),
             rangeRead);
    QCOMPARE(int(reading.question.values.size()), values);
    QCOMPARE(reading.series.has_value(), !stock);
    QCOMPARE(qint64(reading.question.tolerance), toleranceRead);
    // A missing drive is mapped to 0 so that one column covers both cases. The 0 cannot be
    // mistaken for a real current in this table, whose only current is 20 mA.
    QCOMPARE(qint64(reading.question.drive ? reading.question.drive->nanos : 0), currentRead);
    QCOMPARE(reading.question.target, (ExactValue{957, 0}));
}

// Runs the tests without creating an application object, as nothing here needs an event loop. The
// moc file has to be included below because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_APPLESS_MAIN(TestCombine)
#include "tst_combine.moc"
