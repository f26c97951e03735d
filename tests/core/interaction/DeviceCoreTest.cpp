// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The device behind its one way in, driven as a front end drives it, with the
// test framework alone: what waits during an animation, what a held key or a
// modifier does, a cancelled pointer, a paste too long to read, a copy while
// the device moves, the title and the description.
#include "DeviceCore.h"

#include "DeviceKeys.h"
#include "DevicePicture.h"
#include "DevicePoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// A front end that presents every picture at once, records what the device
// tells it, and lets a test slip input in where the platform would hand over
// its events.
class RecordingFrontEnd : public DeviceFrontEnd {
public:
    void Present(const Canvas&, const std::vector<PixelArea>&) override { ++Pictures; }
    void HandleEvents(Wait wait) override {
        ++Turns;
        if (OnTurn) {
            OnTurn(wait);
        } else if (wait == Wait::ForEvents) {
            ADD_FAILURE() << "an animation waits paused, and no test resumes it";
            Core->Take(DeviceInput::OfKey({DeviceKeyCode::P}));
        }
    }
    void HoldUntil(Clock::time_point) override {}
    void ShowTitle(const std::string& title) override { Titles.push_back(title); }
    void Describe(const std::string& description) override { Descriptions.push_back(description); }
    void ShowPointer(PointerShape) override {}
    void Refuse() override { ++Refusals; }
    void PutOnClipboard(const std::string& text) override { Clipboard.push_back(text); }

    DeviceCore* Core = nullptr;
    std::function<void(Wait)> OnTurn;
    int Pictures = 0;
    int Turns = 0;
    int Refusals = 0;
    std::vector<std::string> Titles;
    std::vector<std::string> Descriptions;
    std::vector<std::string> Clipboard;
};

struct CoreRig {
    CoreRig() {
        frontEnd.Core = &core;
        core.Start();
        core.Paint();
    }
    void Click(TestPoint at) {
        core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerDown, at.x(), at.y()));
        core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerUp, at.x(), at.y()));
    }
    void Key(DeviceKeyCode code, bool repeat = false, bool commanding = false) {
        core.Take(DeviceInput::OfKey({code, commanding, repeat}));
    }
    RecordingFrontEnd frontEnd;
    DeviceCore core{frontEnd, std::chrono::microseconds(0)};
};

TEST(DeviceCore, HoldsZerosUntilStartedAndStartingComposesNothing) {
    RecordingFrontEnd frontEnd;
    DeviceCore core{frontEnd};
    EXPECT_EQ(core.State(), DeviceState{});
    core.Start();
    DeviceState start;
    ApplyStartValues(start);
    EXPECT_EQ(core.State(), start);
    EXPECT_EQ(frontEnd.Pictures, 0);
    EXPECT_EQ(frontEnd.Titles, std::vector<std::string>{"Tavimor-Quersolt"});
    EXPECT_EQ(frontEnd.Descriptions, std::vector<std::string>{"Addition, 0"});
}

TEST(DeviceCore, APressOnTheKnobTurnsTheDeviceOverAndTellsTheNewFaceAtRest) {
    CoreRig rig;
    const int before = rig.frontEnd.Pictures;
    rig.Click(DevicePoints::Knob);
    EXPECT_FALSE(rig.core.State().AdditionSide);
    EXPECT_GT(rig.frontEnd.Pictures - before, 20) << "the turning over is animated";
    EXPECT_EQ(rig.frontEnd.Descriptions.back(), "Subtraktion, 0");
}

TEST(DeviceCore, APastedNumberIsCopiedBackAndAMalformedOneRefused) {
    CoreRig rig;
    rig.core.Take(DeviceInput::Pasted(" 0x1a2b\n"));
    rig.core.Take(DeviceInput::CopyAsked());
    EXPECT_EQ(rig.frontEnd.Clipboard, std::vector<std::string>{"1A2B"});
    EXPECT_EQ(rig.frontEnd.Descriptions.back(), "Addition, 1A2B");
    rig.core.Take(DeviceInput::Pasted("G"));
    EXPECT_EQ(rig.frontEnd.Refusals, 1);
}

