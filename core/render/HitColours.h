// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <optional>
#include <vector>

// The colour code by which the pointer handlers tell what was hit. Every part of
// the device that reacts to the pointer is drawn in a colour of its own, and a
// press is routed by the exact colour of the pixel under it. No other part of
// the picture may ever take one of these colours.
//
// The slot colours look black, but their red is 1, not 0, so they differ from
// the black of the outlines; their blue names the column. The knob's sign is one
// step darker than the knob's ring around it.
namespace HitColours {

inline constexpr Colour ResetBarColour = RGB(124, 124, 124); // clearing bar and its posts
inline constexpr Colour FlipKnobColour = RGB(203, 203, 203); // plus or minus on the knob

// The main slot of column c and its hook bridge.
constexpr Colour MainSlotColour(int column) {
    return RGB(1, 1, column);
}

// The carry slot of column c, in which the slider of column c + 1 shows.
constexpr Colour CarrySlotColour(int column) {
    return RGB(1, 2, column);
}

// The handlers test the slot colours of columns 0 to 8.
inline constexpr int FirstHitColumn = 0;
inline constexpr int LastHitColumn = 8;

// Every reserved colour, for the drawing layer to keep text off them.
std::vector<Colour> All();

// What a colour read under the pointer names. A point whose colour cannot be read
// (outside the paint box) has none, and names nothing.
bool IsResetBar(std::optional<Colour> colour);
bool IsFlipKnob(std::optional<Colour> colour);
// The column 0 .. 8 whose main slot or hook bridge has the colour.
std::optional<int> MainSlotColumn(std::optional<Colour> colour);
// The column 0 .. 8 whose carry slot has the colour.
std::optional<int> CarrySlotColumn(std::optional<Colour> colour);
// Whether the colour belongs to a part that reacts to the pointer.
bool IsActive(std::optional<Colour> colour);

} // namespace HitColours
