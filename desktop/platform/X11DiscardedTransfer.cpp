// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "X11DiscardedTransfer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The top bit of an event's type marks one sent by another client.
constexpr std::uint8_t SentByClient = 0x80;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

} // namespace

void X11DiscardedTransfer::Start(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property) {
    // Owned by itself: it ends with the transfer.
    auto* transfer = new X11DiscardedTransfer(connection, window, property);
    transfer->AskForNextPiece();
}

X11DiscardedTransfer::X11DiscardedTransfer(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t property)
    : connection_(connection), window_(window), property_(property) {
    pieceBound_.setSingleShot(true);
    connect(&pieceBound_, &QTimer::timeout, this, &X11DiscardedTransfer::End);
    // The window goes while the program's connection to the X server still
    // stands.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { delete this; });
    qGuiApp->installNativeEventFilter(this);
}

X11DiscardedTransfer::~X11DiscardedTransfer() {
    Finish();
}

bool X11DiscardedTransfer::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (ended_ || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~SentByClient) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window != window_) {
        return false;
    }
    if (notify->atom == property_ && notify->state == XCB_PROPERTY_NEW_VALUE) {
        TakeOffPiece();
    }
    return true; // the transfer's own window: nothing of the toolkit's
}

void X11DiscardedTransfer::TakeOffPiece() {
    // Asked for none of the piece's bytes, the X server tells only how many
    // there are.
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr));
    const bool last = !reply || reply->bytes_after == 0;
    AskForNextPiece();
    if (last) {
        End();
    }
}

// The protocol's request for the next piece is the deletion of the last.
void X11DiscardedTransfer::AskForNextPiece() {
    xcb_delete_property(connection_, window_, property_);
    xcb_flush(connection_);
    pieceBound_.start(PieceBoundMs);
}

void X11DiscardedTransfer::Finish() {
    if (ended_) {
        return;
    }
    ended_ = true;
    pieceBound_.stop();
    qGuiApp->removeNativeEventFilter(this);
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

void X11DiscardedTransfer::End() {
    Finish();
    deleteLater();
}
