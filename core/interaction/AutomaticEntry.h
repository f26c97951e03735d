// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <optional>

class AnimationHost;
struct DeviceState;

// Automatic mode: a press in a main slot, level with a digit of its scale, enters
// that digit into the column, and the device performs the stroke by itself as a
// stylus would. On the addition face the digit is added, on the subtraction face
// subtracted. When the column would run over F or under 0 its slider travels the
// other way instead, by 16 less the digit, the next column's slider moves one
// step, and the carry or borrow ripples on to the left as far as it has to.
//
// Sliders travel two pixels a frame, and after every frame the window handles
// what has arrived, so it stays responsive: presses, moves, releases, checkbox
// clicks and paints can run in the middle of an entry. The busy flag keeps a
// second entry, and a turning over, from starting meanwhile; a press on the
// clearing bar still clears the device, and the entry then goes on with the
// cleared values.

// The automatic branch of a press that is neither on the clearing bar nor a
// turning over: refused while an entry runs; otherwise measures the digit from
// the press's height, makes the entry when it is 1 .. 15 in a main slot, repaints
// once and clears the busy flag.
void AutomaticBranch(DeviceState& state, AnimationHost& host, std::optional<Colour> colour, int y);

// Enters `amount` (1 .. 15) into `column` (0 .. 14), with every carry or borrow.
void AutomaticEntry(DeviceState& state, AnimationHost& host, int column, int amount);

// The digit a press at height y enters: its distance above the main slots'
// bottom in whole steps, nearest, ties to even. Nothing while no picture has
// given the step height.
std::optional<int> AmountAt(const DeviceState& state, int y);
