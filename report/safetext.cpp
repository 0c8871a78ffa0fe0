// SPDX-License-Identifier: MIT
#include "report/safetext.h"

#include "calc/numbertext.h"

#include <algorithm>
#include <optional>

namespace report::detail {

namespace {

// Characters a message shows as "?": C0, DEL and C1 controls, and those that show nothing or
// turn the text's direction, so that a quoted argument would look like another or reorder the
// rest of the terminal line (U+061C, U+200B ... U+200F, U+2028 ... U+202E, U+2060 ... U+2069,
// U+FEFF, a byte order mark).
bool hidden(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) || c == 0xFEFF;
}

} // namespace

std::string safeText(std::string_view text, std::size_t longest)
{
    std::string result;
    result.reserve(std::min(text.size(), longest + 3));
    std::size_t characters = 0;
    std::size_t cut = std::string::npos; // where "..." goes if the text is too long
    for (std::size_t i = 0; i < text.size();) {
        if (characters == longest - 3)
            cut = result.size();
        if (characters == longest) {
            result.resize(cut);
            return result + "...";
        }
        if (const auto byte = static_cast<unsigned char>(text[i]); byte >= 0x20 && byte < 0x7F) {
            // Printable ASCII, most of every message, as it is.
            result += text[i++];
            ++characters;
            continue;
        }
        const std::size_t start = i;
        const std::optional<char32_t> c = calc::nextCharacter(text, i);
        if (!c || hidden(*c))
            result += '?';
        else
            result.append(text.substr(start, i - start));
        if (!c)
            ++i;
        ++characters;
    }
    return result;
}

// Only control characters: the bytes a code's tables always printed.
std::string shownCode(std::string_view text)
{
    constexpr std::size_t shownCharacters = 40;
    std::string result;
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80 && characters++ == shownCharacters)
            return result + "...";
        result += (byte < 0x20 || byte == 0x7F) ? '?' : c;
    }
    return result;
}

} // namespace report::detail
