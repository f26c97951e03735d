// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FramePacer.h"

#include <thread>

// Sleeps until the hold has passed since the last FrameShown, so drawing time counts towards it;
// before any frame it returns at once.
void FramePacer::WaitForNextFrame(std::chrono::microseconds hold) const {
    if (hold.count() > 0 && lastShown_) {
        std::this_thread::sleep_until(*lastShown_ + hold);
    }
}

void FramePacer::FrameShown() {
    lastShown_ = Clock::now();
}
