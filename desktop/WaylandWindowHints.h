// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWindow;

// What the program tells a Wayland compositor about its window beyond what the
// toolkit says by itself.
//
// A compositor learns that a window cannot be resized from its size limits
// (minimum equal to maximum): GNOME and KDE then offer no maximise or full
// screen, and tiling compositors such as sway float the window instead of
// tiling it. The toolkit holds a window to its own maximum when a compositor
// imposes a larger size anyway, and some do (weston maximises whatever the
// limits say), which the protocol answers by ending the connection. So the
// toolkit is told only the minimum, and the maximum goes to the compositor
// directly: an imposed size is then taken for a moment and given back.
//
// Title bars: KWin and the wlroots compositors (sway and others) draw them
// themselves for a window that asks, through the xdg-decoration protocol;
// GNOME's mutter and weston leave them to the program.
namespace WaylandWindowHints {

// Whether the program runs as a client of a Wayland compositor.
bool OnWayland();

// Whether the compositor offers to draw the window's title bar. Asks the
// compositor's registry once; false off Wayland.
bool CompositorDrawsTitleBars();

// Tells the compositor that the window's size is `size` (surface pixels),
// neither more nor less. Takes effect with the window's next frame; does
// nothing off Wayland or before the compositor knows the window as a toplevel.
void DeclareFixedSize(QWindow& window, QSize size);

// The same, as soon as the window is first exposed, so that its first frame
// carries it: a window's toplevel exists only once it is shown.
void DeclareFixedSizeWhenExposed(QWindow& window, QSize size);

} // namespace WaylandWindowHints
