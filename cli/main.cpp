// SPDX-License-Identifier: MIT
// ledcalc-cli: the series resistor for LEDs in strings, rounded to the neighbouring standard
// values, with the worst case of supply, LEDs and tolerance, for people and for scripts.
#include "cli/batch.h"
#include "cli/codecommand.h"
#include "cli/combinecommand.h"
#include "cli/output.h"
#include "report/report.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using batch::Options;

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

// One batch line as a JSON answer or error line.
std::string batchLine(CLI::App &app, Options &options, const std::vector<CLI::Option *> &defined,
                      const batch::LineReader::Line &line, bool &failed)
{
    std::string message;
    if (line.tooLong) {
        message = "line longer than " + std::to_string(batch::maxLineBytes) + " bytes";
    } else if (const auto fault = batch::readLine(app, options, defined, line.text)) {
        if (const auto *problem = std::get_if<calc::CircuitProblem>(&*fault))
            message = report::problemMessage(*problem, options.texts);
        else
            message = std::get<std::string>(*fault);
    } else {
        auto answer = answerOf(options.texts);
        if (auto *found = std::get_if<calc::CircuitAnswer>(&answer))
            return report::jsonReport(*found);
        message = std::get<std::string>(answer);
    }
    failed = true;
    return report::batchErrorJson(line.number, message);
}

// Questions from standard input, one per line; exit 2 if any failed.
int runBatch(CLI::App &app, Options &options, const std::vector<CLI::Option *> &defined)
{
    constexpr std::size_t flushAt = 1 << 16;
    std::string out;
    std::array<char, 1 << 16> buffer{};
    batch::LineReader reader;
    bool failed = false;
    bool writable = true;
    const auto handle = [&] {
        out += batchLine(app, options, defined, reader.line(), failed);
        if (out.size() >= flushAt) {
            writable = writable && write(out);
            out.clear();
        }
    };
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), stdin)) > 0) {
        std::string_view chunk(buffer.data(), read);
        while (reader.take(chunk))
            handle();
    }
    if (reader.finish())
        handle();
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
    if (argc > 1 && std::string_view(argv[1]) == "combine")
        return runCombineCommand(argc - 1, argv + 1);
    CLI::App app{"The series resistor for LEDs: the exact value, the neighbouring standard "
                 "values below and above it, the current each gives at nominal and in the worst "
                 "case, its power and rating, its colour bands and which one to buy.",
                 "ledcalc-cli"};
    Options options;
    const std::vector<CLI::Option *> defined = batch::defineOptions(app, options);
    app.set_version_flag("--version", "ledcalc-cli " LEDCALC_VERSION);

    try {
        batch::parse(app, {argv + 1, argv + argc});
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
    if (const auto problem = batch::emptyValue(defined, options))
        return fail(report::problemMessage(*problem, options.texts));
    batch::shiftPositionals(options.texts);
    const auto answer = answerOf(options.texts);
    if (const auto *message = std::get_if<std::string>(&answer))
        return fail(*message);
    const auto &found = std::get<calc::CircuitAnswer>(answer);
    return emit(options.json ? report::jsonReport(found)
                             : report::textReport(found, report::languageFromEnvironment()));
}
