// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWindow;
struct zxdg_decoration_manager_v1;
struct zxdg_toplevel_decoration_v1;

// Who draws the window's title bar on a Wayland compositor, negotiated through
// the xdg-decoration protocol: the program asks the compositor to draw it
// (set_mode server_side), and the compositor answers with the mode it chooses
// (configure), at first and whenever it changes its mind. The window draws its
// own title strip exactly when the answer is client-side, or when the
// compositor does not offer the protocol at all.
//
// The toolkit's Wayland plugin (Qt 6.4) negotiates for every window that asks
// for a frame, but only ever says it has no preference (unset_mode), and a
// toplevel may have one decoration object only (a second is the protocol
// error already_constructed). Its switches QT_WAYLAND_DISABLE_WINDOWDECORATION
// and QT_WAYLAND_DECORATION choose only how it draws a frame of its own: the
// decoration object is made, and says no preference, all the same. A window
// that asks for no frame at all (Qt::FramelessWindowHint) gets no decoration
// object and no frame from it: the window asks for none, and this object
// negotiates in its place.
class WaylandDecoration : public QObject {
    Q_OBJECT

public:
    // Looks for the protocol in the compositor's registry, asking on a queue of
    // its own; finds nothing off Wayland.
    WaylandDecoration();
    ~WaylandDecoration() override;
    WaylandDecoration(const WaylandDecoration&) = delete;
    WaylandDecoration& operator=(const WaylandDecoration&) = delete;

    // Whether the compositor offers the protocol.
    bool Offered() const { return manager_ != nullptr; }

    // Opens the negotiation for the window's toplevel. Call once the window is
    // shown and before the toolkit returns to its event loop: the toolkit makes
    // the toplevel and its first, empty, commit while showing the window, and
    // attaches a buffer only after the compositor's first configure, which is
    // read in the event loop. The protocol forbids a decoration object for a
    // toplevel that has a buffer, and any buffer before the decoration's first
    // configure; the compositor answers the request in the same configure
    // sequence as the first commit, before the toolkit draws. Does nothing
    // where the protocol is not offered. The decoration object goes when the
    // window is hidden, before the toolkit takes the toplevel away (the
    // protocol's error orphaned otherwise).
    void Negotiate(QWindow& window);

signals:
    // The compositor has chosen who draws the title bar. It comes before the
    // xdg_surface.configure that the toolkit acknowledges, so the window's next
    // frame shows the new choice.
    void ModeConfigured(bool compositorDraws);

private:
    static void Configure(void* data, zxdg_toplevel_decoration_v1*, uint32_t mode);
    void ReleaseDecoration();

    zxdg_decoration_manager_v1* manager_ = nullptr;
    zxdg_toplevel_decoration_v1* decoration_ = nullptr;
};
