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
    void ProcessPendingMessages() override;
    bool WindowClosed() const override;

protected:
    // Between the frames of the clearing and of the turning over, and while an
    // animation is paused, the window handles its messages; the keys of the
    // pace are all the input it takes while the animation refuses input.
    void HandleMessages(Input input, Wait wait) override;
    // An unseen frame would compose the very picture already on the screen: the
    // sliders of columns 9 to 15 are nowhere drawn. Skipping it keeps a ripple
    // through those columns from keeping the device busy for long after the
    // last movement a person could see.
    void PaintFrame(Frame frame) override;

private:
    TForm1& form_;
};
