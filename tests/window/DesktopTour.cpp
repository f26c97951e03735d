// A compact tour of the program on one desktop, the one named by QUERSOLT_DESKTOP
// (on_desktop.sh starts it and sets the name):
//   bare        a bare X server; the window is never activated
//   openbox     an X server with the openbox window manager
//   weston      the program as a native Wayland client of weston, nested in X
//   scaled-xft  an X desktop scaled by 2 through Xft.dpi 192
//   scaled-env  an X desktop scaled by 2 through QT_SCREEN_SCALE_FACTORS
// Each is judged from screenshots: the start state and face, one stroke, a
// turning over, and a close in the middle of an entry.
#include "DeviceColours.h"
#include "DevicePicture.h"
#include "DevicePoints.h"
#include "DeviceState.h"
#include "ExpectedPicture.h"
#include "RealWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using DevicePoints::Digit;

QString Desktop() {
    return qEnvironmentVariable("QUERSOLT_DESKTOP", QStringLiteral("bare"));
}

bool OnWeston() {
    return Desktop() == QLatin1String("weston");
}

RealWindow::Options OptionsForDesktop() {
    RealWindow::Options options;
    const QString desktop = Desktop();
    if (desktop == QLatin1String("bare")) {
        options.activate = false;
    } else if (desktop == QLatin1String("weston")) {
        options.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        options.compositorClass = qEnvironmentVariable("QUERSOLT_COMPOSITOR_CLASS");
        // Focusing the compositor's X window gives it the keyboard; it activates
        // its own clients.
    } else if (desktop == QLatin1String("scaled-xft")) {
        options.scale = 2;
    } else if (desktop == QLatin1String("scaled-env")) {
        options.environment.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("2"));
        options.scale = 2;
    }
    return options;
}

class DesktopTour : public ::testing::Test {
protected:
    void SetUp() override {
        std::printf("desktop: %s\n", qPrintable(Desktop()));
        ASSERT_TRUE(window.Start()) << "no window";
        if (OnWeston()) {
            ASSERT_TRUE(window.LocateClientArea(PictureOf({}))) << "the start picture is nowhere";
        }
        // As a person would, wait for the window to be there before clicking.
        window.GrabWhenStill();
    }

    // The screen after it has settled, at the picture's size; every picture
    // pixel must be one uniform block on a scaled desktop.
    QImage Settled() {
        const QImage shot = window.GrabWhenStill();
        EXPECT_EQ(shot.size(), QSize(474, 700) * window.Scale());
        EXPECT_EQ(RealWindow::BlocksNotUniform(
                      shot.copy(0, 0, 474 * window.Scale(), 672 * window.Scale()), window.Scale()),
                  0)
            << "picture pixels are not whole blocks";
        return RealWindow::Unscaled(shot, window.Scale());
    }

    RealWindow window{ProgramUnderTest(), OptionsForDesktop()};
};

TEST_F(DesktopTour, StartsAtZeroOnTheAdditionFaceEntersTurnsAndClosesMidEntry) {
    const QImage start = Settled();
    RealWindow::Keep(start, Desktop() + QStringLiteral("-1-start"));
    ASSERT_EQ(PixelsUnlike(start, PictureOf({})), 0) << "not the start state on ADDITION";

    window.Click(Digit(0, 9));
    const QImage nine = Settled();
    RealWindow::Keep(nine, Desktop() + QStringLiteral("-2-nine"));
    EXPECT_EQ(PixelsUnlike(nine, PictureOf({9})), 0) << "9 not entered";

    window.Click(DevicePoints::Knob);
    const QImage turned = Settled();
    RealWindow::Keep(turned, Desktop() + QStringLiteral("-3-turned"));
    EXPECT_EQ(PixelsUnlike(turned, PictureOf({9}, false)), 0) << "not turned over";

    // 9 - A borrows through every column: seconds of animation.
    window.Click(Digit(0, 10));
    QThread::msleep(700);
    ASSERT_TRUE(window.IsRunning());
    QElapsedTimer clock;
    clock.start();
    if (OnWeston()) {
        // The window's own close box, above the client area's right end.
        window.Click(QPoint(474 - 12, -12));
    } else {
        window.Close();
    }
    EXPECT_TRUE(window.WaitForPromptExit()) << "still running long after the close";
    std::printf("the program ended %lld ms after the close\n", clock.elapsed());
}

