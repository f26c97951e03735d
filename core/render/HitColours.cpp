// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HitColours.h"

// Matches a pixel's colour by exact equality against the reserved colours, and lists those same
// colours for callers. The slot lookups walk the same column range as the list, so both cover the
// same slots. An empty optional equals no colour and ends as false or nullopt.
std::vector<Colour> HitColours::All() {
    std::vector<Colour> colours = {ResetBarColour, FlipKnobColour};
    for (int c = FirstHitColumn; c <= LastHitColumn; ++c) {
        colours.push_back(MainSlotColour(c));
        colours.push_back(CarrySlotColour(c));
    }
    return colours;
}

bool HitColours::IsResetBar(std::optional<Colour> colour) {
    return colour == ResetBarColour;
}

bool HitColours::IsFlipKnob(std::optional<Colour> colour) {
    return colour == FlipKnobColour;
}

std::optional<int> HitColours::MainSlotColumn(std::optional<Colour> colour) {
    for (int c = FirstHitColumn; c <= LastHitColumn; ++c) {
        if (colour == MainSlotColour(c)) {
            return c;
        }
    }
    return std::nullopt;
}

std::optional<int> HitColours::CarrySlotColumn(std::optional<Colour> colour) {
    for (int c = FirstHitColumn; c <= LastHitColumn; ++c) {
        if (colour == CarrySlotColour(c)) {
            return c;
        }
    }
    return std::nullopt;
}

// A slot lookup counts by holding a column, not by the column's value, so column 0 is active too.
bool HitColours::IsActive(std::optional<Colour> colour) {
    return IsResetBar(colour) || IsFlipKnob(colour) || MainSlotColumn(colour) ||
           CarrySlotColumn(colour);
}
