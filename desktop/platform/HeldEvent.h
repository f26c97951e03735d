// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QPoint>
#include <QPointF>

#include <memory>

class QPointingDevice;

// An input event kept to be handed on later, as it was when it came.
//
// The toolkit's pointer events share their point with the pointing device,
// which every later pointer event moves: a copy of a press kept for a while
// would be handed on at wherever the pointer has been since. So the pointer's
// events are kept as their values and made anew when handed on; every other
// event is copied.
class HeldEvent {
public:
    explicit HeldEvent(const QEvent& event);
    ~HeldEvent();
    HeldEvent(HeldEvent&&) noexcept;
    HeldEvent& operator=(HeldEvent&&) noexcept;

    QEvent::Type Type() const { return type_; }
    // Whether it is the press the toolkit follows with a double click event:
    // the window's controls take the double click in its place.
    bool PressOfADoubleClick() const { return doubleClickPress_; }
    // The event as it came.
    std::unique_ptr<QEvent> Make() const;

private:
    QEvent::Type type_;
    std::unique_ptr<QEvent> copy_; // for all but the pointer's events
    // The pointer's events.
    QPointF position_;
    QPointF scenePosition_;
    QPointF globalPosition_;
    int button_ = 0;
    int buttons_ = 0;
    int modifiers_ = 0;
    int source_ = 0;
    const QPointingDevice* device_ = nullptr;
    quint64 timestamp_ = 0;
    bool doubleClickPress_ = false;
    // The wheel's.
    QPoint pixelDelta_;
    QPoint angleDelta_;
    int phase_ = 0;
    bool inverted_ = false;
};
