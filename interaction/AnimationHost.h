// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FramePacer.h"

#include <chrono>

// What the device's animations need of the window they run in: a way to put a
// freshly composed picture on the screen at once, and a way to let the window
// handle whatever input and paint requests have arrived meanwhile.
//
// Every animation is a plain loop that changes the device state and shows a
// frame, and so runs the same against the real window and against a test's host
// that records each frame and slips input in between.
class AnimationHost {
public:
    // Whether a frame changes anything the user can see. Frames of the sliders of
    // columns 9 to 15, which have no window, do not.
    enum class Frame { Seen, Unseen };

    explicit AnimationHost(std::chrono::microseconds frameHold) : pacer_(frameHold) {}
    virtual ~AnimationHost() = default;

    // Composes the whole device from its state and shows it now.
    virtual void Repaint() = 0;
    // Lets the window handle the input and paint requests that have arrived.
    virtual void ProcessPendingMessages() = 0;
    // Whether the window has been closed. An animation still running then (an
    // automatic entry whose message handling saw the close) finishes its
    // arithmetic at once, without showing or holding frames, so that the program
    // can end.
    virtual bool WindowClosed() const { return false; }

    // One frame of an animation: a repaint that comes no sooner than the hold
    // after the previous seen frame, so that a person can follow the movement.
    void ShowFrame(Frame frame = Frame::Seen) {
        if (WindowClosed()) {
            return;
        }
        FrameComing(frame);
        if (frame == Frame::Seen) {
            pacer_.WaitForNextFrame();
        }
        PaintFrame(frame);
        if (frame == Frame::Seen) {
            pacer_.FrameShown();
        }
    }

protected:
    // Told of every animation frame before it is shown, for a host that keeps
    // count; the window's host does not.
    virtual void FrameComing([[maybe_unused]] Frame frame) {}
    // Puts an animation frame on the screen: a repaint, unless the host knows a
    // better way.
    virtual void PaintFrame([[maybe_unused]] Frame frame) { Repaint(); }

private:
    FramePacer pacer_;
};
