// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HeldEvent.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class DeviceCore;
class QEvent;
class QWidget;

// While the device keeps input waiting (a clearing or a turning over runs, or
// what came during one is still being handed on), the device decides what
// waits and in which order (DeviceCore::Take). The window's own controls are
// the toolkit's, though, and would act on their input at once: a click on the
// checkbox would tick it, Tab would move the focus. Their input is held here,
// at the window, before the toolkit hands it on, and the device is given a
// place in its line for each (DeviceInput::FrontEndOwn); when that place comes,
// the event goes on as if it had only just arrived. A held press gives no
// control the focus until it is handled.
//
// What passes at once is the device's: the pointer on the device, and on it
// while a press that began there lasts; the device's keys, the zoom's, and the
// clipboard's gestures, all of which the window hands to the device or keeps
// for itself; and the pointer on the window's own title strip, where it draws
// one. Paints, the close and the rest of the window's own business are no
// input and go on.
class HeldInput : public QObject {
public:
    // `device`: the paint box; `exempt` names the title strip, or null (it is
    // made anew at every zoom).
    HeldInput(QWidget& window, const QWidget& device, DeviceCore& core,
              std::function<const QWidget*()> exempt);
    ~HeldInput() override;

    // The device has come to the held event's place in its line.
    void HandOn(int token);
    // How many events wait.
    std::size_t Waiting() const { return waiting_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Input {
        int token;
        QPointer<QObject> receiver;
        HeldEvent event;
    };

    // Whether the event goes where it goes at once, also while input waits.
    bool Passes(const QEvent& event);
    bool OnDevice(const QEvent& event) const;
    bool OnExempt(const QEvent& event) const;

    QWidget& window_;
    const QWidget& device_;
    DeviceCore& core_;
    std::function<const QWidget*()> exempt_;
    std::deque<Input> waiting_;
    int nextToken_ = 1;
    // A press on the device lasts: its moves and release are the device's
    // wherever they are.
    bool pressOnDevice_ = false;
    // The event being handed on, which passes.
    const QEvent* handingOn_ = nullptr;
};
