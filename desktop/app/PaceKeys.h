// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class DeviceCore;
class QWidget;

// The keys that set the pace of the device's animations ([, ], P, Right, .),
// taken wherever the keyboard focus is in the window: on the device or on the
// checkbox, whose own arrow keys would otherwise move the focus. What each
// does, and what a held one does, the device decides.
class PaceKeys : public QObject {
public:
    // Watches the keys of `window` and its children, and hands the pace's to
    // the device.
    PaceKeys(DeviceCore& core, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Watches(const QObject* object) const;

    DeviceCore& core_;
    QWidget& window_;
};