// A text longer than a paste reads is kept by nobody: the input holds none of
// it, and the device refuses it unread, whatever it begins with.
TEST(DeviceCore, APasteLongerThanTheDeviceReadsIsRefusedUnread) {
    std::string text(LongestPastedBytes + 1, ' ');
    text.replace(0, 2, "1A");
    const DeviceInput input = DeviceInput::Pasted(text);
    EXPECT_TRUE(input.textTooLong);
    EXPECT_TRUE(input.text.empty());
    // The longest number a paste takes: 1,024 characters, ideographic spaces
    // (three bytes each) around it, well within the bytes read.
    std::string widest = "1A";
    for (int space = 0; space < LongestPastedText - 2; ++space) {
        widest += "\u3000";
    }
    ASSERT_LE(widest.size(), LongestPastedBytes);
    EXPECT_FALSE(DeviceInput::Pasted(widest).textTooLong);
    EXPECT_TRUE(StrokesForText(widest).has_value());
    EXPECT_FALSE(StrokesForText(text).has_value());

    CoreRig rig;
    const DeviceState before = rig.core.State();
    rig.core.Take(input);
    EXPECT_EQ(rig.core.State(), before);
    EXPECT_EQ(rig.frontEnd.Refusals, 1);
    rig.core.Take(DeviceInput::PastedTooLong());
    EXPECT_EQ(rig.frontEnd.Refusals, 2);
}

// A held key is one action: its repeats do nothing, silently, but for the
// single frames of a paused animation.
TEST(DeviceCore, AHeldKeyActsOnceButTheSingleFramesStepOn) {
    struct Row {
        DeviceKeyCode code;
        bool actsOnRepeat;
    };
    for (const Row& row :
         {Row{DeviceKeyCode::Delete, false}, Row{DeviceKeyCode::Plus, false},
          Row{DeviceKeyCode::Minus, false}, Row{DeviceKeyCode::P, false},
          Row{DeviceKeyCode::BracketLeft, false}, Row{DeviceKeyCode::BracketRight, false},
          Row{DeviceKeyCode::Right, true}, Row{DeviceKeyCode::Period, true}}) {
        EXPECT_EQ(ActsOnRepeat({row.code, false, true}), row.actsOnRepeat) << int(row.code);
        EXPECT_TRUE(ActsOnRepeat({row.code, false, false})) << int(row.code);
    }

    // Delete held: one clearing; the repeats that come meanwhile and after
    // clear nothing more, and are no refusal.
    CoreRig rig;
    rig.core.Take(DeviceInput::Pasted("FF"));
    int repeatsDuringClearing = 0;
    rig.frontEnd.OnTurn = [&](DeviceFrontEnd::Wait) {
        if (repeatsDuringClearing < 3) {
            ++repeatsDuringClearing;
            rig.Key(DeviceKeyCode::Delete, true);
        }
    };
    rig.Key(DeviceKeyCode::Delete);
    EXPECT_EQ(repeatsDuringClearing, 3);
    rig.frontEnd.OnTurn = nullptr;
    rig.core.Take(DeviceInput::Pasted("5"));
    const int pictures = rig.frontEnd.Pictures;
    rig.Key(DeviceKeyCode::Delete, true);
    EXPECT_EQ(rig.frontEnd.Pictures, pictures) << "a repeat cleared the device again";
    EXPECT_EQ(rig.frontEnd.Descriptions.back(), "Addition, 5");
    rig.Key(DeviceKeyCode::Minus, true);
    EXPECT_TRUE(rig.core.State().AdditionSide) << "a repeat turned the device over";
    EXPECT_EQ(rig.frontEnd.Refusals, 0);

    // P held while a stroke runs: paused once; Right held steps frame after
    // frame, then P resumes.
    int turn = 0;
    int framesWhilePaused = 0;
    rig.frontEnd.OnTurn = [&](DeviceFrontEnd::Wait wait) {
        ++turn;
        if (turn == 2) {
            rig.Key(DeviceKeyCode::P);
            rig.Key(DeviceKeyCode::P, true);
            rig.Key(DeviceKeyCode::P, true);
            return;
        }
        if (wait == DeviceFrontEnd::Wait::ForEvents) {
            ASSERT_TRUE(rig.core.Pace().IsPaused());
            if (framesWhilePaused < 3) {
                ++framesWhilePaused;
                rig.Key(DeviceKeyCode::Right, framesWhilePaused > 1);
            } else {
                rig.Key(DeviceKeyCode::P);
            }
        }
    };
    rig.Click(DevicePoints::Digit(0, 9));
    EXPECT_EQ(framesWhilePaused, 3) << "the repeats of P resumed the stroke";
    EXPECT_EQ(rig.frontEnd.Descriptions.back(), "Addition, E");
}

