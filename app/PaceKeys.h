// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class AnimationPace;
class QKeyEvent;
class QWidget;

// The keys that set the pace of the device's animations ([, ], P, Right, .),
// taken wherever the keyboard focus is in the window: on the device or on the
// checkbox, whose own arrow keys would otherwise move the focus. A refused key
// (P while nothing moves, a step while nothing is paused, a speed beyond the
// ends) beeps.
//
// They act at once, also while an animation holds the window's other input
// (HeldInput.h), which lets them through.
class PaceKeys : public QObject {
public:
    // Watches the keys of `window` and its children. `refuse` beeps for a
    // refused key.
    PaceKeys(AnimationPace& pace, QWidget& window, std::function<void()> refuse);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Watches(const QObject* object) const;
    bool TakeKey(const QKeyEvent& key);

    AnimationPace& pace_;
    QWidget& window_;
    std::function<void()> refuse_;
};
