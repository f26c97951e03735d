// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>

// Keeps the frames of an animation apart. A frame of the device composes in well
// under a millisecond, so an animation drawn as fast as it can be would be over
// before anyone saw it. The pacer makes every frame stay on the screen for at
// least the hold before the next one is drawn. It sleeps: nothing else happens
// in the window meanwhile, as nothing happens between the frames of an animation
// that lets no messages through.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Returns once `hold` has passed since the last frame shown.
    void WaitForNextFrame(std::chrono::microseconds hold) const;
    void FrameShown();

private:
    std::optional<Clock::time_point> lastShown_;
};
