// SPDX-License-Identifier: MIT
// ledcalc-cli code: reads a resistor code in any form and prints every reading of it with
// every code of its value.
#include "cli/codecommand.h"

#include "cli/batch.h"
#include "cli/output.h"
#include "report/codereport.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace {

int fail(std::string_view message)
{
    return ::fail("ledcalc-cli code", message);
}

} // namespace

int runCodeCommand(int argc, char **argv)
{
    CLI::App app{"Reads a resistor code - colour bands, a letter code, an SMD or EIA-96 code or a "
                 "value - and prints every reading of it with every code of its value.",
                 "ledcalc-cli code"};
    std::vector<std::string> words;
    bool json = false;
    app.add_option("TEXT", words,
                   "The code; several words are joined by one blank: yellow violet red gold, "
                   "4K7J, 472, 01C, 4,7k");
    // No text is the reader's own "no code given"; a required TEXT would hide an unknown option
    // behind "TEXT is required".
    app.add_flag("--json", json, "Print one JSON object instead of the table");
    try {
        batch::parse(app, {argv + 1, argv + argc});
    } catch (const CLI::CallForHelp &) {
        return emit(app.help());
    } catch (const CLI::ParseError &error) {
        return fail(error.what());
    }

    std::string text;
    for (const std::string &word : words)
        text += (text.empty() ? "" : " ") + word;
    const auto result = calc::readCode(text);
    if (const auto *problem = std::get_if<calc::CodeProblem>(&result))
        return fail(report::codeProblemMessage(*problem));
    const auto &readings = std::get<std::vector<calc::CodeReading>>(result);
    return emit(json ? report::codeJsonReport(text, readings)
                     : report::codeTextReport(text, readings, report::languageFromEnvironment()));
}
