// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"
#include "calc/supplyclass.h"
#include "report/language.h"

#include <string>
#include <vector>

// The words for supply classes and for the current over the supply: ledcalc-cli's help,
// messages and table, and the planner's choice and picture.
namespace report {

// The class names as typed, "usb, li-ion, ... or truck-24v".
std::string supplyClassList();

// A class by its name and range: "usb (4.75-5.25 V)" in English for --help; in German the
// planner's choice, "USB-Anschluss (4,75\u20135,25 V)".
std::string supplyClassText(calc::SupplyClass supplyClass, Language language);

// A pin's or a cell's own resistance and limits as supplyClassText adds them: ", 0-40 ohm, 20 mA
// recommended, at most 40 mA"; empty for a plain supply.
std::string supplyClassSourceText(calc::SupplyClass supplyClass, Language language);

// The class's kind of supply alone, as a placeholder's source or a heading: "Auto-Bordnetz 12 V".
std::string supplyClassLabel(calc::SupplyClass supplyClass, Language language);

// The picture's description in words (German, the planner's): the worst-case currents of the
// recommended value (else the one above, else below) at the lowest and the highest supply, "Mit
// 680 \u2126 flie\u00dfen bei 11 V 16,32 bis 18,41 mA, bei 14 V \u2026", from the picture's sweep.
// Empty without one.
std::string sweepDescription(const calc::LedStringAnswer &answer);

// The words of the picture of the current over the supply (German, the planner's).
struct SweepPictureWords
{
    std::string supplyAxis, currentAxis, nominal, band, other, asked, maximum, range, title;
};
// nominal and other name their value: "Nennstrom mit 330 \u2126".
SweepPictureWords sweepPictureWords(const std::string &recommended, const std::string &other);

// A tick of an axis, a decimal of at most nine places: "11,5".
std::string tickText(double value);
// An axis's ticks as tickText() writes them, with more digits where neighbours would read alike.
std::vector<std::string> tickTexts(const std::vector<double> &ticks);

} // namespace report
