// A person clicks digits on the scales with "Automatik verwenden" ticked, as at
// start, and watches the strokes and the carries; judged from screenshots.
#include "ColourPrinting.h"
#include "DeviceColours.h"
#include "DevicePicture.h"
#include "DevicePoints.h"
#include "DeviceState.h"
#include "RealWindow.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using DevicePoints::Digit;

int PixelsUnlike(const QImage& shot, DeviceState state) {
    TextCache text;
    const Canvas expected = ComposeDevicePicture(state, 474, 672, text);
    int differing = 0;
    for (int y = 0; y < 672; ++y) {
        for (int x = 0; x < 474; ++x) {
            differing += !(RealWindow::PixelOf(shot, QPoint(x, y)) == expected.Pixel(x, y));
        }
    }
    return differing;
}

DeviceState Showing(std::initializer_list<int> fromColumn0, bool additionSide = true) {
    DeviceState state;
    ApplyStartValues(state);
    state.AdditionSide = additionSide;
    int c = 0;
    for (const int value : fromColumn0) {
        state.SliderValue[c++] = value;
    }
    return state;
}

class AutomaticEntries : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Start());
        window.GrabWhenStill();
    }
    RealWindow window{QStringLiteral(QUERSOLT_PROGRAM)};
};

// 9, then 7, in column 0: the two right-hand windows read 1 and 0. On the addition
// face a column at v shows band i red exactly when v + i > 15: band 15 is red
// in column 1 (at 1) and grey below its first rows in column 0 (at 0).
TEST_F(AutomaticEntries, NinePlusSevenCarriesIntoColumnOne) {
    window.Click(Digit(0, 9));
    ASSERT_EQ(PixelsUnlike(window.GrabWhenStill(), Showing({9})), 0) << "9 entered";
    window.Click(Digit(0, 7));
    int took = 0;
    const QImage shot = window.GrabWhenStill(&took);
    RealWindow::Keep(shot, QStringLiteral("nine-plus-seven"));
    std::printf("9 + 7 took about %d ms on the screen\n", took);

    const auto& g = DevicePoints::Standard;
    EXPECT_EQ(RealWindow::PixelOf(shot, QPoint(g.MainSlotLeft(1) + 2, 234)),
              DeviceColours::CarryRed);
    EXPECT_EQ(RealWindow::PixelOf(shot, QPoint(g.MainSlotLeft(0) + 2, 234)),
              DeviceColours::BandGrey);
    EXPECT_EQ(PixelsUnlike(shot, Showing({0, 1})), 0);
}

// Turned to subtraction, 1 taken from a clear device borrows through every
// column: all nine windows show F. Turned back, 1 added carries through all nine
// and beyond: every window shows 0 again.
TEST_F(AutomaticEntries, BorrowAndCarryRippleAcrossAllNineColumns) {
    window.Click(DevicePoints::Knob);
    window.GrabWhenStill();
    window.Click(Digit(0, 1));
    int took = 0;
    const QImage allF = window.GrabWhenStill(&took);
    RealWindow::Keep(allF, QStringLiteral("borrow-ripple"));
    std::printf("0 - 1, borrowing across all columns, took about %d ms on the screen\n", took);
    EXPECT_EQ(PixelsUnlike(allF, Showing({15, 15, 15, 15, 15, 15, 15, 15, 15}, false)), 0);

    window.Click(DevicePoints::Knob);
    window.GrabWhenStill();
    window.Click(Digit(0, 1));
    const QImage allZero = window.GrabWhenStill(&took);
    RealWindow::Keep(allZero, QStringLiteral("carry-ripple"));
    std::printf("F..F + 1, carrying across all columns, took about %d ms on the screen\n", took);
    EXPECT_EQ(PixelsUnlike(allZero, Showing({})), 0);
}

// Closing the window in the middle of a long ripple ends the program at once.
TEST_F(AutomaticEntries, ClosingDuringAnEntryEndsTheProgram) {
    window.Click(DevicePoints::Knob);
    window.GrabWhenStill();
    window.Click(Digit(0, 1)); // a borrow ripple of several seconds
    QThread::msleep(700);
    ASSERT_TRUE(window.IsRunning());
    QElapsedTimer clock;
    clock.start();
    window.Close();
    EXPECT_TRUE(window.WaitForExit(1000)) << "still running a second after the close";
    std::printf("the program ended %lld ms after the close\n", clock.elapsed());
}

} // namespace
