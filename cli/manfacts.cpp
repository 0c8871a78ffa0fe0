// SPDX-License-Identifier: MIT
// What ledcalc-cli's man pages quote from calc's tables and limits, as CMake variables for
// configure_file (cli/configurepage.cmake): the build runs it, so that the pages follow the
// tables without anyone reading C++ source for them.
#include "calc/circuit.h"
#include "calc/enginelimits.h"
#include "calc/eseries.h"
#include "calc/supplyclass.h"
#include "report/numbers.h"
#include "report/wording.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using report::Language;

// set(NAME "value"), the value quoted for CMake.
void print(std::string_view name, std::string_view value)
{
    std::string quoted;
    for (const char c : value) {
        if (c == '\\' || c == '"' || c == '$')
            quoted += '\\';
        quoted += c;
    }
    std::cout << "set(" << name << " \"" << quoted << "\")\n";
}

// A name as roff prints it: a hyphen is "\-", not a dash.
std::string roffName(std::string_view name)
{
    std::string text;
    for (const char c : name)
        text += c == '-' ? std::string("\\-") : std::string(1, c);
    return text;
}

// "1.9\ V (1.6\(en2.2\ V)"; the German page writes a decimal comma.
std::string rangeText(const calc::VoltageRange &range, Language language, int fractionDigits)
{
    const auto volts = [&](calc::Nanovolts value) {
        return report::voltsText(value, language, fractionDigits);
    };
    return volts(range.typical) + "\\ V (" + volts(range.min) + "\\(en" + volts(range.max) +
           "\\ V)";
}

std::string supplyClasses(Language language)
{
    std::string text;
    for (const calc::SupplyClass supplyClass : calc::supplyClasses()) {
        text += (text.empty() ? ".B " : ";\n.B ") + roffName(calc::supplyClassName(supplyClass)) +
                "\n" + rangeText(calc::supplyClassRange(supplyClass), language, 0);
    }
    return text;
}

std::string ledClasses(Language language)
{
    const std::string_view both = language == Language::German ? "\nund\n" : "\nand\n";
    std::string text;
    for (const auto &group : report::ledClassGroups()) {
        if (!text.empty())
            text += ";\n";
        for (std::size_t i = 0; i < group.size(); ++i)
            text += (i == 0 ? ".B " : std::string(both) + ".B ") +
                    roffName(calc::ledClassName(group[i]));
        text += "\n" + rangeText(calc::ledClassForward(group.front()), language, 1);
    }
    return text;
}

// ".BR E6 \", \" E12 ... \" or \" E192": the names bold, the commas roman.
std::string circuitSeries(Language language)
{
    const auto all = calc::circuitSeries();
    std::string text = ".BR";
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0)
            text += i + 1 < all.size()             ? " \", \""
                    : language == Language::German ? " \" oder \""
                                                   : " \" or \"";
        text += " " + std::string(calc::seriesName(all[i]));
    }
    return text;
}

// "E6 20, E12 10, ... E192 0.5": each series' tolerance in percent.
std::string seriesTolerances(Language language)
{
    std::string text;
    for (const calc::ESeries series : calc::circuitSeries())
        text += (text.empty() ? "" : ", ") + std::string(calc::seriesName(series)) + " " +
                report::decimalText(calc::seriesTolerance(series), 9, language);
    return text;
}

} // namespace

int main()
{
    namespace limits = calc::limits;
#define LEDCALC_LIMIT(name) print("LIMIT_" #name, std::to_string(limits::name))
    LEDCALC_LIMIT(decimalDigits);
    LEDCALC_LIMIT(highestCurrentMilliamps);
    LEDCALC_LIMIT(defaultCurrentMilliamps);
    LEDCALC_LIMIT(highestCount);
    LEDCALC_LIMIT(highestTotal);
    LEDCALC_LIMIT(tolerancePercentBelow);
    LEDCALC_LIMIT(stringHeadroomPercent);
    LEDCALC_LIMIT(fewestSweepPoints);
    LEDCALC_LIMIT(highestSweepPoints);
    LEDCALC_LIMIT(fewestRings);
    LEDCALC_LIMIT(mostRings);
    LEDCALC_LIMIT(combineStockLineBytes);
    LEDCALC_LIMIT(combineMostValues);
    LEDCALC_LIMIT(combineHighestParts);
    LEDCALC_LIMIT(combineDefaultParts);
    LEDCALC_LIMIT(combineHighestTop);
    LEDCALC_LIMIT(combineDefaultTop);
    LEDCALC_LIMIT(combineLongestTimeLimitSeconds);
#undef LEDCALC_LIMIT
    print("SUPPLY_CLASSES", supplyClasses(Language::English));
    print("SUPPLY_CLASSES_DE", supplyClasses(Language::German));
    print("LED_CLASSES", ledClasses(Language::English));
    print("LED_CLASSES_DE", ledClasses(Language::German));
    print("CIRCUIT_SERIES", circuitSeries(Language::English));
    print("CIRCUIT_SERIES_DE", circuitSeries(Language::German));
    print("CIRCUIT_DEFAULT_SERIES", calc::seriesName(calc::defaultCircuitSeries));
    print("COMBINE_DEFAULT_SERIES", calc::seriesName(calc::defaultCombineSeries));
    print("SERIES_TOLERANCES", seriesTolerances(Language::English));
    print("SERIES_TOLERANCES_DE", seriesTolerances(Language::German));
    return 0;
}
