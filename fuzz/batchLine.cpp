// SPDX-License-Identifier: MIT
// ledcalc-cli's batch reader on arbitrary input. Input: the bytes of a batch; the first byte
// picks the size of the pieces the input arrives in (1 to 8 bytes), the rest is the batch.
//
// Cut into pieces or taken whole, the input gives the same question lines, each one short,
// without a line end and not starting with a blank. Every line the fast path reads, CLI11
// reads to the same texts, and whichever path reads a line, the result is CLI11's on the
// line's words as a POSIX shell cuts them.

#include "cli/batch.h"
#include "fuzz/fuzzcheck.h"

#include <optional>
#include <string>
#include <variant>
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

// The words as a POSIX shell cuts a line, written as the standard states it (state by state),
// not as the reader does; nullopt for an unclosed quote or a backslash at the end.
std::optional<std::vector<std::string>> shellWords(std::string_view line)
{
    enum class State { Between, Word, Single, Double };
    State state = State::Between;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const bool escapes = i + 1 < line.size();
        switch (state) {
        case State::Between:
        case State::Word:
            if (c == ' ' || c == '\t') {
                state = State::Between;
                continue;
            }
            if (state == State::Between)
                words.emplace_back();
            state = State::Word;
            if (c == '\\') {
                if (!escapes)
                    return std::nullopt;
                words.back() += line[++i];
            } else if (c == '\'') {
                state = State::Single;
            } else if (c == '"') {
                state = State::Double;
            } else {
                words.back() += c;
            }
            break;
        case State::Single:
            if (c == '\'')
                state = State::Word;
            else
                words.back() += c;
            break;
        case State::Double:
            if (c == '"') {
                state = State::Word;
            } else if (c == '\\' && escapes &&
                       (line[i + 1] == '$' || line[i + 1] == '`' || line[i + 1] == '"' ||
                        line[i + 1] == '\\')) {
                words.back() += line[++i];
            } else {
                words.back() += c;
            }
            break;
        }
    }
    if (state == State::Single || state == State::Double)
        return std::nullopt;
    return words;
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

        const auto words = shellWords(line.text);
        if (!words) {
            fuzz::check(fault && std::holds_alternative<std::string>(*fault),
                        "a line a shell cannot cut is refused", line.text);
            continue;
        }
        bool parsed = true;
        try {
            cli.options = batch::Options{};
            batch::parse(cli.app, *words);
        } catch (const CLI::Error &) {
            parsed = false;
        }
        if (parsed && !cli.options.batch && !batch::emptyValue(cli.defined, cli.options)) {
            batch::shiftPositionals(cli.options.texts);
            fuzz::check(!fault && sameTexts(cli.options, byCli),
                        "a line reads as CLI11 reads a shell's words", line.text);
        } else {
            fuzz::check(fault.has_value(), "a line CLI11 refuses in a shell's words is refused",
                        line.text);
        }
    }
    return 0;
}
