// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A compact tour of the program on one desktop, the one named by QUERSOLT_DESKTOP
// (on_desktop.sh starts it and sets the name):
//   bare        a bare X server; the window is never activated, and the program
//               is started with -platform xcb
//   openbox     an X server with the openbox window manager
//   weston      the program as a native Wayland client of weston, nested in X
//   mutter      the same with GNOME's compositor
//   sway        the same with the tiling compositor sway, which draws title
//               bars for a window that asks (xdg-decoration)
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

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using DevicePoints::Digit;

QString Desktop() {
    return qEnvironmentVariable("QUERSOLT_DESKTOP", QStringLiteral("bare"));
}

// The program as a client of a Wayland compositor nested in an X window: weston,
// mutter or sway.
bool OnWayland() {
    return Desktop() == QLatin1String("weston") || Desktop() == QLatin1String("mutter") ||
           Desktop() == QLatin1String("sway");
}

// Whether the compositor draws the window's title bar: sway does, when asked;
// weston and mutter offer no such thing, and the window draws its own strip.
bool CompositorDrawsTitleBar() {
    return Desktop() == QLatin1String("sway");
}

// Who draws the title bar on Wayland: the compositor, or the window its own
// strip above the client area.
enum class TitleBar { Compositors, Own };

TitleBar ExpectedTitleBar() {
    return OnWayland() && !CompositorDrawsTitleBar() ? TitleBar::Own : TitleBar::Compositors;
}

// The window's whole size on the screen: its own title strip above the client
// area where it draws one.
QSize FixedWindowSize(int scale, TitleBar titleBar = ExpectedTitleBar()) {
    const int title = titleBar == TitleBar::Own ? 24 : 0;
    return QSize(474, 700 + title) * scale;
}

// sway's command, on the program's window.
void Sway(const QString& command) {
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {QStringLiteral("[app_id=quersolt] ") + command});
    swaymsg.waitForFinished(RealWindow::PatientMs);
}

QString ProtocolLog() {
    return QDir::temp().filePath(
        QStringLiteral("quersolt-wayland-%1.log").arg(QCoreApplication::applicationPid()));
}

RealWindow::Options OptionsForDesktop() {
    RealWindow::Options options;
    const QString desktop = Desktop();
    if (desktop == QLatin1String("bare")) {
        options.activate = false;
        // The platform as every Qt program takes it on its command line.
        options.environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        options.arguments = QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")};
    } else if (OnWayland()) {
        options.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        // The client's side of the protocol, to see the sizes it declares and
        // draws in.
        options.environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        // The toolkit's reading of each configure, with its states by name
        // (ConfiguresSince).
        options.environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                                   QStringLiteral("qt.qpa.wayland.debug=true"));
        options.standardErrorFile = ProtocolLog();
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

// The size of the program's window on a nested compositor, as the screen shows it: the
// white of its bottom strip to the right and down from the client area's
// bottom-left, and its own title strip's grey above the client area.
QSize WindowSizeOnWayland(const QImage& compositor, QPoint clientOrigin) {
    constexpr QRgb White = 0xffffffff;
    constexpr QRgb StripGrey = 0xffececec;
    const auto run = [&](QPoint from, QPoint step, QRgb colour) {
        int length = 0;
        for (QPoint at = from; compositor.rect().contains(at) && compositor.pixel(at) == colour;
             at += step) {
            ++length;
        }
        return length;
    };
    const QPoint strip = clientOrigin + QPoint(1, 672); // the bottom strip's left end
    const int width = run(clientOrigin + QPoint(0, 698), QPoint(1, 0), White);
    const int below = run(strip, QPoint(0, 1), White);
    // Above the client area: the title strip's edge line, then its grey,
    // where the window draws its own.
    const int grey = run(clientOrigin + QPoint(1, -2), QPoint(0, -1), StripGrey);
    const int title = grey > 0 ? 1 + grey : 0;
    return QSize(width, title + 672 + below);
}

class DesktopTour : public ::testing::Test {
protected:
    void SetUp() override {
        std::printf("desktop: %s\n", qPrintable(Desktop()));
        ASSERT_TRUE(window.Start()) << qPrintable(window.Failure());
    }

    // Waits until the screen shows the picture, and returns the screen at the
    // picture's size; every picture pixel must be one uniform block on a
    // scaled desktop.
    QImage Settled(const QImage& expected) {
        const QImage shot = window.WaitForPicture(expected);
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
    const QImage start = Settled(PictureOf({}));
    RealWindow::Keep(start, Desktop() + QStringLiteral("-1-start"));
    ASSERT_EQ(PixelsUnlike(start, PictureOf({})), 0) << "not the start state on ADDITION";

    window.Click(Digit(0, 9));
    const QImage nine = Settled(PictureOf({9}));
    RealWindow::Keep(nine, Desktop() + QStringLiteral("-2-nine"));
    EXPECT_EQ(PixelsUnlike(nine, PictureOf({9})), 0) << "9 not entered";

    window.Click(DevicePoints::Knob);
    const QImage turned = Settled(PictureOf({9}, false));
    RealWindow::Keep(turned, Desktop() + QStringLiteral("-3-turned"));
    EXPECT_EQ(PixelsUnlike(turned, PictureOf({9}, false)), 0) << "not turned over";

    // 9 - A borrows through every column: seconds of animation. Close once it
    // is under way on the screen.
    const QImage turnedShot = window.Grab();
    window.Click(Digit(0, 10));
    window.WaitFor([&](const QImage& now) { return now != turnedShot; });
    ASSERT_TRUE(window.IsRunning());
    QElapsedTimer clock;
    clock.start();
    if (CompositorDrawsTitleBar()) {
        // The compositor's close, as its title bar or a key of its own asks.
        window.AskToEnd([] { Sway(QStringLiteral("kill")); });
    } else if (OnWayland()) {
        // The window's own close box, above the client area's right end.
        window.AskToEnd([this] { window.Click(QPoint(474 - 12, -12)); });
    } else {
        window.Close();
    }
    EXPECT_TRUE(window.WaitForPromptExit()) << "still running long after the close";
    std::printf("the program ended %lld ms after the close\n", clock.elapsed());
}

// The program draws with the processor alone: once its window shows the
// device, no GL driver is mapped into it (mesa's EGL or GLX vendor library, a
// DRI or gallium driver), on X11 as on Wayland, where the toolkit would load
// one for frames it never draws.
TEST_F(DesktopTour, MapsNoGraphicsDriver) {
    Settled(PictureOf({}));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(window.ProcessId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly)) << qPrintable(maps.fileName());
    const QRegularExpression driver(
        QStringLiteral("/dri/|/lib(EGL|GLX)_[^/]*$|/libgallium[^/]*$|_dri\\.so"));
    QStringList drivers;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString file = QString::fromLocal8Bit(line).section(QLatin1Char(' '), -1);
        if (driver.match(file).hasMatch() && !drivers.contains(file)) {
            drivers << file;
        }
    }
    EXPECT_TRUE(drivers.isEmpty()) << qPrintable(drivers.join(QLatin1String(", ")));
    ASSERT_TRUE(window.IsRunning());
}

