// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationHost.h"
#include "DeviceCore.h"
#include "DeviceKey.h"
#include "FuzzInput.h"
#include "PictureChecks.h"
#include "PixelBuffer.h"

#include <chrono>
#include <deque>
#include <optional>
#include <string>

class FuzzRun;

// The front end the fuzzer plays, as the host of the device's animations. It
// never sleeps: a frame's hold is computed at the pace set, and not waited for.
// Its Repaint composes the picture and takes the areas that changed, as the web
// page does; its ProcessMessages hands the core the next input that has
// arrived, in the middle of whatever animation runs.
class FuzzHost : public AnimationHost {
public:
    FuzzHost(FuzzRun& run, bool skipUnseenFrames)
        : AnimationHost(OwnPaceFrameHold), run_(run), skipUnseenFrames_(skipUnseenFrames) {}

    void Repaint() override;
    void ProcessMessages(Wait wait) override;
    bool WindowClosed() const override;

protected:
    void HoldFrame([[maybe_unused]] std::chrono::microseconds hold) override {}
    void PaintFrame(Frame frame) override {
        if (frame == Frame::Seen || !skipUnseenFrames_) {
            Repaint();
        }
    }

private:
    // The desktop's and the web page's, so that the pace's arithmetic runs as
    // theirs does.
    static constexpr std::chrono::microseconds OwnPaceFrameHold{5000};

    FuzzRun& run_;
    bool skipUnseenFrames_;
};

// The clipboard of the front end the fuzzer plays.
class FuzzClipboard : public DeviceClipboard {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// One fuzz input run against a fresh device: its inputs arrive one at each pass
// of message handling, as a person's would, and what the device shows is
// checked at every frame and whenever the device has come to rest. A broken
// invariant ends the process (FailInvariant).
//
// The host does with input during an animation what the front ends do: an
// automatic entry takes it between its frames; a clearing or a turning over
// takes only the keys of the pace and the window's own business (the close, and
// a copy record, as the web page answers its copy event) and keeps the rest,
// in the order it came, for its end. A pause with no input left to come is resumed, so that every
// run ends. Once the window is closed nothing more arrives, the animation running finishes its
// arithmetic at once, and the run ends.
class FuzzRun {
public:
    FuzzRun(PictureChecks& checks, FuzzInputs inputs, bool verbose);

    void Run();

    // The host's calls.
    void Repaint();
    void ProcessMessages(AnimationHost::Wait wait);
    bool WindowClosed() const { return closed_; }

private:
    // No input arrives once a run has shown this many frames (the animation
    // running then ends as usual), so that no run takes long: a ripple
    // through all sixteen columns is some 1,400 frames.
    static constexpr int FrameBudget = 6000;

    std::optional<FuzzInput> NextArrival();
    // Whether any input can still arrive before the device comes to rest.
    bool MoreToCome() const { return idlePasses_ > 0 || (!idleUntilRest_ && !arriving_.empty()); }
    void Apply(const FuzzInput& input);
    void CheckFrame(const PixelBuffer& image);
    void CheckAtRest();
    void CheckClosed();
    void Require(bool holds, const std::string& what) const;

    PictureChecks& checks_;
    bool verbose_;
    std::deque<FuzzInput> arriving_;
    std::deque<FuzzInput> kept_; // arrived during a clearing or a turning over
    int idlePasses_ = 0;
    bool idleUntilRest_ = false;
    int depth_ = 0; // inputs being applied, one inside the other
    bool closed_ = false;
    FuzzHost host_;
    DeviceCore core_{host_};
    FuzzClipboard clipboard_;
    // The picture as a front end that takes only the changed areas shows it.
    PixelBuffer shown_{FuzzPictureWidth, FuzzPictureHeight};
    int lastLift_ = 0;
    int lastFlipAngle_ = 0;
    bool faceBefore_ = true; // the face at the start of a clearing or a turning over
    int frames_ = 0;
    std::string lastInput_ = "start";
    // A copy key taken at rest, and what it put on the clipboard, for the check.
    bool copiedAtRest_ = false;
};
