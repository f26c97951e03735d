// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

// Closes the window when another X client destroys it under the program (a
// `xdotool windowclose`, a crashed window manager's cleanup): the toolkit would
// carry on with no window at all, a process nobody can reach or end.
class WindowDestroyedWatch : public QAbstractNativeEventFilter {
public:
    explicit WindowDestroyedWatch(QWidget& window) : window_(window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& window_;
};
