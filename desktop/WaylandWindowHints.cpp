// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandWindowHints.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>
#include <xdg-shell-client-protocol.h>

#include <cstring>

namespace {

// The interface by which a compositor offers server-side title bars.
constexpr char DecorationManager[] = "zxdg_decoration_manager_v1";

// The cast gives null when there is no application object and also when it is a plain
// QCoreApplication, so both callers test the result before using it.
QPlatformNativeInterface* NativeInterface() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application != nullptr ? application->platformNativeInterface() : nullptr;
}

// Runs once for each global the registry announces. `data` is the `offered` flag of
// CompositorDrawsTitleBars; it is only ever set, so globals announced after the match cannot undo
// it.
void NoteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, DecorationManager) == 0) {
        *static_cast<bool*>(data) = true;
    }
}

// Has nothing to do but must exist: libwayland aborts when an event arrives for a listener entry
// that is null.
void IgnoreGlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener RegistryListener{NoteGlobal, IgnoreGlobalRemoved};

// Declares the size at the window's first exposure, then goes.
class DeclareOnExpose : public QObject {
public:
    // The window is the parent, so a window that is never exposed still takes the filter with it.
    DeclareOnExpose(QWindow& window, QSize size) : QObject(&window), size_(size) {}

protected:
    // Runs before the window handles the expose itself, hence before it paints in answer. The cast
    // holds because the filter is installed on a QWindow only.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            WaylandWindowHints::DeclareFixedSize(*static_cast<QWindow*>(watched), size_);
            watched->removeEventFilter(this);
            // Deferred, because the object is still inside its own member function here.
            deleteLater();
        }
        // The expose must still reach the window, or it would not paint.
        return false;
    }

private:
    QSize size_;
};

} // namespace

namespace WaylandWindowHints {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool CompositorDrawsTitleBars() {
    QPlatformNativeInterface* native = NativeInterface();
    if (!OnWayland() || native == nullptr) {
        return false;
    }
    auto* display = static_cast<wl_display*>(
        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    if (display == nullptr) {
        return false;
    }
    // The toolkit reads the same connection on a queue of its own: the
    // registry asked here answers on a private queue, read here alone.
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    // Proxies inherit the queue of the proxy that creates them. Setting it on the wrapper puts the
    // registry on the private queue from birth and leaves the toolkit's display proxy on its own.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    wl_registry* registry = wl_display_get_registry(wrapped);
    bool offered = false;
    wl_registry_add_listener(registry, &RegistryListener, &offered);
    // Blocks until the compositor has handled the registry request, so the globals have been
    // announced by then. If the connection fails, `offered` stays false.
    wl_display_roundtrip_queue(display, queue);
    // The queue goes last: no proxy may still be attached to it when it is destroyed.
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapped);
    wl_event_queue_destroy(queue);
    return offered;
}

void DeclareFixedSize(QWindow& window, QSize size) {
    QPlatformNativeInterface* native = NativeInterface();
    if (!OnWayland() || native == nullptr) {
        return;
    }
    auto* toplevel = static_cast<xdg_toplevel*>(
        native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), &window));
    if (toplevel == nullptr) {
        return;
    }
    xdg_toplevel_set_min_size(toplevel, size.width(), size.height());
    xdg_toplevel_set_max_size(toplevel, size.width(), size.height());
}

} // namespace WaylandWindowHints

namespace WaylandWindowHints {

void DeclareFixedSizeWhenExposed(QWindow& window, QSize size) {
    if (OnWayland()) {
        window.installEventFilter(new DeclareOnExpose(window, size));
    }
}

} // namespace WaylandWindowHints
