// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>

#include <memory>

// A key event as one of the program's own: the same key, text, time and
// acceptance as the original, and the keyboard's repeat as given. The toolkit's
// bridge to a screen reader lets such an event pass, and the window handles it
// as it would the original.
inline std::unique_ptr<QKeyEvent> CopyOfKey(const QKeyEvent& key, bool autoRepeat) {
    auto own = std::make_unique<QKeyEvent>(
        key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
        key.nativeModifiers(), key.text(), autoRepeat, key.count(), key.device());
    own->setTimestamp(key.timestamp());
    own->setAccepted(key.isAccepted());
    return own;
}
