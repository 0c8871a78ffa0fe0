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
    Truck,
    Avr5v,
    Avr3v3,
    Rp2040,
    Esp32,
    Stm32f1,
    RpiGpio,
    Cr2032,
    Cr2025
};

// What a class is as a source: a supply, a microcontroller's pin, a cell.
enum class SourceKind { Supply, Pin, Cell };

// The class's own resistance, its current limits and its capacity; 0 where none applies.
struct SourceLimits
{
    SourceKind kind = SourceKind::Supply;
    OhmRange ohms;                 // nano-ohms
    NanoMilliamps recommended = 0; // a pin's recommended or a cell's continuous current
    NanoMilliamps absolute = 0;    // a pin's absolute maximum
    std::int64_t capacity = 0;     // nano-mAh, a cell's rated capacity
};

// The table's names as typed ("usb", "li-ion", ...), upper or lower case; nullopt for any other.
std::optional<SupplyClass> supplyClassByName(std::string_view name);
std::string_view supplyClassName(SupplyClass supplyClass);

// The class's nominal voltage and the range it moves in.
VoltageRange supplyClassRange(SupplyClass supplyClass);

SourceLimits supplyClassLimits(SupplyClass supplyClass);

// Every class in the table's order, for lists in help texts and choices.
std::span<const SupplyClass> supplyClasses();

} // namespace calc
