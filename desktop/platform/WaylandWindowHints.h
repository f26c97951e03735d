// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

// How the window keeps its fixed size on a Wayland compositor, in the terms of
// the xdg-shell protocol.
//
// A toplevel that cannot be resized says so with its size limits, minimum
// equal to maximum (set_min_size, set_max_size); a compositor may read them at
// the first commit, so they go with it. The compositor still proposes sizes in
// its configure events, and the protocol says how binding each is:
//   - no state, or a tiled one: the size is a hint; the client may answer with
//     another size;
//   - fullscreen: the size is a maximum; a smaller surface is the compositor's
//     to place (centred, on a black background);
//   - maximized: the size must be obeyed exactly, or the compositor ends the
//     connection (xdg_wm_base's invalid_surface_state).
// The toolkit's Wayland plugin sends the window's size limits as it creates
// the toplevel, before its first commit. It answers every configure with the
// proposed size: bounded by those limits in Qt 6.4 (the fixed size, whatever
// is proposed), taken as it is in Qt 6.8. The fixed size is the right answer
// to all but an imposed maximise (a compositor that reads the limits does not
// maximise, but some do anyway), which the window takes at the compositor's
// size for one frame (WaylandWindowHints.cpp says how). A maximised or
// full-screen state the compositor imposes is then left, after its first
// frame (WaylandImposedStates.h).
namespace WaylandWindowHints {

// Whether the program runs as a client of a Wayland compositor.
bool OnWayland();

// The window's fixed size is now `size` (pixels): its minimum and maximum
// both, on every platform. Before the window is shown, the compositor hears of
// it with the toplevel's first commit; later, at once.
void SetFixedSize(QWidget& window, QSize size);

// On Wayland, answers the compositor's configures as above, and leaves the
// states it imposes; does nothing elsewhere. Call once, after the window is
// shown.
void AnswerConfiguresAtFixedSize(QWidget& window);

} // namespace WaylandWindowHints
