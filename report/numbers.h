// SPDX-License-Identifier: MIT
#pragma once

#include "calc/amount.h"
#include "calc/bands.h"
#include "calc/resistorcode.h"
#include "calc/units.h"
#include "report/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers and units as people read them, with the language's decimal separator: the tables of
// ledcalc-cli and every text of the planner print through these, so that both read alike. The
// planner formats no figure itself: it shows what these (and the writers built on them) return.
//
// Three kinds of figure, three formatters:
// - exact values (calc's nanos, ExactValue) in full: decimalText(), nanosText(), ohmsText();
// - calc's rounded amounts (Amount, four significant digits, halves away from zero):
//   amountText(), and report.h's prefixedText() with a prefix;
// - doubles: fourSignificant(), and fourDigitsText() with a prefix (which also takes an Amount).
// Every prefix comes from siPrefix().
namespace report {

// calc's exact quantities are whole nanos of their unit: this many decimal places
// (calc::nanosPerUnit == 10^nanoDigits).
inline constexpr int nanoDigits = 9;

// The SI prefix of 10^power, power a multiple of 3 from -9 to 12: "n", "\u00b5", "m", "", "k",
// "M", "G", "T"; empty for any other power.
std::string_view siPrefix(int power);

// A number written with "." as it is in the language: "4,7" in German, "4.7" in English.
std::string localised(std::string text, Language language);
// value / 10^scale in full, no trailing zeros: "333,333333333" in German, "333.333333333" in
// English.
std::string decimalText(calc::Nanos value, int scale, Language language);
// A value in nanos of its unit (a tolerance in nanos of a percent, nano-milliamps) in full, the
// number only: "0,5", "20".
std::string nanosText(calc::Nanos nanos, Language language);
// A voltage in volts, the number only: "2,1"; with at least `fractionDigits` decimals, as the
// main window lists the LED classes: "3,0".
std::string voltsText(calc::Nanovolts volts, Language language, int fractionDigits = 0);
// An exact value in full, the number only: a tolerance of 0,5 %, "0,5".
std::string exactText(const calc::ExactValue &value, Language language);
// An amount as calc rounded it: four significant digits, no exponent.
std::string amountText(const calc::Amount &amount, Language language);
// A resistance exact, with the largest prefix up to T that leaves a whole part:
// "495 \u2126", "4,7 k\u2126", "0,47 \u2126".
std::string ohmsText(calc::NanoOhms ohms, Language language);
std::string ohmsText(const calc::ExactValue &ohms, Language language);
// A power rating in its shortest form with its unit, "0,125 W"; without one (calc chose none, the
// power being beyond the largest rating) "> 10 W" from calc::limits::highestRatingWatts.
// `space` goes between number and unit: " ", or U+00A0 where a wrapped line must keep them
// together.
std::string ratingText(std::optional<double> watts, Language language,
                       std::string_view space = " ");

// A double in its shortest form that reads back as the same double: "0,125", "12".
std::string shortestText(double value, Language language);
// A double to four significant digits, no exponent, no trailing zeros: "956,5", "-0,04998",
// "0,0009319"; the double's own value rounded to nearest.
std::string fourSignificant(double value, Language language);
// A double to `digits` significant digits, no exponent, no trailing zeros, as fourSignificant().
std::string significantText(double value, int digits, Language language);
// `texts`, the values' labels in a row (a table's lines, an axis's ticks), when neighbours
// differ; else the values with as many significant digits as it takes (at least four) for them
// to differ, where a double can: 12 V and 12,01 V in steps of 0,005 V read "12", "12,005", ...
std::vector<std::string> distinctTexts(const std::vector<double> &values,
                                       std::vector<std::string> texts, Language language);
// A double to four significant digits with the prefix from m to T that leaves 1 to 999 before
// the separator once rounded: "956,5 \u2126", "470 m\u2126", "1,005 k\u2126", 999,96 ohm as
// "1 k\u2126". `space` goes between number and prefixed unit, as in ratingText().
std::string fourDigitsText(double value, std::string_view unit, Language language,
                           std::string_view space = " ");
// An amount (four significant digits as calc rounds them, or as the combination writer rounds
// an exact value) with the prefix from m to T that leaves 1 to 999 before the separator:
// "1,003 k\u2126" for {1003, 0}, "470 m\u2126" for {4700, -4}.
std::string fourDigitsText(const calc::Amount &amount, std::string_view unit, Language language,
                           std::string_view space = " ");

// A band's colour word in that language: "violet" and "lila", as the window's colour table.
std::string_view bandName(calc::Band band, Language language);
// The words of several bands, one space between: "gelb lila rot gold".
std::string bandNames(const std::vector<calc::Band> &bands, Language language);

} // namespace report