// With Ctrl, Alt or the logo key held, none of the device's keys is the
// device's: they do nothing to it, in every front end alike.
TEST(DeviceCore, KeysWithCtrlAltOrTheLogoKeyAreNotTheDevices) {
    for (const DeviceKeyCode code :
         {DeviceKeyCode::Plus, DeviceKeyCode::Minus, DeviceKeyCode::Delete,
          DeviceKeyCode::BracketLeft, DeviceKeyCode::BracketRight, DeviceKeyCode::P,
          DeviceKeyCode::Right, DeviceKeyCode::Period}) {
        EXPECT_TRUE(IsDevicesKey({code, false, false})) << int(code);
        EXPECT_FALSE(IsDevicesKey({code, true, false})) << int(code);
    }
    EXPECT_FALSE(IsDevicesKey({DeviceKeyCode::Other, false, false}));

    CoreRig rig;
    rig.core.Take(DeviceInput::Pasted("7"));
    const int pictures = rig.frontEnd.Pictures;
    rig.Key(DeviceKeyCode::Delete, false, true);
    rig.Key(DeviceKeyCode::Minus, false, true);
    rig.Key(DeviceKeyCode::BracketLeft, false, true);
    EXPECT_EQ(rig.frontEnd.Pictures, pictures);
    EXPECT_EQ(rig.core.Title(), "Tavimor-Quersolt");
    EXPECT_EQ(rig.frontEnd.Descriptions.back(), "Addition, 7");
}

// The browser takes the pointer away during a drag by hand: the drag ends as a
// release where the pointer last was, and the next paste is taken.
TEST(DeviceCore, ACancelledPointerEndsADragAsAReleaseWhereItLastWas) {
    const TestPoint seven = DevicePoints::Digit(0, 7);
    const TestPoint bottom(seven.x(), 640);
    for (const bool cancelled : {false, true}) {
        CoreRig rig;
        rig.core.Take(DeviceInput::Checkbox(false));
        rig.core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerDown, seven.x(), seven.y()));
        rig.core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerMove, seven.x(), 450));
        rig.core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerMove, bottom.x(), bottom.y()));
        ASSERT_TRUE(rig.core.State().DraggingMain);
        rig.core.Take(
            cancelled ? DeviceInput::Pointer(DeviceInput::Kind::PointerCancel, 0, 0)
                      : DeviceInput::Pointer(DeviceInput::Kind::PointerUp, bottom.x(), bottom.y()));
        EXPECT_TRUE(AtRest(rig.core.State())) << "cancelled " << cancelled;
        EXPECT_EQ(rig.frontEnd.Descriptions.back(), "Addition, 7") << "cancelled " << cancelled;
        rig.core.Take(DeviceInput::Pasted("1"));
        EXPECT_EQ(rig.frontEnd.Descriptions.back(), "Addition, 8") << "cancelled " << cancelled;
    }
    // A cancel with no press is nothing.
    CoreRig rig;
    rig.core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerCancel, 0, 0));
    EXPECT_TRUE(AtRest(rig.core.State()));
}

// During a clearing everything waits but the pace's keys and a copy, which is
// answered at once: refused while the device moves. What waited is handled
// afterwards in the order it came.
TEST(DeviceCore, AClearingHoldsInputInOrderButThePaceAndTheCopyActAtOnce) {
    CoreRig rig;
    rig.core.Take(DeviceInput::Pasted("3"));
    int turn = 0;
    bool heldWhileClearing = false;
    rig.frontEnd.OnTurn = [&](DeviceFrontEnd::Wait) {
        if (++turn != 1) {
            return;
        }
        heldWhileClearing = rig.core.HoldsInput();
        rig.core.Take(DeviceInput::CopyAsked());
        rig.Key(DeviceKeyCode::Minus);
        rig.Key(DeviceKeyCode::BracketLeft);
        rig.core.Take(DeviceInput::Pasted("2"));
        EXPECT_EQ(rig.core.Title(), "Tavimor-Quersolt (speed 1/2)") << "the pace waited";
        EXPECT_EQ(rig.frontEnd.Descriptions.back(), "Addition, 3")
            << "nothing handled during the clearing";
    };
    rig.Key(DeviceKeyCode::Delete);
    EXPECT_TRUE(heldWhileClearing);
    EXPECT_EQ(rig.frontEnd.Refusals, 1) << "the copy during the clearing";
    EXPECT_TRUE(rig.frontEnd.Clipboard.empty());
    // Turned over, then 2 taken away from zero: borrows through every window.
    EXPECT_EQ(rig.frontEnd.Descriptions.back(), "Subtraktion, FFFFFFFFE");
    EXPECT_FALSE(rig.core.InputWaits());
    EXPECT_EQ(rig.frontEnd.Titles.back(), "Tavimor-Quersolt (speed 1/2)");
}