// By hand, a slider dragged down and out of the window, released out there: the
// pointer stays captured, and the stroke enters its digit.
TEST_F(DesktopTour, ADragOutOfTheWindowStaysCaptured) {
    // Unticked, a click on a scale no longer enters its digit: once the
    // checkbox shows no tick, the drag below is a drag by hand.
    const QImage ticked = window.Grab();
    window.Click(QPoint(312, 684)); // the checkbox: automatic mode off
    window.WaitFor([&](const QImage& now) { return now != ticked; });
    const QPoint seven = Digit(0, 7);
    window.DragAlong({seven, QPoint(seven.x(), 450), QPoint(seven.x(), 640),
                      QPoint(seven.x() + 40, 760), QPoint(seven.x() + 40, 780)});
    if (OnWayland()) {
        EXPECT_TRUE(window.LocateClientArea(PictureOf({7}))) << "7 not entered by hand";
    } else {
        EXPECT_EQ(PixelsUnlike(Settled(PictureOf({7})), PictureOf({7})), 0)
            << "7 not entered by hand";
    }
}

// On a scaled desktop a click on the bottom-right screen pixel of a picture
// pixel's block acts on that picture pixel, not on its neighbour: the last
// pixel of the knob's sign turns the device over, the clearing bar's bottom
// row clears it.
TEST_F(DesktopTour, AClickOnABlocksFarCornerActsOnItsPixel) {
    if (window.Scale() == 1) {
        GTEST_SKIP() << "a picture pixel is a screen pixel here";
    }
    const QImage start = PictureOf({});
    const auto lastOf = [&](QPoint from, QPoint step) {
        const QRgb colour = start.pixel(from);
        while (start.pixel(from + step) == colour) {
            from += step;
        }
        return from;
    };
    const QPoint farCorner(window.Scale() - 1, window.Scale() - 1);
    window.ClickInBlock(lastOf(DevicePoints::Knob, QPoint(1, 0)), farCorner);
    EXPECT_EQ(PixelsUnlike(Settled(PictureOf({}, false)), PictureOf({}, false)), 0)
        << "the sign's last pixel did not turn the device over";

    window.Click(Digit(2, 6)); // 0 - 600 borrows through every column: FFFFFFA00
    const QImage borrowed = PictureOf({0, 0, 10, 15, 15, 15, 15, 15, 15}, false);
    ASSERT_EQ(PixelsUnlike(Settled(borrowed), borrowed), 0);
    window.ClickInBlock(lastOf(DevicePoints::ClearingBar, QPoint(0, 1)), farCorner);
    EXPECT_EQ(PixelsUnlike(Settled(PictureOf({}, false)), PictureOf({}, false)), 0)
        << "the clearing bar's bottom row did not clear the device";
}

