// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <optional>

class AnimationHost;
struct DeviceState;

// What the pointer does to the device. The device tells what the pointer is on
// by the colour of the picture under it: the clearing bar, the knob's sign and
// every slot are drawn in reserved colours (HitColours.h). The core reads that
// colour from the picture it composed last, and hands it over here with the
// pointer's position in picture pixels.
//
// A press is routed in this order, the first match deciding:
//  1. on the clearing bar: the device is cleared, whatever else is going on;
//  2. on the knob's sign, unless an automatic entry is running: it is turned over;
//  3. with automatic mode on: the automatic entry;
//  4. otherwise: the start of a manual drag.
// The mouse button and the modifier keys play no part.
class PointerRouting {
public:
    PointerRouting(DeviceState& state, AnimationHost& host) : state_(state), host_(host) {}

    void MouseDown(std::optional<Colour> colour, int x, int y, bool automaticMode);
    // The pointer shape is the window's business (PointerShapeFor); this is the
    // rest of a move: the movement of a drag under way.
    void MouseMove(std::optional<Colour> colour, int x, int y);
    void MouseUp(int x, int y);

private:
    DeviceState& state_;
    AnimationHost& host_;
};

// The hand over every part that reacts to a press, the default pointer elsewhere,
// whatever the mode, the busy flag or a drag under way.
enum class PointerShape { Default, Hand };
PointerShape PointerShapeFor(std::optional<Colour> colour);
