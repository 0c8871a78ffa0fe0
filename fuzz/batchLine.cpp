// SPDX-License-Identifier: MIT
// ledcalc-cli's batch reader on arbitrary input. Input: the bytes of a batch; the first byte
// picks the size of the pieces the input arrives in (1 to 8 bytes), the rest is the batch.
//
// Cut into pieces or taken whole, the input gives the same question lines, each one short,
// without a line end and not starting with a blank. Every line the fast path reads, CLI11
// reads to the same texts, and whichever path reads a line, the result is CLI11's.

#include "cli/batch.h"
#include "fuzz/fuzzcheck.h"

#include <string>
#include <vector>

namespace {

struct Line
{
    long long number;
    std::string text;
    bool tooLong;
    bool operator==(const Line &) const = default;
};

std::vector<Line> linesOf(std::string_view input, std::size_t piece)
{
    std::vector<Line> lines;
    batch::LineReader reader;
    const auto add = [&] {
        const auto &line = reader.line();
        lines.push_back({line.number, std::string(line.text), line.tooLong});
    };
    while (!input.empty()) {
        std::string_view bytes = input.substr(0, piece);
        input.remove_prefix(bytes.size());
        while (reader.take(bytes))
            add();
        fuzz::check(bytes.empty(), "the reader takes every byte it is given");
    }
    if (reader.finish())
        add();
    return lines;
}

struct Cli
{
    CLI::App app;
    batch::Options options;
    std::vector<CLI::Option *> defined = batch::defineOptions(app, options);
    Cli() { app.set_version_flag("--version", "ledcalc-cli"); }
};

bool sameTexts(const batch::Options &a, const batch::Options &b)
{
    for (const calc::CircuitFieldInfo &option : calc::circuitFields) {
        if (a.texts.*option.text != b.texts.*option.text)
            return false;
    }
    return a.json == b.json && a.batch == b.batch;
}

// A fault compares by its message or by its problem.
bool sameFault(const std::optional<batch::LineFault> &a, const std::optional<batch::LineFault> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || *a == *b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] % 8 + 1;
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);

    const std::vector<Line> lines = linesOf(input, input.size() + 1);
    fuzz::check(linesOf(input, piece) == lines, "the pieces the input comes in change nothing",
                input);
    static Cli cli;
    long long previous = 0;
    for (const Line &line : lines) {
        fuzz::check(line.number > previous, "lines count up", input);
        previous = line.number;
        if (line.tooLong) {
            fuzz::check(line.text.empty(), "a line too long keeps no text", input);
            continue;
        }
        fuzz::check(line.text.size() <= batch::maxLineBytes, "a line is at most the cap", input);
        fuzz::check(!line.text.empty() && line.text.find('\n') == std::string::npos &&
                        line.text.front() != ' ' && line.text.front() != '\t' &&
                        line.text.front() != '#',
                    "a question line starts with its first word and holds one line", line.text);

        batch::Options fast;
        const bool common = batch::readCommonLine(line.text, fast);
        const auto cliFault = batch::readWithCli(cli.app, cli.options, cli.defined, line.text);
        const batch::Options byCli = cli.options;
        if (common) {
            fuzz::check(!cliFault && sameTexts(fast, byCli),
                        "CLI11 reads a line of the common form to the same texts", line.text);
        }
        const auto fault = batch::readLine(cli.app, cli.options, cli.defined, line.text);
        fuzz::check(sameFault(fault, cliFault) && (fault || sameTexts(cli.options, byCli)),
                    "a batch line reads as CLI11 reads it", line.text);
    }
    return 0;
}