// The frame a window manager draws is centred on the screen, not the client area.
TEST_F(DesktopTour, FrameIsCentredUnderAWindowManager) {
    if (Desktop() != QLatin1String("openbox")) {
        GTEST_SKIP() << "no window manager frames the window here";
    }
    // The frame is known a little after the window is mapped, and the program
    // centres it then.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QElapsedTimer clock;
    clock.start();
    const auto centred = [&] {
        const QRect frame = window.ClientArea().marginsAdded(window.FrameExtents());
        return std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())) <= 1;
    };
    while (!(window.FrameExtents() != QMargins() && centred()) &&
           clock.elapsed() < RealWindow::PatientMs) {
        QThread::msleep(50);
    }
    const QMargins extents = window.FrameExtents();
    ASSERT_NE(extents, QMargins()) << "no frame";
    const QRect frame = window.ClientArea().marginsAdded(extents);
    const int left = frame.left() - screen.left();
    const int right = screen.right() - frame.right();
    const int above = frame.top() - screen.top();
    const int below = screen.bottom() - frame.bottom();
    EXPECT_LE(std::abs(left - right), 1) << left << " left, " << right << " right";
    EXPECT_LE(std::abs(above - below), 1) << above << " above, " << below << " below";
}

// Whether the window has its fixed size and shows the picture, waiting for
// both as long as a busy machine may take. Otherwise says what it saw last.
::testing::AssertionResult FixedWindowShows(RealWindow& window, const QImage& expected,
                                            TitleBar titleBar = ExpectedTitleBar()) {
    const QSize fixed = FixedWindowSize(window.Scale(), titleBar);
    QSize size;
    bool shown = false;
    QElapsedTimer clock;
    clock.start();
    do {
        if (OnWayland()) {
            shown = window.LocateClientArea(expected, 0);
            size = shown ? WindowSizeOnWayland(window.GrabCompositor(), window.ClientOrigin())
                         : QSize();
        } else {
            size = window.ClientArea().size();
            shown =
                PixelsUnlike(RealWindow::Unscaled(window.Grab(), window.Scale()), expected) == 0;
        }
        if (shown && size == fixed) {
            return ::testing::AssertionSuccess();
        }
        QThread::msleep(50);
    } while (clock.elapsed() < RealWindow::PatientMs);
    RealWindow::Keep(OnWayland() ? window.GrabCompositor() : window.Grab(),
                     Desktop() + QStringLiteral("-not-the-fixed-window"));
    return ::testing::AssertionFailure()
           << (shown ? "the picture is there" : "the picture is not there") << ", the window is "
           << size.width() << " x " << size.height();
}

// How a desktop imposes a state or a size on the window: a window manager's
// request on X11, the compositor's own shortcuts or commands on Wayland
// (whatever the window asks for). `obliges`: the compositor imposes a
// maximised state, whose size the protocol makes binding. `centred`: the
// floating window, given another size, ends with its client area centred on
// the compositor's output, where it was (a surface smaller than the size given
// is the compositor's to place).
struct Imposition {
    const char* what;
    std::function<void(const RealWindow&)> impose;
    bool obliges = false;
    bool centred = false;
};

QList<Imposition> ImpositionsOfTheDesktop() {
    const auto keys = [](const char* keys) {
        return [keys](const RealWindow& window) { window.Key(QString::fromLatin1(keys)); };
    };
    const auto state = [](const char* state) {
        return [state](const RealWindow& window) { window.RequestState(state); };
    };
    const auto sway = [](const char* command) {
        return [command](const RealWindow&) { Sway(QString::fromLatin1(command)); };
    };
    if (Desktop() == QLatin1String("weston")) {
        return {{"super+shift+m (maximise)", keys("super+shift+m"), true},
                {"super+shift+f (full screen)", keys("super+shift+f")}};
    }
    if (Desktop() == QLatin1String("mutter")) {
        return {{"super+Up (maximise)", keys("super+Up")}};
    }
    if (Desktop() == QLatin1String("sway")) {
        return {{"floating disable (tiled)", sway("floating disable")},
                {"fullscreen enable", sway("fullscreen enable")},
                {"floating enable, resize set 1000 900",
                 sway("floating enable, resize set 1000 900"), false, true}};
    }
    if (Desktop() == QLatin1String("openbox")) {
        return {{"_NET_WM_STATE_MAXIMIZED_VERT", state("_NET_WM_STATE_MAXIMIZED_VERT")},
                {"_NET_WM_STATE_FULLSCREEN", state("_NET_WM_STATE_FULLSCREEN")}};
    }
    return {};
}

// The program's side of the Wayland protocol, line by line.
QList<QByteArray> ProtocolLines() {
    QFile log(ProtocolLog());
    if (!log.open(QIODevice::ReadOnly)) {
        return {};
    }
    return log.readAll().split('\n');
}

qint64 ProtocolLogSize() {
    return QFileInfo(ProtocolLog()).size();
}

