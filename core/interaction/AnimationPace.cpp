// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationPace.h"

// Keeps the speed, the pause, the count of single frames asked for and a stack of the running
// animations' input rules. Keys come in through PaceCommandFor and Perform; the host waits while
// HoldsNextFrame says so and reports seen frames to FrameShown. Changes that can alter the note
// take its text first and compare it afterwards, so setting the same speed again calls nobody.
void AnimationPace::SetSpeed(AnimationSpeed speed) {
    const std::string before = Note();
    speed_ = speed;
    NoteMayHaveChanged(before);
}

bool AnimationPace::Slower() {
    const std::optional<AnimationSpeed> slower = speed_.Slower();
    if (slower) {
        SetSpeed(*slower);
    }
    return slower.has_value();
}

bool AnimationPace::Faster() {
    const std::optional<AnimationSpeed> faster = speed_.Faster();
    if (faster) {
        SetSpeed(*faster);
    }
    return faster.has_value();
}

bool AnimationPace::PauseOrResume() {
    // A pause set with nothing running would last into the next animation and stop it after its
    // first seen frame.
    if (!IsRunning()) {
        return false;
    }
    const std::string before = Note();
    paused_ = !paused_;
    framesAsked_ = 0;
    NoteMayHaveChanged(before);
    return true;
}

bool AnimationPace::NextFrame() {
    if (!paused_) {
        return false;
    }
    // Requests add up: two presses before a frame comes raise the count to 2, and FrameShown takes
    // one off per seen frame until 0 holds the animation again.
    ++framesAsked_;
    return true;
}

AnimationPace::Input AnimationPace::InputMeanwhile() const {
    // A clearing that holds input inside an entry that handles it gives Held; once it ends, the
    // entry's Handled counts again.
    return running_.empty() ? Input::Handled : running_.back();
}

void AnimationPace::FrameShown() {
    if (paused_ && framesAsked_ > 0) {
        --framesAsked_;
    }
}

std::string AnimationPace::Note() const {
    std::string note;
    if (!speed_.IsOwnPace()) {
        note = "speed " + speed_.Text();
    }
    if (paused_) {
        note += note.empty() ? "paused" : ", paused";
    }
    return note;
}

void AnimationPace::Started(Input input) {
    running_.push_back(input);
}

// The pause belongs to the animation: once the last one running has ended, the
// device takes input as usual and the next animation runs.
void AnimationPace::Ended() {
    // Needs a matching Started, since pop_back on an empty vector is undefined; Running's
    // constructor and destructor pair them.
    running_.pop_back();
    if (running_.empty() && paused_) {
        const std::string note = Note();
        paused_ = false;
        framesAsked_ = 0;
        NoteMayHaveChanged(note);
    }
}

void AnimationPace::NoteMayHaveChanged(const std::string& before) {
    if (Note() != before && OnNoteChanged) {
        OnNoteChanged();
    }
}

PaceCommand PaceCommandFor(const DeviceKey& key) {
    // With Ctrl, Alt or the logo key held these are other commands, or none.
    if (key.Commanding) {
        return PaceCommand::None;
    }
    switch (key.Code) {
    case DeviceKeyCode::BracketLeft:
        return PaceCommand::Slower;
    case DeviceKeyCode::BracketRight:
        return PaceCommand::Faster;
    case DeviceKeyCode::P:
        return PaceCommand::PauseOrResume;
    case DeviceKeyCode::Right:
    case DeviceKeyCode::Period:
        return PaceCommand::NextFrame;
    case DeviceKeyCode::Other:
    case DeviceKeyCode::Plus:
    case DeviceKeyCode::Minus:
    case DeviceKeyCode::Delete:
        break;
    }
    return PaceCommand::None;
}

bool AnimationPace::Perform(PaceCommand command) {
    switch (command) {
    case PaceCommand::Slower:
        return Slower();
    case PaceCommand::Faster:
        return Faster();
    case PaceCommand::PauseOrResume:
        return PauseOrResume();
    case PaceCommand::NextFrame:
        return NextFrame();
    case PaceCommand::None:
        // None gives false, just as a refused command does.
        break;
    }
    return false;
}
