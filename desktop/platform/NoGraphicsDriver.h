// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The device is drawn by the processor into a plain picture and handed to the
// window as shared memory: nothing of the program draws with OpenGL. The
// toolkit's Wayland plugin (Qt 6.4) still loads the GL driver (mesa's EGL and
// its DRI driver) when a window is first shown, only to ask whether a frame of
// its own could be drawn with it. That costs start time and some 50 MiB, and
// mesa's one-time allocations are reported as leaks once the driver is unloaded
// at the program's end.
//
// The window asks the toolkit for no frame on Wayland (it negotiates its title
// bar itself, WaylandDecoration.h), so the toolkit's decorations are switched
// off through its own switch, QT_WAYLAND_DISABLE_WINDOWDECORATION, whose
// purpose is to keep the plugin from loading a buffer integration for them.
// Under X11 the toolkit loads no driver for a window that draws none.
namespace NoGraphicsDriver {

// Call before the application object is made.
void TellTheToolkit();

} // namespace NoGraphicsDriver
