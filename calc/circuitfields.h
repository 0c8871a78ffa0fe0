// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The fields of a circuit question, each described once: where its text is kept, the option
// that asks for it on ledcalc-cli's command line and in a batch line, the key the planner's
// settings and the tests' tables keep it under, and what it holds. The words people read about
// a field are the writer's (report::fieldWords).
namespace calc {

// What a field's text holds, and so the unit it may end in.
enum class FieldKind {
    Volts,     // "V"
    Milliamps, // "mA"
    Percent,   // "%"
    Whole,     // a whole number, no unit
    Name       // the name of a series or a class
};

struct CircuitFieldInfo
{
    CircuitField field;
    std::string CircuitTexts::*text;
    std::string_view option; // "--supply-min"; "-n,--count" with a short form; "SUPPLY" positional
    std::string_view typeName; // the value as the option's help calls it: "VOLTS"
    std::string_view key;      // "supplyMin", as the texts' member is called
    FieldKind kind;
};

// clang-format off
// In the order ledcalc-cli lists its options, the positional SUPPLY and FORWARD first.
inline constexpr std::array<CircuitFieldInfo, 15> circuitFields = {{
    {CircuitField::Supply, &CircuitTexts::supply, "SUPPLY", "VOLTS", "supply", FieldKind::Volts},
    {CircuitField::Forward, &CircuitTexts::forward, "FORWARD", "VOLTS", "forward", FieldKind::Volts},
    {CircuitField::Count, &CircuitTexts::count, "-n,--count", "N", "count", FieldKind::Whole},
    {CircuitField::Current, &CircuitTexts::current, "-i,--current", "MA", "current", FieldKind::Milliamps},
    {CircuitField::Series, &CircuitTexts::series, "-s,--series", "SERIES", "series", FieldKind::Name},
    {CircuitField::LedClass, &CircuitTexts::ledClass, "--led", "CLASS", "ledClass", FieldKind::Name},
    {CircuitField::ForwardMin, &CircuitTexts::forwardMin, "--forward-min", "VOLTS", "forwardMin", FieldKind::Volts},
    {CircuitField::ForwardMax, &CircuitTexts::forwardMax, "--forward-max", "VOLTS", "forwardMax", FieldKind::Volts},
    {CircuitField::SupplyMin, &CircuitTexts::supplyMin, "--supply-min", "VOLTS", "supplyMin", FieldKind::Volts},
    {CircuitField::SupplyMax, &CircuitTexts::supplyMax, "--supply-max", "VOLTS", "supplyMax", FieldKind::Volts},
    {CircuitField::Tolerance, &CircuitTexts::tolerance, "--tolerance", "PCT", "tolerance", FieldKind::Percent},
    {CircuitField::MaxCurrent, &CircuitTexts::maxCurrent, "--max-current", "MA", "maxCurrent", FieldKind::Milliamps},
    {CircuitField::Total, &CircuitTexts::total, "--total", "T", "total", FieldKind::Whole},
    {CircuitField::SupplyClass, &CircuitTexts::supplyClass, "--supply-class", "CLASS", "supplyClass", FieldKind::Name},
    {CircuitField::Sweep, &CircuitTexts::sweep, "--sweep", "N", "sweep", FieldKind::Whole},
}};
// clang-format on

// Where each field stands in circuitFields, by CircuitField.
inline constexpr auto circuitFieldIndex = [] {
    std::array<std::size_t, circuitFields.size()> index{};
    std::array<bool, circuitFields.size()> seen{};
    for (std::size_t i = 0; i < circuitFields.size(); ++i) {
        const auto at = static_cast<std::size_t>(circuitFields[i].field);
        if (at >= index.size() || seen[at])
            throw "every CircuitField has one row"; // not a constant expression: fails the build
        seen[at] = true;
        index[at] = i;
    }
    return index;
}();

constexpr const CircuitFieldInfo &circuitField(CircuitField field)
{
    return circuitFields[circuitFieldIndex[static_cast<std::size_t>(field)]];
}

// The field as a message names it: its long option ("--count") or its positional ("SUPPLY").
constexpr std::string_view optionName(CircuitField field)
{
    const std::string_view option = circuitField(field).option;
    return option.substr(option.rfind(',') + 1);
}

// The unit the field's text may end in: "V", "mA", "%"; empty for whole numbers and names.
constexpr std::string_view unitOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Volts:
        return "V";
    case FieldKind::Milliamps:
        return "mA";
    case FieldKind::Percent:
        return "%";
    case FieldKind::Whole:
    case FieldKind::Name:
        break;
    }
    return {};
}

// What the engine takes for an empty text, written as one would type it: the current's
// default, one LED per string, the default series; empty where nothing is taken or the
// default follows from other fields (the tolerance from the series, a range from its value).
std::string defaultText(CircuitField field);

} // namespace calc
