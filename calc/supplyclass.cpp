// SPDX-License-Identifier: MIT
#include "calc/supplyclass.h"

#include <array>

namespace calc {

namespace {

struct SupplyInfo
{
    SupplyClass supplyClass;
    std::string_view name;
    VoltageRange range; // typical, min, max in nV
};

constexpr Nanovolts volts(std::int64_t millivolts)
{
    return millivolts * 1'000'000;
}

// Where each range comes from:
// - usb: a USB 2.0 port delivers 4,75 to 5,25 V at its connector (the USB 2.0 bus's VBUS
//   range for ports that supply power), nominally 5 V.
// - li-ion: a lithium-ion or lithium-polymer cell of 3,7 V nominal (the cobalt-oxide
//   chemistry's rating under IEC 61960) is full at 4,2 V, the charge end its makers' data
//   sheets set; protection circuits and pouch-cell data sheets end the discharge at 3,0 V.
// - rail-3v3, rail-5v: a regulated rail within +-5 %, as the ATX power supply design guide
//   holds its +3,3 V and +5 V outputs and as 5-V logic (74-series Vcc 4,75 to 5,25 V) expects.
// - 2aa, 3aa: alkaline AA cells (IEC 60086-2 LR6, 1,5 V nominal), 1,6 V each when fresh and
//   0,9 V each at the end point of IEC 60086-2's discharge tests and of makers' data sheets
//   such as Energizer's E91.
// - 4aa-nimh: NiMH AA cells (IEC 61951-2, 1,2 V nominal), about 1,4 V each just off the
//   charger and 1,0 V each at the end of discharge, the end point the standard rates them at.
// - 9v: a 9-V block (IEC 60086-2 6LR61, six alkaline cells), 6 x 1,6 V to 6 x 0,9 V as above.
// - car-12v, truck-24v: a 12-V vehicle from 11,5 V (battery half discharged, engine off) to
//   14,7 V (alternator charging), nominal its battery's 12 V (ISO 16750-2 calls it U_B and
//   tests to wider limits for cranking and faults, which no LED resistor is sized for); a
//   24-V vehicle with two such batteries in series, twice that.
constexpr std::array<SupplyInfo, 10> table = {{
    {SupplyClass::Usb, "usb", {volts(5000), volts(4750), volts(5250)}},
    {SupplyClass::LiIon, "li-ion", {volts(3700), volts(3000), volts(4200)}},
    {SupplyClass::Rail3v3, "rail-3v3", {volts(3300), volts(3135), volts(3465)}},
    {SupplyClass::Rail5v, "rail-5v", {volts(5000), volts(4750), volts(5250)}},
    {SupplyClass::TwoAa, "2aa", {volts(3000), volts(1800), volts(3200)}},
    {SupplyClass::ThreeAa, "3aa", {volts(4500), volts(2700), volts(4800)}},
    {SupplyClass::FourAaNimh, "4aa-nimh", {volts(4800), volts(4000), volts(5600)}},
    {SupplyClass::NineVolt, "9v", {volts(9000), volts(5400), volts(9600)}},
    {SupplyClass::Car, "car-12v", {volts(12000), volts(11500), volts(14700)}},
    {SupplyClass::Truck, "truck-24v", {volts(24000), volts(23000), volts(29400)}},
}};

constexpr std::array<SupplyClass, table.size()> order = [] {
    std::array<SupplyClass, table.size()> all{};
    for (std::size_t i = 0; i < table.size(); ++i)
        all[i] = table[i].supplyClass;
    return all;
}();

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const VoltageRange &range = table[i].range;
        if (static_cast<std::size_t>(table[i].supplyClass) != i || range.min > range.typical ||
            range.typical > range.max)
            return false;
    }
    return true;
}
static_assert(inOrder(), "the table is indexed by SupplyClass, each typical within its range");

} // namespace

std::optional<SupplyClass> supplyClassByName(std::string_view name)
{
    for (const SupplyInfo &info : table) {
        if (sameClassName(name, info.name))
            return info.supplyClass;
    }
    return std::nullopt;
}

std::string_view supplyClassName(SupplyClass supplyClass)
{
    return table[static_cast<std::size_t>(supplyClass)].name;
}

VoltageRange supplyClassRange(SupplyClass supplyClass)
{
    return table[static_cast<std::size_t>(supplyClass)].range;
}

std::span<const SupplyClass> supplyClasses()
{
    return order;
}

} // namespace calc
