// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceKey.h"

// Which keys are the device's, one rule for every front end:
//   - +, -, Delete and the pace's keys ([, ], P, Right, .) are the device's;
//   - with Ctrl, Alt or the logo key held none is: such a key is the
//     platform's (its zoom, its clipboard gestures) or nobody's;
//   - a key held down is one action: its repeats do nothing, but for Right and
//     ., which show one more frame of a paused animation at each.

// Whether the device answers the key; a front end handles any other key as
// its platform does (Tab moves the focus).
bool IsDevicesKey(const DeviceKey& key);
// The keys of the pace, which act at once, also while other input waits.
bool IsPaceKey(const DeviceKey& key);
// Whether the key acts: false for a repeat of any but the single-frame keys.
bool ActsOnRepeat(const DeviceKey& key);
