#pragma once

#include <cmath>
#include <cstdint>

// The device's layout and its step counts are fixed to the pixel by two rules
// that every part of the program shares:
//  - a real is turned into an integer by rounding to the nearest one, a tie going
//    to the even neighbour (2.5 -> 2, 3.5 -> 4), which is what the FPU does in its
//    default mode; std::round would send ties away from zero and is not used;
//  - integer division truncates toward zero, which is C++'s own '/' on integers.
template <typename Real> inline std::int32_t Round(Real value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}
