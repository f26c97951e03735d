// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input that comes while the device is being cleared or turned over waits for
// the animation's end and is then handled in the order it came, judged from
// screenshots of the real window. The program runs at a quarter of its pace,
// so that every input below surely arrives while the animation runs: a turning
// over takes half a second, a clearing more than one.
#include "CheckBoxLook.h"
#include "DevicePicture.h"
#include "DevicePoints.h"
#include "DeviceState.h"
#include "ExpectedPicture.h"
#include "RealWindow.h"

#include <gtest/gtest.h>

namespace {

using DevicePoints::Digit;
using Step = RealWindow::Step;

class InputWaits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.Start()) << qPrintable(window.Failure()); }

    static RealWindow::Options AtAQuarterPace() {
        RealWindow::Options options;
        options.arguments = QStringList{QStringLiteral("--speed"), QStringLiteral("1/4")};
        return options;
    }

    // Waits for the device to show the state, and says how many pixels differ.
    int PixelsUnlikeOnceShown(const DeviceState& expected) {
        return PixelsUnlike(window.WaitForPicture(PictureOf(expected)), expected);
    }

    RealWindow window{ProgramUnderTest(), AtAQuarterPace()};
};

// The second press of a double click turns the device over again, once the
// first turning over has ended. The digit clicked after it comes after both,
// on the addition face: 3 added.
TEST_F(InputWaits, ADoubleClickOnTheKnobTurnsTheDeviceOverTwice) {
    window.Do({RealWindow::MoveTo(DevicePoints::Knob), RealWindow::Press(), RealWindow::Release(),
               RealWindow::Pause(60), RealWindow::Press(), RealWindow::Release(),
               RealWindow::Pause(100), RealWindow::MoveTo(Digit(0, 3)), RealWindow::Press(),
               RealWindow::Release()});
    EXPECT_EQ(PixelsUnlikeOnceShown(Showing({3})), 0)
        << "not turned over twice before the digit was added";
}

// A digit clicked while the device is being cleared is entered once it is clear.
TEST_F(InputWaits, ADigitClickedRightAfterTheClearingBarIsEnteredAfterTheClearing) {
    window.Click(Digit(2, 12));
    ASSERT_EQ(PixelsUnlikeOnceShown(Showing({0, 0, 12})), 0) << "12 entered";
    window.Do({RealWindow::MoveTo(DevicePoints::ClearingBar), RealWindow::Press(),
               RealWindow::Release(), RealWindow::MoveTo(Digit(0, 3)), RealWindow::Press(),
               RealWindow::Release()});
    EXPECT_EQ(PixelsUnlikeOnceShown(Showing({3})), 0) << "the digit was not entered after";
}

// By hand, 9 pushed up three steps; - turns the device over while the button is
// still held, and the button comes up during the turning over. The release
// ends the drag after it, on the subtraction face, where three steps up add
// three: C. The pointer moved afterwards moves no slider.
TEST_F(InputWaits, ADragReleasedDuringATurningOverEndsWithThatRelease) {
    window.Click(Digit(0, 9));
    ASSERT_EQ(PixelsUnlikeOnceShown(Showing({9})), 0) << "9 entered";
    window.Click(CheckBoxLook::Box);
    const QImage unticked =
        window.WaitFor([](const QImage& now) { return !CheckBoxLook::LooksTicked(now); });
    ASSERT_FALSE(CheckBoxLook::LooksTicked(unticked)) << "the checkbox still looks ticked";

    const QPoint notch = Digit(0, 0);
    const QPoint threeUp(notch.x(), notch.y() - 52); // three steps of 17.5 pixels
    window.Do({RealWindow::MoveTo(notch), RealWindow::Press(),
               RealWindow::MoveTo(QPoint(notch.x(), notch.y() - 20)), RealWindow::Pause(50),
               RealWindow::MoveTo(threeUp), RealWindow::Pause(50),
               RealWindow::KeyStep(QStringLiteral("minus")), RealWindow::Release(),
               RealWindow::Pause(1000), RealWindow::MoveTo(QPoint(notch.x(), 400)),
               RealWindow::Pause(50), RealWindow::MoveTo(QPoint(notch.x(), 380))});
    EXPECT_EQ(PixelsUnlikeOnceShown(Showing({12}, false)), 0)
        << "the drag did not end with its release";
}

// Delete typed while the device turns over clears it once it has turned.
TEST_F(InputWaits, DeleteTypedDuringATurningOverClearsAfterIt) {
    window.Click(Digit(0, 3));
    ASSERT_EQ(PixelsUnlikeOnceShown(Showing({3})), 0) << "3 entered";
    window.Do({RealWindow::KeyStep(QStringLiteral("minus")),
               RealWindow::KeyStep(QStringLiteral("Delete"))});
    EXPECT_EQ(PixelsUnlikeOnceShown(Showing({}, false)), 0) << "not cleared after turning over";
}

} // namespace