// The sizes of the frames the program has drawn in its window, in order, from
// the given byte of the protocol log on: the buffers attached to the window's
// own surface (not the pointer's). A buffer keeps the size it was made with,
// perhaps long before: the toolkit draws again in any buffer of the window's
// size the compositor has let go of, and one the compositor still held when
// the size last changed outlives that change. An id may be reused for another.
QList<QSize> FramesDrawn(qint64 from = 0) {
    static const QRegularExpression WindowSurface(
        QStringLiteral(R"(get_xdg_surface\(new id xdg_surface[@#]\d+, (wl_surface[@#]\d+)\))"));
    static const QRegularExpression CreateBuffer(
        QStringLiteral(R"(create_buffer\(new id (wl_buffer[@#]\d+), \d+, (\d+), (\d+),)"));
    static const QRegularExpression Attach(
        QStringLiteral(R"((wl_surface[@#]\d+)\.attach\((wl_buffer[@#]\d+),)"));
    QString window;
    QHash<QString, QSize> sizes;
    QList<QSize> frames;
    qint64 at = 0;
    for (const QByteArray& line : ProtocolLines()) {
        const QString text = QString::fromLatin1(line);
        if (const QRegularExpressionMatch surface = WindowSurface.match(text);
            surface.hasMatch() && window.isEmpty()) {
            window = surface.captured(1);
        } else if (const QRegularExpressionMatch made = CreateBuffer.match(text); made.hasMatch()) {
            sizes.insert(made.captured(1),
                         QSize(made.captured(2).toInt(), made.captured(3).toInt()));
        } else if (const QRegularExpressionMatch attached = Attach.match(text);
                   attached.hasMatch() && attached.captured(1) == window && at >= from) {
            frames.append(sizes.value(attached.captured(2)));
        }
        at += line.size() + 1;
    }
    return frames;
}

// The largest frame the program has drawn in its window from the given byte of
// the protocol log on.
QSize LargestBufferAttached(qint64 from) {
    QSize largest;
    for (const QSize frame : FramesDrawn(from)) {
        largest = largest.expandedTo(frame);
    }
    return largest;
}

// Maximise, full screen, tiling and other sizes imposed anyway: the program
// goes back to its fixed size (474 x 700, and its own 24-pixel title strip
// above that where the compositor draws none), keeps its state, and takes keys
// and strokes after each. On Wayland it draws no frame larger than the window
// for any of them, except a maximise the compositor imposes (weston): the
// protocol makes that size binding.
TEST_F(DesktopTour, SurvivesBeingMaximisedOrMadeFullScreen) {
    const QList<Imposition> impositions = ImpositionsOfTheDesktop();
    if (impositions.isEmpty()) {
        GTEST_SKIP() << "no window manager or compositor to impose a state";
    }
    window.Click(Digit(0, 3));
    ASSERT_TRUE(FixedWindowShows(window, PictureOf({3}))) << "3 not entered";
    bool addition = true;
    int units = 3;
    for (const Imposition& imposition : impositions) {
        const qint64 logBefore = ProtocolLogSize();
        imposition.impose(window);
        // A key pressed right after: the program handles the imposed state
        // before it, so once the key's effect shows, the state has come.
        addition = !addition;
        window.Key(QString::fromLatin1(addition ? "plus" : "minus"));
        ASSERT_TRUE(FixedWindowShows(window, PictureOf({units}, addition)))
            << "not back to the fixed size with the device turned over after " << imposition.what;
        window.Click(Digit(0, 1));
        units += addition ? 1 : -1;
        EXPECT_TRUE(FixedWindowShows(window, PictureOf({units}, addition)))
            << "the stroke after " << imposition.what << " is not on the screen";
        ASSERT_TRUE(window.IsRunning()) << imposition.what;
        if (imposition.centred) {
            const QSize output = window.GrabCompositor().size();
            const QPoint origin = window.ClientOrigin();
            const int right = output.width() - origin.x() - 474;
            const int below = output.height() - origin.y() - 700;
            EXPECT_LE(std::abs(origin.x() - right), 1)
                << origin.x() << " left, " << right << " right after " << imposition.what;
            EXPECT_LE(std::abs(origin.y() - below), 1)
                << origin.y() << " above, " << below << " below after " << imposition.what;
        }
        if (OnWayland() && !imposition.obliges) {
            const QSize largest = LargestBufferAttached(logBefore);
            EXPECT_TRUE(largest.boundedTo(FixedWindowSize(1)) == largest)
                << "a " << largest.width() << " x " << largest.height()
                << " frame, larger than the window, after " << imposition.what;
        }
    }
}

// What the compositor has configured the window with, configure by configure,
// from the given byte of the program's standard error on. The protocol log
// gives a configure's states as an array's length only: they are read from
// the toolkit's own line for each configure it receives, "Received
// xdg_toplevel.configure with QSize(1200, 1528) and
// QFlags<Qt::WindowState>(WindowMaximized|WindowActive)".
struct Configured {
    bool maximised = false;
    bool fullScreen = false;
};

QList<Configured> ConfiguresSince(qint64 from) {
    static const QRegularExpression Configure(QStringLiteral(
        R"(Received xdg_toplevel\.configure with QSize\(-?\d+, -?\d+\) and [^(]*\(([^)]*)\))"));
    QList<Configured> configures;
    qint64 at = 0;
    for (const QByteArray& line : ProtocolLines()) {
        const QRegularExpressionMatch match = Configure.match(QString::fromLatin1(line));
        if (match.hasMatch() && at >= from) {
            const QString states = match.captured(1);
            configures.append({states.contains(QLatin1String("WindowMaximized")),
                               states.contains(QLatin1String("WindowFullScreen"))});
        }
        at += line.size() + 1;
    }
    return configures;
}

