// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandImposedStates.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <xdg-shell-client-protocol.h>

namespace {

// The states AskToLeave has a request for; masking with them drops other bits, such as minimized.
constexpr Qt::WindowStates Imposable = Qt::WindowMaximized | Qt::WindowFullScreen;

xdg_toplevel* ToplevelOf(QWindow& window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr ? static_cast<xdg_toplevel*>(native->nativeResourceForWindow(
                                   QByteArrayLiteral("xdg_toplevel"), &window))
                             : nullptr;
}

} // namespace

WaylandImposedStates::WaylandImposedStates(QWindow& window, QObject* parent)
    : QObject(parent), window_(window) {}

// Replaces what was pending, so a configure without these states cancels a request still waiting
// in the timer.
void WaylandImposedStates::Configured(Qt::WindowStates states) {
    toLeave_ = states & Imposable;
}

void WaylandImposedStates::FramePainted() {
    // Frames painted before the event loop turns share one queued request.
    if (!toLeave_ || leaveQueued_) {
        return;
    }
    // After the frame is committed: the paint commits it before the event loop
    // turns.
    leaveQueued_ = true;
    // With this object as context, the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] {
        leaveQueued_ = false;
        AskToLeave();
    });
}

void WaylandImposedStates::SurfaceCommitted() {
    AskToLeave();
}

void WaylandImposedStates::AskToLeave() {
    xdg_toplevel* toplevel = ToplevelOf(window_);
    // Without a toplevel, toLeave_ stays set, so a later frame or commit tries again.
    if (!toLeave_ || toplevel == nullptr) {
        return;
    }
    if (toLeave_.testFlag(Qt::WindowMaximized)) {
        xdg_toplevel_unset_maximized(toplevel);
    }
    if (toLeave_.testFlag(Qt::WindowFullScreen)) {
        xdg_toplevel_unset_fullscreen(toplevel);
    }
    // Cleared once asked, so later frames send nothing until Configured reports such a state
    // again.
    toLeave_ = {};
}
