// SPDX-License-Identifier: MIT
#pragma once

#include "calc/circuit.h"

#include <optional>
#include <span>
#include <string_view>

// Where a supply's range comes from when it is a kind of supply rather than a bench supply's
// typed voltage: as the LED classes give the forward voltages, these give the supply's.
namespace calc {

enum class SupplyClass {
    Usb,
    LiIon,
    Rail3v3,
    Rail5v,
    TwoAa,
    ThreeAa,
    FourAaNimh,
    NineVolt,
    Car,
    Truck
};

// The table's names as typed ("usb", "li-ion", ...), upper or lower case; nullopt for any other.
std::optional<SupplyClass> supplyClassByName(std::string_view name);
std::string_view supplyClassName(SupplyClass supplyClass);

// The class's nominal voltage and the range it moves in.
VoltageRange supplyClassRange(SupplyClass supplyClass);

// Every class in the table's order, for lists in help texts and choices.
std::span<const SupplyClass> supplyClasses();

} // namespace calc
