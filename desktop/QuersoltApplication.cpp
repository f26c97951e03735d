// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuersoltApplication.h"

#include "ScreenReaderKeys.h"

#include <QKeyEvent>

QuersoltApplication::QuersoltApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QuersoltApplication::notify(QObject* receiver, QEvent* event) {
    // Only a key from the window system is kept back by the bridge: it looks
    // at spontaneous events alone, before the window and the device see them.
    const bool fromKeyboard =
        event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (fromKeyboard && event->spontaneous()) {
        return DeliverKeyAtOnce(receiver, static_cast<QKeyEvent&>(*event));
    }
    return QApplication::notify(receiver, event);
}

bool QuersoltApplication::DeliverKeyAtOnce(QObject* receiver, QKeyEvent& key) {
    // The same key as an event the program sends itself, which the bridge lets
    // pass; the window hands it on to the device as such, as it would the
    // bridge's own late copy.
    QKeyEvent own(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                  key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                  key.count(), key.device());
    own.setTimestamp(key.timestamp());
    own.setAccepted(key.isAccepted());
    // Told first: the key's work (a paste, a stroke) may take a second of
    // animation, and the screen reader should hear of the key before that.
    ScreenReaderKeys::TellOfKey(key);
    const bool handled = QApplication::notify(receiver, &own);
    key.setAccepted(own.isAccepted());
    return handled;
}
