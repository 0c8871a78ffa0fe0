// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The windows' German texts in the two forms beside the tables: as the screen shows a figure,
// and as a screen reader should say it. The tables and ledcalc-cli never pass through here, so
// their bytes stay as they are.
namespace report {

// A figure's sign as the screen shows it: a hyphen-minus that starts a number ("-0,04998 %",
// also after a blank or a parenthesis) becomes the minus sign U+2212. Hyphens in words stay.
std::string screenText(std::string_view text);

// A shown German text as a speech engine should read it: "\u2026" and "\u2013" between two
// figures as "bis" ("950 \u2126 \u2026 1,05 k\u2126", "18,96 \u2013 24,59 mA", "min\u2013max"),
// " \u2225 " as "parallel zu" and " + " between parts as "in Reihe mit", "\u00b1" as "plus
// minus", "\u2248" as "etwa", a minus sign as "minus", ohms with their prefix as words ("Ohm",
// "Kiloohm", "Megaohm", ...), a dash between words as a comma, the tick of "\u2714 empfohlen"
// dropped and no-break spaces as blanks. A text that is empty or a lone "\u2013" (no value) is
// said as `none`: "keiner", "keine", as the word it stands for needs.
std::string spokenText(std::string_view shown, std::string_view none = "keiner");

} // namespace report
