// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

#include <cstdint>

class QWindow;
struct wl_callback;

// The one place where the window asks a Wayland compositor to take back a
// maximised or full-screen state it imposed, in the xdg-shell protocol's order:
//   1. the compositor imposes the state with a configure (xdg_toplevel.configure
//      naming the state, then xdg_surface.configure with its serial);
//   2. the window acknowledges it (ack_configure) and answers with a frame: a
//      maximised window at the size configured, which binds; a full-screen one
//      at its own fixed size, which the protocol allows (the compositor centres
//      it);
//   3. the state counts from that frame: an acknowledged configure takes
//      effect with the surface's next commit, not before;
//   4. only then does the window ask to leave it (unset_maximized,
//      unset_fullscreen). Asked before, the request concerns a state the
//      window is not yet in: a compositor may find nothing to change, and the
//      commit that follows puts the window in the state all the same (weston
//      keeps a full screen left so);
//   5. the compositor answers the request with a configure without the state,
//      which the window answers at its fixed size like any other.
// The window knows its first frame in the state by the protocol's own sign: a
// frame callback (wl_surface.frame) asked for after the acknowledgement
// belongs to the next commit, and is done only once that commit has been
// applied. Each imposed state is asked to be left once; a compositor that keeps
// it anyway is not asked again until it imposes a state anew.
class WaylandImposedStates {
public:
    explicit WaylandImposedStates(QWindow& window);
    ~WaylandImposedStates();
    WaylandImposedStates(const WaylandImposedStates&) = delete;
    WaylandImposedStates& operator=(const WaylandImposedStates&) = delete;

    // The window has acknowledged a configure with these states. A maximised
    // or full-screen state among them, new since the last, is left after the
    // next commit; one the compositor has already taken back is forgotten.
    void Configured(Qt::WindowStates states);

private:
    static void FirstFrameDone(void* data, wl_callback* callback, std::uint32_t time);
    void AskToLeave();

    QWindow& window_;
    // The imposed states of the last configure.
    Qt::WindowStates imposed_;
    // The imposed states whose first frame has not yet been committed.
    Qt::WindowStates toLeave_;
    wl_callback* firstFrame_ = nullptr;
};
