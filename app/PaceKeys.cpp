// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaceKeys.h"
#include "ToolkitInput.h"

#include "AnimationPace.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

PaceKeys::PaceKeys(AnimationPace& pace, QWidget& window, std::function<void()> refuse)
    : pace_(pace), window_(window), refuse_(std::move(refuse)) {
    // Installed on the application: a key reaches the focused control first,
    // and the checkbox would take the arrows for itself.
    QCoreApplication::instance()->installEventFilter(this);
}

bool PaceKeys::Watches(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && (widget == &window_ || window_.isAncestorOf(widget));
}

// Keys are taken where they go, at the control with the focus.
bool PaceKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !Watches(watched)) {
        return false;
    }
    return TakeKey(static_cast<const QKeyEvent&>(*event));
}

bool PaceKeys::TakeKey(const QKeyEvent& key) {
    const PaceCommand command = PaceCommandFor(DeviceKeyOf(key));
    if (command == PaceCommand::None) {
        return false;
    }
    // A held P would pause and resume by turns; a held Right steps on and on.
    if (command == PaceCommand::PauseOrResume && key.isAutoRepeat()) {
        return true;
    }
    if (!pace_.Perform(command)) {
        refuse_();
    }
    return true;
}
