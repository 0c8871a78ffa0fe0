// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include "report/wording.h"

#include <algorithm>
#include <utility>

namespace batch {

namespace {

// Blanks by hand, not find_first_of(" \t"): that asks memchr once for every character.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The text from its first character that is not a blank on.
std::string_view skipBlanks(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    return text.substr(start);
}

// The first word of a text that starts with one: up to the next blank or the end.
std::string_view firstWord(std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    return text.substr(0, end);
}

// The option names of the table and where they stand in it: "-n,--count" gives "-n" and
// "--count"; SUPPLY and FORWARD are positional and have none.
std::vector<std::pair<std::string_view, std::size_t>> optionNames()
{
    std::vector<std::pair<std::string_view, std::size_t>> found;
    for (std::size_t i = 0; i < calc::circuitFields.size(); ++i) {
        std::string_view names = calc::circuitFields[i].option;
        while (names.starts_with('-')) {
            const std::size_t comma = names.find(',');
            found.emplace_back(names.substr(0, comma), i);
            names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
        }
    }
    return found;
}

} // namespace

std::vector<CLI::Option *> defineOptions(CLI::App &app, Options &options)
{
    std::vector<CLI::Option *> defined;
    for (const calc::CircuitFieldInfo &field : calc::circuitFields) {
        defined.push_back(app.add_option(std::string(field.option), options.texts.*field.text,
                                         report::fieldWords(field.field).help)
                              ->type_name(std::string(field.typeName)));
    }
    app.add_flag("--json", options.json, "Print one JSON object instead of the table");
    app.add_flag("--batch", options.batch,
                 "Questions from standard input, one per line, quoted as in a POSIX shell "
                 "(-i \"20 mA\" 12 2); one JSON line for each");
    return defined;
}

std::optional<calc::CircuitProblem> emptyValue(const std::vector<CLI::Option *> &defined,
                                               const Options &options)
{
    for (std::size_t i = 0; i < calc::circuitFields.size(); ++i) {
        const calc::CircuitFieldInfo &field = calc::circuitFields[i];
        if (defined[i]->count() > 0 && (options.texts.*field.text).empty()) {
            const bool named = field.kind == calc::FieldKind::Name;
            return calc::CircuitProblem{field.field, named ? calc::CircuitProblemKind::UnknownName
                                                           : calc::CircuitProblemKind::NotANumber};
        }
    }
    return std::nullopt;
}

void parse(CLI::App &app, std::vector<std::string> words)
{
    std::vector<const CLI::Option *> emptied;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        if (word == "--")
            break;
        if (!word.starts_with("--") || word.size() < 4 || word.back() != '=' ||
            word.find('=') != word.size() - 1)
            continue;
        const std::string name = word.substr(0, word.size() - 1);
        const CLI::Option *option = app.get_option_no_throw(name);
        if (option && option->get_items_expected_max() > 0) {
            words[i] = name;
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::string());
            emptied.push_back(option);
            ++i;
        }
    }
    std::reverse(words.begin(), words.end()); // CLI11 takes them from the back
    try {
        app.parse(words);
    } catch (const CLI::Success &) {
        throw;
    } catch (const CLI::ParseError &) {
        // Most likely the word meant for the empty value, now left over: the caller's check of
        // empty values names the option instead.
        const bool recorded = std::any_of(emptied.begin(), emptied.end(), [](const auto *option) {
            return option->count() > 0 && option->results().back().empty();
        });
        if (!recorded)
            throw;
    }
}

