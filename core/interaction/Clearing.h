// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class AnimationHost;
struct DeviceState;

// A press on the clearing bar: the bar is pulled up 30 pixels, one pixel a frame,
// and as it rises every window's slider is drawn back towards zero and, in the
// last frames, past it; then all columns are cleared and the bar is let down
// again. 63 frames in all: 31 up, 1 for the clear, 31 down.
//
// It runs to its end without letting the window handle anything but the keys
// that pause it or set its speed (AnimationPace.h), and leaves the
// face, the turning angle, the drag column and the busy flag as they were.
void ResetDevice(DeviceState& state, AnimationHost& host);

// The bound every column 0 .. 8 is drawn back to in lift frame i:
// (18 - i) div 2, from 9 in frame 0 down to -6 in frame 30.
int ClearingBound(int frame);
