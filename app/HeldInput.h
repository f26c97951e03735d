// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HeldEvent.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QEvent;
class QWidget;

// Input that arrives while the device is being cleared or turned over waits for
// the animation's end, and is then handled in the order it came, as if it had
// only just arrived: a double click on the knob turns the device over twice, a
// digit clicked during a clearing is entered after it, the release of a drag
// ends the drag. Nothing is thrown away, however long the animation lasts
// (slowed, or paused).
//
// The window takes meanwhile only what PassesWhileHeld lets through: the keys of
// the pace (PaceKeys.h), the zoom's, and the pointer on the window's own title
// strip, where it draws one; paints, the close and the rest of the window's own
// business are no input and go on.
//
// Input is held where the window system hands it over, at the window, before
// the toolkit hands it to the control under the pointer or with the focus: a
// held press gives no control the focus until it is handled.
class HeldInput : public QObject {
public:
    // Holds the input of `window` while `holding` says so; `exempt` names its
    // title strip, or null (it is made anew at every zoom).
    HeldInput(QWidget& window, std::function<bool()> holding,
              std::function<const QWidget*()> exempt);
    ~HeldInput() override;

    // The animation that held input has ended: what waits goes on.
    void HoldEnded();
    // What the window takes while it holds input.
    bool PassesWhileHeld(const QEvent& event) const;
    // How many inputs wait.
    std::size_t Waiting() const { return waiting_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Input {
        QPointer<QObject> receiver;
        HeldEvent event;
    };

    bool OnExempt(const QEvent& event) const;
    void HandOnSoon();
    void HandOnNext();

    QWidget& window_;
    std::function<bool()> holding_;
    std::function<const QWidget*()> exempt_;
    std::deque<Input> waiting_;
    // The input being handed on, which passes.
    const QEvent* handingOn_ = nullptr;
    bool handOnAsked_ = false;
};
