// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a selection's transfer in pieces is ended without the text being read.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

#include <xcb/xcb.h>

// An X11 owner hands a long text over in pieces (ICCCM 2.7.2, INCR): it puts a
// piece in the requestor's property, waits until the requestor has deleted it,
// puts the next, and ends with an empty piece. The protocol has no word for
// giving a transfer up. An owner left waiting may wait for ever (xclip does,
// and answers nobody meanwhile), and one whose piece finds the requestor's
// window gone may die of the error (xclip again). So every piece is taken off
// unread: at each new piece the requestor asks the X server only whether it
// is empty, and deletes it, until the empty last one; then its window is
// destroyed. Nothing of the text reaches the program. An owner that stops
// sending is given up after as long as the toolkit waits for an answer.
//
// It does not read, keep or count the pieces: the paste is refused before this
// starts.
class X11DiscardedTransfer : public QObject, public QAbstractNativeEventFilter {
public:
    // How long an owner may take to put the next piece.
    static constexpr int PieceBoundMs = 5000;

    // Takes over the requestor window, whose property holds the owner's
    // announcement of a transfer in pieces, and takes the pieces off as they
    // come. The object deletes itself, and the window, once the transfer ends
    // or the program quits.
    static void Start(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    X11DiscardedTransfer(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property);
    ~X11DiscardedTransfer() override;

    // The owner has put a piece: off it goes, and after the empty one, the window.
    void TakeOffPiece();
    void AskForNextPiece();
    // Stops listening and destroys the window, once.
    void Finish();
    void End();

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t property_;
    QTimer pieceBound_;
    bool ended_ = false;
};
