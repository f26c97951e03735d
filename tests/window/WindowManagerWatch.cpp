// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowManagerWatch.h"

#include <QElapsedTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

// Follows one X window over a private Xlib connection and sends requests about it to the window
// manager. The constructor selects the window's structure events and stores a starting rectangle;
// WaitForConfigureAway then takes events off the queue and compares them with it, while States
// reads a property. Events gather from construction on, so a request sent before the wait begins
// loses none of its effects. If the display cannot be opened, the pointer stays null and the calls
// return at once, empty-handed.
struct WindowManagerWatch::Connection {
    Display* display = nullptr;
    Window window = 0;
};

namespace {

// How the protocol tells who asks for a state: 2, the person using the
// desktop, through a pager or a task bar (1 would be the program itself).
constexpr long RequestedForTheUser = 2;
constexpr long AddState = 1;

// XGetGeometry gives x and y relative to the parent, as the server's own ConfigureNotify does, so
// the two rectangles compare directly. A failed call gives an empty rectangle.
QRect InParent(Display* display, Window window) {
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth) == 0) {
        return {};
    }
    return QRect(x, y, int(width), int(height));
}

// Waits until the server has sent this connection an event, or the clock has
// run to the given time; false then.
bool WaitForEvent(Display* display, const QElapsedTimer& clock, int timeoutMs) {
    // Xlib's own queue has to be asked first: events already read from the socket would not wake
    // poll.
    while (XPending(display) == 0) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            return false;
        }
        // The result of poll is not needed, since the loop asks the queue and the clock again.
        // With a timeout of 500 and 180 ms gone, it sleeps at most 320.
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, int(left));
    }
    return true;
}

} // namespace

WindowManagerWatch::WindowManagerWatch(const QString& windowId)
    : connection_(std::make_unique<Connection>()) {
    connection_->display = XOpenDisplay(nullptr);
    connection_->window = windowId.toULong();
    if (connection_->display == nullptr) {
        return;
    }
    XSelectInput(connection_->display, connection_->window, StructureNotifyMask);
    // The geometry is read after the selection has reached the server: a
    // change after the reading is reported, none before it is.
    XSync(connection_->display, False);
    start_ = InParent(connection_->display, connection_->window);
}

WindowManagerWatch::~WindowManagerWatch() {
    if (connection_->display != nullptr) {
        XCloseDisplay(connection_->display);
    }
}

void WindowManagerWatch::RequestStateForTheUser(const char* state) const {
    Display* display = connection_->display;
    if (display == nullptr) {
        return;
    }
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = connection_->window;
    message.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = AddState;
    message.xclient.data.l[1] = long(XInternAtom(display, state, False));
    // l[2] stays zero from the initialisation, which means there is no second state to change.
    message.xclient.data.l[3] = RequestedForTheUser;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    // XSendEvent only fills the output buffer; without the flush the request could sit there until
    // a later call.
    XFlush(display);
}

std::optional<QRect> WindowManagerWatch::WaitForConfigureAway(int timeoutMs) {
    Display* display = connection_->display;
    if (display == nullptr) {
        return std::nullopt;
    }
    QElapsedTimer clock;
    clock.start();
    while (WaitForEvent(display, clock, timeoutMs)) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type != ConfigureNotify || event.xconfigure.send_event ||
            event.xconfigure.window != connection_->window) {
            continue;
        }
        const QRect now(event.xconfigure.x, event.xconfigure.y, event.xconfigure.width,
                        event.xconfigure.height);
        // A configure that leaves the window at its starting rectangle does not end the wait, nor
        // does it restart the clock.
        if (now != start_) {
            return now;
        }
    }
    return std::nullopt;
}

QStringList WindowManagerWatch::States() const {
    Display* display = connection_->display;
    QStringList states;
    if (display == nullptr) {
        return states;
    }
    constexpr long MostStates = 32;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, connection_->window,
                           XInternAtom(display, "_NET_WM_STATE", False), 0, MostStates, False,
                           XA_ATOM, &type, &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
        // Xlib hands over 32-bit items as an array of long, the width of Atom, even where long has
        // 64 bits.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            if (char* name = XGetAtomName(display, atoms[i]); name != nullptr) {
                states.append(QString::fromLatin1(name));
                XFree(name);
            }
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return states;
}
