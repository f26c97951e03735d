// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>

// The device's layout and its step counts are fixed to the pixel by two rules
// that every part of the program shares:
//  - a real is turned into an integer by rounding to the nearest one, a tie going
//    to the even neighbour (2.5 -> 2, 3.5 -> 4), which is what the FPU does in its
//    default mode; std::round would send ties away from zero and is not used;
//  - integer division truncates toward zero, which is C++'s own '/' on integers.
inline std::int32_t Round(long double value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// The same for double, without a library call: every picture rounds thousands
// of band rows. Adding 1.5 x 2^52 leaves no bits below the units, so the FPU's
// own ties-to-even rounding does the work, and taking it away again is exact.
// Valid for |value| < 2^51; IEEE arithmetic (no -ffast-math) keeps the two steps.
inline std::int32_t Round(double value) {
    constexpr double Shifter = 6755399441055744.0; // 1.5 x 2^52
    return static_cast<std::int32_t>((value + Shifter) - Shifter);
}
