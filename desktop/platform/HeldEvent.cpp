// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeldEvent.h"

#include <QMouseEvent>
#include <QWheelEvent>

// Takes an event apart into plain values or a clone, and builds a new event from them on request.
// The constructor makes the choice: mouse and wheel events leave copy_ null, while the rest, other
// single-point events included, end in a clone. Make reads that choice back from copy_ and then
// type_, so the two functions must change together.
HeldEvent::HeldEvent(const QEvent& event) : type_(event.type()) {
    if (const auto* pointer = dynamic_cast<const QSinglePointEvent*>(&event)) {
        position_ = pointer->position();
        scenePosition_ = pointer->scenePosition();
        globalPosition_ = pointer->globalPosition();
        button_ = int(pointer->button());
        buttons_ = int(pointer->buttons());
        modifiers_ = int(pointer->modifiers());
        // Borrowed, not owned: the device must still exist when Make passes it on.
        device_ = pointer->pointingDevice();
        timestamp_ = pointer->timestamp();
    }
    if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event)) {
        source_ = int(mouse->source());
        doubleClickPress_ = event.type() == QEvent::MouseButtonPress &&
                            mouse->flags().testFlag(Qt::MouseEventCreatedDoubleClick);
        return;
    }
    if (const auto* wheel = dynamic_cast<const QWheelEvent*>(&event)) {
        pixelDelta_ = wheel->pixelDelta();
        angleDelta_ = wheel->angleDelta();
        phase_ = int(wheel->phase());
        inverted_ = wheel->inverted();
        source_ = int(wheel->source());
        return;
    }
    copy_.reset(event.clone());
}

HeldEvent::~HeldEvent() = default;
// Moving empties copy_ but leaves type_, so Make must not be called on a moved-from object: it
// would build a pointer event.
HeldEvent::HeldEvent(HeldEvent&&) noexcept = default;
HeldEvent& HeldEvent::operator=(HeldEvent&&) noexcept = default;

std::unique_ptr<QEvent> HeldEvent::Make() const {
    if (copy_) {
        return std::unique_ptr<QEvent>(copy_->clone());
    }
    std::unique_ptr<QSinglePointEvent> made;
    if (type_ == QEvent::Wheel) {
        made = std::make_unique<QWheelEvent>(
            position_, globalPosition_, pixelDelta_, angleDelta_, Qt::MouseButtons(buttons_),
            Qt::KeyboardModifiers(modifiers_), Qt::ScrollPhase(phase_), inverted_,
            Qt::MouseEventSource(source_), device_);
    } else {
        // Only mouse events get here, as the constructor cloned every other kind.
        made = std::make_unique<QMouseEvent>(type_, position_, scenePosition_, globalPosition_,
                                             Qt::MouseButton(button_), Qt::MouseButtons(buttons_),
                                             Qt::KeyboardModifiers(modifiers_),
                                             Qt::MouseEventSource(source_), device_);
    }
    // Neither constructor above is given the time, so it is set here for both.
    made->setTimestamp(timestamp_);
    return made;
}
