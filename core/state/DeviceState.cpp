// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceState.h"

// Clears all 16 slider columns, so what carries left in the windowless columns 9 to 15 goes too.
void ApplyStartValues(DeviceState& state) {
    state.AdditionSide = true;
    state.ResetLift = 0;
    state.FlipAngle = 0;
    state.DragAnchorY = 0;
    state.DraggingMain = false;
    state.DraggingCarry = false;
    state.SliderOffset.fill(0);
    state.SliderValue.fill(0);
}
