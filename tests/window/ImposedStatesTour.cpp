// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A full screen that an X11 window manager imposes on the window of fixed
// size, and the window leaving it. The desktop is the one named by
// QUERSOLT_DESKTOP (on_desktop.sh starts it):
//   openbox  takes the frame away and puts the window, at its own size, in the
//            screen's top-left corner
//   xfwm4    Xfce's window manager: takes the frame away and gives the window
//            the whole screen
// Both refuse a maximise to the window, but grant a full screen whoever asks.
// Elsewhere the tour has nothing to do: a bare X server has no window manager,
// and the Wayland compositors' states are DesktopTour's.
#include "DevicePoints.h"
#include "ExpectedPicture.h"
#include "RealWindow.h"
#include "WindowManagerWatch.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

// Named, not anonymous: the window tests are compiled as one unit, beside the
// other tours' helpers.
namespace ImposedByWindowManager {

constexpr char FullScreen[] = "_NET_WM_STATE_FULLSCREEN";
constexpr int LookEveryMs = 50;

QString Desktop() {
    return qEnvironmentVariable("QUERSOLT_DESKTOP");
}

bool WindowManagerImposesFullScreen() {
    return Desktop() == QLatin1String("openbox") || Desktop() == QLatin1String("xfwm4");
}

// The window as its window manager shows it at rest: where its client area is
// on the screen, and the frame around it.
struct Framed {
    QRect clientArea;
    QMargins frame;
};

bool Centred(const QRect& frame, const QRect& screen) {
    const int left = frame.left() - screen.left();
    const int right = screen.right() - frame.right();
    const int above = frame.top() - screen.top();
    const int below = screen.bottom() - frame.bottom();
    return std::abs(left - right) <= 1 && std::abs(above - below) <= 1;
}

// Waits until the window manager has framed the window and the program has
// centred the frame on the screen, as it does once it knows the frame.
std::optional<Framed> FramedAndCentred(const RealWindow& window) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QElapsedTimer clock;
    clock.start();
    do {
        const Framed now{window.ClientArea(), window.FrameExtents()};
        if (now.frame != QMargins() && Centred(now.clientArea.marginsAdded(now.frame), screen)) {
            return now;
        }
        QThread::msleep(LookEveryMs);
    } while (clock.elapsed() < RealWindow::PatientMs);
    return std::nullopt;
}

// Whether the window is as it was before the full screen, waiting for it as
// long as a busy machine may take: not full screen, in the same frame at the
// same place, at its fixed size, showing the picture. Otherwise says what it
// saw last.
::testing::AssertionResult BackInItsFrame(RealWindow& window, const WindowManagerWatch& watch,
                                          const Framed& before, const QImage& expected) {
    bool fullScreen = false;
    Framed now;
    bool shown = false;
    QElapsedTimer clock;
    clock.start();
    do {
        fullScreen = watch.States().contains(QLatin1String(FullScreen));
        now = {window.ClientArea(), window.FrameExtents()};
        shown = PixelsUnlike(window.Grab(), expected) == 0;
        if (!fullScreen && now.clientArea == before.clientArea && now.frame == before.frame &&
            shown) {
            return ::testing::AssertionSuccess();
        }
        QThread::msleep(LookEveryMs);
    } while (clock.elapsed() < RealWindow::PatientMs);
    RealWindow::Keep(window.Grab(), Desktop() + QStringLiteral("-not-back-in-its-frame"));
    const QRect area = now.clientArea;
    return ::testing::AssertionFailure()
           << (fullScreen ? "full screen" : "not full screen") << ", the client area "
           << area.width() << " x " << area.height() << " at " << area.x() << "," << area.y()
           << " (before: " << before.clientArea.width() << " x " << before.clientArea.height()
           << " at " << before.clientArea.x() << "," << before.clientArea.y() << "), the frame "
           << now.frame.left() << "," << now.frame.top() << "," << now.frame.right() << ","
           << now.frame.bottom() << (now.frame == before.frame ? "" : " (another)") << ", "
           << (shown ? "the picture is there" : "the picture is not there");
}

// The window manager imposes a full screen, asked for by a pager for the
// person using the desktop: the window asks to leave it and ends as it was,
// framed where it was, at its fixed size and not full screen, showing the
// device, which takes a key after it. Seeing the window leave its frame first
// makes sure the full screen came: a window manager that refused it would
// leave the window as it was from the start.
TEST(ImposedStatesTour, LeavesAFullScreenTheWindowManagerImposes) {
    if (!WindowManagerImposesFullScreen()) {
        GTEST_SKIP() << "no X11 window manager here imposes a full screen";
    }
    std::printf("desktop: %s\n", qPrintable(Desktop()));
    RealWindow window{ProgramUnderTest()};
    ASSERT_TRUE(window.Start()) << qPrintable(window.Failure());
    window.Click(DevicePoints::Digit(0, 3));
    const QImage three = PictureOf({3});
    ASSERT_EQ(PixelsUnlike(window.WaitForPicture(three), three), 0) << "3 not entered";
    const std::optional<Framed> framed = FramedAndCentred(window);
    ASSERT_TRUE(framed) << "the window was never framed and centred";

    WindowManagerWatch watch(window.WindowId());
    watch.RequestStateForTheUser(FullScreen);
    const std::optional<QRect> imposed = watch.WaitForConfigureAway(RealWindow::PatientMs);
    ASSERT_TRUE(imposed) << "the window manager never took the window out of its frame";
    std::printf("full screen: %d x %d at %d,%d in the frame (framed: %d x %d at %d,%d)\n",
                imposed->width(), imposed->height(), imposed->x(), imposed->y(),
                watch.InFrameAtStart().width(), watch.InFrameAtStart().height(),
                watch.InFrameAtStart().x(), watch.InFrameAtStart().y());
    ASSERT_TRUE(BackInItsFrame(window, watch, *framed, three)) << "after the full screen";

    window.Key(QStringLiteral("minus"));
    const QImage turned = PictureOf({3}, false);
    EXPECT_TRUE(BackInItsFrame(window, watch, *framed, turned))
        << "the device not turned over by a key after the full screen";
    ASSERT_TRUE(window.IsRunning());
}

} // namespace ImposedByWindowManager