// A maximised or full-screen state the compositor imposes with a shortcut or a
// command of its own. `imposed`: whether it imposes it on a window whose
// minimum and maximum size agree; mutter offers neither state to such a
// window, and its shortcuts leave it as it is.
enum class ImposedState { Maximised, FullScreen };

struct StateImposition {
    const char* what;
    ImposedState state;
    std::function<void(const RealWindow&)> impose;
    bool imposed = true;
};

QList<StateImposition> StatesImposedByTheCompositor() {
    const auto keys = [](const char* keys) {
        return [keys](const RealWindow& window) { window.Key(QString::fromLatin1(keys)); };
    };
    if (Desktop() == QLatin1String("weston")) {
        return {{"super+shift+m (maximise)", ImposedState::Maximised, keys("super+shift+m")},
                {"super+shift+f (full screen)", ImposedState::FullScreen, keys("super+shift+f")}};
    }
    if (Desktop() == QLatin1String("mutter")) {
        return {{"super+Up (maximise)", ImposedState::Maximised, keys("super+Up"), false},
                {"super+f (full screen)", ImposedState::FullScreen, keys("super+f"), false}};
    }
    if (Desktop() == QLatin1String("sway")) {
        // sway maximises nothing: a window it tiles is tiled.
        return {{"fullscreen enable", ImposedState::FullScreen,
                 [](const RealWindow&) { Sway(QStringLiteral("fullscreen enable")); }}};
    }
    return {};
}

bool InState(const Configured& configured, ImposedState state) {
    return state == ImposedState::Maximised ? configured.maximised : configured.fullScreen;
}

// Whether the compositor has configured the state since the given byte of the
// log, and after it, last, neither a maximised nor a full-screen state.
bool ImposedThenLeft(qint64 from, ImposedState state) {
    const QList<Configured> configures = ConfiguresSince(from);
    const auto imposed = std::find_if(configures.begin(), configures.end(),
                                      [&](const Configured& c) { return InState(c, state); });
    return imposed != configures.end() && imposed + 1 != configures.end() &&
           !configures.last().maximised && !configures.last().fullScreen;
}

// sway's own view of the program's window (swaymsg -t get_tree): whether it is
// full screen, the size of the window's own area, and the height of the title
// bar sway draws above it.
struct SwayView {
    bool found = false;
    bool fullScreen = false;
    QSize window;
    int titleBar = 0;
};

SwayView SwayViewOfTheWindow() {
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
    swaymsg.waitForFinished(RealWindow::PatientMs);
    SwayView view;
    const std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
        if (node.value(QLatin1String("app_id")).toString() == QLatin1String("quersolt")) {
            const QJsonObject window = node.value(QLatin1String("window_rect")).toObject();
            view = {true, node.value(QLatin1String("fullscreen_mode")).toInt() != 0,
                    QSize(window.value(QLatin1String("width")).toInt(),
                          window.value(QLatin1String("height")).toInt()),
                    node.value(QLatin1String("deco_rect"))
                        .toObject()
                        .value(QLatin1String("height"))
                        .toInt()};
        }
        for (const char* children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue child : node.value(QLatin1String(children)).toArray()) {
                walk(child.toObject());
            }
        }
    };
    walk(QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object());
    return view;
}

// Whether the compositor's own report (sway's; elsewhere there is none but
// its configures) shows the window neither maximised nor full screen, at
// 474 x 700 with a title bar above it, waiting for it as long as a busy
// machine may take. Otherwise says what it saw last.
::testing::AssertionResult CompositorShowsTheFixedWindow() {
    if (Desktop() != QLatin1String("sway")) {
        return ::testing::AssertionSuccess();
    }
    SwayView view;
    QElapsedTimer clock;
    clock.start();
    do {
        view = SwayViewOfTheWindow();
        if (view.found && !view.fullScreen && view.window == FixedWindowSize(1) &&
            view.titleBar > 0) {
            return ::testing::AssertionSuccess();
        }
        QThread::msleep(50);
    } while (clock.elapsed() < RealWindow::PatientMs);
    return ::testing::AssertionFailure()
           << "sway has the window " << (view.fullScreen ? "full screen" : "not full screen")
           << ", " << view.window.width() << " x " << view.window.height() << ", title bar "
           << view.titleBar;
}

