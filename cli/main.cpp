// SPDX-License-Identifier: MIT
// ledcalc-cli: the series resistor for LEDs in strings, rounded to the neighbouring standard
// values, with the worst case of supply, LEDs and tolerance, for people and for scripts.
#include "code.h"
#include "enginelimits.h"
#include "output.h"
#include "report.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using calc::CircuitField;

// Everything one command line or one batch line asks.
struct Options
{
    calc::CircuitTexts texts;
    bool json = false;
    bool batch = false;
};

// One option of a question: the same table defines the command line and every batch line.
struct QuestionOption
{
    const char *name;
    const char *typeName;
    const char *help;
    std::string calc::CircuitTexts::*text;
    CircuitField field;
};

// clang-format off
constexpr std::array<QuestionOption, 13> questionOptions = {{
    {"SUPPLY", "VOLTS", "Supply voltage in volts: 12, 4,5, 4.5 or 12V",
     &calc::CircuitTexts::supply, CircuitField::Supply},
    {"FORWARD", "VOLTS", "Forward voltage of one LED in volts; may be left out with --led",
     &calc::CircuitTexts::forward, CircuitField::Forward},
    {"-n,--count", "N", nullptr, // from the limits: helpOf
     &calc::CircuitTexts::count, CircuitField::Count},
    {"-i,--current", "MA", nullptr,
     &calc::CircuitTexts::current, CircuitField::Current},
    {"-s,--series", "SERIES", "E6, E12, E24, E48, E96 or E192 (default E12)",
     &calc::CircuitTexts::series, CircuitField::Series},
    {"--led", "CLASS", "red (1,6-2,2 V), yellow or green (1,9-2,5 V), blue or white (3,0-4,0 V)",
     &calc::CircuitTexts::ledClass, CircuitField::LedClass},
    {"--forward-min", "VOLTS", "Lowest forward voltage of one LED (default FORWARD or the class's)",
     &calc::CircuitTexts::forwardMin, CircuitField::ForwardMin},
    {"--forward-max", "VOLTS", "Highest forward voltage of one LED (default FORWARD or the class's)",
     &calc::CircuitTexts::forwardMax, CircuitField::ForwardMax},
    {"--supply-min", "VOLTS", "Lowest supply voltage (default SUPPLY)",
     &calc::CircuitTexts::supplyMin, CircuitField::SupplyMin},
    {"--supply-max", "VOLTS", "Highest supply voltage (default SUPPLY)",
     &calc::CircuitTexts::supplyMax, CircuitField::SupplyMax},
    {"--tolerance", "PCT", nullptr,
     &calc::CircuitTexts::tolerance, CircuitField::Tolerance},
    {"--max-current", "MA", "The LED's absolute maximum current in mA",
     &calc::CircuitTexts::maxCurrent, CircuitField::MaxCurrent},
    {"--total", "T", "LEDs to drive in all, split into strings (not with --count)",
     &calc::CircuitTexts::total, CircuitField::Total},
}};
// clang-format on
static_assert(questionOptions[0].field == CircuitField::Supply &&
              questionOptions[1].field == CircuitField::Forward);

// An option's help; the ranges and defaults calc knows are taken from it.
std::string helpOf(const QuestionOption &option)
{
    namespace limits = calc::limits;
    const auto percent = [](calc::ESeries series) {
        return report::decimalText(calc::seriesTolerance(series), 9, report::Language::German);
    };
    switch (option.field) {
    case CircuitField::Count:
        return "LEDs in series, 1 to " + std::to_string(limits::highestCount) + " (default 1)";
    case CircuitField::Current:
        return "LED current in mA, up to " + std::to_string(limits::highestCurrentMilliamps) +
               " (default " + std::to_string(limits::defaultCurrentMilliamps) + ")";
    case CircuitField::Tolerance:
        return "Resistor tolerance in % (default the series': E6 " + percent(calc::ESeries::E6) +
               " ... E192 " + percent(calc::ESeries::E192) + ")";
    default:
        return option.help;
    }
}