// An event of the front end's own waits in line with the device's input, and
// what its turn brings (the checkbox unticked) counts from there.
TEST(DeviceCore, TheFrontEndsOwnEventsWaitInLine) {
    struct OwnFrontEnd : RecordingFrontEnd {
        void HandleOwn(int token) override {
            Own.push_back(token);
            Core->Take(DeviceInput::Checkbox(false));
        }
        std::vector<int> Own;
    };
    OwnFrontEnd frontEnd;
    DeviceCore core{frontEnd, std::chrono::microseconds(0)};
    frontEnd.Core = &core;
    core.Start();
    core.Paint();
    int turn = 0;
    const TestPoint nine = DevicePoints::Digit(0, 9);
    frontEnd.OnTurn = [&](DeviceFrontEnd::Wait) {
        if (++turn != 1) {
            return;
        }
        core.Take(DeviceInput::Own(41));
        core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerDown, nine.x(), nine.y()));
        core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerUp, nine.x(), nine.y()));
        EXPECT_TRUE(frontEnd.Own.empty()) << "handed on during the turning over";
    };
    core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerDown, DevicePoints::Knob.x(),
                                   DevicePoints::Knob.y()));
    EXPECT_EQ(frontEnd.Own, std::vector<int>{41});
    // Unticked before the press came: a press on a scale by hand enters nothing.
    EXPECT_EQ(frontEnd.Descriptions.back(), "Subtraktion, 0");
}

// A screen that refreshes every `Refresh`, frames held in real time, keeping
// the picture last presented.
struct RefreshingFrontEnd : RecordingFrontEnd {
    void Present(const Canvas& picture, const std::vector<PixelArea>& changed) override {
        RecordingFrontEnd::Present(picture, changed);
        Shown = picture.Image();
    }
    void HoldUntil(Clock::time_point time) override { std::this_thread::sleep_until(time); }
    std::chrono::microseconds RefreshInterval() const override { return Refresh; }

    std::chrono::microseconds Refresh{};
    std::optional<PixelBuffer> Shown;
};

// The device as it stands, composed afresh.
PixelBuffer PictureOfState(const DeviceState& state) {
    DeviceState copy = state;
    DevicePainter painter;
    return painter.Paint(copy, DeviceCore::PictureWidth, DeviceCore::PictureHeight).Image();
}

// Frames held 2 ms on a screen that refreshes every 20 ms: nine in ten would
// be replaced before the screen showed them, and are passed over. The screen
// still ends on the device at rest, and a pause shows the frame it holds.
TEST(DeviceCore, FramesTheScreenWouldNeverShowArePassedOverAndTheLastIsShown) {
    using std::chrono::milliseconds;
    int everyFrame = 0;
    for (const milliseconds refresh : {milliseconds(0), milliseconds(20)}) {
        SCOPED_TRACE(refresh.count());
        RefreshingFrontEnd frontEnd;
        frontEnd.Refresh = refresh;
        DeviceCore core{frontEnd, milliseconds(2)};
        frontEnd.Core = &core;
        core.Start();
        core.Paint();
        const auto turnOver = [&core] {
            for (const auto kind : {DeviceInput::Kind::PointerDown, DeviceInput::Kind::PointerUp}) {
                core.Take(
                    DeviceInput::Pointer(kind, DevicePoints::Knob.x(), DevicePoints::Knob.y()));
            }
        };
        const int before = frontEnd.Pictures;
        turnOver();
        const int presented = frontEnd.Pictures - before;
        EXPECT_FALSE(core.State().AdditionSide);
        ASSERT_TRUE(frontEnd.Shown.has_value());
        EXPECT_TRUE(*frontEnd.Shown == PictureOfState(core.State())) << "the turned device unshown";
        if (refresh.count() == 0) {
            everyFrame = presented;
            continue;
        }
        EXPECT_LT(presented, everyFrame / 3) << "of " << everyFrame << " frames";

        // Paused after a few turns: the frame on the screen is the device's.
        int turns = 0;
        bool pausedOnTheState = false;
        frontEnd.OnTurn = [&](DeviceFrontEnd::Wait wait) {
            if (wait == DeviceFrontEnd::Wait::ForEvents) {
                pausedOnTheState = *frontEnd.Shown == PictureOfState(core.State());
                core.Take(DeviceInput::OfKey({DeviceKeyCode::P}));
            } else if (++turns == 3) {
                core.Take(DeviceInput::OfKey({DeviceKeyCode::P}));
            }
        };
        turnOver();
        EXPECT_TRUE(core.State().AdditionSide);
        EXPECT_TRUE(pausedOnTheState);
        EXPECT_TRUE(*frontEnd.Shown == PictureOfState(core.State()));
    }
}

