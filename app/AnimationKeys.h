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
// While an animation that takes no input runs (the clearing, the turning over)
// and the window handles its messages all the same, so that a person can pause
// it, these keys and the zoom's (which change only the view) are all the
// window takes: every other key is refused with the beep, and presses, moves and releases on the
// device and on the checkbox come to nothing, as they would during any animation. The window's own
// business, a paint, a close, a drag of the program's own title strip, goes on.
class AnimationKeys : public QObject {
public:
    // Watches the keys and the pointer of `window` and its children, except
    // those of the widget `exempt` names, while it is shown (the window's own
    // title strip, where it draws one; it is made anew at every zoom).
    // `refuse` beeps for a refused key.
    AnimationKeys(AnimationPace& pace, QWidget& window, std::function<const QWidget*()> exempt,
                  std::function<void()> refuse);

    // Refuses the window's input other than the pace keys for its lifetime.
    class Refusing {
    public:
        explicit Refusing(AnimationKeys& keys) : keys_(keys) { ++keys_.refusing_; }
        ~Refusing() { --keys_.refusing_; }
        Refusing(const Refusing&) = delete;
        Refusing& operator=(const Refusing&) = delete;

    private:
        AnimationKeys& keys_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Watches(const QObject* object) const;
    // The exempt widget, when it is shown.
    const QWidget* Exempt() const;
    // Whether a pointer event in the window's coordinates is on the exempt widget.
    bool OnExempt(const QEvent& event) const;
    bool TakeKey(const QKeyEvent& key);

    AnimationPace& pace_;
    QWidget& window_;
    std::function<const QWidget*()> exempt_;
    std::function<void()> refuse_;
    int refusing_ = 0;
};
