// SPDX-License-Identifier: MIT
// ledcalc-cli combine: two to four standard resistors in series and in parallel for a value no
// single one has.
#include "cli/combinecommand.h"

#include "cli/batch.h"
#include "cli/output.h"
#include "report/combinereport.h"
#include "report/numbers.h"
#include "report/wording.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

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
    app.add_option("-s,--series", series,
                   report::seriesList(calc::allSeries().front().series) + " (default " +
                       std::string(calc::seriesName(calc::defaultCombineSeries)) + ")")
        ->type_name("NAME");
    app.add_option("--stock", stock,
                   "A file of your own values, one per line; # starts a comment (not with "
                   "--series)")
        ->type_name("FILE");
    app.add_option("--min", lowest,
                   "The lowest value of a part (default " +
                       std::to_string(limits::combineDefaultLowestOhms) +
                       " ohm; with --stock the lowest listed)")
        ->type_name("VALUE");
    app.add_option("--max", highest,
                   "The highest value of a part (default " +
                       std::to_string(limits::combineDefaultHighestOhms / 1'000'000) +
                       "M; with --stock the highest listed)")
        ->type_name("VALUE");
    // The defaults the help names are the engine's, whole units as the help writes them.
    static_assert(limits::combineDefaultHighestOhms % 1'000'000 == 0 &&
                  limits::combineDefaultTimeLimitMilliseconds % 1000 == 0);
    const auto percent = [](calc::ESeries series) {
        return report::decimalText(calc::seriesTolerance(series), 9, report::Language::German);
    };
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
                   "The parts' tolerance in % (default the series': E1-E6 " +
                       percent(calc::ESeries::E6) + " ... E192 " + percent(calc::ESeries::E192) +
                       "; a list " + std::to_string(limits::combineStockTolerancePercent) + ")")
        ->type_name("PCT");
    app.add_option("--time-limit", timeLimit,
                   "Processor seconds the search may take (default " +
                       std::to_string(limits::combineDefaultTimeLimitMilliseconds / 1000) +
                       "); then the best found so far")
        ->type_name("SECONDS");
    app.add_option("-i,--current", current, "A current through the network in mA: power per part")
        ->type_name("MA");
    app.add_option("--voltage", voltage, "A voltage across the network in V: power per part")
        ->type_name("V");
    app.add_flag("--json", json, "Print one JSON object instead of the table");
    try {
        batch::parse(app, {argv + 1, argv + argc});
    } catch (const CLI::CallForHelp &) {
        return emit(app.help());
    } catch (const CLI::ParseError &error) {
        return fail(error.what());
    }
    const auto given = [&app](const char *name) { return app.get_option(name)->count() > 0; };

    calc::CombineTexts texts;
    texts.target = target;
    texts.series = series;
    texts.lowest = lowest;
    texts.highest = highest;
    texts.parts = parts;
    texts.top = top;
    texts.tolerance = tolerance;
    texts.timeLimit = timeLimit;
    texts.current = current;
    texts.voltage = voltage;
    // Every problem at once, one line each in the order of the fields: those found here (an
    // option given empty, a stock file that cannot be read) and the reader's.
    using F = calc::CombineField;
    std::vector<std::pair<F, std::string>> problems;
    std::vector<F> refused;
    if (given("--stock")) {
        // Refused together with a series before the file is touched.
        std::string text;
        if (series.empty()) {
            if (const std::string problem = readStockFile(stock, text); !problem.empty()) {
                problems.emplace_back(F::Stock, problem);
                refused.push_back(F::Stock);
            }
        }
        texts.stock = std::move(text);
    }
    // An option given an empty value is refused as the circuit command refuses one: empty
    // texts stand for options not given.
    {
        using K = calc::CombineTextProblemKind;
        const std::array<std::tuple<const char *, F, K>, 9> options = {{
            {"--series", F::Series, K::UnknownName},
            {"--min", F::Lowest, K::NoResistance},
            {"--max", F::Highest, K::NoResistance},
            {"--parts", F::Parts, K::NotANumber},
            {"--top", F::Top, K::NotANumber},
            {"--tolerance", F::Tolerance, K::NotANumber},
            {"--time-limit", F::TimeLimit, K::NotANumber},
            {"--current", F::Current, K::NotANumber},
            {"--voltage", F::Voltage, K::NotANumber},
        }};
        for (const auto &[name, field, kind] : options) {
            const CLI::Option *option = app.get_option(name);
            if (option->count() == 0 || !option->as<std::string>().empty())
                continue;
            calc::CombineTextProblem problem;
            problem.field = field;
            problem.kind = kind;
            problem.code.kind = calc::CodeProblem::Kind::Empty;
            problems.emplace_back(
                field, report::problemText(problem, texts, report::Language::English, stock));
            refused.push_back(field);
        }
    }
    const auto read = calc::readCombineTexts(texts, refused);
    if (const auto *found = std::get_if<std::vector<calc::CombineTextProblem>>(&read)) {
        for (const calc::CombineTextProblem &problem : *found)
            problems.emplace_back(
                problem.field,
                report::problemText(problem, texts, report::Language::English, stock));
    }
    if (!problems.empty()) {
        std::stable_sort(problems.begin(), problems.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &problem : problems)
            fail(problem.second);
        return usageError;
    }
    const auto &reading = std::get<calc::CombineReading>(read);
    const report::CombineSetting setting = report::combineSetting(reading, target);
    const calc::CombineQuestion &question = reading.question;
    const auto answer = calc::combine(question);
    if (const auto *problem = std::get_if<calc::CombineProblem>(&answer))
        return fail(report::combineProblemMessage(*problem));
    const auto &combined = std::get<calc::CombineAnswer>(answer);
    return emit(
        json ? report::combineJsonReport(setting, combined)
             : report::combineTextReport(setting, combined, report::languageFromEnvironment()));
}
