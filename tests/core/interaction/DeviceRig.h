// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationHost.h"
#include "DevicePicture.h"
#include "DeviceState.h"
#include "PointerRouting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The device headless: its state, a host that composes every frame as the window
// would, records it, and lets a test slip presses, moves and releases in where
// the window would handle its messages, and the pointer routing on top, reading
// colours from the picture last shown. Frames are not held: the hold each seen
// frame would have is recorded instead.
class RecordingHost : public AnimationHost {
public:
    static constexpr std::chrono::microseconds OwnPaceHold{5000};

    explicit RecordingHost(DeviceState& state) : AnimationHost(OwnPaceHold), state_(state) {}

    void Repaint() override {
        picture_ = &painter_.Paint(state_, Width, Height);
        Frames.push_back(state_);
        Checksums.push_back(Checksum(picture_->Image()));
    }
    // An automatic entry's passes go to BetweenFrames; those of an animation
    // that holds input, and those of a pause, to OtherMessages.
    void ProcessMessages(Wait wait) override {
        if (wait == Wait::No && Pace().InputMeanwhile() == Input::Handled) {
            ++MessagePasses;
            if (BetweenFrames) {
                BetweenFrames(MessagePasses);
            }
            return;
        }
        if (OtherMessages) {
            OtherMessages(Pace().InputMeanwhile(), wait);
        } else if (wait == Wait::ForMessages) {
            // Paused with nobody to resume: the test would never end.
            ADD_FAILURE() << "an animation waits paused, and no test resumes it";
            Pace().PauseOrResume();
        }
    }

    std::optional<Colour> ColourAt(int x, int y) const {
        return picture_ == nullptr ? std::nullopt : picture_->Pixel(x, y);
    }
    const Canvas& Picture() const { return *picture_; }

    static constexpr int Width = 474;
    static constexpr int Height = 672;

    std::vector<DeviceState> Frames;      // the state as each repaint showed it
    std::vector<std::uint64_t> Checksums; // of each repaint's picture
    int UnseenFrames = 0;                 // animation frames announced as showing nothing new
    std::vector<std::size_t> UnseenFrameIndices;
    int MessagePasses = 0;
    // Runs at every pass of message handling, with the pass's number from 1.
    std::function<void(int pass)> BetweenFrames;
    std::vector<std::chrono::microseconds> Holds; // of each seen frame
    // Runs where the window handles its messages outside an automatic entry's
    // own passes: before each frame of an animation that holds input, and
    // while an animation waits paused (in place of a pass of BetweenFrames).
    std::function<void(Input input, Wait wait)> OtherMessages;

protected:
    void HoldFrame(std::chrono::microseconds hold) override { Holds.push_back(hold); }
    void FrameComing(Frame frame) override {
        if (frame == Frame::Unseen) {
            ++UnseenFrames;
            UnseenFrameIndices.push_back(Frames.size());
        }
    }

private:
    // The standard library's hash of the picture's bytes: built optimised, while
    // a loop here would run unoptimised and instrumented under the sanitizers
    // and cost more than composing the frame (and the toolkit's qHashBits with
    // seed 0 takes three times as long).
    static std::uint64_t Checksum(const PixelBuffer& image) {
        const std::string_view bytes(reinterpret_cast<const char*>(image.Data()),
                                     image.SizeInBytes());
        return std::hash<std::string_view>{}(bytes);
    }

    DeviceState& state_;
    DevicePainter painter_;
    const Canvas* picture_ = nullptr;
};

struct DeviceRig {
    DeviceRig() {
        ApplyStartValues(State);
        Host.Repaint(); // the first paint, as after start-up
        Host.Frames.clear();
    }

    void Press(int x, int y) { Routing.MouseDown(Host.ColourAt(x, y), x, y, Automatic); }
    void Move(int x, int y) { Routing.MouseMove(Host.ColourAt(x, y), x, y); }
    void Release(int x, int y) { Routing.MouseUp(x, y); }
    // Shows the state as it now stands, as a paint request would.
    void Repaint() { Host.Repaint(); }
    int Repaints() const { return int(Host.Frames.size()); }

    DeviceState State;
    RecordingHost Host{State};
    PointerRouting Routing{State, Host};
    bool Automatic = true;
};
