// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A 24-bit colour as the picture stores it. Colours are compared packed as
// red + 256 x green + 65536 x blue: the pointer handlers recognise what was hit
// by the exact colour under the pointer, so equality is all that matters.
struct Colour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    constexpr std::uint32_t Packed() const {
        return std::uint32_t(Red) + 256u * Green + 65536u * Blue;
    }
    constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour RGB(int red, int green, int blue) {
    return Colour{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
}

namespace Colours {
inline constexpr Colour Black = RGB(0, 0, 0);
inline constexpr Colour White = RGB(255, 255, 255);
} // namespace Colours