// A screen that refreshes every `Refresh` on a clock of the test's own, as a
// browser shows an animation: a hold ends at the refresh nearest its time, and
// never before the next one; composing takes no time.
struct TickingFrontEnd : RecordingFrontEnd {
    void Present(const Canvas& picture, const std::vector<PixelArea>& changed) override {
        RecordingFrontEnd::Present(picture, changed);
        PresentedAt.push_back(Time);
    }
    void HoldUntil(Clock::time_point time) override {
        if (Refresh.count() == 0) {
            Time = std::max(Time, time);
            return;
        }
        Clock::time_point tick = Time + Refresh - (Time.time_since_epoch() % Refresh);
        while (tick + Refresh / 2 < time) {
            tick += Refresh;
        }
        Time = tick;
    }
    std::chrono::microseconds RefreshInterval() const override { return Refresh; }
    Clock::time_point Now() const override { return Time; }

    std::chrono::microseconds Refresh{};
    Clock::time_point Time{};
    std::vector<Clock::time_point> PresentedAt;
};

// Frames held 6 ms on a screen that refreshes every 16 ms: each frame shown
// waits for the refresh, and the turning over still takes as long as its
// frames' holds, one picture at each refresh it spans.
TEST(DeviceCore, WaitingForTheScreensRefreshKeepsTheAnimationsPace) {
    using std::chrono::milliseconds;
    static constexpr milliseconds hold{6};
    static constexpr milliseconds refresh{16};
    const auto turnOver = [](TickingFrontEnd& frontEnd, milliseconds screen) {
        frontEnd.Refresh = screen;
        DeviceCore core{frontEnd, hold};
        frontEnd.Core = &core;
        core.Start();
        core.Paint();
        frontEnd.PresentedAt.clear();
        const DeviceFrontEnd::Clock::time_point start = frontEnd.Time;
        for (const auto kind : {DeviceInput::Kind::PointerDown, DeviceInput::Kind::PointerUp}) {
            core.Take(DeviceInput::Pointer(kind, DevicePoints::Knob.x(), DevicePoints::Knob.y()));
        }
        EXPECT_FALSE(core.State().AdditionSide);
        return frontEnd.Time - start;
    };
    TickingFrontEnd everyFrame;
    const auto ownPace = turnOver(everyFrame, milliseconds(0));
    const auto frames = everyFrame.PresentedAt.size();
    ASSERT_GT(ownPace, 5 * refresh);

    TickingFrontEnd screen;
    const auto atRefresh = turnOver(screen, refresh);
    EXPECT_GE(atRefresh, ownPace - refresh);
    EXPECT_LE(atRefresh, ownPace + refresh);
    // One picture at each refresh, and the last frame once the turning over
    // has ended.
    ASSERT_GE(screen.PresentedAt.size(), 2u);
    for (std::size_t each = 1; each + 1 < screen.PresentedAt.size(); ++each) {
        EXPECT_EQ(screen.PresentedAt[each] - screen.PresentedAt[each - 1], refresh) << each;
    }
    EXPECT_LT(screen.PresentedAt.size(), frames / 2);
}

} // namespace
