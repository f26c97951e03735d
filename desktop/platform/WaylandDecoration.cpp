// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandDecoration.h"

#include "WaylandWindowHints.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>
#include <xdg-decoration-unstable-v1-client-protocol.h>

#include <cstring>

namespace {

QPlatformNativeInterface* NativeInterface() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application != nullptr ? application->platformNativeInterface() : nullptr;
}

wl_display* Connection() {
    QPlatformNativeInterface* native = NativeInterface();
    if (!WaylandWindowHints::OnWayland() || native == nullptr) {
        return nullptr;
    }
    return static_cast<wl_display*>(
        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
}

void BindManager(void* data, wl_registry* registry, uint32_t name, const char* interface,
                 uint32_t) {
    if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0) {
        *static_cast<zxdg_decoration_manager_v1**>(data) = static_cast<zxdg_decoration_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_decoration_manager_v1_interface, 1));
    }
}

void IgnoreGlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener RegistryListener{BindManager, IgnoreGlobalRemoved};

} // namespace

WaylandDecoration::WaylandDecoration() {
    wl_display* display = Connection();
    if (display == nullptr) {
        return;
    }
    // The toolkit reads the same connection on a queue of its own: the
    // registry asked here answers on a private queue, read here alone.
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    wl_registry* registry = wl_display_get_registry(wrapped);
    wl_registry_add_listener(registry, &RegistryListener, &manager_);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapped);
    if (manager_ != nullptr) {
        // The decoration objects made from the manager answer on the
        // connection's default queue, which the toolkit reads in its event
        // loop: their configure comes in order with the toplevel's own.
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(manager_), nullptr);
    }
    wl_event_queue_destroy(queue);
}

WaylandDecoration::~WaylandDecoration() {
    ReleaseDecoration();
    if (manager_ != nullptr) {
        zxdg_decoration_manager_v1_destroy(manager_);
    }
}

void WaylandDecoration::Negotiate(QWindow& window) {
    QPlatformNativeInterface* native = NativeInterface();
    if (manager_ == nullptr || decoration_ != nullptr || native == nullptr) {
        return;
    }
    auto* toplevel = static_cast<xdg_toplevel*>(
        native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), &window));
    if (toplevel == nullptr) {
        return;
    }
    static constexpr zxdg_toplevel_decoration_v1_listener Listener{&WaylandDecoration::Configure};
    decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(manager_, toplevel);
    zxdg_toplevel_decoration_v1_add_listener(decoration_, &Listener, this);
    zxdg_toplevel_decoration_v1_set_mode(decoration_, ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
    // Hiding the window takes its toplevel away; the decoration object must
    // go first. The window says it is no longer visible before its platform
    // window is hidden.
    connect(&window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible) {
            ReleaseDecoration();
        }
    });
}

void WaylandDecoration::Configure(void* data, zxdg_toplevel_decoration_v1*, uint32_t mode) {
    auto* self = static_cast<WaylandDecoration*>(data);
    // The mode must be obeyed, whichever was asked for.
    emit self->ModeConfigured(mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
}

void WaylandDecoration::ReleaseDecoration() {
    if (decoration_ != nullptr) {
        zxdg_toplevel_decoration_v1_destroy(decoration_);
        decoration_ = nullptr;
    }
}
