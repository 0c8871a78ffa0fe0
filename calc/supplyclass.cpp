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
    SourceLimits limits;
};

constexpr Nanovolts volts(std::int64_t millivolts)
{
    return millivolts * 1'000'000;
}

constexpr std::int64_t ohms(std::int64_t ohms)
{
    return ohms * nanosPerUnit;
}

constexpr NanoMilliamps milliamps(std::int64_t milliamps)
{
    return milliamps * nanosPerUnit;
}

// A pin: its rail's range, no typical resistance published (0 ohm) up to the one its data sheet
// guarantees, (rail - lowest high output) / its current.
constexpr SourceLimits pin(std::int64_t highestOhms, int recommended, int absolute)
{
    return {
        SourceKind::Pin, {0, 0, ohms(highestOhms)}, milliamps(recommended), milliamps(absolute), 0};
}

constexpr VoltageRange rail3v3 = {volts(3300), volts(3135), volts(3465)};
constexpr VoltageRange rail5v = {volts(5000), volts(4750), volts(5250)};
constexpr VoltageRange coinCell = {volts(3000), volts(2000), volts(3200)};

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
// No maker's bulletin at hand gives the AA, 9-V and Li-ion cells' internal resistance for a
// current an LED draws (it is a fraction of an ohm), so those classes keep 0 ohm.
// The pins, each from its data sheet's DC characteristics (the rail as rail-3v3, rail-5v):
// - avr-5v: ATmega328P at VCC 5 V, VOH >= 4,2 V at 20 mA (40 ohm); 20 mA the test current
//   the board makers recommend, 40 mA the absolute maximum per I/O pin.
// - avr-3v3: ATmega328P at VCC 3 V, VOH >= 2,3 V at 10 mA (70 ohm); 40 mA absolute.
// - rp2040: RP2040 at IOVDD 3,3 V, VOH >= 2,62 V at the drive strength, 4 mA by default
//   (170 ohm); 12 mA the strongest drive. Another drive: --supply-ohm-max 0,68 V / its current.
// - esp32: ESP32 at 3,3 V, VOH >= 0,8 VDD at the default drive's 20 mA (33 ohm), about
//   30 ohm typical; 40 mA at the strongest drive.
// - stm32f1: STM32F103, VOH >= VDD - 0,4 V at 8 mA (50 ohm); 25 mA absolute per pin.
// - rpi-gpio: Raspberry Pi header pins (BCM283x pads at their default 8 mA drive, VOH >= 2,1 V
//   over 3,3 V: 150 ohm); 16 mA the strongest drive.
// The coin cells, from Energizer's product data sheets: CR2032 3 V nominal, 2,0 V its rated
// end point and 3,2 V fresh off load, 18-20 ohm fresh and about 30 ohm partly used, 235 mAh at
// 0,19 mA to 2,0 V, 3 mA the most it takes continuously (15 mA pulses). CR2025 163 mAh, the
// same limits; its resistance, not given, is taken as the CR2032's (same chemistry and size).
constexpr std::array<SupplyInfo, 18> table = {{
    {SupplyClass::Usb, "usb", {volts(5000), volts(4750), volts(5250)}, {}},
    {SupplyClass::LiIon, "li-ion", {volts(3700), volts(3000), volts(4200)}, {}},
    {SupplyClass::Rail3v3, "rail-3v3", {volts(3300), volts(3135), volts(3465)}, {}},
    {SupplyClass::Rail5v, "rail-5v", {volts(5000), volts(4750), volts(5250)}, {}},
    {SupplyClass::TwoAa, "2aa", {volts(3000), volts(1800), volts(3200)}, {}},
    {SupplyClass::ThreeAa, "3aa", {volts(4500), volts(2700), volts(4800)}, {}},
    {SupplyClass::FourAaNimh, "4aa-nimh", {volts(4800), volts(4000), volts(5600)}, {}},
    {SupplyClass::NineVolt, "9v", {volts(9000), volts(5400), volts(9600)}, {}},
    {SupplyClass::Car, "car-12v", {volts(12000), volts(11500), volts(14700)}, {}},
    {SupplyClass::Truck, "truck-24v", {volts(24000), volts(23000), volts(29400)}, {}},
    {SupplyClass::Avr5v, "avr-5v", rail5v, pin(40, 20, 40)},
    {SupplyClass::Avr3v3, "avr-3v3", rail3v3, pin(70, 10, 40)},
    {SupplyClass::Rp2040, "rp2040", rail3v3, pin(170, 4, 12)},
    {SupplyClass::Esp32,
     "esp32",
     rail3v3,
     {SourceKind::Pin, {ohms(30), 0, ohms(33)}, milliamps(20), milliamps(40), 0}},
    {SupplyClass::Stm32f1, "stm32f1", rail3v3, pin(50, 8, 25)},
    {SupplyClass::RpiGpio, "rpi-gpio", rail3v3, pin(150, 8, 16)},
    {SupplyClass::Cr2032,
     "cr2032",
     coinCell,
     {SourceKind::Cell, {ohms(20), ohms(18), ohms(30)}, milliamps(3), 0, milliamps(235)}},
    {SupplyClass::Cr2025,
     "cr2025",
     coinCell,
     {SourceKind::Cell, {ohms(20), ohms(18), ohms(30)}, milliamps(3), 0, milliamps(163)}},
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
        const OhmRange &own = table[i].limits.ohms;
        if (static_cast<std::size_t>(table[i].supplyClass) != i || range.min > range.typical ||
            range.typical > range.max || own.min > own.typical || own.typical > own.max)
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

SourceLimits supplyClassLimits(SupplyClass supplyClass)
{
    return table[static_cast<std::size_t>(supplyClass)].limits;
}

std::span<const SupplyClass> supplyClasses()
{
    return order;
}

} // namespace calc
