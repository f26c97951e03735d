// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationPace.h"
#include "AnimationSpeed.h"
#include "Clearing.h"
#include "DevicePoints.h"
#include "DeviceRig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Input = AnimationHost::Input;
using Wait = AnimationHost::Wait;

AnimationSpeed SpeedOf(const char* text) {
    const std::optional<AnimationSpeed> speed = AnimationSpeed::FromText(std::string(text));
    EXPECT_TRUE(speed.has_value()) << text;
    return speed.value_or(AnimationSpeed());
}

// --- The five speeds -------------------------------------------------------

struct SpeedCase {
    const char* text;
    const char* shown;
    std::chrono::microseconds hold; // at an own-pace hold of 5 ms
};

void PrintTo(const SpeedCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class Speeds : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(Speeds, HoldEachFrameInProportion) {
    const SpeedCase& c = GetParam();
    const AnimationSpeed speed = SpeedOf(c.text);
    EXPECT_EQ(speed.Text(), std::string(c.shown));
    EXPECT_EQ(speed.Hold(5000us), c.hold);
}

INSTANTIATE_TEST_SUITE_P(
    AnimationSpeed, Speeds,
    ::testing::Values(SpeedCase{"1/4", "1/4", 20000us}, SpeedCase{"0.25", "1/4", 20000us},
                      SpeedCase{".25", "1/4", 20000us}, SpeedCase{"1/2", "1/2", 10000us},
                      SpeedCase{"0.5", "1/2", 10000us}, SpeedCase{"1", "1", 5000us},
                      SpeedCase{"1.0", "1", 5000us}, SpeedCase{"2", "2", 2500us},
                      SpeedCase{"4", "4", 1250us}, SpeedCase{"8/2", "4", 1250us}));

TEST(AnimationSpeed, RefusesEverythingButTheFiveSpeeds) {
    for (const char* text : {"", "0", "3", "8", "1/8", "1/3", "0.3", "-1", "-1/4", "1/0", "1/-4",
                             "1/4/2", "x", "1x", "quarter", "nan", "inf"}) {
        EXPECT_FALSE(AnimationSpeed::FromText(std::string(text))) << text;
    }
}

TEST(AnimationSpeed, StepsThroughTheFiveAndStopsAtTheEnds) {
    AnimationSpeed speed = SpeedOf("1/4");
    EXPECT_FALSE(speed.Slower());
    std::string up = speed.Text();
    while (const std::optional<AnimationSpeed> faster = speed.Faster()) {
        ASSERT_EQ(faster->Slower(), speed);
        speed = *faster;
        up += ", " + speed.Text();
    }
    EXPECT_EQ(up, AnimationSpeed::AllAsText());
    EXPECT_EQ(AnimationSpeed::AllAsText(), std::string("1/4, 1/2, 1, 2, 4"));
    EXPECT_TRUE(AnimationSpeed().IsOwnPace());
    EXPECT_EQ(AnimationSpeed(), SpeedOf("1"));
}

// --- The pace: speed, pause, single frames ---------------------------------

TEST(AnimationPace, PausesOnlyARunningAnimationAndStepsOnlyWhenPaused) {
    AnimationPace pace;
    EXPECT_FALSE(pace.PauseOrResume());
    EXPECT_FALSE(pace.NextFrame());
    {
        const AnimationPace::Running running(pace, AnimationPace::Input::Handled);
        EXPECT_FALSE(pace.NextFrame());
        EXPECT_TRUE(pace.PauseOrResume());
        EXPECT_TRUE(pace.HoldsNextFrame());
        EXPECT_TRUE(pace.NextFrame());
        EXPECT_FALSE(pace.HoldsNextFrame());
        pace.FrameShown();
        EXPECT_TRUE(pace.HoldsNextFrame());
    }
    // The pause ends with the animation.
    EXPECT_FALSE(pace.IsPaused());
    EXPECT_FALSE(pace.HoldsNextFrame());
}

TEST(AnimationPace, NoteSaysTheSpeedAndThePause) {
    AnimationPace pace;
    int told = 0;
    pace.OnNoteChanged = [&] { ++told; };
    EXPECT_EQ(pace.Note(), std::string());
    EXPECT_TRUE(pace.Slower());
    EXPECT_TRUE(pace.Slower());
    EXPECT_FALSE(pace.Slower());
    EXPECT_EQ(pace.Note(), std::string("speed 1/4"));
    EXPECT_EQ(told, 2);
    {
        const AnimationPace::Running running(pace, AnimationPace::Input::Held);
        pace.PauseOrResume();
        EXPECT_EQ(pace.Note(), std::string("speed 1/4, paused"));
        EXPECT_EQ(told, 3);
    }
    EXPECT_EQ(pace.Note(), std::string("speed 1/4"));
    EXPECT_EQ(told, 4);
    pace.SetSpeed(AnimationSpeed());
    EXPECT_EQ(pace.Note(), std::string());
}

// --- Animations at every pace ----------------------------------------------

// All nine windows at F on the addition face, and 1 added in column 0: the
// carry ripples through every column with a slider, into column 9.
struct Ripple {
    explicit Ripple(AnimationSpeed speed) {
        rig.Host.Pace().SetSpeed(speed);
        for (int column = 0; column <= 8; ++column) {
            rig.State.SliderValue[column] = 15;
        }
        rig.Repaint();
        rig.Host.Frames.clear();
        rig.Host.Checksums.clear();
    }
    void Run() {
        const TestPoint at = DevicePoints::Digit(0, 1);
        rig.Press(at.x(), at.y());
    }
    int SeenFrames() const { return int(rig.Host.Frames.size()) - rig.Host.UnseenFrames; }

    DeviceRig rig;
};

// What the ripple draws at the device's own pace, drawn once per test program.
struct Recorded {
    std::vector<std::uint64_t> checksums;
    std::vector<std::chrono::microseconds> holds;
    int seenFrames;
    DeviceState end;
};

const Recorded& OwnPaceRipple() {
    static const Recorded recorded = [] {
        Ripple own(AnimationSpeed{});
        own.Run();
        return Recorded{own.rig.Host.Checksums, own.rig.Host.Holds, own.SeenFrames(),
                        own.rig.State};
    }();
    return recorded;
}

void ExpectSameEnd(const DeviceState& state, const DeviceState& expected) {
    EXPECT_EQ(state.SliderValue, expected.SliderValue);
    EXPECT_EQ(state.SliderOffset, expected.SliderOffset);
    EXPECT_EQ(state.AdditionSide, expected.AdditionSide);
    EXPECT_EQ(state.ResetLift, expected.ResetLift);
    EXPECT_EQ(state.FlipAngle, expected.FlipAngle);
    EXPECT_FALSE(state.Busy);
}

// Slowed or hastened (the speeds between work alike), the ripple draws the very frames it draws at
// its own pace, in the same order, only each held so many times as long; and it ends in the same
// state.
TEST(AnimationPace, ARippleShowsTheSameFramesAtEverySpeed) {
    const Recorded& own = OwnPaceRipple();
    ASSERT_GT(own.seenFrames, 1000);
    EXPECT_EQ(own.end.SliderValue[9], 1);
    struct Paced {
        const char* text;
        std::chrono::microseconds hold; // of every seen frame, for 5 ms at the own pace
    };
    for (const auto& [text, hold] : {Paced{"1/4", 20000us}, Paced{"4", 1250us}}) {
        const AnimationSpeed speed = SpeedOf(text);
        Ripple paced(speed);
        paced.Run();
        EXPECT_EQ(paced.rig.Host.Checksums, own.checksums) << text;
        ExpectSameEnd(paced.rig.State, own.end);
        ASSERT_EQ(paced.rig.Host.Holds.size(), own.holds.size()) << text;
        for (std::size_t i = 0; i < own.holds.size(); ++i) {
            ASSERT_EQ(own.holds[i], RecordingHost::OwnPaceHold);
            ASSERT_EQ(paced.rig.Host.Holds[i], hold) << text << " frame " << i;
        }
    }
}

// Paused in its third pass of message handling (a pause takes hold after the
// next frame) and then taken on one frame per key, the ripple
// shows the frames it shows unpaused, exactly one seen frame per key; presses
// on a scale and on the knob are refused meanwhile, as during any entry.
TEST(AnimationPace, ARippleSteppedShowsOneFramePerKey) {
    const Recorded& own = OwnPaceRipple();

    Ripple stepped(AnimationSpeed{});
    DeviceRig& rig = stepped.rig;
    rig.Host.BetweenFrames = [&](int pass) {
        if (pass == 3) {
            EXPECT_TRUE(rig.Host.Pace().PauseOrResume());
        }
    };
    int keys = 0;
    int seenAtKey = 0;
    rig.Host.OtherMessages = [&](Input input, Wait wait) {
        ASSERT_EQ(input, Input::Handled);
        ASSERT_EQ(wait, Wait::ForMessages);
        if (keys > 0) {
            ASSERT_EQ(stepped.SeenFrames(), seenAtKey + 1) << "after key " << keys;
        }
        if (keys == 10) {
            const DeviceState before = rig.State;
            const std::size_t frames = rig.Host.Frames.size();
            const TestPoint slot = DevicePoints::Digit(4, 3);
            rig.Press(slot.x(), slot.y());
            rig.Press(DevicePoints::Knob.x(), DevicePoints::Knob.y());
            EXPECT_EQ(rig.Host.Frames.size(), frames);
            EXPECT_EQ(rig.State.SliderValue, before.SliderValue);
            EXPECT_EQ(rig.State.AdditionSide, before.AdditionSide);
        }
        seenAtKey = stepped.SeenFrames();
        ++keys;
        EXPECT_TRUE(rig.Host.Pace().NextFrame());
    };
    stepped.Run();

    EXPECT_EQ(stepped.rig.Host.Checksums, own.checksums);
    // One key after every seen frame from the fourth on, the last ending it.
    EXPECT_EQ(keys, int(own.holds.size()) - 3);
    ExpectSameEnd(stepped.rig.State, own.end);
    EXPECT_FALSE(rig.Host.Pace().IsPaused());
}

// However long the pause, no frame comes, and a paint request meanwhile shows
// the frame the pause began on.
TEST(AnimationPace, APauseHoldsThePictureStillForItsWholeLength) {
    const Recorded& own = OwnPaceRipple();

    Ripple paused(AnimationSpeed{});
    DeviceRig& rig = paused.rig;
    constexpr int PausedAt = 200;
    constexpr int PauseLength = 300;
    rig.Host.BetweenFrames = [&](int pass) {
        if (pass == PausedAt) {
            rig.Host.Pace().PauseOrResume();
        }
    };
    int waited = 0;
    rig.Host.OtherMessages = [&](Input, Wait wait) {
        ASSERT_EQ(wait, Wait::ForMessages);
        const std::size_t frames = rig.Host.Frames.size();
        const std::uint64_t shown = rig.Host.Checksums.back();
        rig.Repaint();
        EXPECT_EQ(rig.Host.Checksums.back(), shown);
        rig.Host.Frames.pop_back();
        rig.Host.Checksums.pop_back();
        EXPECT_EQ(frames, std::size_t(PausedAt + 1)) << "waited " << waited;
        if (++waited == PauseLength) {
            rig.Host.Pace().PauseOrResume();
        }
    };
    paused.Run();

    EXPECT_EQ(waited, PauseLength);
    EXPECT_EQ(rig.Host.Checksums, own.checksums);
    ExpectSameEnd(rig.State, own.end);
}

// The clearing handles no input, but the keys of the pace reach it after every
// frame: paused, it waits; stepped, it lifts the bar one pixel per key.
TEST(AnimationPace, AClearingPausesAndStepsBetweenItsFrames) {
    DeviceRig own;
    own.State.SliderValue[3] = 12;
    own.Repaint();
    own.Host.Checksums.clear();
    ResetDevice(own.State, own.Host);

    DeviceRig rig;
    rig.State.SliderValue[3] = 12;
    rig.Repaint();
    rig.Host.Checksums.clear();
    int framesBetween = 0;
    int steps = 0;
    rig.Host.OtherMessages = [&](Input input, Wait wait) {
        ASSERT_EQ(input, Input::Held);
        if (wait == Wait::No) {
            if (++framesBetween == 10) {
                EXPECT_EQ(rig.State.ResetLift, 9);
                rig.Host.Pace().PauseOrResume();
            }
            return;
        }
        EXPECT_EQ(rig.State.ResetLift, 9 + steps);
        if (++steps == 5) {
            rig.Host.Pace().PauseOrResume();
        } else {
            rig.Host.Pace().NextFrame();
        }
    };
    ResetDevice(rig.State, rig.Host);

    EXPECT_EQ(steps, 5);
    EXPECT_EQ(framesBetween, 63);
    EXPECT_EQ(rig.Host.Checksums, own.Host.Checksums);
    ExpectSameEnd(rig.State, own.State);
}

} // namespace
