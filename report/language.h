// SPDX-License-Identifier: MIT
#pragma once

namespace report {

enum class Language { English, German };

// The language of the text report: German when the locale that decides numbers (LC_ALL, else
// LC_NUMERIC, else LANG) is a German one.
Language languageFromEnvironment();

} // namespace report