// A maximise, then a full screen, imposed by the compositor: the window takes
// each for its first frame and then asks to leave it, and the compositor's
// next configure reports the window in neither state (a window left full
// screen at its own size would still look the same, centred by the
// compositor). It ends at its fixed size, 474 x 700 under its title bar (its
// own, measured on the screen, or sway's, in sway's tree), showing the
// device, which takes a key after each.
TEST_F(DesktopTour, LeavesAMaximiseAndAFullScreenTheCompositorImposes) {
    const QList<StateImposition> impositions = StatesImposedByTheCompositor();
    if (impositions.isEmpty()) {
        GTEST_SKIP() << "no Wayland compositor here";
    }
    bool addition = true;
    for (const StateImposition& imposition : impositions) {
        const qint64 before = ProtocolLogSize();
        imposition.impose(window);
        if (imposition.imposed) {
            QElapsedTimer clock;
            clock.start();
            while (!ImposedThenLeft(before, imposition.state) &&
                   clock.elapsed() < RealWindow::PatientMs) {
                QThread::msleep(50);
            }
            const QList<Configured> since = ConfiguresSince(before);
            EXPECT_TRUE(ImposedThenLeft(before, imposition.state))
                << "after " << imposition.what << ", " << since.size() << " configures, the last "
                << (since.isEmpty()           ? "none"
                    : since.last().maximised  ? "maximised"
                    : since.last().fullScreen ? "full screen"
                                              : "neither");
        }
        // The key is handled after the shortcut or command: once it shows, the
        // compositor has answered it.
        addition = !addition;
        window.Key(QString::fromLatin1(addition ? "plus" : "minus"));
        EXPECT_TRUE(FixedWindowShows(window, PictureOf({}, addition)))
            << "not the device at its fixed size after " << imposition.what;
        if (!imposition.imposed) {
            const QList<Configured> since = ConfiguresSince(before);
            EXPECT_TRUE(
                std::none_of(since.begin(), since.end(),
                             [&](const Configured& c) { return InState(c, imposition.state); }))
                << imposition.what << " imposed the state after all";
        }
        const QList<Configured> configures = ConfiguresSince(0);
        ASSERT_FALSE(configures.isEmpty()) << "no configure read";
        EXPECT_FALSE(configures.last().maximised || configures.last().fullScreen)
            << "the compositor's last configure keeps a state after " << imposition.what;
        EXPECT_TRUE(CompositorShowsTheFixedWindow()) << "after " << imposition.what;
        ASSERT_TRUE(window.IsRunning()) << imposition.what;
    }
}

// What the program tells a Wayland compositor, from its side of the protocol.
// Before the toplevel's first commit: its minimum and maximum size, both the
// window's size, so that a compositor deciding then sees a window of fixed
// size. Where the compositor offers the decoration protocol: one decoration
// object, made before any buffer, asking the compositor to draw the title bar
// (set_mode server_side, never "no preference"), and the compositor's answer
// read before the first frame is attached.
TEST_F(DesktopTour, TellsTheCompositorItsFixedSizeAndAsksForItsTitleBar) {
    if (!OnWayland()) {
        GTEST_SKIP() << "no Wayland compositor here";
    }
    const QList<QByteArray> lines = ProtocolLines();
    const auto find = [&](const QString& pattern, qsizetype from = 0) {
        const QRegularExpression expression(pattern);
        for (qsizetype i = from; i < lines.size(); ++i) {
            if (const QRegularExpressionMatch match =
                    expression.match(QString::fromLatin1(lines[i]));
                match.hasMatch()) {
                return std::pair{i, match};
            }
        }
        return std::pair{qsizetype(-1), QRegularExpressionMatch()};
    };
    const auto [surfaceAt, surface] = find(QStringLiteral(
        R"(-> xdg_wm_base[@#]\d+\.get_xdg_surface\(new id (xdg_surface[@#]\d+), (wl_surface[@#]\d+)\))"));
    ASSERT_GE(surfaceAt, 0) << "no xdg_surface in the protocol log";
    const auto [toplevelAt, toplevel] =
        find(QStringLiteral(R"(-> %1\.get_toplevel\(new id (xdg_toplevel[@#]\d+)\))")
                 .arg(surface.captured(1)),
             surfaceAt);
    ASSERT_GE(toplevelAt, 0) << "no toplevel";
    const QString toplevelId = toplevel.captured(1);
    const QString surfaceId = surface.captured(2);
    const qsizetype firstCommit =
        find(QStringLiteral(R"(-> %1\.commit\(\))").arg(surfaceId), toplevelAt).first;
    const qsizetype firstAttach =
        find(QStringLiteral(R"(-> %1\.attach\()").arg(surfaceId), toplevelAt).first;
    ASSERT_GE(firstCommit, 0) << "the toplevel was never committed";
    ASSERT_GE(firstAttach, 0) << "no frame was ever attached";

    // The last limits sent before the first commit are the ones it carries.
    QSize minimum;
    QSize maximum;
    static const QRegularExpression Limit(
        QStringLiteral(R"(\.set_(min|max)_size\((\d+), (\d+)\))"));
    for (qsizetype i = toplevelAt; i < firstCommit; ++i) {
        const QString line = QString::fromLatin1(lines[i]);
        const QRegularExpressionMatch match = Limit.match(line);
        if (line.contains(toplevelId + QLatin1Char('.')) && match.hasMatch()) {
            (match.captured(1) == QLatin1String("min") ? minimum : maximum) =
                QSize(match.captured(2).toInt(), match.captured(3).toInt());
        }
    }
    EXPECT_EQ(minimum, FixedWindowSize(1)) << "the first commit's minimum size";
    EXPECT_EQ(maximum, FixedWindowSize(1)) << "the first commit's maximum size";

    const bool offered =
        find(QStringLiteral(R"(global\(\d+, "zxdg_decoration_manager_v1")")).first >= 0;
    EXPECT_EQ(offered, CompositorDrawsTitleBar())
        << "the compositor is expected to offer title bars on sway only";
    int decorations = 0;
    for (const QByteArray& line : lines) {
        decorations += line.contains("get_toplevel_decoration(");
    }
    EXPECT_EQ(find(QStringLiteral(R"(-> zxdg_toplevel_decoration_v1[@#]\d+\.unset_mode)")).first,
              -1)
        << "no preference said";
    if (!offered) {
        EXPECT_EQ(decorations, 0);
        return;
    }
    EXPECT_EQ(decorations, 1) << "one decoration object for the toplevel";
    const auto [decorationAt, decoration] = find(
        QStringLiteral(
            R"(-> zxdg_decoration_manager_v1[@#]\d+\.get_toplevel_decoration\(new id (zxdg_toplevel_decoration_v1[@#]\d+), %1\))")
            .arg(toplevelId));
    ASSERT_GE(decorationAt, 0) << "no decoration object for the toplevel";
    EXPECT_LT(decorationAt, firstAttach) << "the decoration object came after a buffer";
    const QString decorationId = decoration.captured(1);
    EXPECT_GE(find(QStringLiteral(R"(-> %1\.set_mode\(2\))").arg(decorationId), decorationAt).first,
              0)
        << "the compositor was not asked to draw the title bar";
    const qsizetype answered =
        find(QStringLiteral(R"([\]}] %1\.configure\(\d\))").arg(decorationId), decorationAt).first;
    ASSERT_GE(answered, 0) << "the compositor never chose who draws the title bar";
    EXPECT_LT(answered, firstAttach) << "a frame before the compositor's choice";
}

