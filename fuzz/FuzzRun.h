// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceCore.h"
#include "DeviceFrontEnd.h"
#include "FuzzInput.h"
#include "PictureChecks.h"
#include "PixelBuffer.h"

#include <chrono>
#include <deque>
#include <optional>
#include <string>

// One fuzz input run against a fresh device: its inputs arrive one at each pass
// of message handling, as a person's would, and what the device shows is
// checked at every frame and whenever the device has come to rest. A broken
// invariant ends the process (FailInvariant).
//
// The run is the device's front end (DeviceFrontEnd), one that never sleeps:
// a frame's hold is not waited for. It keeps the picture as a front end that
// takes only the changed areas shows it, and at each turn the device gives it
// hands the device the next input that has arrived, through its one way in,
// in the middle of whatever animation runs; what waits during a clearing or a
// turning over is the device's to decide. A pause with no input left to come is
// resumed, so that every run ends. Once the window is closed nothing more
// arrives, the animation running finishes its arithmetic at once, and the run
// ends.
class FuzzRun : public DeviceFrontEnd {
public:
    FuzzRun(PictureChecks& checks, FuzzInputs inputs, bool verbose);

    void Run();

    void Present(const Canvas& picture, const std::vector<PixelArea>& changed) override;
    void HandleEvents(Wait wait) override;
    void HoldUntil([[maybe_unused]] Clock::time_point time) override {}
    bool Closed() const override { return closed_; }
    void ShowTitle([[maybe_unused]] const std::string& title) override {}
    void Describe(const std::string& description) override { described_ = description; }
    void ShowPointer([[maybe_unused]] PointerShape shape) override {}
    void Refuse() override { refused_ = true; }
    void PutOnClipboard(const std::string& text) override { clipboard_ = text; }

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
    // What the copy asked at rest answers: the number, or nothing when refused.
    std::optional<std::string> CopyNow();

    std::deque<FuzzInput> arriving_;
    int idlePasses_ = 0;
    bool idleUntilRest_ = false;
    int depth_ = 0; // inputs being applied, one inside the other
    bool closed_ = false;
    DeviceCore core_{*this, std::chrono::microseconds(0)};
    std::string clipboard_;
    bool refused_ = false;
    std::string described_;
    // The picture as a front end that takes only the changed areas shows it.
    PixelBuffer shown_{FuzzPictureWidth, FuzzPictureHeight};
    int lastLift_ = 0;
    int lastFlipAngle_ = 0;
    bool faceBefore_ = true; // the face at the start of a clearing or a turning over
    int frames_ = 0;
    std::string lastInput_ = "start";
};
