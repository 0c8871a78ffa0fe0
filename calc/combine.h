// SPDX-License-Identifier: MIT
#pragma once

#include "calc/enginelimits.h"
#include "calc/eseries.h"
#include "calc/resistorcode.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Two to four standard resistors for a value no single one has: for each count of parts the
// best series-parallel networks, ranked exactly. No text for people here: the writer (report/)
// words the answers, problems are kinds.
namespace calc {

// Every value of the series from lowest to highest (both included, any decade), ascending.
// Empty when none lies in the range or lowest > highest.
std::vector<ExactValue> seriesValues(ESeries series, const ExactValue &lowest,
                                     const ExactValue &highest);

// A resistance as typed for a combination: a plain value or a letter code as readCode() reads
// them ("957", "4k7", "4,7k", "1M", "0R47", "75\u2126"). Bands, SMD and EIA-96 readings are not
// taken ("957" is 957 ohms, never an SMD code). The problem is readCode()'s, or NotACode when it
// read the text only as another form. Zero and the sign are left to the caller (readCode()
// reads no sign).
std::variant<ExactValue, CodeProblem> readResistance(std::string_view text);

// A list of the user's own values: one per line, "#" starts a comment to the end of the line,
// blanks around a value and empty lines are skipped. Lines end in "\n" (a "\r" before it is a
// blank). The first line that is no resistance or is zero stops the reading.
struct ValueListProblem
{
    int line = 0;        // 1-based
    CodeProblem problem; // NotACode with an empty word for a zero value
    bool operator==(const ValueListProblem &) const = default;
};
std::variant<std::vector<ExactValue>, ValueListProblem> readValueList(std::string_view text);

// A network of parts: one part, or two or more networks in series or in parallel. Networks
// from the engine are canonical: no series directly inside a series, no parallel directly
// inside a parallel, and the children of a group in one order (single parts first, ascending;
// then groups of fewer parts first, a series before a parallel, then by their children in
// turn), so that networks equal up to the order of parts in a group are equal here too.
struct Network
{
    enum class Kind { Part, Series, Parallel };
    Kind kind = Kind::Part;
    ExactValue ohms;               // Part only
    std::vector<Network> children; // Series and Parallel only

