// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuersoltApplication.h"

#include "KeyEventCopy.h"

#include <QKeyEvent>

#include <memory>

QuersoltApplication::QuersoltApplication(int& argc, char** argv)
    : QApplication(argc, argv), screenReaderKeys_([this](QObject* receiver, QEvent& input) {
          return QApplication::notify(receiver, &input);
      }) {}

bool QuersoltApplication::notify(QObject* receiver, QEvent* event) {
    // A key from the window system is taken here, before anything on the
    // application (the toolkit's accessibility bridge) sees it; it reaches the
    // window as the program's own, a repeat the toolkit missed marked so.
    const bool fromKeyboard =
        event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (fromKeyboard && event->spontaneous()) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (keyboardRepeat_.IsUnmarkedRepeat(key)) {
            const std::unique_ptr<QKeyEvent> repeat = CopyOfKey(key, true);
            const bool handled = screenReaderKeys_.Take(receiver, *repeat);
            key.setAccepted(repeat->isAccepted());
            return handled;
        }
        return screenReaderKeys_.Take(receiver, key);
    }
    // The pointer's input from the window system, which reaches the window
    // first, waits behind the keys typed before it.
    if (event->spontaneous() && receiver->isWindowType() &&
        ScreenReaderKeys::IsPointerInput(*event)) {
        return screenReaderKeys_.TakePointer(receiver, *event);
    }
    return QApplication::notify(receiver, event);
}
