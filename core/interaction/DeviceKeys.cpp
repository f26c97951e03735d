// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceKeys.h"

#include "AnimationPace.h"
#include "KeyboardAndClipboard.h"

// Sorts keys by asking PaceCommandFor and CommandFor, so a key that either gives a command is the
// device's, with no second list to keep here.
bool IsDevicesKey(const DeviceKey& key) {
    return IsPaceKey(key) || CommandFor(key) != KeyCommand::None;
}

bool IsPaceKey(const DeviceKey& key) {
    return PaceCommandFor(key) != PaceCommand::None;
}

bool ActsOnRepeat(const DeviceKey& key) {
    return !key.Repeat || PaceCommandFor(key) == PaceCommand::NextFrame;
}
