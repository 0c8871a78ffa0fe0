// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Private to the writer: the user's text made harmless before a message or table quotes it.
namespace report::detail {

// At most `longest` characters (the last three "..." where cut); characters that show nothing
// or turn the text's direction, and each byte that is no UTF-8, as "?".
std::string safeText(std::string_view text, std::size_t longest);

// The text as a code's message or table quotes it: control characters as "?", cut after 40
// characters on a character boundary.
std::string shownCode(std::string_view text);

} // namespace report::detail
