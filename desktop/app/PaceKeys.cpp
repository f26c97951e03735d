// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaceKeys.h"
#include "ToolkitInput.h"

#include "DeviceCore.h"
#include "DeviceKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

PaceKeys::PaceKeys(DeviceCore& core, QWidget& window) : core_(core), window_(window) {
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
    const DeviceKey key = DeviceKeyOf(static_cast<const QKeyEvent&>(*event));
    if (!IsPaceKey(key)) {
        return false;
    }
    core_.Take(DeviceInput::OfKey(key));
    return true;
}
