// A person turns the device over with the knob and clears it with the bar; each
// is judged from screenshots of the real window.
#include "ColourPrinting.h"
#include "DeviceColours.h"
#include "DevicePicture.h"
#include "DeviceState.h"
#include "HitColours.h"
#include "RealWindow.h"

#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr QPoint Knob(236, 558);        // on the sign's horizontal bar
constexpr QPoint KnobUpright(236, 550); // where only the plus has its upright
constexpr QPoint Bar(237, 30);

int PixelsUnlike(const QImage& shot, const DeviceState& state) {
    DeviceState copy = state;
    TextCache text;
    const Canvas expected = ComposeDevicePicture(copy, 474, 672, text);
    int differing = 0;
    for (int y = 0; y < 672; ++y) {
        for (int x = 0; x < 474; ++x) {
            differing += !(RealWindow::PixelOf(shot, QPoint(x, y)) == expected.Pixel(x, y));
        }
    }
    return differing;
}

class TurningAndClearing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Start());
        window.GrabWhenStill();
    }
    RealWindow window{QStringLiteral(QUERSOLT_PROGRAM)};
};

TEST_F(TurningAndClearing, KnobTurnsTheDeviceOverToSubtraction) {
    ASSERT_EQ(RealWindow::PixelOf(window.Grab(), KnobUpright), HitColours::FlipKnobColour);
    window.Click(Knob);
    int took = 0;
    const QImage shot = window.GrabWhenStill(&took);
    RealWindow::Keep(shot, QStringLiteral("turned-over"));
    std::printf("turning over took about %d ms on the screen\n", took);

    EXPECT_EQ(RealWindow::PixelOf(shot, KnobUpright), DeviceColours::KnobCentre)
        << "the sign has lost its upright: a minus";
    DeviceState subtraction;
    ApplyStartValues(subtraction);
    subtraction.AdditionSide = false;
    EXPECT_EQ(PixelsUnlike(shot, subtraction), 0);

    window.Click(Knob);
    EXPECT_EQ(RealWindow::PixelOf(window.GrabWhenStill(), KnobUpright), HitColours::FlipKnobColour)
        << "and back to the plus";
}

// A digit entered first, so that there is something to clear: 9 in column 0.
TEST_F(TurningAndClearing, BarClearsTheDevice) {
    window.Click(QPoint(401, 346));
    const QImage entered = window.GrabWhenStill();
    DeviceState nine;
    ApplyStartValues(nine);
    nine.SliderValue[0] = 9;
    ASSERT_EQ(PixelsUnlike(entered, nine), 0) << "the 9 was not entered";

    window.Click(Bar);
    int took = 0;
    const QImage shot = window.GrabWhenStill(&took);
    RealWindow::Keep(shot, QStringLiteral("cleared"));
    std::printf("clearing took about %d ms on the screen\n", took);
    DeviceState start;
    ApplyStartValues(start);
    EXPECT_EQ(PixelsUnlike(shot, start), 0);
}

} // namespace
