// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <optional>

class AnimationHost;
struct DeviceState;

// Manual mode: the user presses into a notch of a slider and drags it like a
// stylus, and carries or borrows by passing over the hook into the carry slot.
//
// A drag is made of segments. A segment moves one column in one kind of slot,
// measured from the height where it began (its anchor). While the pointer moves,
// the slider follows it pixel by pixel (the preview); when the segment ends, its
// movement in whole steps is taken from the column's value on the addition face
// and added on the subtraction face (the commit). Passing over the hook ends the
// segment and begins the next in the other kind of slot: one column to the left
// when entering a carry slot, one column back to the right when entering a main
// slot. The release ends the last segment.
//
// Only the height counts: a pointer beyond a slot's ends is held to them, and a
// release to the side of the slot, or outside the paint box, commits as if it
// were made in the slot at that height.

// A press handed to manual mode. Ends any drag left open, without committing it
// (its slider returns to rest), and begins a segment when the press is on a slot.
void StartDrag(DeviceState& state, AnimationHost& host, std::optional<Colour> colour, int y);
// A move: crossings over the hook, then the preview of the segment under way.
void MoveDrag(DeviceState& state, AnimationHost& host, std::optional<Colour> colour, int y);
// A release: commits the segment under way.
void EndDrag(DeviceState& state, AnimationHost& host, int y);

// The whole number of steps a displacement of `pixels` represents: the nearest,
// ties to even, by way of the pixel length of that many steps.
int StepCount(const DeviceState& state, int pixels);
