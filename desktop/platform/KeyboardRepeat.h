// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>
#include <QtGlobal>

// The keyboard's repeat of a held key, as the window system gives it.
//
// An X server repeats a held key as a release and a press with one time stamp.
// The toolkit recognises the pair only while the press already waits in its
// queue as it handles the release; on a busy machine the press comes a moment
// later, and the toolkit hands it on as a fresh press. So a press of the key
// just released, at the very time of its release, is the repeat it is: no hand
// lets go of a key and presses it again within the same millisecond.
class KeyboardRepeat {
public:
    // Whether the key is a press the toolkit did not mark as the repeat it is.
    // Sees every key from the window system, in order.
    bool IsUnmarkedRepeat(const QKeyEvent& key);

private:
    quint32 releasedKey_ = 0; // its scan code; 0 for none
    quint64 releasedAt_ = 0;
};
