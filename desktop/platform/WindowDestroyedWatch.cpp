// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDestroyedWatch.h"

#include <QMetaObject>
#include <QWidget>

#include <xcb/xcb.h>

bool WindowDestroyedWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client rather than the server.
    constexpr uint8_t SentByClient = 0x80;
    if ((event->response_type & ~SentByClient) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (window_.testAttribute(Qt::WA_WState_Created) && destroyed->window == window_.winId()) {
        // A close as after the close box: the program ends, even in the middle
        // of an animation.
        QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
    }
    return false;
}
