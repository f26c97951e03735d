// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandImposedStates.h"

#include "ImposedStates.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>
#include <xdg-shell-client-protocol.h>

namespace {

// The toolkit's Wayland object of the window by its name ("surface",
// "xdg_toplevel"); null off Wayland or before the window has it.
template <typename Object> Object* WaylandObject(QWindow& window, const char* name) {
    // The cast is unchecked: Object must be the type that the name stands for.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr
               ? static_cast<Object*>(native->nativeResourceForWindow(QByteArray(name), &window))
               : nullptr;
}

} // namespace

WaylandImposedStates::WaylandImposedStates(QWindow& window) : window_(window) {}

WaylandImposedStates::~WaylandImposedStates() {
    // A callback still pending carries a pointer to this object, so it must not outlive it.
    if (firstFrame_ != nullptr) {
        wl_callback_destroy(firstFrame_);
    }
}

void WaylandImposedStates::Configured(Qt::WindowStates states) {
    const Qt::WindowStates imposed = states & ImposedStates::Imposable;
    if (imposed == imposed_) {
        return; // the same state heard of again
    }
    imposed_ = imposed;
    // Replaced, not added to: a state that the compositor takes back before the frame is done
    // drops out here.
    toLeave_ = imposed;
    // One pending callback serves later changes too, since toLeave_ is read only when it fires.
    // Maximised and then full screen before that frame asks to leave full screen alone.
    if (!toLeave_ || firstFrame_ != nullptr) {
        return;
    }
    auto* surface = WaylandObject<wl_surface>(window_, "surface");
    if (surface == nullptr) {
        return;
    }
    static constexpr wl_callback_listener Listener{&WaylandImposedStates::FirstFrameDone};
    firstFrame_ = wl_surface_frame(surface);
    wl_callback_add_listener(firstFrame_, &Listener, this);
}

void WaylandImposedStates::FirstFrameDone(void* data, wl_callback* callback, std::uint32_t) {
    auto* self = static_cast<WaylandImposedStates*>(data);
    wl_callback_destroy(callback);
    // Cleared before asking, so the destructor does not destroy the callback twice and the next
    // imposed state can request a new one.
    self->firstFrame_ = nullptr;
    self->AskToLeave();
}

void WaylandImposedStates::AskToLeave() {
    auto* toplevel = WaylandObject<xdg_toplevel>(window_, "xdg_toplevel");
    // toLeave_ may have been emptied while the frame was outstanding; then there is nothing to
    // ask.
    if (!toLeave_ || toplevel == nullptr) {
        return;
    }
    if (toLeave_.testFlag(Qt::WindowMaximized)) {
        xdg_toplevel_unset_maximized(toplevel);
    }
    if (toLeave_.testFlag(Qt::WindowFullScreen)) {
        xdg_toplevel_unset_fullscreen(toplevel);
    }
    // imposed_ keeps its value, so a repeated configure with the same states stops early in
    // Configured and sends no second request.
    toLeave_ = {};
}
