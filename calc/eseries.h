// SPDX-License-Identifier: MIT
#pragma once

#include "calc/band.h"
#include "calc/units.h"

#include <optional>
#include <span>
#include <string_view>

// Standard resistor values (IEC 60063): the series, their decades, and the values around a
// resistance.
namespace calc {

// E1 (1,0) and E3 (1,0 2,2 4,7) are the coarsest sets a combination may draw from; a circuit
// and the codes name E6 to E192 only.
enum class ESeries { E1, E3, E6, E12, E24, E48, E96, E192 };

// The coarsest series a circuit or a code names: E1 and E3 values are E6 values too.
inline constexpr ESeries coarsestCircuitSeries = ESeries::E6;
// What a circuit's resistor and a combination's parts are drawn from when no series is named.
inline constexpr ESeries defaultCircuitSeries = ESeries::E12;
inline constexpr ESeries defaultCombineSeries = ESeries::E24;

// One row of the table of series: everything the engines know of one.
struct SeriesInfo
{
    ESeries series;
    std::string_view name;          // "E12"
    std::span<const int> mantissas; // see seriesMantissas
    NanoPercent tolerance;          // the tolerance it is made in
    std::optional<Band> ring;       // that tolerance's ring; none at 20 %
};

// Every series, coarsest first, in the order of ESeries.
std::span<const SeriesInfo> allSeries();
// The series a circuit and a code name, coarsest first: coarsestCircuitSeries to E192.
std::span<const ESeries> circuitSeries();
const SeriesInfo &seriesInfo(ESeries series);

// "E12" or "e12" (E1 ... E192); nullopt for anything else.
std::optional<ESeries> seriesByName(std::string_view name);
std::string_view seriesName(ESeries series);

// The significant digits of one decade: two digits (10 ... 91) for E1 to E24, three
// (100 ... 988) for E48 to E192, ascending.
std::span<const int> seriesMantissas(ESeries series);
int significantDigits(ESeries series);

// The tolerance a series is made in: E1 to E6 20 %, E12 10 %, E24 5 %, E48 2 %, E96 1 %,
// E192 0,5 %.
NanoPercent seriesTolerance(ESeries series);

// One standard value: mantissa x 10^exponent ohms, the exponent being that of the
// multiplier band, -2 (silver) ... 9 (white).
struct StandardValue
{
    int mantissa = 0;
    int exponent = 0;

    NanoOhms nanoOhms() const;
    bool operator==(const StandardValue &) const = default;
};

inline constexpr int lowestMultiplier = -2;
inline constexpr int highestMultiplier = 9;

// The largest standard value <= R and the smallest >= R (the same one when R is a standard
// value) for R = numerator / denominator nano-ohms (denominator > 0), compared exactly;
// nullopt beyond the ends of the series' range.
struct Neighbours
{
    std::optional<StandardValue> below;
    std::optional<StandardValue> above;
};
Neighbours neighbours(ESeries series, Nanos numerator, Nanos denominator = 1);

} // namespace calc