// sway draws the title bar when asked, and can leave it to the window later
// (`border csd`): the window then draws its own strip above the client area,
// and drops it again once sway draws the title bar anew (`border normal`).
TEST_F(DesktopTour, DrawsItsOwnTitleBarExactlyWhenTheCompositorDoesNot) {
    if (!CompositorDrawsTitleBar()) {
        GTEST_SKIP() << "the compositor draws no title bars here";
    }
    ASSERT_TRUE(FixedWindowShows(window, PictureOf({}), TitleBar::Compositors))
        << "not the window without a title strip of its own";
    Sway(QStringLiteral("border csd"));
    EXPECT_TRUE(FixedWindowShows(window, PictureOf({}), TitleBar::Own))
        << "no title strip of its own once the compositor leaves the title bar to the window";
    Sway(QStringLiteral("border normal"));
    EXPECT_TRUE(FixedWindowShows(window, PictureOf({}), TitleBar::Compositors))
        << "still a title strip of its own once the compositor draws the title bar again";
}

// Another client destroys the window: the program ends as after a close.
TEST_F(DesktopTour, EndsWhenItsWindowIsDestroyed) {
    if (OnWayland()) {
        GTEST_SKIP() << "a Wayland client's window is its own";
    }
    window.AskToEnd([this] {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowclose"), window.WindowId()});
    });
    EXPECT_TRUE(window.WaitForPromptExit()) << "still running without a window";
}

// The zoom on each desktop. Started with --zoom 2, the window shows the device
// twice as large as the desktop has it (four times the picture on the scaled
// desktops), every picture pixel a block, and takes a click at its zoomed
// place; Ctrl+Minus brings it to the desktop's size and Ctrl+Plus back, the
// device as it was. No screen here holds a third size: a further zoom key is
// refused, and a key right after it finds the window unchanged. Under X11 the
// window stays centred on the screen throughout (it started centred, and a
// zoom keeps its frame's centre); on Wayland the program tells the compositor
// each new size as minimum and maximum, and draws at it.

constexpr int StartZoom = 2;

RealWindow::Options ZoomedOptions() {
    RealWindow::Options options = OptionsForDesktop();
    options.arguments << QStringLiteral("--zoom") << QString::number(StartZoom);
    options.scale *= StartZoom;
    // The zoom keys go to the focused window, on a bare X server too.
    options.activate = true;
    return options;
}

// From the program's side of the Wayland protocol: the last size it declared
// as its minimum and as its maximum, and every frame it has drawn in its window
// since it declared that maximum.
struct Declared {
    QSize minimum;
    QSize maximum;
    QList<QSize> frames;
};

Declared LastDeclared() {
    static const QRegularExpression Limit(
        QStringLiteral(R"((set_min_size|set_max_size)\((\d+), (\d+)\))"));
    Declared declared;
    qint64 at = 0;
    qint64 since = 0;
    for (const QByteArray& line : ProtocolLines()) {
        at += line.size() + 1;
        const QRegularExpressionMatch match = Limit.match(QString::fromLatin1(line));
        if (!match.hasMatch()) {
            continue;
        }
        const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
        if (match.captured(1) == QLatin1String("set_min_size")) {
            declared.minimum = size;
        } else {
            declared.maximum = size;
            since = at;
        }
    }
    declared.frames = FramesDrawn(since);
    return declared;
}

