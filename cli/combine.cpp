// SPDX-License-Identifier: MIT
// ledcalc-cli combine: two to four standard resistors in series and in parallel for a value no
// single one has.
#include "combine.h"

#include "codereport.h"
#include "combinereport.h"
#include "eseries.h"
#include "output.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <optional>
#include <string>
#include <variant>

namespace {

namespace limits = calc::limits;

int fail(std::string_view message)
{
    return ::fail("ledcalc-cli combine", message);
}

std::string quote(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// A resistance as the code reader takes it, above 0; the message when it is none.
std::variant<calc::ExactValue, std::string> resistance(std::string_view what, std::string_view text)
{
    const auto read = calc::readResistance(text);
    if (const auto *problem = std::get_if<calc::CodeProblem>(&read)) {
        using Kind = calc::CodeProblem::Kind;
        switch (problem->kind) {
        case Kind::InvalidUtf8:
        case Kind::LetterCode:
        case Kind::ToleranceLetter:
        case Kind::OutOfRange:
        case Kind::TooManyDigits:
            return std::string(what) + ": " + ::codeProblemMessage(*problem);
        default:
            return std::string(what) + ": " + quote(text) +
                   " is no resistance (expected a value in ohms or a letter code: 957, 4k7, "
                   "4,7k, 1M, 0R47)";
        }
    }
    const calc::ExactValue value = std::get<calc::ExactValue>(read);
    if (value.digits <= 0)
        return std::string(what) + ": " + quote(text) + " is not above 0";
    return value;
}

// The sign of a - b for values above 0, exactly.
int compare(const calc::ExactValue &a, const calc::ExactValue &b)
{
    const calc::ExactValue x = a.normalized();
    const calc::ExactValue y = b.normalized();
    const auto magnitude = [](const calc::ExactValue &v) {
        return static_cast<int>(std::to_string(v.digits).size()) + v.exponent;
    };
    if (magnitude(x) != magnitude(y))
        return magnitude(x) < magnitude(y) ? -1 : 1;
    // Same leading power of ten: at most 19 digits apart, which 128 bits hold.
    const int low = std::min(x.exponent, y.exponent);
    __int128 left = x.digits;
    __int128 right = y.digits;
    for (int i = low; i < x.exponent; ++i)
        left *= 10;
    for (int i = low; i < y.exponent; ++i)
        right *= 10;
    return left < right ? -1 : (left > right ? 1 : 0);
}

// Line `number` (1-based) of the text, without its comment and the blanks around it.
std::string_view lineOf(std::string_view text, int number)
{
    for (int i = 1; i < number; ++i)
        text.remove_prefix(std::min(text.size(), text.find('\n') + 1));
    std::string_view line = text.substr(0, text.find('\n'));
    line = line.substr(0, line.find('#'));
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return {};
    return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

// A whole number first ... last, written with digits only.
std::optional<int> wholeNumber(std::string_view text, int first, int last)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        text.front() == '-' || value < first || value > last)
        return std::nullopt;
    return value;
}

// A decimal as the circuit reads it ("," or "."), in nanos of its unit.
std::optional<std::int64_t> decimal(std::string_view text)
{
    const calc::DecimalReading reading = calc::readDecimal(text);
    if (reading.status != calc::DecimalReading::Status::Ok)
        return std::nullopt;
    return reading.nanos;
}

// The user's own list: a regular file of limited size, read whole.
// An empty text when it was read, else what went wrong.
std::string readStockFile(const std::string &path, std::string &text)
{
    const std::string what = "--stock " + quote(path);
    // Not blocking on a FIFO or a device: opened without waiting, refused unless regular.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0)
        return what + ": cannot be opened";
    struct stat status
    {
    };
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        return what + ": not a regular file";
    }
    if (status.st_size > limits::combineStockFileBytes) {
        ::close(file);
        return what + ": larger than " + std::to_string(limits::combineStockFileBytes) + " bytes";
    }
    std::array<char, 65536> buffer{};
    while (true) {
        const ssize_t got = ::read(file, buffer.data(), buffer.size());
        if (got < 0) {
            ::close(file);
            return what + ": cannot be read";
        }
        if (got == 0)
            break;
        text.append(buffer.data(), static_cast<std::size_t>(got));
        if (text.size() > static_cast<std::size_t>(limits::combineStockFileBytes)) {
            ::close(file);
            return what + ": larger than " + std::to_string(limits::combineStockFileBytes) +
                   " bytes";
        }
    }
    ::close(file);
    return {};
}

} // namespace

