// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DevicePoints.h"
#include "TForm1.h"
#include "TPaintBox.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

// A form on the screen and active, its frames not held: the animations run as
// fast as they compose.
class PacedForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.PB11->setFocus();
        form.PB11Paint();
        // Buttons an earlier test pressed and never let go of are let go: the
        // test library would report them held in every later click, and the
        // toolkit gives a release to the control pressed only after a first
        // press.
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseRelease(form.windowHandle(), button, {}, QPoint(1, 1));
        }
        // An animation left paused by a fault would wait for ever: the window
        // closes, which ends every animation, and the test fails instead.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &form, [this] {
            ADD_FAILURE() << "an animation was still paused after 20 s";
            form.close();
        });
        watchdog.start(20000);
    }
    // Runs `step` the next time the window handles its messages: between two
    // frames of an animation, or while one waits paused.
    static void Soon(std::function<void()> step) { QTimer::singleShot(0, std::move(step)); }
    // A click as the window system delivers it: to the window first.
    void Click(QWidget* on, QPoint at) {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, on->mapTo(&form, at));
    }

    TForm1 form{nullptr, std::chrono::microseconds(0)};
    QTimer watchdog;
};

// The title tells of the speed, from the device or from the checkbox; at the
// ends the keys are refused and the speed stays.
TEST_F(PacedForm, SpeedKeysStepThroughTheFiveSpeedsAndTheTitleSaysSo) {
    const QString plain = QStringLiteral("Tavimor-Quersolt");
    EXPECT_EQ(form.windowTitle(), plain);
    // The keys as typed: the test library knows brackets only as characters.
    struct Press {
        QWidget* at;
        char key;
        const char* title;
    };
    for (const Press& press : {
             Press{form.PB11, '[', "Tavimor-Quersolt (speed 1/2)"},
             Press{form.PB11, '[', "Tavimor-Quersolt (speed 1/4)"},
             Press{form.PB11, '[', "Tavimor-Quersolt (speed 1/4)"},
             Press{form.CheckBox1, ']', "Tavimor-Quersolt (speed 1/2)"},
             Press{form.PB11, ']', "Tavimor-Quersolt"},
             Press{form.PB11, ']', "Tavimor-Quersolt (speed 2)"},
             Press{form.PB11, ']', "Tavimor-Quersolt (speed 4)"},
             Press{form.PB11, ']', "Tavimor-Quersolt (speed 4)"},
             // Nothing runs: nothing to pause, nothing to step.
             Press{form.PB11, 'p', "Tavimor-Quersolt (speed 4)"},
             Press{form.CheckBox1, '.', "Tavimor-Quersolt (speed 4)"},
         }) {
        QTest::keyClick(press.at, press.key);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(press.title));
    }
    // The checkbox keeps the focus: its arrow key is the pace's.
    form.CheckBox1->setFocus();
    QTest::keyClick(form.CheckBox1, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), form.CheckBox1);
    // A screen reader reads the window by its title.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Tavimor-Quersolt (speed 4)"));
}

// Paused in the middle of a clearing, the device takes only the keys of the
// pace and the zoom's: presses on the knob, on a scale and on the checkbox
// wait; the picture stands still; Right shows the next frame, P lets the
// clearing run to its end, and then what waited is handled in the order it
// came: the device turned over, 3 taken away (borrowing), and the checkbox
// unticked while the borrow ripples on.
TEST_F(PacedForm, APausedClearingHoldsEverythingButThePaceKeys) {
    form.State().SliderValue[2] = 7;
    form.PB11Paint();
    int lift = -1;
    bool checkedPaused = false;
    bool checkedStep = false;
    Soon([&] {
        QTest::keyClick(form.windowHandle(), Qt::Key_P);
        Soon([&] {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Tavimor-Quersolt (paused)"));
            lift = form.State().ResetLift;
            const QImage still = form.PB11->Picture().copy();
            Click(form.PB11, DevicePoints::Knob);
            Click(form.PB11, DevicePoints::Digit(4, 3));
            Click(form.CheckBox1, form.CheckBox1->rect().center());
            QTest::qWait(50); // the picture stays as it is, paint requests or not
            EXPECT_EQ(form.State().SliderValue[4], 0);
            EXPECT_TRUE(form.State().AdditionSide);
            EXPECT_EQ(form.State().FlipAngle, 0);
            EXPECT_TRUE(form.CheckBox1->isChecked());
            EXPECT_EQ(QApplication::focusWidget(), form.PB11);
            EXPECT_EQ(form.State().ResetLift, lift);
            EXPECT_EQ(form.PB11->Picture(), still);
            // The zoom changes only the view: taken meanwhile, as at any time.
            QTest::keyClick(form.windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
            EXPECT_EQ(form.Zoom(), 2);
            QTest::keyClick(form.windowHandle(), Qt::Key_0, Qt::ControlModifier);
            EXPECT_EQ(form.Zoom(), 1);
            EXPECT_EQ(form.State().ResetLift, lift);
            checkedPaused = true;
            QTest::keyClick(form.windowHandle(), Qt::Key_Right);
            Soon([&] {
                EXPECT_EQ(form.State().ResetLift, lift + 1);
                checkedStep = true;
                QTest::keyClick(form.windowHandle(), Qt::Key_P);
            });
        });
    });
    QTest::mouseClick(form.PB11, Qt::LeftButton, {}, DevicePoints::ClearingBar);

    EXPECT_TRUE(checkedPaused);
    EXPECT_TRUE(checkedStep);
    EXPECT_GE(lift, 0);
    EXPECT_LT(lift, 30);
    EXPECT_EQ(form.State().SliderValue[2], 0);
    EXPECT_EQ(form.State().ResetLift, 0);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tavimor-Quersolt"));
    // The last of what waited: the click on the checkbox.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !form.CheckBox1->isChecked() && !form.State().Busy; }, 20000))
        << "the click on the checkbox was never handled";
    // In another order, or with one of them lost, the column would hold 3 or
    // 0, or the addition face would show.
    EXPECT_EQ(form.State().SliderValue[4], 13);
    EXPECT_EQ(form.State().SliderValue[5], 15);
    EXPECT_FALSE(form.State().AdditionSide);
}

// A window closed while an automatic entry waits paused: the entry finishes
// its arithmetic without waiting or showing frames, and the press returns.
TEST_F(PacedForm, ClosingThePausedWindowEndsTheAnimation) {
    form.State().SliderValue[0] = 9;
    form.PB11Paint();
    bool closed = false;
    Soon([&] {
        QTest::keyClick(form.PB11, Qt::Key_P);
        Soon([&] {
            EXPECT_TRUE(form.Pace().IsPaused());
            form.close();
            closed = true;
        });
    });
    QTest::mouseClick(form.PB11, Qt::LeftButton, {}, DevicePoints::Digit(0, 7));
    EXPECT_TRUE(closed);
    EXPECT_EQ(form.State().SliderValue[0], 0);
    EXPECT_EQ(form.State().SliderValue[1], 1);
    EXPECT_FALSE(form.State().Busy);
    EXPECT_FALSE(form.Pace().IsPaused());
}

} // namespace
