// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationSpeed.h"

#include "DeviceKey.h"

#include <string>

#include <functional>
#include <vector>

enum class PaceCommand { None, Slower, Faster, PauseOrResume, NextFrame };

// A person's hold on the device's animations, as a teacher needs it to show a
// carry step by step: the speed of every animation, a pause, and single frames
// while it is paused. The keys, as in video players:
//
//   [  ]          slower / faster: 1/4, 1/2, 1, 2, 4 times the device's own pace
//   P             pauses a running animation, and resumes it
//   Right  .      while paused: shows exactly one next frame
//
// A paused or stepped animation is still running: input that waits for the end
// of an animation waits all the longer, and the pause ends with the animation.
// The pace only holds frames back; it never changes which frames are drawn or
// what the animation leaves behind.
class AnimationPace {
public:
    // What the window does with input between the frames of an animation: an
    // automatic entry handles it (a press on the clearing bar clears the device
    // meanwhile); the clearing and the turning over hold it, every key, press,
    // move and release in the order it came, until they have ended, and take
    // meanwhile only the keys above (and the window's own business: paints, the
    // zoom, the close).
    enum class Input { Handled, Held };

    // Marks an animation as running for its lifetime. Animations nest: a
    // clearing may run inside an automatic entry.
    class Running {
    public:
        Running(AnimationPace& pace, Input input) : pace_(pace) { pace_.Started(input); }
        ~Running() { pace_.Ended(); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        AnimationPace& pace_;
    };

    AnimationSpeed Speed() const { return speed_; }
    void SetSpeed(AnimationSpeed speed);
    // One speed down or up; false at the slowest or the fastest.
    bool Slower();
    bool Faster();
    // Pauses the animation running, or resumes it; false while none runs.
    bool PauseOrResume();
    // Lets one more frame of a paused animation through; false unless paused.
    bool NextFrame();
    // Carries out what a key asks; false when it is refused (the caller beeps).
    bool Perform(PaceCommand command);

    bool IsRunning() const { return !running_.empty(); }
    bool IsPaused() const { return paused_; }
    // What the window does with input now: as the innermost running animation
    // says; handled while none runs.
    Input InputMeanwhile() const;

    // Whether the next frame of the animation must wait: paused, with no single
    // frame asked for.
    bool HoldsNextFrame() const { return paused_ && framesAsked_ == 0; }
    // Told of every frame shown: a frame asked for has come.
    void FrameShown();

    // What the window's title says besides its name: "", "speed 1/4", "paused",
    // or both, "speed 1/4, paused".
    std::string Note() const;
    // Called whenever the note changes.
    std::function<void()> OnNoteChanged;

private:
    void Started(Input input);
    void Ended();
    void NoteMayHaveChanged(const std::string& before);

    AnimationSpeed speed_;
    bool paused_ = false;
    int framesAsked_ = 0;
    std::vector<Input> running_; // innermost last
};

// What a key does to the pace; None for every other key.
PaceCommand PaceCommandFor(const DeviceKey& key);
