// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <Qt>

class QWindow;

// The one place where the window asks a Wayland compositor to take back a
// maximised or full-screen state it imposed, in the xdg-shell protocol's order:
//   1. the compositor imposes the state with a configure (xdg_toplevel.configure
//      naming the state, then xdg_surface.configure with its serial);
//   2. the window acknowledges it (ack_configure) and answers with a frame: a
//      maximised window at the size configured, which binds; a full-screen one
//      at its own fixed size, which the protocol allows (the compositor centres
//      it);
//   3. the state counts from that frame: the acknowledged configure takes effect
//      with the surface's next commit, not before;
//   4. only then does the window ask to leave it (unset_maximized,
//      unset_fullscreen). Asked before, the request concerns a state the
//      window is not yet in: a compositor may find nothing to change, and the
//      commit that follows puts the window in the state all the same (weston
//      does so with a full screen);
//   5. the compositor answers the request with a configure without the state,
//      which the window answers at its fixed size like any other.
// Each imposed state is asked to be left once, after its first frame; a
// compositor that keeps it anyway is not asked again until it imposes a state
// anew.
class WaylandImposedStates : public QObject {
public:
    explicit WaylandImposedStates(QWindow& window, QObject* parent = nullptr);

    // The toolkit has acknowledged a configure with these states and applied
    // it. A maximised or full-screen state among them is left after its first
    // frame; one the compositor has already taken back is forgotten.
    void Configured(Qt::WindowStates states);
    // The window is painting a frame, which the toolkit commits before the
    // event loop turns again.
    void FramePainted();
    // The surface has been committed as it was, to carry an acknowledgement
    // that needs no new frame.
    void SurfaceCommitted();

private:
    void AskToLeave();

    QWindow& window_;
    // The imposed states whose first frame has not yet been committed.
    Qt::WindowStates toLeave_;
    bool leaveQueued_ = false;
};
