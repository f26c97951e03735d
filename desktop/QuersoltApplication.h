// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

class QKeyEvent;

// The program's application object: the toolkit's, except that every key press
// and release goes to the device at once, also while a screen reader listens.
//
// Left to itself, the toolkit's accessibility bridge keeps each key back and
// asks the accessibility registry, synchronously, whether a screen reader wants
// to swallow it. Orca often answers later than the toolkit's 100 ms limit; the
// toolkit then says "keyEventError ... NoReply" and hands on the keys it kept,
// late, and it matches the late answer to the wrong key, so that a key Orca
// never saw can be dropped. Here a key goes to the window at once; the screen
// reader is told of it on the way, and nobody waits for its answer
// (ScreenReaderKeys::TellOfKey). Orca still echoes the keys and runs its own
// commands; it can no longer swallow a key typed into this window.
class QuersoltApplication : public QApplication {
public:
    QuersoltApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool DeliverKeyAtOnce(QObject* receiver, QKeyEvent& key);
};