// By hand, a slider dragged down and out of the window, released out there: the
// pointer stays captured, and the stroke enters its digit.
TEST_F(DesktopTour, ADragOutOfTheWindowStaysCaptured) {
    window.Click(QPoint(312, 684)); // the checkbox: automatic mode off
    QThread::msleep(300);
    const QPoint seven = Digit(0, 7);
    window.DragAlong({seven, QPoint(seven.x(), 450), QPoint(seven.x(), 640),
                      QPoint(seven.x() + 40, 760), QPoint(seven.x() + 40, 780)});
    if (OnWeston()) {
        EXPECT_TRUE(window.LocateClientArea(PictureOf({7}))) << "7 not entered by hand";
    } else {
        EXPECT_EQ(PixelsUnlike(Settled(), PictureOf({7})), 0) << "7 not entered by hand";
    }
}

// The frame a window manager draws is centred on the screen, not the client area.
TEST_F(DesktopTour, FrameIsCentredUnderAWindowManager) {
    if (Desktop() != QLatin1String("openbox")) {
        GTEST_SKIP() << "no window manager frames the window here";
    }
    Settled();
    const QMargins extents = window.FrameExtents();
    ASSERT_NE(extents, QMargins()) << "no frame";
    const QRect frame = window.ClientArea().marginsAdded(extents);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int left = frame.left() - screen.left();
    const int right = screen.right() - frame.right();
    const int above = frame.top() - screen.top();
    const int below = screen.bottom() - frame.bottom();
    EXPECT_LE(std::abs(left - right), 1) << left << " left, " << right << " right";
    EXPECT_LE(std::abs(above - below), 1) << above << " above, " << below << " below";
}

// Maximise and full screen imposed anyway: the program goes on, with its state
// and its own size, and takes a stroke after each.
TEST_F(DesktopTour, SurvivesBeingMaximisedOrMadeFullScreen) {
    if (Desktop().startsWith(QLatin1String("scaled")) || Desktop() == QLatin1String("bare")) {
        GTEST_SKIP() << "no window manager or compositor to impose a state";
    }
    window.Click(Digit(0, 3));
    if (OnWeston()) {
        ASSERT_TRUE(window.LocateClientArea(PictureOf({3}))) << "3 not entered";
    } else {
        ASSERT_EQ(PixelsUnlike(Settled(), PictureOf({3})), 0) << "3 not entered";
    }
    struct Imposed {
        const char* x11State;
        const char* westonKeys; // weston's own shortcuts, whatever the window asks for
        std::initializer_list<int> before;
        QPoint stroke;
        std::initializer_list<int> after;
    };
    for (const Imposed& imposed :
         {Imposed{"_NET_WM_STATE_MAXIMIZED_VERT", "super+shift+m", {3}, Digit(0, 4), {7}},
          Imposed{"_NET_WM_STATE_FULLSCREEN", "super+shift+f", {7}, Digit(1, 1), {7, 1}}}) {
        if (OnWeston()) {
            window.Key(QString::fromLatin1(imposed.westonKeys));
        } else {
            window.RequestState(imposed.x11State);
        }
        QThread::msleep(700);
        ASSERT_TRUE(window.IsRunning()) << imposed.westonKeys;
        if (OnWeston()) {
            // The compositor decides where the window is now.
            const bool found = window.LocateClientArea(PictureOf(imposed.before));
            ASSERT_TRUE(found) << "the device is gone after " << imposed.westonKeys;
        }
        window.Click(imposed.stroke);
        QThread::msleep(100);
        if (OnWeston()) {
            EXPECT_TRUE(window.LocateClientArea(PictureOf(imposed.after)))
                << "the stroke after " << imposed.westonKeys << " is not on the screen";
        } else {
            EXPECT_EQ(window.ClientArea().size(), QSize(474, 700)) << imposed.x11State;
            const QImage shot = Settled();
            EXPECT_EQ(PixelsUnlike(shot, PictureOf(imposed.after)), 0)
                << "the stroke after " << imposed.x11State << " is not on the screen";
        }
    }
    EXPECT_TRUE(window.IsRunning());
}

// Another client destroys the window: the program ends as after a close.
TEST_F(DesktopTour, EndsWhenItsWindowIsDestroyed) {
    if (OnWeston()) {
        GTEST_SKIP() << "a Wayland client's window is its own";
    }
    Settled();
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowclose"), window.WindowId()});
    EXPECT_TRUE(window.WaitForPromptExit()) << "still running without a window";
}

} // namespace
