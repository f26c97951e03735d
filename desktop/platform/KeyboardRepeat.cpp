// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardRepeat.h"

// Matches a press against the release remembered before it: code 38 released at 5000 and pressed
// at 5000 is a repeat, at 5001 it is not.
bool KeyboardRepeat::IsUnmarkedRepeat(const QKeyEvent& key) {
    const quint32 physical = key.nativeScanCode();
    if (key.type() == QEvent::KeyRelease) {
        releasedKey_ = physical;
        releasedAt_ = key.timestamp();
        return false;
    }
    const bool repeat = !key.isAutoRepeat() && physical != 0 && physical == releasedKey_ &&
                        key.timestamp() == releasedAt_;
    // Any press uses up the remembered release.
    releasedKey_ = 0;
    return repeat;
}
