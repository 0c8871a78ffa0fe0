// SPDX-License-Identifier: MIT
#pragma once
// The questions of ledcalc-cli: one option table for the command line and every --batch line,
// the two ways a batch line is read (a fast path for the common form, CLI11 for the rest), and
// the reader that cuts standard input into lines without ever holding more than one short line.

#include "calc/circuitfields.h"

#include <CLI/CLI.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace batch {

// Everything one command line or one batch line asks.
struct Options
{
    calc::CircuitTexts texts;
    bool json = false;
    bool batch = false;
};

// The fields of calc::circuitFields define the command line and every batch line.
static_assert(calc::circuitFields[0].field == calc::CircuitField::Supply &&
              calc::circuitFields[1].field == calc::CircuitField::Forward);

// The fields' options, --json and --batch as a CLI11 definition bound to `options`; one entry
// for each row of calc::circuitFields.
std::vector<CLI::Option *> defineOptions(CLI::App &app, Options &options);

// Parses `words` (the command line without the program's name, or a batch line's words) with
// `app`. CLI11 reads "--opt=" with nothing after "=" as "--opt" and takes the next word as its
// value; here it gets the empty value instead, refused as "--opt ''" is. Every command and every
// batch line is parsed through here. Once such an empty value is recorded, a CLI11 error (the
// word meant for it, left over) is not thrown: the caller's check of empty values refuses it
// with the option's message.
void parse(CLI::App &app, std::vector<std::string> words);

// A batch line cut into words as a POSIX shell cuts a command line: blanks separate words,
// single quotes keep everything up to the next one, double quotes everything but a backslash
// before $ ` " \, and a backslash outside quotes keeps the next character. Nothing is expanded.
// A message when a quote is not closed or a backslash ends the line.
std::variant<std::vector<std::string>, std::string> splitWords(std::string_view line);

// With --supply-class and without --led, a single number is FORWARD: SUPPLY may be left out
// for the class, FORWARD only for an LED class, so the one number cannot be meant as SUPPLY.
void shiftPositionals(calc::CircuitTexts &texts);

// An option given with an empty text: refused like any text that is not a value, since an
// empty text would otherwise mean "not given".
std::optional<calc::CircuitProblem> emptyValue(const std::vector<CLI::Option *> &defined,
                                               const Options &options);

// Why a batch line asks no question: CLI11's or our message, or a text that is not a value.
using LineFault = std::variant<std::string, calc::CircuitProblem>;

// The common form of a batch line, read straight from the option table into `options`: each
// option of the table at most once, followed by a value not starting with "-"; --json; and
// SUPPLY and FORWARD not starting with "-"; no quote or backslash anywhere. For these CLI11
// would assign just the same. False for anything else, which goes to CLI11. Like readWithCli,
// it ends with shiftPositionals: either way the texts are the question's.
bool readCommonLine(std::string_view line, Options &options);

// The line cut by splitWords and read by CLI11 as if its words were the command line, into
// `options` (reset first), which must be the object defineOptions bound `app` to; then
// shiftPositionals.
std::optional<LineFault> readWithCli(CLI::App &app, Options &options,
                                     const std::vector<CLI::Option *> &defined,
                                     std::string_view line);

// The fast path where it applies, else CLI11 (`options` as above): CLI11 on every line took three
// times as long as the answer itself.
std::optional<LineFault> readLine(CLI::App &app, Options &options,
                                  const std::vector<CLI::Option *> &defined, std::string_view line);

// Longest batch line read, in bytes without its line end. A question is a few hundred bytes;
// the cap keeps memory flat whatever comes in.
inline constexpr std::size_t maxLineBytes = 4096;

// Cuts the bytes of a batch into question lines as they arrive. Blank lines and comments (first
// non-blank "#") are skipped without being held, a byte order mark before the first line and a
// "\r" before a line end are dropped, and of a line longer than maxLineBytes only its number is
// kept. Memory stays at one short line whatever the input; time is one pass over it.
class LineReader
{
public:
    struct Line
    {
        long long number = 0;  // counting every line from 1, blank ones and comments too
        std::string_view text; // the words; empty when tooLong
        bool tooLong = false;
    };

    // Takes bytes from the front of `bytes` until a question line is complete (true, see
    // line()) or every byte is taken (false). Call again with what is left.
    bool take(std::string_view &bytes);
    // The end of the input: true when a last line without a line end asks a question.
    bool finish();
    // The question line of the last true answer, valid until the next call.
    const Line &line() const { return m_line; }

private:
    enum class State { Blank, Question, Comment };
    void consume(std::string_view part);
    bool endLine();

    State m_state = State::Blank;
    std::string m_text;       // the line from its first non-blank byte, at most maxLineBytes + 1
    std::size_t m_length = 0; // bytes of the line so far, all of them
    char m_last = 0;          // its last byte
    std::size_t m_bomMatched = 0; // bytes of a byte order mark at the very start
    bool m_bomDone = false;
    long long m_number = 1;
    std::string m_lineText;
    Line m_line;
};

} // namespace batch
