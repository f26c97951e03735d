// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// Watches how an X11 window manager treats the program's window, over a
// connection of the harness's own: the window's place and size in the frame
// the window manager put around it, configure by configure, as the X server
// reports them. A state the window manager imposes and the program leaves at
// once stands for a fraction of a second: a look at the window now and then
// may miss it, the server's events for the window do not.
//
// It watches an X window only, not a Wayland client of a nested compositor.
class WindowManagerWatch {
public:
    // Watches the window from now on. Its place and size in its frame now are
    // what later configures are held against.
    explicit WindowManagerWatch(const QString& windowId);
    ~WindowManagerWatch();
    WindowManagerWatch(const WindowManagerWatch&) = delete;
    WindowManagerWatch& operator=(const WindowManagerWatch&) = delete;

    // The window's place and size in its frame when the watch began.
    QRect InFrameAtStart() const { return start_; }
    // Asks the window manager to add a state to the window (_NET_WM_STATE,
    // "_NET_WM_STATE_FULLSCREEN", say) as a pager or a task bar does for the
    // person using it: the request says it comes from them (source indication
    // 2), not from the program.
    void RequestStateForTheUser(const char* state) const;
    // Waits up to the given time for the window manager to move or resize the
    // window in its frame away from where it was at the start, and returns the
    // window's place and size then; nothing when it never did. The window
    // manager's own notes to the program (synthetic configures, in screen
    // coordinates) do not count: only the server's reports of a real change.
    std::optional<QRect> WaitForConfigureAway(int timeoutMs);
    // The window's states (_NET_WM_STATE) by name, as they are now.
    QStringList States() const;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
    QRect start_;
};
