// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TurningOver.h"

#include "AnimationHost.h"
#include "DeviceState.h"

namespace {
constexpr int AngleStep = 8; // degrees per frame
constexpr int EdgeOn = 90;   // the device seen from its edge
} // namespace

void FlipDevice(DeviceState& state, AnimationHost& host) {
    const AnimationPace::Running running(host.Pace(), AnimationPace::Input::Held);
    // Narrowing: past the edge in the last frame, still the old face.
    state.FlipAngle = 0;
    do {
        state.FlipAngle += AngleStep;
        host.ShowFrame();
    } while (state.FlipAngle <= EdgeOn);

    state.AdditionSide = !state.AdditionSide;

    // Widening from the other side of the edge, past face-on in the last frame.
    state.FlipAngle = -EdgeOn;
    do {
        state.FlipAngle += AngleStep;
        host.ShowFrame();
    } while (state.FlipAngle <= 0);

    state.FlipAngle = 0;
    host.ShowFrame();
}
