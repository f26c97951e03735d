// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationKeys.h"
#include "ToolkitInput.h"

#include "AnimationPace.h"
#include "WindowZoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool IsPointerInput(QEvent::Type type) {
    switch (type) {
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

bool IsModifierAlone(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

AnimationKeys::AnimationKeys(AnimationPace& pace, QWidget& window,
                             std::function<const QWidget*()> exempt, std::function<void()> refuse)
    : pace_(pace), window_(window), exempt_(std::move(exempt)), refuse_(std::move(refuse)) {
    // Installed on the application: a key reaches the focused control first,
    // and the checkbox would take the arrows for itself.
    QCoreApplication::instance()->installEventFilter(this);
}

const QWidget* AnimationKeys::Exempt() const {
    const QWidget* exempt = exempt_ ? exempt_() : nullptr;
    return exempt != nullptr && exempt->isVisible() ? exempt : nullptr;
}

bool AnimationKeys::OnExempt(const QEvent& event) const {
    const auto* pointer = dynamic_cast<const QSinglePointEvent*>(&event);
    const QWidget* exempt = Exempt();
    if (exempt == nullptr || pointer == nullptr) {
        return false;
    }
    const QRect area(exempt->mapTo(&window_, QPoint(0, 0)), exempt->size());
    return area.contains(pointer->position().toPoint());
}

bool AnimationKeys::Watches(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (widget == nullptr || (widget != &window_ && !window_.isAncestorOf(widget))) {
        return false;
    }
    const QWidget* exempt = Exempt();
    return exempt == nullptr || (widget != exempt && !exempt->isAncestorOf(widget));
}

// The pointer is refused where the window first gets it, before the toolkit
// gives the control under it the focus; keys are taken where they go, at the
// control with the focus.
bool AnimationKeys::eventFilter(QObject* watched, QEvent* event) {
    if (refusing_ > 0 && watched == window_.windowHandle() && IsPointerInput(event->type())) {
        return !OnExempt(*event);
    }
    if (!Watches(watched)) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return TakeKey(static_cast<const QKeyEvent&>(*event));
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return refusing_ > 0 &&
               PaceCommandFor(DeviceKeyOf(static_cast<const QKeyEvent&>(*event))) ==
                   PaceCommand::None &&
               WindowZoom::StepFor(static_cast<const QKeyEvent&>(*event)) == WindowZoom::Step::None;
    default:
        return refusing_ > 0 && IsPointerInput(event->type());
    }
}

bool AnimationKeys::TakeKey(const QKeyEvent& key) {
    const PaceCommand command = PaceCommandFor(DeviceKeyOf(key));
    // The zoom changes the view alone: the window takes it at any time.
    if (command == PaceCommand::None &&
        (refusing_ == 0 || WindowZoom::StepFor(key) != WindowZoom::Step::None)) {
        return false;
    }
    // A held P would pause and resume by turns; a held Right steps on and on.
    if (command == PaceCommand::PauseOrResume && key.isAutoRepeat()) {
        return true;
    }
    if (command == PaceCommand::None ? !IsModifierAlone(key) : !pace_.Perform(command)) {
        refuse_();
    }
    return true;
}
