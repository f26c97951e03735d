// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class AnimationHost;
struct DeviceState;

// A press on the turning knob: the device narrows to its edge in steps of 8
// degrees (8 .. 96, twelve frames showing the old face), turns over to its other
// face, and widens again (-82 .. 6, twelve frames showing the new face), then
// stands face-on: 25 frames. Nothing changes but the face and the angle; column
// values, slider displacements and a drag under way are left alone.
//
// It runs to its end without letting the window handle anything but the keys
// that pause it or set its speed (AnimationPace.h).
void FlipDevice(DeviceState& state, AnimationHost& host);
