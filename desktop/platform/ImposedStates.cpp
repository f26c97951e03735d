// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImposedStates.h"

#include "WaylandWindowHints.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window's state under an X11 window manager.
class WindowManagerStates : public QObject {
public:
    explicit WindowManagerStates(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
            (window_.windowState() & ImposedStates::Imposable)) {
            QTimer::singleShot(0, this, [this] { AskToLeave(); });
        }
        return false;
    }

private:
    void AskToLeave() {
        const Qt::WindowStates states = window_.windowState();
        QWindow* handle = window_.windowHandle();
        if ((states & ImposedStates::Imposable) && handle != nullptr) {
            // Asked of the platform window: the widget's own way would restore
            // its size at once, before the window manager has let go of the
            // state.
            handle->setWindowStates(states & ~ImposedStates::Imposable);
        }
    }

    QWidget& window_;
};

} // namespace

namespace ImposedStates {

void LeaveWhenImposed(QWidget& window) {
    if (WaylandWindowHints::OnWayland()) {
        return;
    }
    window.installEventFilter(new WindowManagerStates(window));
}

} // namespace ImposedStates
