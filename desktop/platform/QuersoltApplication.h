// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KeyboardRepeat.h"
#include "ScreenReaderKeys.h"

#include <QApplication>

// The program's application object: the toolkit's, except that every key press
// and release from the window system is first offered to a screen reader, which
// may keep it as its own command (ScreenReaderKeys.h); the window gets the keys
// the screen reader leaves, in the order typed, and the pointer's presses,
// moves and releases in their places among them. A repeat of a held key comes
// marked as one, also where the toolkit missed it (KeyboardRepeat.h).
class QuersoltApplication : public QApplication {
public:
    QuersoltApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    ScreenReaderKeys& KeysOfferedToScreenReader() { return screenReaderKeys_; }

private:
    KeyboardRepeat keyboardRepeat_;
    ScreenReaderKeys screenReaderKeys_;
};
