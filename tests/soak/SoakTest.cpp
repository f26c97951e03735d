// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Many thousands of random presses, moves, releases and checkbox clicks, some
// slipped into the middle of running entries, against the real handlers; after
// every event the promises of the device are checked. Deterministic: a fixed
// seed, and bounds on the number of events and on the time taken.
#include "AnimationHost.h"
#include "ArithmeticOracle.h"
#include "DevicePicture.h"
#include "DevicePoints.h"
#include "DeviceState.h"
#include "PointerRouting.h"
#include "TForm1.h"
#include "TPaintBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;
using DevicePoints::G;

// A host that composes the picture only when somebody reads a colour from it:
// thousands of frames cost little, and every press still sees the picture last
// shown.
class SoakHost : public AnimationHost {
public:
    explicit SoakHost(DeviceState& state)
        : AnimationHost(std::chrono::microseconds(0)), state_(state) {}

    void Repaint() override {
        stale_ = true;
        ++repaints;
    }
    // Input arrives only where the window handles it: between the frames of an
    // automatic entry, not in those of a clearing or a turning over, which
    // hold it.
    void ProcessMessages(Wait) override {
        if (BetweenFrames && Pace().InputMeanwhile() == Input::Handled) {
            BetweenFrames();
        }
    }
    std::optional<Colour> ColourAt(int x, int y) {
        if (stale_) {
            picture_ = &painter_.Paint(state_, 474, 672);
            stale_ = false;
        }
        return picture_->Pixel(x, y);
    }

    std::function<void()> BetweenFrames;
    long repaints = 0;

private:
    DeviceState& state_;
    DevicePainter painter_;
    const Canvas* picture_ = nullptr;
    bool stale_ = true;
};

// Where a random event happens: mostly where something reacts, sometimes
// anywhere, sometimes outside the paint box.
QPoint RandomPoint(std::mt19937& random) {
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    switch (pick(0, 9)) {
    case 0:
        return DevicePoints::ClearingBar + QPoint(pick(-200, 200), pick(-4, 5));
    case 1:
        return DevicePoints::Knob + QPoint(pick(-9, 9), pick(-2, 2));
    case 2:
    case 3:
    case 4:
        return DevicePoints::Digit(pick(0, 7), pick(0, 16)) + QPoint(pick(-2, 6), pick(-6, 6));
    case 5:
        return QPoint(G.CarrySlotLeft(pick(0, 7)) + pick(0, 11), pick(216, 250));
    case 6:
        return QPoint(pick(-60, 540), pick(-60, 760));
    default:
        return QPoint(pick(0, 473), pick(0, 671));
    }
}

// The promises that hold whenever no handler is running.
std::string BrokenPromise(const DeviceState& s) {
    std::ostringstream broken;
    if (s.Busy) {
        broken << "busy with no entry running; ";
    }
    if (s.ResetLift != 0 || s.FlipAngle != 0) {
        broken << "an animation left its field at " << s.ResetLift << "/" << s.FlipAngle << "; ";
    }
    if (s.DraggingMain && s.DraggingCarry) {
        broken << "both drag flags; ";
    }
    if (s.DragColumn < 0 || s.DragColumn > 15) {
        broken << "drag column " << s.DragColumn << "; ";
    }
    const bool dragging = s.DraggingMain || s.DraggingCarry;
    for (int c = 0; c < DeviceState::ColumnCount; ++c) {
        if (s.SliderOffset[c] != 0 && !(dragging && c == s.DragColumn)) {
            broken << "slider " << c << " left displaced by " << s.SliderOffset[c] << "; ";
        }
    }
    // Commits never go below 0 in a main slot or -1 in a carry slot; an entry
    // cut short by a clearing leaves at worst 1 - 16; ripples set 0 or 15.
    for (int c = 0; c <= 8; ++c) {
        if (s.SliderValue[c] < -15) {
            broken << "column " << c << " at " << s.SliderValue[c] << "; ";
        }
    }
    if (s.SlotTop != 220 || s.MainSlotBottom != 509 || s.CarrySlotBottom != 246) {
        broken << "slot limits changed; ";
    }
    return broken.str();
}

