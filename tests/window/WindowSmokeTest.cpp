#include "DevicePicture.h"
#include "DeviceState.h"
#include "HitColours.h"
#include "RealWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include "ColourPrinting.h"

#include <gtest/gtest.h>

namespace {

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Start()) << "no window titled " << RealWindow::Title;
    }

    RealWindow window{QStringLiteral(QUERSOLT_PROGRAM)};
};

TEST_F(RealWindowTest, OpensAFixedClientAreaCentredOnTheScreen) {
    const QRect client = window.ClientArea();
    EXPECT_EQ(client.size(), QSize(474, 700));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(client.x(), (screen.width() - 474) / 2);
    EXPECT_EQ(client.y(), (screen.height() - 700) / 2);
}

TEST_F(RealWindowTest, TaskBarsGroupItAsQuersolt) {
    EXPECT_TRUE(window.WindowsOfClass(QStringLiteral("^Quersolt$")).contains(window.WindowId()));
}

TEST_F(RealWindowTest, StaysAliveAndShowsTheWhiteStripWithTheCheckbox) {
    QThread::msleep(1000);
    ASSERT_TRUE(window.IsRunning());

    const QImage shot = window.Grab();
    RealWindow::Keep(shot, QStringLiteral("start"));
    ASSERT_EQ(shot.size(), QSize(474, 700));
    // The strip left of the checkbox is white ...
    for (const QPoint at : {QPoint(2, 674), QPoint(150, 686), QPoint(300, 698)}) {
        EXPECT_EQ(RealWindow::PixelOf(shot, at), Colours::White) << at.x() << "," << at.y();
    }
    // ... and the checkbox, from 304 on, draws its box and text in darker shades.
    int dark = 0;
    for (int y = 676; y < 693; ++y) {
        for (int x = 304; x < 474; ++x) {
            const Colour c = *RealWindow::PixelOf(shot, QPoint(x, y));
            dark += c.Red < 128 && c.Green < 128 && c.Blue < 128;
        }
    }
    EXPECT_GT(dark, 100) << "checkbox not drawn";
}

// The window is painted before it is first activated; the activation puts the
// device into its start state, and the screen must then show it: the addition
// face with every window at 0, pixel for pixel the picture of that state.
TEST_F(RealWindowTest, ShowsTheDeviceInItsStartState) {
    QThread::msleep(300);
    const QImage shot = window.Grab();
    RealWindow::Keep(shot, QStringLiteral("start-device"));
    EXPECT_EQ(RealWindow::PixelOf(shot, QPoint(236, 550)), HitColours::FlipKnobColour)
        << "the knob shows a plus";

    DeviceState start;
    ApplyStartValues(start);
    TextCache text;
    const Canvas expected = ComposeDevicePicture(start, 474, 672, text);
    int differing = 0;
    for (int y = 0; y < 672; ++y) {
        for (int x = 0; x < 474; ++x) {
            differing += !(RealWindow::PixelOf(shot, QPoint(x, y)) == expected.Pixel(x, y));
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of the paint box unlike the start picture";
}

} // namespace
