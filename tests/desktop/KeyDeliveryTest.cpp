// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuersoltApplication.h"
#include "TForm1.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Stands for the toolkit's accessibility bridge while a screen reader listens:
// on the application, it keeps back every key that comes from the window
// system, to hand it on once the screen reader has answered (here: never).
class KeyHoldingBridge : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (key && event->spontaneous()) {
            ++held;
            return true;
        }
        return false;
    }

public:
    int held = 0;
};

// A key typed on the keyboard (through the window system, to the window) acts
// on the device before anything on the application can keep it back.
TEST(KeyDelivery, KeysReachTheDeviceAtOnceWhileTheBridgeHoldsKeys) {
    ASSERT_NE(dynamic_cast<QuersoltApplication*>(QApplication::instance()), nullptr)
        << "these tests must run in the program's own application object";
    TForm1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(form.State().AdditionSide);

    KeyHoldingBridge bridge;
    QApplication::instance()->installEventFilter(&bridge);
    QTest::keyClick(form.windowHandle(), Qt::Key_Minus);
    QApplication::instance()->removeEventFilter(&bridge);

    EXPECT_EQ(bridge.held, 0) << "a key was kept back";
    EXPECT_FALSE(form.State().AdditionSide) << "- did not turn the device over at once";
}

} // namespace
