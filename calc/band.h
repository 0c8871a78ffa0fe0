// SPDX-License-Identifier: MIT
#pragma once

namespace calc {

// Resistor colour bands (IEC 60062): the digits 0 ... 9, the multipliers gold (x0,1),
// silver (x0,01) and pink (x0,001), the tolerances.
enum class Band {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver,
    Pink
};

} // namespace calc
