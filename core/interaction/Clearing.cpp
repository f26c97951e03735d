// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clearing.h"

#include "AnimationHost.h"
#include "DeviceState.h"

namespace {

constexpr int FullLift = 30;          // pixels the bar rises
constexpr int ColumnsWithWindows = 9; // the clamp reaches columns 0 .. 8
constexpr int LastZeroedOffset = 15;  // lift frame i sets slider i at rest, i <= 15

void Lift(DeviceState& state, AnimationHost& host) {
    for (int i = 0; i <= FullLift; ++i) {
        // A slider caught moving (by an entry or a drag) comes to rest in the lift
        // frame whose number is its column.
        if (i <= LastZeroedOffset) {
            state.SliderOffset[i] = 0;
        }
        const int bound = ClearingBound(i);
        for (int c = 0; c < ColumnsWithWindows; ++c) {
            if (state.SliderValue[c] > bound) {
                state.SliderValue[c] = bound;
            }
        }
        state.ResetLift = i;
        host.ShowFrame();
    }
}

void Clear(DeviceState& state, AnimationHost& host) {
    state.SliderValue.fill(0);
    state.SliderOffset.fill(0);
    state.DraggingMain = false;
    state.DraggingCarry = false;
    state.DragAnchorY = 0;
    host.ShowFrame();
}

void Lower(DeviceState& state, AnimationHost& host) {
    for (int lift = FullLift; lift >= 0; --lift) {
        state.ResetLift = lift;
        host.ShowFrame();
    }
}

} // namespace

int ClearingBound(int frame) {
    return (18 - frame) / 2;
}

void ResetDevice(DeviceState& state, AnimationHost& host) {
    const AnimationPace::Running running(host.Pace(), AnimationPace::Input::Held);
    Lift(state, host);
    Clear(state, host);
    Lower(state, host);
}
