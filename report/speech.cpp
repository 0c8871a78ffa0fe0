// SPDX-License-Identifier: MIT
#include "report/speech.h"

#include <array>
#include <utility>

namespace report {

namespace {

constexpr std::string_view minusSign = "\u2212";
constexpr std::string_view enDash = "\u2013";
constexpr std::string_view ellipsis = "\u2026";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A byte that starts a word or a figure: the text's start, a blank or an opening parenthesis.
bool startsToken(std::string_view text, std::size_t at)
{
    return at == 0 || text[at - 1] == ' ' || text[at - 1] == '(';
}

void replaceAll(std::string &text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string trimmed(std::string text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "\u2013": "bis" between figures and in "min\u2013max", a comma between the parts of a
// sentence.
std::string dashesSpoken(const std::string &text)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(enDash); at != std::string::npos;
         at = text.find(enDash, from)) {
        const std::size_t after = at + enDash.size();
        const bool spaceBefore = at > 0 && text[at - 1] == ' ';
        const bool spaceAfter = after < text.size() && text[after] == ' ';
        const std::size_t next = text.find_first_not_of(' ', after);
        const bool figureAfter = next != std::string::npos && isDigit(text[next]);
        const bool joined = !spaceBefore && !spaceAfter && at > 0 && after < text.size();
        out.append(text, from, at - from);
        if (figureAfter || joined)
            out += spaceBefore ? "bis" : " bis ";
        else if (spaceBefore && spaceAfter)
            out.back() = ','; // the blank before the dash
        from = after;
        if ((figureAfter || joined) && !spaceBefore && spaceAfter)
            ++from;
    }
    out.append(text, from, std::string::npos);
    return out;
}

} // namespace

std::string screenText(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && startsToken(text, i) && i + 1 < text.size() && isDigit(text[i + 1]))
            out += minusSign;
        else
            out += text[i];
    }
    return out;
}

std::string spokenText(std::string_view shown, std::string_view none)
{
    std::string text(shown);
    replaceAll(text, "\u00a0", " ");
    text = trimmed(std::move(text));
    if (text.empty() || text == enDash)
        return std::string(none);

    // Signs first: a hyphen that starts a figure is a minus too.
    std::string signs;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && startsToken(text, i) && i + 1 < text.size() && isDigit(text[i + 1]))
            signs += "minus ";
        else
            signs += text[i];
    }
    text = std::move(signs);
    replaceAll(text, minusSign, "minus ");
    replaceAll(text, "\u00b1", "plus minus");
    replaceAll(text, "\u2248", "etwa");
    replaceAll(text, "\u2714 ", "");
    replaceAll(text, "\u2714", "");
    replaceAll(text, " \u2225 ", " parallel zu ");
    replaceAll(text, " + ", " in Reihe mit ");
    replaceAll(text, std::string(" ") + std::string(ellipsis) + " ", " bis ");
    replaceAll(text, ellipsis, ""); // "Suche l\u00e4uft \u2026", a word cut short
    text = dashesSpoken(text);

    // Ohms as words; the prefix belongs to the unit only where the unit starts a word.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> ohms = {{
        {"k\u2126", "Kiloohm"},
        {"M\u2126", "Megaohm"},
        {"G\u2126", "Gigaohm"},
        {"T\u2126", "Teraohm"},
        {"m\u2126", "Milliohm"},
        {"\u2126", "Ohm"},
    }};
    for (const auto &[sign, word] : ohms) {
        for (std::size_t at = text.find(sign); at != std::string::npos;
             at = text.find(sign, at + 1)) {
            if (startsToken(text, at))
                text.replace(at, sign.size(), word);
        }
    }
    replaceAll(text, "  ", " ");
    return trimmed(std::move(text));
}

} // namespace report