class DesktopZoomTour : public ::testing::Test {
protected:
    void SetUp() override {
        std::printf("desktop: %s, started with --zoom %d\n", qPrintable(Desktop()), StartZoom);
        ASSERT_TRUE(window.Start()) << qPrintable(window.Failure());
    }

    // Whether the window shows the picture `factor` times as large, at that
    // factor's size (and, on X11, centred on the screen), waiting for it as
    // long as a busy machine may take. Otherwise says what it saw last.
    ::testing::AssertionResult ShowsAtFactor(const QImage& expected, int factor) {
        QString seen;
        QElapsedTimer clock;
        clock.start();
        do {
            seen = OnWayland() ? WaylandMisses(expected, factor) : XMisses(expected, factor);
            if (seen.isEmpty()) {
                return ::testing::AssertionSuccess();
            }
            QThread::msleep(50);
        } while (clock.elapsed() < RealWindow::PatientMs);
        RealWindow::Keep(OnWayland() ? window.GrabCompositor() : window.Grab(),
                         Desktop() + QStringLiteral("-zoom-%1").arg(factor));
        return ::testing::AssertionFailure() << qPrintable(seen);
    }

    // What the X window lacks of the picture at the factor; nothing when it shows it.
    QString XMisses(const QImage& expected, int factor) {
        const QSize fixed = QSize(474, 700) * factor;
        const QImage shot = window.Grab();
        if (shot.size() != fixed) {
            return QStringLiteral("the window is %1 x %2, not %3 x %4")
                .arg(shot.width())
                .arg(shot.height())
                .arg(fixed.width())
                .arg(fixed.height());
        }
        const int unlike = PixelsUnlike(RealWindow::Unscaled(shot, factor), expected);
        if (unlike != 0) {
            return QStringLiteral("%1 picture pixels are unlike the picture").arg(unlike);
        }
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = window.ClientArea().marginsAdded(window.FrameExtents());
        const QPoint offCentre = frame.center() - screen.center();
        if (std::abs(offCentre.x()) > 1 || std::abs(offCentre.y()) > 1) {
            return QStringLiteral("the frame is %1, %2 off the screen's centre")
                .arg(offCentre.x())
                .arg(offCentre.y());
        }
        const int mixed =
            RealWindow::BlocksNotUniform(shot.copy(0, 0, 474 * factor, 672 * factor), factor);
        return mixed == 0 ? QString()
                          : QStringLiteral("%1 picture pixels are not whole blocks").arg(mixed);
    }

    // The same for a Wayland client: the picture in the compositor's window,
    // and the size declared and drawn.
    QString WaylandMisses(const QImage& expected, int factor) {
        const QSize fixed = FixedWindowSize(factor);
        const Declared declared = LastDeclared();
        QStringList drawn;
        for (const QSize frame : declared.frames) {
            drawn << QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height());
        }
        // At least one frame, and each at the fixed size: none at the size
        // before, none at a size the compositor proposed.
        const bool drawnAtFixed = !drawn.isEmpty() && declared.frames.count(fixed) == drawn.size();
        if (declared.minimum != fixed || declared.maximum != fixed || !drawnAtFixed) {
            return QStringLiteral("declared %1 x %2 to %3 x %4, drew [%5] since; not %6 x %7")
                .arg(declared.minimum.width())
                .arg(declared.minimum.height())
                .arg(declared.maximum.width())
                .arg(declared.maximum.height())
                .arg(drawn.join(QStringLiteral(", ")))
                .arg(fixed.width())
                .arg(fixed.height());
        }
        if (!RealWindow::Find(window.GrabCompositor(), InBlocks(expected, factor))) {
            return QStringLiteral("the compositor does not show the picture at %1").arg(factor);
        }
        return {};
    }

    RealWindow window{ProgramUnderTest(), ZoomedOptions()};
};

TEST_F(DesktopZoomTour, ZoomsOutAndInWithTheDeviceAsItWas) {
    const int zoomed = window.Scale();
    const int desktop = zoomed / StartZoom;
    ASSERT_TRUE(ShowsAtFactor(PictureOf({}), zoomed)) << "not started at --zoom 2";
    window.Click(Digit(0, 9));
    ASSERT_TRUE(ShowsAtFactor(PictureOf({9}), zoomed)) << "9 not entered by a zoomed click";

    window.Key(QStringLiteral("ctrl+minus"));
    EXPECT_TRUE(ShowsAtFactor(PictureOf({9}), desktop)) << "Ctrl+Minus";
    window.Key(QStringLiteral("ctrl+plus"));
    EXPECT_TRUE(ShowsAtFactor(PictureOf({9}), zoomed)) << "Ctrl+Plus";
    RealWindow::Keep(OnWayland() ? window.GrabCompositor() : window.Grab(),
                     Desktop() + QStringLiteral("-zoomed-in-again"));

    window.Key(QStringLiteral("ctrl+equal"));
    window.Key(QStringLiteral("minus"));
    EXPECT_TRUE(ShowsAtFactor(PictureOf({9}, false), zoomed))
        << "a refused Ctrl+= changed the window, or - did not turn the device over";
    EXPECT_TRUE(window.IsRunning());
}

} // namespace
