// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationHost.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

class CountingHost : public AnimationHost {
public:
    explicit CountingHost(microseconds hold) : AnimationHost(hold) {}
    void Repaint() override { ++repaints; }
    void ProcessMessages(Wait) override {}
    bool WindowClosed() const override { return closed; }
    int repaints = 0;
    bool closed = false;
};

// Each seen frame stays at least the hold before the next one is drawn.
TEST(FramePacing, HoldsEverySeenFrame) {
    CountingHost host(milliseconds(3));
    const auto start = steady_clock::now();
    for (int i = 0; i < 10; ++i) {
        host.ShowFrame();
    }
    EXPECT_GE(steady_clock::now() - start, milliseconds(27));
    EXPECT_EQ(host.repaints, 10);
}

// Slowed to a quarter, each seen frame stays four times the hold.
TEST(FramePacing, HoldsEveryFrameLongerWhenSlowed) {
    CountingHost host(milliseconds(1));
    host.Pace().SetSpeed(AnimationSpeed::FromText(std::string("1/4")).value());
    const auto start = steady_clock::now();
    for (int i = 0; i < 10; ++i) {
        host.ShowFrame();
    }
    EXPECT_GE(steady_clock::now() - start, milliseconds(36));
    EXPECT_EQ(host.repaints, 10);
}

// Frames that show nothing new are drawn at once.
TEST(FramePacing, DoesNotHoldUnseenFrames) {
    CountingHost host(milliseconds(200));
    host.ShowFrame();
    const auto start = steady_clock::now();
    for (int i = 0; i < 10; ++i) {
        host.ShowFrame(AnimationHost::Frame::Unseen);
    }
    EXPECT_LT(steady_clock::now() - start, milliseconds(200));
    EXPECT_EQ(host.repaints, 11);
}

// Once the window is gone nothing is shown or held any more.
TEST(FramePacing, StopsShowingFramesOnceTheWindowIsClosed) {
    CountingHost host(milliseconds(200));
    host.closed = true;
    const auto start = steady_clock::now();
    for (int i = 0; i < 10; ++i) {
        host.ShowFrame();
    }
    EXPECT_LT(steady_clock::now() - start, milliseconds(200));
    EXPECT_EQ(host.repaints, 0);
}

} // namespace
