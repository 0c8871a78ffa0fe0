// SPDX-License-Identifier: MIT
#include "report/language.h"

#include <cstdlib>
#include <string_view>

namespace report {

// Takes the first of three variables that is set and not empty, even if it is not German; "de",
// "de_AT" and "de.UTF-8" give German, "den" does not, and English is the fallback.
Language languageFromEnvironment()
{
    for (const char *name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *value = std::getenv(name);
        if (value && *value) {
            const std::string_view locale(value);
            const bool german = locale.starts_with("de") &&
                                (locale.size() == 2 ||
                                 std::string_view("_.@").find(locale[2]) != std::string_view::npos);
            return german ? Language::German : Language::English;
        }
    }
    return Language::English;
}

} // namespace report