    // The parts depth first, left to right: the order of the power lists below.
    std::vector<ExactValue> parts() const;
    bool operator==(const Network &) const = default;
};

// What drives the network, for the power in each part: a current through it (nano-milliamps)
// or a voltage across it (nanovolts), as the circuit takes them.
struct CombineDrive
{
    enum class Kind { Current, Voltage };
    Kind kind = Kind::Current;
    std::int64_t nanos = 0; // above 0
    bool operator==(const CombineDrive &) const = default;
};

struct CombineQuestion
{
    ExactValue target;              // ohms, above 0 and at most limits::combineHighestTargetOhms
    std::vector<ExactValue> values; // the values to draw from, any order, repeats allowed; each
                                    // may be used any number of times in one network
    // Every count 1 ... maxParts (at most limits::combineHighestParts).
    int maxParts = limits::combineDefaultParts;
    int top = limits::combineDefaultTop; // answers per count, 1 ... limits::combineHighestTop
    std::int64_t tolerance = 0;          // of every part, nanos of a percent, 0 <= t < 100 %
    std::optional<CombineDrive> drive;
    // Above 0 and at most limits::combineLongestTimeLimitSeconds of the calling thread's
    // processor time, every step included; the search then stops with the best found so far.
    std::chrono::nanoseconds timeLimit =
        std::chrono::milliseconds(limits::combineDefaultTimeLimitMilliseconds);
};

// One network of exactly `parts` parts. The doubles are the nearest to the exact values.
struct Combination
{
    int parts = 1;
    Network network;
    double ohms = 0;
    double deviationPercent = 0; // (value - target) / target x 100, signed
    bool exact = false;          // the value is the target, exactly
    double minOhms = 0;          // every part at -tolerance
    double maxOhms = 0;          // every part at +tolerance
    // With a drive, one entry per part in the order of Network::parts(): the power it burns
    // (W) and its rating by the circuit's rule (the smallest of 1/8 ... 10 W at least twice the
    // power; nullopt above 5 W). Empty without a drive.
    std::vector<double> powerWatts;
    std::vector<std::optional<double>> ratingWatts;
};

struct CombineAnswer
{
    // For every count 1 ... maxParts its best `top` networks (fewer where fewer exist), ordered
    // by count, then by |value - target| exactly; equal distances: the lower value first, then
    // the canonical order of the networks. A count is listed on its own even when fewer parts
    // do better.
    std::vector<Combination> answers;
    // False when the time limit or the stop token ended the search: the answers are then the
    // best found so far.
    bool complete = true;
    // The counts of parts the search stopped before it found any network of, ascending: they
    // have no answers. Empty when complete.
    std::vector<int> notReached;
    int values = 0; // distinct values drawn from
};

enum class CombineProblem {
    TargetOutOfRange,    // not above 0 or above the highest target
    NoValues,            // no value (above 0) to draw from
    TooManyValues,       // more distinct values than limits::combineMostValues
    PartsOutOfRange,     // maxParts outside 1 ... limits::combineHighestParts
    TopOutOfRange,       // top outside 1 ... limits::combineHighestTop
    ToleranceOutOfRange, // below 0 or from 100 % on
    DriveOutOfRange,     // a current or voltage not above 0
    TimeLimitOutOfRange  // not above 0 or above limits::combineLongestTimeLimitSeconds
};

// The best networks for the question. Thread-safe (no shared state); a stop request ends the
// search early like the time limit.
std::variant<CombineAnswer, CombineProblem> combine(const CombineQuestion &question,
                                                    std::stop_token stop = {});

// The texts of a combination question as typed: empty = not given. Tolerance, current and
// voltage may end in "%", "mA" and "V"; "," or "." is the separator.
struct CombineTexts
{
    std::string target;
    std::string series;               // "E1" ... "E192"; empty = E24 unless a stock is used
    std::optional<std::string> stock; // the user's own list, one value a line, when used
    std::string lowest, highest;      // empty: the series' usual range, or the stock's own
    std::string parts, top;           // whole numbers
    std::string tolerance;            // empty: the series', or 5 % for a stock
    std::string timeLimit;            // seconds
    std::string current, voltage;     // at most one of them
};

enum class CombineField {
    Target,
    Series,
    Stock,
    Lowest,
    Highest,
    Parts,
    Top,
    Tolerance,
    TimeLimit,
    Current,
    Voltage
};

enum class CombineTextProblemKind {
    Missing,       // the target is not given
    NoResistance,  // not a resistance (code holds readResistance()'s problem)
    NotAboveZero,  // a resistance of 0
    TargetTooHigh, // above limits::combineHighestTargetOhms
    MinAboveMax,   // both ends given, the lowest above the highest (field: Lowest)
    UnknownName,   // no known series
    NotANumber,    // not a decimal (with its unit), or for parts and top not a whole number
    TooManyDigits, // more than limits::decimalDigits either side of the separator
    OutOfRange,    // a number the field does not take
    BothGiven,     // a series and a stock (field: Stock), a current and a voltage (Voltage)
    StockTooLarge, // more than limits::combineStockFileBytes
    LineTooLong,   // a stock line longer than limits::combineStockLineBytes
    NoValue,       // a stock without any value
    NoValueInRange // no value of the series or stock between the range's ends (field: Lowest)
};

struct CombineTextProblem
{
    CombineField field = CombineField::Target;
    CombineTextProblemKind kind = CombineTextProblemKind::Missing;
    CodeProblem code;  // NoResistance only
    int line = 0;      // of the stock, 1-based; 0 for the other fields
    std::string text;  // what the problem is about: the field's text or the stock's line
    ExactValue lowest; // NoValueInRange: the range searched
    ExactValue highest;
    bool operator==(const CombineTextProblem &) const = default;
};

// A question read from its texts, with what a written answer names besides it.
struct CombineReading
{
    CombineQuestion question;
    std::optional<ESeries> series; // nullopt for a stock
    ExactValue lowest, highest;    // the range the parts were drawn from
};

// Reads the texts by ledcalc-cli combine's rules (the window's fields take the same): the
// question, or every problem in the order of CombineField, at most one for each field. A field
// with a problem is not checked against the others (no value is looked for in a range with a
// refused end), nor is a field in `refused`, which the caller refused itself (an option given
// empty, a stock file it cannot read). A voltage beside a current is not read. The stock is at
// most limits::combineStockFileBytes, lines of limits::combineStockLineBytes. Ranges: parts 1
// to limits::combineHighestParts, top 1 to limits::combineHighestTop, tolerance 0 <= t <
// limits::tolerancePercentBelow, time limit above 0 and at most
// limits::combineLongestTimeLimitSeconds, current above 0 and at most
// limits::highestCurrentMilliamps, voltage above 0.
std::variant<CombineReading, std::vector<CombineTextProblem>>
readCombineTexts(const CombineTexts &texts, std::span<const CombineField> refused = {});

// readCombineTexts() with its first problem only.
std::variant<CombineReading, CombineTextProblem> readCombineQuestion(const CombineTexts &texts);

// Line `number` (1-based) of a list, without its comment and the blanks around it.
std::string_view valueListLine(std::string_view text, int number);

} // namespace calc