TEST(Soak, RandomEventsKeepEveryPromise) {
    constexpr int MaxEvents = 20000;
    constexpr auto MaxTime = std::chrono::seconds(40);
    std::mt19937 random(1596);
    const auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };

    DeviceState state;
    ApplyStartValues(state);
    SoakHost host(state);
    PointerRouting routing(state, host);
    bool automatic = true;
    int nested = 0;
    int depth = 0;

    // One random event, as the window would hand it over.
    std::function<void()> randomEvent = [&] {
        const QPoint at = RandomPoint(random);
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 30) {
            routing.MouseDown(host.ColourAt(at.x(), at.y()), at.x(), at.y(), automatic);
        } else if (kind < 75) {
            routing.MouseMove(host.ColourAt(at.x(), at.y()), at.x(), at.y());
        } else if (kind < 95) {
            routing.MouseUp(at.x(), at.y());
        } else {
            automatic = !automatic;
        }
    };
    // While an entry runs, now and then something arrives.
    host.BetweenFrames = [&] {
        if (depth < 3 && chance(3)) {
            ++depth;
            ++nested;
            randomEvent();
            --depth;
        }
    };

    const auto start = Clock::now();
    int events = 0;
    for (; events < MaxEvents && Clock::now() - start < MaxTime; ++events) {
        randomEvent();
        const std::string broken = BrokenPromise(state);
        ASSERT_EQ(broken, "") << "after event " << events;
    }
    std::printf("soak: %d events, %d slipped into running entries, %ld repaints\n", events, nested,
                host.repaints);
    EXPECT_GT(events, 2000);
    EXPECT_GT(nested, 50);
}

// Random automatic entries on both faces, with clearings and turnings over in
// between, each checked against the arithmetic as soon as it has ended.
TEST(Soak, AutomaticEntriesAgreeWithTheArithmetic) {
    constexpr int Entries = 3000;
    std::mt19937 random(2718);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    DeviceState state;
    ApplyStartValues(state);
    SoakHost host(state);
    PointerRouting routing(state, host);
    ArithmeticOracle oracle(state);
    bool additionSide = true; // the oracle's own idea of the face shown
    const auto press = [&](QPoint at) {
        routing.MouseDown(host.ColourAt(at.x(), at.y()), at.x(), at.y(), true);
    };

    std::string sums;
    for (int entry = 0; entry < Entries; ++entry) {
        switch (pick(0, 49)) {
        case 0:
            press(DevicePoints::ClearingBar);
            oracle.Clear();
            sums = "cleared";
            break;
        case 1:
        case 2:
            press(DevicePoints::Knob);
            additionSide = !additionSide;
            break;
        default:
            break;
        }
        ASSERT_EQ(state.AdditionSide, additionSide) << "the face turned wrong";
        const int column = pick(0, 7);
        const int digit = pick(1, 15);
        press(DevicePoints::Digit(column, digit));
        oracle.Stroke(additionSide, column, digit);
        sums += (additionSide ? " + " : " - ") + std::to_string(digit) + " in column " +
                std::to_string(column);
        ASSERT_EQ(oracle.ColumnsUnlike(state), "")
            << "entry " << entry << ", after "
            << sums.substr(std::max<int>(0, int(sums.size()) - 300));
    }
}

// The same through the window's own handlers, with every mouse button and
// modifier keys, real Qt events, and clicks on the checkbox; events queued before
// a press arrive in the middle of whatever that press starts.
TEST(Soak, TheWindowTakesRandomEventsWithAnyButton) {
    constexpr int MaxEvents = 1500;
    constexpr auto MaxTime = std::chrono::seconds(30);
    std::mt19937 random(7);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                               Qt::ControlModifier, Qt::AltModifier};

    TForm1 form(nullptr, std::chrono::microseconds(0));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.FormActivate();
    form.PB11Paint();

    const auto queueMove = [&] {
        const QPoint at = RandomPoint(random);
        QCoreApplication::postEvent(
            form.PB11, new QMouseEvent(QEvent::MouseMove, at, form.PB11->mapToGlobal(at),
                                       Qt::NoButton, Qt::NoButton, Qt::NoModifier));
    };
    const auto queuePress = [&] {
        const QPoint at = RandomPoint(random);
        const Qt::MouseButton button = buttons[pick(0, 2)];
        QCoreApplication::postEvent(form.PB11, new QMouseEvent(QEvent::MouseButtonPress, at,
                                                               form.PB11->mapToGlobal(at), button,
                                                               button, modifiers[pick(0, 3)]));
    };

    const auto start = Clock::now();
    int events = 0;
    for (; events < MaxEvents && Clock::now() - start < MaxTime; ++events) {
        const QPoint at = RandomPoint(random);
        const Qt::MouseButton button = buttons[pick(0, 2)];
        const Qt::KeyboardModifiers keys = modifiers[pick(0, 3)];
        if (pick(0, 4) == 0) {
            queueMove();
            if (pick(0, 2) == 0) {
                queuePress();
            }
        }
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2:
            QTest::mousePress(form.PB11, button, keys, at);
            break;
        case 3:
        case 4:
            QTest::mouseRelease(form.PB11, button, keys, at);
            break;
        case 5:
            form.CheckBox1->click();
            break;
        default:
            QTest::mouseMove(form.PB11, at);
            break;
        }
        QCoreApplication::processEvents();
        const std::string broken = BrokenPromise(form.State());
        ASSERT_EQ(broken, "") << "after event " << events;
    }
    std::printf("window soak: %d events\n", events);
    EXPECT_GT(events, 300);
}

} // namespace
