// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationHost.h"

// A pause takes hold after a frame is shown, so that the picture on the screen
// and the state of the device agree for as long as it lasts: a paint request, a
// press on the clearing bar meanwhile find the frame shown.
//
// A frame that shows nothing new is neither held nor followed by a pause: it
// would hold a picture that stands still anyway, and a single frame asked for
// is one a person can see.
void AnimationHost::ShowFrame(Frame frame) {
    if (WindowClosed()) {
        return;
    }
    // The clearing and the turning over hold every input until they have
    // ended, but a person must still be able to pause them: before each frame,
    // which then shows what the keys of the pace asked for.
    if (pace_.InputMeanwhile() == Input::Held) {
        ProcessMessages(Wait::No);
        if (WindowClosed()) {
            return;
        }
    }
    FrameComing(frame);
    if (frame == Frame::Seen) {
        HoldFrame(FrameHold());
    }
    PaintFrame(frame);
    if (frame == Frame::Seen) {
        pacer_.FrameShown();
        pace_.FrameShown();
        WaitWhilePaused();
    }
}

void AnimationHost::WaitWhilePaused() {
    while (pace_.HoldsNextFrame() && !WindowClosed()) {
        ProcessMessages(Wait::ForMessages);
    }
}
