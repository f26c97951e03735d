// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationHost.h"

#include <chrono>

class TForm1;

// The device's animations run against the real window: each frame is the form's
// paint, handed to the screen at once, and held long enough to be seen.
class FormHost : public AnimationHost {
public:
    // How long each animation frame stays on the screen before the next is
    // drawn: a 16-step slide takes about 0.7 s, a turning over about 0.13 s, a
    // clearing about 0.3 s.
    static constexpr std::chrono::milliseconds FrameHold{5};

    FormHost(TForm1& form, std::chrono::microseconds frameHold)
        : AnimationHost(frameHold), form_(form) {}

    void Repaint() override;
    // The window's own message handling; while the clearing or the turning
    // over runs, the window holds the input among them (HeldInput.h).
    void ProcessMessages(Wait wait) override;
    bool WindowClosed() const override;

protected:
    // An unseen frame would compose the very picture already on the screen: the
    // sliders of columns 9 to 15 are nowhere drawn. Skipping it keeps a ripple
    // through those columns from keeping the device busy for long after the
    // last movement a person could see.
    void PaintFrame(Frame frame) override;

private:
    TForm1& form_;
};
