// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clipboard's text read from its X11 owner, no more of it than a paste can
// use.
#pragma once

#include <cstddef>
#include <string>

// The toolkit reads the whole of a clipboard's text, however long: an X11 owner
// hands a long text over in pieces (the selection protocol's incremental
// transfer, INCR), which the toolkit gathers into a buffer it grows by
// doubling, and then copies again; 100 MB pasted by mistake would cost the
// program some 300 MB. Here the CLIPBOARD selection is read by the protocol
// itself (ICCCM, section 2.4 onwards), into a property of a window of the
// reader's own, and no more of the text is ever asked of the X server than the
// longest text wanted and a byte: a longer text is only known to be too long.
// A text the owner hands over in pieces is always too long; its pieces are
// taken off unread (X11DiscardedTransfer.h), so that the owner goes on serving
// the clipboard.
//
// What it does not do: read the PRIMARY selection or anything but text, or run
// on any platform but the toolkit's X11 one (Available); the program's own
// copy is the toolkit's to hand over.
namespace X11ClipboardRead {

// How long the owner may take to answer: as long as the toolkit's own clipboard
// waits for one.
inline constexpr int AnswerBoundMs = 5000;

struct Text {
    enum class Kind {
        Read,    // `bytes` hold the whole text
        TooLong, // longer than asked for; nothing of it was kept
        Nothing, // no owner, no text among its targets, or no answer in time
    };
    Kind kind = Kind::Nothing;
    std::string bytes; // UTF-8
};

// Whether the program runs on the toolkit's X11 platform, where Read can work.
bool Available();

// Reads the CLIPBOARD selection's text, when it is at most `longest` bytes.
// Waits for the owner's answer up to AnswerBoundMs, handling the program's
// events meanwhile except for user input, which the toolkit keeps back for
// after: input that came after the paste is handled after it.
Text Read(std::size_t longest);

// Whether a Read is waiting for the owner's answer: input that the program
// holds back by itself (ScreenReaderKeys.h) waits for the paste too.
bool Awaiting();

} // namespace X11ClipboardRead