int runCombineCommand(int argc, char **argv)
{
    CLI::App app{"The best networks of one to four standard resistors in series and in parallel "
                 "for a resistance: for every count of parts its closest values, exactly ranked, "
                 "with the deviation, the worst case with the parts' tolerance and, with a "
                 "current or voltage, the power and rating of each part.",
                 "ledcalc-cli combine"};
    std::string target;
    std::string series;
    std::string stock;
    std::string lowest;
    std::string highest;
    std::string parts;
    std::string top;
    std::string tolerance;
    std::string timeLimit;
    std::string current;
    std::string voltage;
    bool json = false;
    app.add_option("TARGET", target, "The resistance: 957, 4k7, 4,7k, 1M, 0R47 or 75\u2126");
    app.add_option("-s,--series", series, "E1, E3, E6, E12, E24, E48, E96 or E192 (default E24)")
        ->type_name("NAME");
    app.add_option("--stock", stock,
                   "A file of your own values, one per line; # starts a comment (not with "
                   "--series)")
        ->type_name("FILE");
    app.add_option("--min", lowest, "The lowest value of a part (default 1 ohm)")
        ->type_name("VALUE");
    app.add_option("--max", highest, "The highest value of a part (default 10M)")
        ->type_name("VALUE");
    const auto range = [](int highest, int fallback) {
        return ", 1 to " + std::to_string(highest) + " (default " + std::to_string(fallback) + ")";
    };
    app.add_option("--parts", parts,
                   "The most parts in one network" +
                       range(limits::combineHighestParts, limits::combineDefaultParts))
        ->type_name("K");
    app.add_option("--top", top,
                   "Answers for each count of parts" +
                       range(limits::combineHighestTop, limits::combineDefaultTop))
        ->type_name("N");
    app.add_option("--tolerance", tolerance,
                   "The parts' tolerance in % (default the series': E1-E6 20 ... E192 0,5; a "
                   "list 5)")
        ->type_name("PCT");
    app.add_option("--time-limit", timeLimit,
                   "Seconds the search may take (default 2); then the best found so far")
        ->type_name("SECONDS");
    app.add_option("-i,--current", current, "A current through the network in mA: power per part")
        ->type_name("MA");
    app.add_option("--voltage", voltage, "A voltage across the network in V: power per part")
        ->type_name("V");
    app.add_flag("--json", json, "Print one JSON object instead of the table");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &) {
        return emit(app.help());
    } catch (const CLI::ParseError &error) {
        return fail(error.what());
    }
    const auto given = [&app](const char *name) { return app.get_option(name)->count() > 0; };

    if (!given("TARGET"))
        return fail("no TARGET given: the resistance to build, such as 957 or 4k7");
    report::CombineSetting setting;
    setting.input = target;
    {
        auto read = resistance("TARGET", target);
        if (auto *message = std::get_if<std::string>(&read))
            return fail(*message);
        setting.target = std::get<calc::ExactValue>(read);
    }
    if (given("--series") && given("--stock"))
        return fail("--series and --stock cannot both be given");
    if (given("--current") && given("--voltage"))
        return fail("--current and --voltage cannot both be given");
    setting.lowest = {limits::combineDefaultLowestOhms, 0};
    setting.highest = {limits::combineDefaultHighestOhms, 0};
    if (given("--min")) {
        auto read = resistance("--min", lowest);
        if (auto *message = std::get_if<std::string>(&read))
            return fail(*message);
        setting.lowest = std::get<calc::ExactValue>(read);
    }
    if (given("--max")) {
        auto read = resistance("--max", highest);
        if (auto *message = std::get_if<std::string>(&read))
            return fail(*message);
        setting.highest = std::get<calc::ExactValue>(read);
    }
    if (compare(setting.lowest, setting.highest) > 0)
        return fail("--min " + quote(lowest) + " is above --max " + quote(highest));
    if (given("--parts")) {
        const auto read = wholeNumber(parts, 1, limits::combineHighestParts);
        if (!read)
            return fail("--parts " + quote(parts) + ": expected a whole number from 1 to " +
                        std::to_string(limits::combineHighestParts));
        setting.maxParts = *read;
    }
    if (given("--top")) {
        const auto read = wholeNumber(top, 1, limits::combineHighestTop);
        if (!read)
            return fail("--top " + quote(top) + ": expected a whole number from 1 to " +
                        std::to_string(limits::combineHighestTop));
        setting.top = *read;
    }

    calc::CombineQuestion question;
    if (given("--stock")) {
        std::string text;
        if (const std::string problem = readStockFile(stock, text); !problem.empty())
            return fail(problem);
        // Each line bounded, so that a message quotes no page of text.
        int number = 1;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (end - start > static_cast<std::size_t>(limits::combineStockLineBytes))
                return fail("--stock " + quote(stock) + " line " + std::to_string(number) +
                            ": longer than " + std::to_string(limits::combineStockLineBytes) +
                            " bytes");
            start = end + 1;
            ++number;
        }
        const auto list = calc::readValueList(text);
        if (const auto *problem = std::get_if<calc::ValueListProblem>(&list)) {
            const std::string line =
                "--stock " + quote(stock) + " line " + std::to_string(problem->line);
            const auto read = resistance(line, lineOf(text, problem->line));
            return fail(std::holds_alternative<std::string>(read) ? std::get<std::string>(read)
                                                                  : line + ": no resistance");
        }
        for (const calc::ExactValue &value : std::get<std::vector<calc::ExactValue>>(list)) {
            if (compare(value, setting.lowest) >= 0 && compare(value, setting.highest) <= 0)
                question.values.push_back(value);
        }
        if (question.values.empty())
            return fail("--stock " + quote(stock) + ": no value in the range of --min and --max");
        setting.tolerance = std::int64_t{limits::combineStockTolerancePercent} * 1'000'000'000;
    } else {
        calc::ValueSeries chosen = calc::ValueSeries::E24;
        if (given("--series")) {
            const auto named = calc::valueSeriesByName(series);
            if (!named)
                return fail("--series " + quote(series) +
                            ": expected E1, E3, E6, E12, E24, E48, E96 or E192");
            chosen = *named;
        }
        setting.series = chosen;
        question.values = calc::seriesValues(chosen, setting.lowest, setting.highest);
        if (question.values.empty())
            return fail("no " + std::string(calc::valueSeriesName(chosen)) +
                        " value lies between --min and --max");
        setting.tolerance = calc::valueSeriesTolerance(chosen);
    }
    if (given("--tolerance")) {
        const auto read = decimal(tolerance);
        if (!read || *read < 0 ||
            *read >= std::int64_t{limits::tolerancePercentBelow} * 1'000'000'000)
            return fail("--tolerance " + quote(tolerance) +
                        ": expected a percentage from 0 to below " +
                        std::to_string(limits::tolerancePercentBelow));
        setting.tolerance = *read;
    }
    if (given("--time-limit")) {
        const auto read = decimal(timeLimit);
        if (!read || *read <= 0 ||
            *read > std::int64_t{limits::combineLongestTimeLimitSeconds} * 1'000'000'000)
            return fail("--time-limit " + quote(timeLimit) +
                        ": expected seconds above 0 and at most " +
                        std::to_string(limits::combineLongestTimeLimitSeconds));
        question.timeLimit = std::chrono::nanoseconds(*read);
    }
    if (given("--current")) {
        const auto read = decimal(current);
        if (!read || *read <= 0 ||
            *read > std::int64_t{limits::highestCurrentMilliamps} * 1'000'000'000)
            return fail("--current " + quote(current) + ": expected mA above 0 and at most " +
                        std::to_string(limits::highestCurrentMilliamps));
        setting.drive = calc::CombineDrive{calc::CombineDrive::Kind::Current, *read};
    }
    if (given("--voltage")) {
        const auto read = decimal(voltage);
        if (!read || *read <= 0)
            return fail("--voltage " + quote(voltage) +
                        ": expected volts above 0, at most 9 digits either side of the "
                        "separator");
        setting.drive = calc::CombineDrive{calc::CombineDrive::Kind::Voltage, *read};
    }

    question.target = setting.target;
    question.maxParts = setting.maxParts;
    question.top = setting.top;
    question.tolerance = setting.tolerance;
    question.drive = setting.drive;
    const auto answer = calc::combine(question);
    if (const auto *problem = std::get_if<calc::CombineProblem>(&answer))
        return fail(report::combineProblemMessage(*problem));
    const auto &combined = std::get<calc::CombineAnswer>(answer);
    return emit(json ? report::combineJsonReport(setting, combined)
                     : report::combineTextReport(setting, combined, languageFromEnvironment()));
}
