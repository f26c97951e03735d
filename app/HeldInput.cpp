// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeldInput.h"
#include "ToolkitInput.h"

#include "AnimationPace.h"
#include "WindowZoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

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

} // namespace

HeldInput::HeldInput(QWidget& window, std::function<bool()> holding,
                     std::function<const QWidget*()> exempt)
    : window_(window), holding_(std::move(holding)), exempt_(std::move(exempt)) {
    QCoreApplication::instance()->installEventFilter(this);
}

HeldInput::~HeldInput() = default;

bool HeldInput::PassesWhileHeld(const QEvent& event) const {
    if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        return PaceCommandFor(DeviceKeyOf(key)) != PaceCommand::None ||
               WindowZoom::StepFor(key) != WindowZoom::Step::None;
    }
    return OnExempt(event);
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
    if (watched != window_.windowHandle() || !IsInput(event->type()) || event == handingOn_) {
        return false;
    }
    // Behind input still waiting, in the order it came.
    if (waiting_.empty() && !holding_()) {
        return false;
    }
    if (holding_() && PassesWhileHeld(*event)) {
        return false;
    }
    waiting_.push_back({watched, HeldEvent(*event)});
    if (!holding_()) {
        HandOnSoon();
    }
    event->accept();
    return true;
}

void HeldInput::HoldEnded() {
    if (!waiting_.empty()) {
        HandOnSoon();
    }
}

// One input at a time, each when the window next handles its messages, as if
// it came from the window system only now: an automatic entry that one of them
// starts takes the next between its frames, as it takes input that arrives
// meanwhile; a clearing or a turning over holds the rest anew.
void HeldInput::HandOnSoon() {
    if (handOnAsked_) {
        return;
    }
    handOnAsked_ = true;
    QMetaObject::invokeMethod(this, &HeldInput::HandOnNext, Qt::QueuedConnection);
}

void HeldInput::HandOnNext() {
    handOnAsked_ = false;
    if (!window_.isVisible()) {
        waiting_.clear(); // the window is closed: nobody to handle it
        return;
    }
    if (waiting_.empty() || holding_()) {
        return; // the end of the hold asks again
    }
    Input next = std::move(waiting_.front());
    waiting_.pop_front();
    if (!waiting_.empty()) {
        HandOnSoon();
    }
    // The press that comes with a double click is one the window's controls
    // never see: the double click stands for it.
    if (next.receiver == nullptr || next.event.PressOfADoubleClick()) {
        return;
    }
    // Past the program's application object, which has taken it from the
    // window system once already (QuersoltApplication.h): straight to the
    // toolkit's.
    const std::unique_ptr<QEvent> event = next.event.Make();
    const QEvent* const outer = std::exchange(handingOn_, event.get());
    static_cast<QApplication*>(QCoreApplication::instance())
        ->QApplication::notify(next.receiver, event.get());
    handingOn_ = outer;
}