// The option table as a CLI11 definition, bound to `options`.
std::vector<CLI::Option *> defineOptions(CLI::App &app, Options &options)
{
    std::vector<CLI::Option *> defined;
    for (const QuestionOption &option : questionOptions) {
        defined.push_back(app.add_option(option.name, options.texts.*option.text, helpOf(option))
                              ->type_name(option.typeName));
    }
    app.add_flag("--json", options.json, "Print one JSON object instead of the table");
    app.add_flag("--batch", options.batch,
                 "Questions from standard input, one per line; one JSON line for each");
    app.set_version_flag("--version", "ledcalc-cli " LEDCALC_VERSION);
    return defined;
}

// An option given with an empty text: refused like any text that is not a value, since an
// empty text would otherwise mean "not given".
std::optional<calc::CircuitProblem> emptyValue(const std::vector<CLI::Option *> &defined,
                                               const Options &options)
{
    for (std::size_t i = 0; i < questionOptions.size(); ++i) {
        const QuestionOption &option = questionOptions[i];
        if (defined[i]->count() > 0 && (options.texts.*option.text).empty()) {
            const bool named =
                option.field == CircuitField::Series || option.field == CircuitField::LedClass;
            return calc::CircuitProblem{option.field, named ? calc::CircuitProblemKind::UnknownName
                                                            : calc::CircuitProblemKind::NotANumber};
        }
    }
    return std::nullopt;
}

// The answer, or the one-line message saying why there is none.
std::variant<calc::CircuitAnswer, std::string> answerOf(const calc::CircuitTexts &texts)
{
    const auto question = calc::readCircuitQuestion(texts);
    if (const auto *problem = std::get_if<calc::CircuitProblem>(&question))
        return report::problemMessage(*problem, texts);
    auto answer = calc::solveCircuit(std::get<calc::CircuitQuestion>(question));
    if (const auto *problem = std::get_if<calc::CircuitProblem>(&answer))
        return report::problemMessage(*problem, texts);
    return std::get<calc::CircuitAnswer>(std::move(answer));
}

bool write(std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

int fail(std::string_view message)
{
    return ::fail("ledcalc-cli", message);
}

// The words of a batch line, separated by blanks, for CLI11 in reverse order.
std::vector<std::string> reversedWords(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = line.size();
    while (i > 0) {
        while (i > 0 && (line[i - 1] == ' ' || line[i - 1] == '\t'))
            --i;
        const std::size_t end = i;
        while (i > 0 && line[i - 1] != ' ' && line[i - 1] != '\t')
            --i;
        if (end > i)
            words.emplace_back(line.substr(i, end - i));
    }
    return words;
}

// The option names of the table and where they stand in it: "-n,--count" gives "-n" and
// "--count"; SUPPLY and FORWARD are positional and have none.
std::vector<std::pair<std::string_view, std::size_t>> optionNames()
{
    std::vector<std::pair<std::string_view, std::size_t>> found;
    for (std::size_t i = 0; i < questionOptions.size(); ++i) {
        std::string_view names(questionOptions[i].name);
        while (names.starts_with('-')) {
            const std::size_t comma = names.find(',');
            found.emplace_back(names.substr(0, comma), i);
            names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
        }
    }
    return found;
}

// The common form of a batch line, read straight from the option table: each option of the
// table at most once, followed by a value not starting with "-"; --json; and SUPPLY and
// FORWARD not starting with "-". For these CLI11 would assign just the same. Anything else
// (false) goes to CLI11, which then decides as it does for the command line: CLI11 on every
// line took three times as long as the answer itself.
bool readCommonLine(std::string_view line, Options &options)
{
    std::array<bool, questionOptions.size()> given{};
    std::size_t positional = 0;
    constexpr std::array<std::size_t, 2> positionals = {0, 1}; // SUPPLY, FORWARD in the table
    while (true) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            return true;
        line.remove_prefix(start);
        const std::string_view word = line.substr(0, line.find_first_of(" \t"));
        line.remove_prefix(word.size());
        if (!word.starts_with('-')) {
            if (positional == positionals.size())
                return false;
            options.texts.*questionOptions[positionals[positional++]].text = word;
            continue;
        }
        if (word == "--json") {
            options.json = true;
            continue;
        }
        static const auto names = optionNames();
        const auto named = std::find_if(names.begin(), names.end(),
                                        [&](const auto &name) { return name.first == word; });
        if (named == names.end())
            return false;
        const std::size_t index = named->second;
        const std::size_t valueStart = line.find_first_not_of(" \t");
        if (given[index] || valueStart == std::string_view::npos || line[valueStart] == '-')
            return false;
        given[index] = true;
        line.remove_prefix(valueStart);
        const std::string_view value = line.substr(0, line.find_first_of(" \t"));
        line.remove_prefix(value.size());
        options.texts.*questionOptions[index].text = value;
    }
}