std::variant<std::vector<std::string>, std::string> splitWords(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isBlank(c)) {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\\') {
            if (++i == line.size())
                return std::string("a backslash ends the line: nothing follows it to keep");
            word += line[i];
        } else if (c == '\'') {
            const std::size_t end = line.find('\'', i + 1);
            if (end == std::string_view::npos)
                return std::string("a single quote (') is not closed");
            word.append(line.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '"') {
            while (true) {
                if (++i == line.size())
                    return std::string("a double quote (\") is not closed");
                if (line[i] == '"')
                    break;
                if (line[i] == '\\' && i + 1 < line.size() &&
                    std::string_view("$`\"\\").find(line[i + 1]) != std::string_view::npos)
                    ++i;
                word += line[i];
            }
        } else {
            word += c;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

void shiftPositionals(calc::CircuitTexts &texts)
{
    if (!texts.supplyClass.empty() && texts.ledClass.empty() && texts.forward.empty())
        std::swap(texts.supply, texts.forward);
}

bool readCommonLine(std::string_view line, Options &options)
{
    for (const char c : line) {
        if (c == '\'' || c == '"' || c == '\\')
            return false;
    }
    std::array<bool, calc::circuitFields.size()> given{};
    std::size_t positional = 0;
    constexpr std::array<std::size_t, 2> positionals = {0, 1}; // SUPPLY, FORWARD in the table
    while (true) {
        line = skipBlanks(line);
        if (line.empty()) {
            shiftPositionals(options.texts);
            return true;
        }
        const std::string_view word = firstWord(line);
        line.remove_prefix(word.size());
        if (!word.starts_with('-')) {
            if (positional == positionals.size())
                return false;
            options.texts.*calc::circuitFields[positionals[positional++]].text = word;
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
        line = skipBlanks(line);
        if (given[index] || line.empty() || line.front() == '-')
            return false;
        given[index] = true;
        const std::string_view value = firstWord(line);
        line.remove_prefix(value.size());
        options.texts.*calc::circuitFields[index].text = value;
    }
}

std::optional<LineFault> readWithCli(CLI::App &app, Options &options,
                                     const std::vector<CLI::Option *> &defined,
                                     std::string_view line)
{
    options = Options{};
    auto words = splitWords(line);
    if (auto *message = std::get_if<std::string>(&words))
        return std::move(*message);
    try {
        parse(app, std::get<std::vector<std::string>>(std::move(words)));
    } catch (const CLI::CallForHelp &) {
        return "--help cannot be given in a batch line";
    } catch (const CLI::CallForAllHelp &) {
        return "--help cannot be given in a batch line";
    } catch (const CLI::CallForVersion &) {
        return "--version cannot be given in a batch line";
    } catch (const CLI::ParseError &error) {
        return error.what();
    }
    if (options.batch)
        return "--batch cannot be given in a batch line";
    if (const auto problem = emptyValue(defined, options))
        return *problem;
    shiftPositionals(options.texts);
    return std::nullopt;
}

std::optional<LineFault> readLine(CLI::App &app, Options &options,
                                  const std::vector<CLI::Option *> &defined, std::string_view line)
{
    options = Options{};
    if (readCommonLine(line, options))
        return std::nullopt;
    return readWithCli(app, options, defined, line);
}

void LineReader::consume(std::string_view part)
{
    if (part.empty())
        return;
    m_length += part.size();
    m_last = part.back();
    if (!m_bomDone) {
        // Editors that write a byte order mark put it before the first question.
        constexpr std::string_view bom = "\xEF\xBB\xBF";
        while (!part.empty() && m_bomMatched < bom.size() && part.front() == bom[m_bomMatched]) {
            ++m_bomMatched;
            part.remove_prefix(1);
        }
        if (m_bomMatched == bom.size()) {
            m_bomDone = true;
            m_length -= bom.size();
        } else if (!part.empty()) {
            // Not a mark after all: what matched starts the line.
            m_bomDone = true;
            if (m_bomMatched > 0) {
                m_state = State::Question;
                m_text.assign(bom.substr(0, m_bomMatched));
            }
        }
        if (part.empty())
            return;
    }
    if (m_state == State::Blank) {
        // A "\r" among leading blanks is the line end of a blank line, or nothing.
        while (!part.empty() && (isBlank(part.front()) || part.front() == '\r'))
            part.remove_prefix(1);
        if (part.empty())
            return;
        m_state = part.front() == '#' ? State::Comment : State::Question;
    }
    if (m_state == State::Question && m_text.size() <= maxLineBytes) {
        // One byte more than the cap: a "\r" at the end may still go.
        m_text.append(part.substr(0, maxLineBytes + 1 - m_text.size()));
    }
}

bool LineReader::endLine()
{
    if (!m_bomDone && m_bomMatched > 0) {
        // The line ended inside what looked like a byte order mark.
        m_text.assign("\xEF\xBB\xBF", m_bomMatched);
        m_state = State::Question;
    }
    m_bomDone = true;
    const bool question = m_state == State::Question;
    if (question) {
        const std::size_t length = m_length - (m_last == '\r' ? 1 : 0);
        m_line.number = m_number;
        m_line.tooLong = length > maxLineBytes;
        if (!m_line.tooLong && !m_text.empty() && m_text.back() == '\r')
            m_text.pop_back();
        m_lineText.swap(m_text);
        m_line.text = m_line.tooLong ? std::string_view() : std::string_view(m_lineText);
    }
    m_text.clear();
    m_length = 0;
    m_last = 0;
    m_state = State::Blank;
    ++m_number;
    return question;
}

bool LineReader::take(std::string_view &bytes)
{
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            consume(bytes);
            bytes = {};
            return false;
        }
        consume(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
        if (endLine())
            return true;
    }
    return false;
}

bool LineReader::finish()
{
    return m_length > 0 && endLine();
}

} // namespace batch
