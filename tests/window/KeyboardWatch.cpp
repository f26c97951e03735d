// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardWatch.h"

#include <QElapsedTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <poll.h>

struct KeyboardWatch::Connection {
    Display* display = nullptr;
    int xkbEvents = 0; // the keyboard extension's first event code
};

KeyboardWatch::KeyboardWatch(const QString& windowId)
    : connection_(std::make_unique<Connection>()) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    connection_->display = display;
    // Key presses go to every client that selects them on the focused window,
    // the program and this watch alike.
    XSelectInput(display, windowId.toULong(), KeyPressMask);
    // The core protocol's bell is the keyboard extension's too, which tells of
    // each bell rung to whoever asks.
    int opcode = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (XkbQueryExtension(display, &opcode, &connection_->xkbEvents, &error, &major, &minor)) {
        XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    }
    XSync(display, False);
}

KeyboardWatch::~KeyboardWatch() {
    if (connection_->display != nullptr) {
        XCloseDisplay(connection_->display);
    }
}

void KeyboardWatch::Take(int waitMs) {
    Display* display = connection_->display;
    if (display == nullptr) {
        return;
    }
    if (XPending(display) == 0 && waitMs > 0) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, waitMs);
    }
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == KeyPress) {
            ++keyPresses_;
        } else if (event.type == connection_->xkbEvents &&
                   reinterpret_cast<const XkbAnyEvent&>(event).xkb_type == XkbBellNotify) {
            ++bells_;
        }
    }
}

int KeyboardWatch::KeyPresses() {
    Take(0);
    return keyPresses_;
}

int KeyboardWatch::Bells() {
    Take(0);
    return bells_;
}

bool KeyboardWatch::WaitFor(const int& counter, int count, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    Take(0);
    while (counter < count) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            return false;
        }
        Take(int(left));
    }
    return true;
}

bool KeyboardWatch::WaitForKeyPresses(int count, int timeoutMs) {
    return WaitFor(keyPresses_, count, timeoutMs);
}

bool KeyboardWatch::WaitForBells(int count, int timeoutMs) {
    return WaitFor(bells_, count, timeoutMs);
}