// One batch line as a JSON answer or error line.
std::string batchLine(CLI::App &app, Options &options, const std::vector<CLI::Option *> &defined,
                      long long number, std::string_view line, bool &failed)
{
    std::string message;
    options = Options{};
    if (!readCommonLine(line, options)) {
        try {
            options = Options{};
            std::vector<std::string> words = reversedWords(line);
            app.parse(words);
            if (options.batch)
                message = "--batch cannot be given in a batch line";
            else if (const auto problem = emptyValue(defined, options))
                message = report::problemMessage(*problem, options.texts);
        } catch (const CLI::CallForHelp &) {
            message = "--help cannot be given in a batch line";
        } catch (const CLI::CallForAllHelp &) {
            message = "--help cannot be given in a batch line";
        } catch (const CLI::CallForVersion &) {
            message = "--version cannot be given in a batch line";
        } catch (const CLI::ParseError &error) {
            message = error.what();
        }
    }
    if (message.empty()) {
        auto answer = answerOf(options.texts);
        if (auto *found = std::get_if<calc::CircuitAnswer>(&answer))
            return report::jsonReport(*found);
        message = std::get<std::string>(answer);
    }
    failed = true;
    return report::batchErrorJson(number, message);
}

// Questions from standard input, one per line; exit 2 if any failed.
int runBatch(CLI::App &app, Options &options, const std::vector<CLI::Option *> &defined)
{
    constexpr std::size_t flushAt = 1 << 16;
    std::string out;
    std::string pending;
    std::array<char, 1 << 16> buffer{};
    long long number = 0;
    bool failed = false;
    bool writable = true;
    const auto handle = [&](std::string_view line) {
        ++number;
        // Editors that write a byte order mark put it before the first question.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#')
            return;
        out += batchLine(app, options, defined, number, line, failed);
        if (out.size() >= flushAt) {
            writable = writable && write(out);
            out.clear();
        }
    };
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), stdin)) > 0) {
        std::string_view chunk(buffer.data(), read);
        for (std::size_t end = chunk.find('\n'); end != std::string_view::npos;
             end = chunk.find('\n')) {
            if (pending.empty()) {
                handle(chunk.substr(0, end));
            } else {
                pending.append(chunk.substr(0, end));
                handle(pending);
                pending.clear();
            }
            chunk.remove_prefix(end + 1);
        }
        pending.append(chunk);
    }
    if (!pending.empty())
        handle(pending);
    if (std::ferror(stdin)) {
        emit(out);
        std::fputs("ledcalc-cli: cannot read standard input\n", stderr);
        return outputError;
    }
    if (emit(out) != 0 || !writable)
        return outputError;
    return failed ? usageError : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string_view(argv[1]) == "code")
        return runCodeCommand(argc - 1, argv + 1);
    CLI::App app{"The series resistor for LEDs: the exact value, the neighbouring standard "
                 "values below and above it, the current each gives at nominal and in the worst "
                 "case, its power and rating, its colour bands and which one to buy.",
                 "ledcalc-cli"};
    Options options;
    const std::vector<CLI::Option *> defined = defineOptions(app, options);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &) {
        return emit(app.help());
    } catch (const CLI::CallForVersion &version) {
        return emit(std::string(version.what()) + "\n");
    } catch (const CLI::ParseError &error) {
        return fail(error.what());
    }

    if (options.batch) {
        for (const CLI::Option *option : defined) {
            if (option->count() > 0)
                return fail("--batch reads its questions from standard input; " +
                            option->get_name() + " cannot be given with it");
        }
        return runBatch(app, options, defined);
    }
    if (const auto problem = emptyValue(defined, options))
        return fail(report::problemMessage(*problem, options.texts));
    const auto answer = answerOf(options.texts);
    if (const auto *message = std::get_if<std::string>(&answer))
        return fail(*message);
    const auto &found = std::get<calc::CircuitAnswer>(answer);
    return emit(options.json ? report::jsonReport(found)
                             : report::textReport(found, report::languageFromEnvironment()));
}
