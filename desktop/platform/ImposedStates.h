// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QWidget;

// A window of fixed size offers neither maximise nor full screen, but a window
// manager or compositor may impose either anyway. The window leaves such a
// state as its platform orders it:
//   - under an X11 window manager, by asking it to remove the state
//     (_NET_WM_STATE, through the toolkit), a turn of the event loop after the
//     state is reported, outside the toolkit's own handling of it;
//   - on Wayland, by the answer to the compositor's configures, which asks to
//     leave the state after its first frame (WaylandImposedStates.h).
namespace ImposedStates {

inline constexpr Qt::WindowStates Imposable = Qt::WindowMaximized | Qt::WindowFullScreen;

// From now on, leaves every maximised or full-screen state imposed on the
// window. Call once, after the window is shown; on Wayland, where the answer to
// the compositor's configures does it (WaylandWindowHints.h), it adds nothing.
void LeaveWhenImposed(QWidget& window);

} // namespace ImposedStates
