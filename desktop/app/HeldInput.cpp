// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeldInput.h"
#include "ToolkitInput.h"

#include "DeviceCore.h"
#include "DeviceKeys.h"
#include "WindowZoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The default lets a type not listed here go on at once, even while input waits, so a new kind of
// input has to be added to be held.
bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

bool IsDevicesOrPlatformsKey(const QKeyEvent& key) {
    return IsDevicesKey(DeviceKeyOf(key)) || WindowZoom::StepFor(key) != WindowZoom::Step::None ||
           key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Copy);
}

} // namespace

// A filter on the application sees events for every object, so it works before the window has a
// native handle; eventFilter looks the handle up afresh for each event.
HeldInput::HeldInput(QWidget& window, const QWidget& device, DeviceCore& core,
                     std::function<const QWidget*()> exempt)
    : window_(window), device_(device), core_(core), exempt_(std::move(exempt)) {
    QCoreApplication::instance()->installEventFilter(this);
}

HeldInput::~HeldInput() = default;

// Not a pure question: it also updates pressOnDevice_. eventFilter therefore calls it exactly once
// for each input event it examines, whether or not input waits.
bool HeldInput::Passes(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return IsDevicesOrPlatformsKey(static_cast<const QKeyEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        pressOnDevice_ = OnDevice(event);
        return pressOnDevice_ || OnExempt(event);
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        // Decided before the flag is cleared, so the release that ends a drag still passes. Press
        // on the device, move off it and let go there: the move and the release pass, and the next
        // move at that spot, with no button down, is held.
        const bool passes = pressOnDevice_ || OnDevice(event) || OnExempt(event);
        if (static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton) {
            pressOnDevice_ = false;
        }
        return passes;
    }
    default:
        // The device's area is not asked about here, so a wheel turn over the device waits too.
        // Touch and context menu events are no QSinglePointEvent and so wait wherever they are.
        return OnExempt(event);
    }
}

bool HeldInput::OnDevice(const QEvent& event) const {
    const auto* pointer = dynamic_cast<const QSinglePointEvent*>(&event);
    if (pointer == nullptr || !device_.isVisible()) {
        return false;
    }
    // The event's position is relative to the window, so the device's rectangle is mapped there
    // too. A device 200 wide at x = 10 covers 10 to 209: 209.4 rounds to 209 and is inside, 209.6
    // to 210 and is not.
    const QRect area(device_.mapTo(&window_, QPoint(0, 0)), device_.size());
    return area.contains(pointer->position().toPoint());
}

bool HeldInput::OnExempt(const QEvent& event) const {
    const QWidget* exempt = exempt_ ? exempt_() : nullptr;
    const auto* pointer = dynamic_cast<const QSinglePointEvent*>(&event);
    if (exempt == nullptr || !exempt->isVisible() || pointer == nullptr) {
        return false;
    }
    const QRect area(exempt->mapTo(&window_, QPoint(0, 0)), exempt->size());
    return area.contains(pointer->position().toPoint());
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
    // The event being handed on comes through this filter again and must pass, or it would be
    // queued anew while input still waits.
    if (watched != window_.windowHandle() || !IsInput(event->type()) || event == handingOn_) {
        return false;
    }
    if (!core_.InputWaits()) {
        // Kept up to date for when input next waits.
        Passes(*event);
        return false;
    }
    if (Passes(*event)) {
        return false;
    }
    const int token = nextToken_++;
    // Stored before the core learns the token, so HandOn can find it however soon it is called.
    waiting_.push_back({token, watched, HeldEvent(*event)});
    // Qt may make a mouse event from a touch or tablet event left unaccepted, and the gesture
    // would then arrive twice.
    event->accept();
    core_.Take(DeviceInput::Own(token));
    return true;
}

// An unknown token does nothing. The search allows any order: with 1, 2 and 3 waiting, HandOn(2)
// leaves 1 and 3.
void HeldInput::HandOn(int token) {
    const auto held = std::find_if(waiting_.begin(), waiting_.end(),
                                   [token](const Input& input) { return input.token == token; });
    if (held == waiting_.end()) {
        return;
    }
    // Taken out before delivery, since handling the event may add to or remove from waiting_ and
    // invalidate the iterator. An event dropped below no longer counts as waiting either.
    Input next = std::move(*held);
    waiting_.erase(held);
    // The window is closed: nobody to handle it. The press that comes with a
    // double click is one the window's controls never see: the double click
    // stands for it.
    if (!window_.isVisible() || next.receiver == nullptr || next.event.PressOfADoubleClick()) {
        return;
    }
    // Past the program's application object, which has taken it from the
    // window system once already (QuersoltApplication.h): straight to the
    // toolkit's.
    const std::unique_ptr<QEvent> event = next.event.Make();
    // Application event filters still run in this notify, so the mark must be set first. The outer
    // value is kept because handling one event can lead to another HandOn inside it.
    const QEvent* const outer = std::exchange(handingOn_, event.get());
    static_cast<QApplication*>(QCoreApplication::instance())
        ->QApplication::notify(next.receiver, event.get());
    handingOn_ = outer;
}
