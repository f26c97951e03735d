// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationPace.h"
#include "FramePacer.h"

#include <chrono>

// What the device's animations need of the window they run in: a way to put a
// freshly composed picture on the screen at once, and a way to let the window
// handle whatever has arrived meanwhile.
//
// Every animation is a plain loop that changes the device state and shows a
// frame, and so runs the same against the real window and against a test's host
// that records each frame and slips input in between. The host holds every
// frame as long as the pace a person has set asks (AnimationPace.h), and holds
// the next one back for as long as the animation is paused.
//
// The window handles its messages in one way only, ProcessMessages; what it does
// with input meanwhile, handle it or hold it for the animation's end, the
// running animation says (AnimationPace::InputMeanwhile).
class AnimationHost {
public:
    // Whether a frame changes anything the user can see. Frames of the sliders of
    // columns 9 to 15, which have no window, do not.
    enum class Frame { Seen, Unseen };
    using Input = AnimationPace::Input;
    // Whether the window waits for something to arrive before it handles it.
    enum class Wait { No, ForMessages };

    // `frameHold`: how long a seen frame stays on the screen at the device's own
    // pace.
    explicit AnimationHost(std::chrono::microseconds frameHold) : frameHold_(frameHold) {}
    virtual ~AnimationHost() = default;

    // Composes the whole device from its state and shows it now.
    virtual void Repaint() = 0;
    // Lets the window handle what has arrived (or, with Wait::ForMessages, what
    // arrives next): paint requests, the close, the keys of the pace, and input,
    // which the window handles or holds as Pace().InputMeanwhile() says.
    virtual void ProcessMessages(Wait wait = Wait::No) = 0;
    // Whether the window has been closed. An animation still running then (an
    // automatic entry whose message handling saw the close) finishes its
    // arithmetic at once, without showing or holding frames, so that the program
    // can end.
    virtual bool WindowClosed() const { return false; }

    AnimationPace& Pace() { return pace_; }
    const AnimationPace& Pace() const { return pace_; }
    // How long each seen frame stays on the screen at the speed set.
    std::chrono::microseconds FrameHold() const { return pace_.Speed().Hold(frameHold_); }

    // One frame of an animation: a repaint that comes no sooner than the hold
    // after the previous seen frame, so that a person can follow the movement,
    // and, while the animation is paused, not before the person asks for it.
    // Before each frame of an animation that holds input the window handles its
    // messages, so that the keys of the pace reach it.
    void ShowFrame(Frame frame = Frame::Seen);

protected:
    // Told of every animation frame before it is shown, for a host that keeps
    // count; the window's host does not.
    virtual void FrameComing([[maybe_unused]] Frame frame) {}
    // Puts an animation frame on the screen: a repaint, unless the host knows a
    // better way.
    virtual void PaintFrame([[maybe_unused]] Frame frame) { Repaint(); }
    // Keeps the previous seen frame on the screen until `hold` has passed since
    // it was shown.
    virtual void HoldFrame(std::chrono::microseconds hold) { pacer_.WaitForNextFrame(hold); }

private:
    void WaitWhilePaused();

    std::chrono::microseconds frameHold_;
    FramePacer pacer_;
    AnimationPace pace_;
};
