// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tour of Quersolt in its real window, as a new user would take it. Every step
// is judged from screenshots of the screen, not from the program's insides.
//
//  1. The window opens: fixed size, centred, white, grouped as "Quersolt".
//  2. It shows the device at 0 on the addition face, "Automatik verwenden" ticked.
//  3. Automatic mode: 9, then 7, in the rightmost column carries into the next.
//  4. A borrow and then a carry ripple across all nine columns.
//  5. Turned over to subtraction: 5 - 7 with 3 beside it borrows and leaves 2E.
//  6. Manual mode: a slider dragged down enters its digit.
//  7. Manual mode: a carry by hand, up, over the hook and down the carry slot.
//  8. The clearing bar clears everything.
//  9. Closing the window in the middle of an animation ends the program at once.
// 10. Two numbers pasted from the clipboard are added, the sum copied back out;
//     the widest number is entered, and 100 MB are refused unread.
// 11. Restarted by a session manager (-session, -name), the window comes back.
// 12. Started at a quarter of the pace, a stroke is paused, stepped and resumed
//     by keys, and the title says so.
#include "CheckBoxLook.h"
#include "ColourPrinting.h"
#include "DeviceColours.h"
#include "DevicePicture.h"
#include "DevicePoints.h"
#include "DeviceState.h"
#include "ExpectedPicture.h"
#include "HitColours.h"
#include "RealWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using DevicePoints::Digit;
using DevicePoints::G;

constexpr int HookHeight = 224; // level with the hook bridges
// The most characters a pasted text may have (KeyboardAndClipboard.h).
constexpr int WidestPastedCharacters = 1024;
// How much the program's peak memory may rise over a refused paste of 100 MB
// and a turning over: some 2.5 MiB were measured, 4.5 MiB in the sanitizer
// build; a third of the text, so that even one copy of it fails.
constexpr long LargestRiseKiB = 32 * 1024;

class Tour : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.Start()) << qPrintable(window.Failure()); }

    // Clicks and waits until the screen shows the device in the given state (or
    // the wait runs out); reports how long that took.
    QImage ClickAndWait(QPoint at, const DeviceState& expected, const char* what = nullptr) {
        window.Click(at);
        int took = 0;
        const QImage shot = window.WaitForPicture(PictureOf(expected), &took);
        if (what != nullptr) {
            std::printf("%s: on the screen after about %d ms\n", what, took);
        }
        return shot;
    }

    void UntickAutomaticMode() {
        window.Click(CheckBoxLook::Box);
        const QImage shot =
            window.WaitFor([](const QImage& now) { return !CheckBoxLook::LooksTicked(now); });
        ASSERT_FALSE(CheckBoxLook::LooksTicked(shot)) << "the checkbox still looks ticked";
    }

    RealWindow window{ProgramUnderTest()};
};

TEST_F(Tour, OpensAFixedWindowCentredAndGroupedAsQuersolt) {
    const QRect client = window.ClientArea();
    EXPECT_EQ(client.size(), QSize(474, 700));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(client.x(), (screen.width() - 474) / 2);
    EXPECT_EQ(client.y(), (screen.height() - 700) / 2);
    EXPECT_TRUE(window.WindowsOfClass(QStringLiteral("^Quersolt$")).contains(window.WindowId()));
    EXPECT_TRUE(window.IsRunning());
}

// The window is painted before it is first activated; the activation puts the
// device into its start state, and the screen then shows exactly that.
TEST_F(Tour, ShowsTheDeviceAtZeroWithAutomaticModeTicked) {
    const QImage start = PictureOf({});
    const QImage shot = window.WaitFor([&](const QImage& now) {
        return now.size() == QSize(474, 700) && PixelsUnlike(now, start) == 0 &&
               CheckBoxLook::DarkPixels(now, CheckBoxLook::Area, 128) > 100;
    });
    RealWindow::Keep(shot, QStringLiteral("01-start"));
    ASSERT_EQ(shot.size(), QSize(474, 700));
    EXPECT_EQ(RealWindow::PixelOf(shot, DevicePoints::KnobUpright), HitColours::FlipKnobColour)
        << "the knob shows a plus";
    EXPECT_EQ(PixelsUnlike(shot, Showing({})), 0);
    // The white strip, and the ticked checkbox drawn in darker shades from 304 on.
    for (const QPoint at : {QPoint(2, 674), QPoint(150, 686), QPoint(300, 698)}) {
        EXPECT_EQ(RealWindow::PixelOf(shot, at), Colours::White) << at.x() << "," << at.y();
    }
    EXPECT_GT(CheckBoxLook::DarkPixels(shot, CheckBoxLook::Area, 128), 100) << "checkbox not drawn";
}

// On the addition face a column at v shows band i red exactly when v + i > 15:
// after 9 + 7 band 15 is red in column 1 (at 1) and grey in column 0 (at 0).
TEST_F(Tour, AutomaticNinePlusSevenCarriesIntoTheNextColumn) {
    ASSERT_EQ(PixelsUnlike(ClickAndWait(Digit(0, 9), Showing({9})), Showing({9})), 0)
        << "9 entered";
    const QImage shot = ClickAndWait(Digit(0, 7), Showing({0, 1}), "9 + 7");
    RealWindow::Keep(shot, QStringLiteral("02-nine-plus-seven"));
    EXPECT_EQ(RealWindow::PixelOf(shot, QPoint(G.MainSlotLeft(1) + 2, 234)),
              DeviceColours::CarryRed);
    EXPECT_EQ(RealWindow::PixelOf(shot, QPoint(G.MainSlotLeft(0) + 2, 234)),
              DeviceColours::BandGrey);
    EXPECT_EQ(PixelsUnlike(shot, Showing({0, 1})), 0);
}

// Turned to subtraction, 1 taken from a clear device borrows through every
// column: all nine windows show F. Turned back, 1 added carries through all nine
// and beyond: every window shows 0 again.
TEST_F(Tour, BorrowAndCarryRippleAcrossAllNineColumns) {
    const DeviceState allF = Showing({15, 15, 15, 15, 15, 15, 15, 15, 15}, false);
    ClickAndWait(DevicePoints::Knob, Showing({}, false));
    const QImage borrowed = ClickAndWait(Digit(0, 1), allF, "0 - 1, borrowing across all columns");
    RealWindow::Keep(borrowed, QStringLiteral("03-borrow-ripple"));
    EXPECT_EQ(PixelsUnlike(borrowed, allF), 0);

    DeviceState allFAdding = allF;
    allFAdding.AdditionSide = true;
    ClickAndWait(DevicePoints::Knob, allFAdding);
    const QImage carried =
        ClickAndWait(Digit(0, 1), Showing({}), "F...F + 1, carrying across all columns");
    RealWindow::Keep(carried, QStringLiteral("04-carry-ripple"));
    EXPECT_EQ(PixelsUnlike(carried, Showing({})), 0);
}

TEST_F(Tour, TurnedOverItSubtractsWithBorrow) {
    ClickAndWait(Digit(0, 5), Showing({5}));
    ClickAndWait(Digit(1, 3), Showing({5, 3}));
    const QImage turned = ClickAndWait(DevicePoints::Knob, Showing({5, 3}, false), "turning over");
    EXPECT_EQ(RealWindow::PixelOf(turned, DevicePoints::KnobUpright), DeviceColours::KnobCentre)
        << "the sign has lost its upright: a minus";
    EXPECT_EQ(PixelsUnlike(turned, Showing({5, 3}, false)), 0);

    const QImage shot = ClickAndWait(Digit(0, 7), Showing({14, 2}, false), "5 - 7 with borrow");
    RealWindow::Keep(shot, QStringLiteral("05-five-minus-seven"));
    EXPECT_EQ(PixelsUnlike(shot, Showing({14, 2}, false)), 0);
}

TEST_F(Tour, ManualModeDragsASliderDownItsSlot) {
    UntickAutomaticMode();
    const QPoint start = Digit(0, 7);
    window.DragAlong(
        {start, QPoint(start.x(), 450), QPoint(start.x(), 500), QPoint(start.x(), 530)});
    const QImage shot = window.WaitForPicture(PictureOf({7}));
    RealWindow::Keep(shot, QStringLiteral("06-dragged-seven"));
    EXPECT_EQ(PixelsUnlike(shot, Showing({7})), 0);
}

// 9, then 7 pushed up, over the hook and down the carry slot: 0 and 1.
TEST_F(Tour, ManualModeCarriesOverTheHook) {
    UntickAutomaticMode();
    const QPoint nine = Digit(0, 9);
    window.DragAlong({nine, QPoint(nine.x(), 450), QPoint(nine.x(), 530)});
    ASSERT_EQ(PixelsUnlike(window.WaitForPicture(PictureOf({9})), Showing({9})), 0)
        << "9 entered by hand";

    const QPoint seven = Digit(0, 7);
    window.DragAlong({seven, QPoint(seven.x(), 300), QPoint(seven.x(), HookHeight),
                      QPoint(G.CarrySlotRight(0), HookHeight),
                      QPoint(G.CarrySlotLeft(0) + 4, HookHeight),
                      QPoint(G.CarrySlotLeft(0) + 4, 240), QPoint(G.CarrySlotLeft(0) + 4, 262)});
    const QImage shot = window.WaitForPicture(PictureOf({0, 1}));
    RealWindow::Keep(shot, QStringLiteral("07-carried-by-hand"));
    EXPECT_EQ(PixelsUnlike(shot, Showing({0, 1})), 0);
}

TEST_F(Tour, ClearingBarClearsTheDevice) {
    const DeviceState twelve = Showing({0, 0, 12});
    ASSERT_EQ(PixelsUnlike(ClickAndWait(Digit(2, 12), twelve), twelve), 0);
    const QImage shot = ClickAndWait(DevicePoints::ClearingBar, Showing({}), "clearing");
    RealWindow::Keep(shot, QStringLiteral("08-cleared"));
    EXPECT_EQ(PixelsUnlike(shot, Showing({})), 0);
}

TEST_F(Tour, ClosingDuringAnAnimationEndsTheProgram) {
    const QImage turned = ClickAndWait(DevicePoints::Knob, Showing({}, false));
    window.Click(Digit(0, 1)); // a borrow ripple of several seconds
    // Close only once the ripple is under way on the screen.
    window.WaitFor([&](const QImage& now) { return PixelsUnlike(now, turned) > 0; });
    ASSERT_TRUE(window.IsRunning());
    QElapsedTimer clock;
    clock.start();
    window.Close();
    EXPECT_TRUE(window.WaitForPromptExit()) << "still running long after the close";
    std::printf("the program ended %lld ms after the close\n", clock.elapsed());
}

TEST_F(Tour, PastedNumbersAreAddedAndTheSumCopiedBackOut) {
    RealWindow::SetClipboardText(QStringLiteral("1A2B"));
    window.Key(QStringLiteral("ctrl+v"));
    const DeviceState first = Showing({11, 2, 10, 1});
    EXPECT_EQ(PixelsUnlike(window.WaitForPicture(PictureOf(first)), first), 0) << "1A2B";

    RealWindow::SetClipboardText(QStringLiteral("0x0F0F"));
    window.Key(QStringLiteral("ctrl+v"));
    const QImage sum = window.WaitForPicture(PictureOf({10, 3, 9, 2}));
    RealWindow::Keep(sum, QStringLiteral("09-pasted-sum"));
    EXPECT_EQ(PixelsUnlike(sum, Showing({10, 3, 9, 2})), 0) << "293A";

    window.Key(QStringLiteral("ctrl+c"));
    QElapsedTimer clock;
    clock.start();
    while (RealWindow::ClipboardText() != QLatin1String("293A") &&
           clock.elapsed() < RealWindow::PatientMs) {
        QThread::msleep(50);
    }
    EXPECT_EQ(RealWindow::ClipboardText(), QStringLiteral("293A"));

    // A refused paste, then a turning over: keys are handled in order, so once
    // the turned face is on the screen the paste has been dealt with.
    RealWindow::SetClipboardText(QStringLiteral("hello"));
    window.Key(QStringLiteral("ctrl+v"));
    window.Key(QStringLiteral("minus"));
    const DeviceState turned = Showing({10, 3, 9, 2}, false);
    EXPECT_EQ(PixelsUnlike(window.WaitForPicture(PictureOf(turned)), turned), 0)
        << "a paste of hello changed the device";
}

// On X11 a paste reads the clipboard's text up to the bytes the device reads
// (4,096) and no further: the widest number a paste takes, 1,024 characters in
// ideographic spaces, is entered whole; a text far longer, handed over in one
// piece, is refused, and the turning over typed after it shows that the paste
// has been dealt with.
TEST_F(Tour, APasteIsReadUpToTheBytesTheDeviceReads) {
    QByteArray widest = "1A";
    for (int space = 0; space < WidestPastedCharacters - 2; ++space) {
        widest += "\u3000";
    }
    struct Row {
        const char* what;
        QByteArray text;
        bool entered;
        DeviceState after;
    };
    const Row rows[] = {
        {"the widest number, 1,024 characters in 3,068 bytes", widest, true, Showing({10, 1})},
        {"64 KiB in one piece", QByteArray(64 * 1024, '1'), false, Showing({10, 1}, false)},
    };
    for (const Row& row : rows) {
        RealWindow::SetClipboardBytes(row.text);
        window.Key(QStringLiteral("ctrl+v"));
        if (!row.entered) {
            window.Key(QStringLiteral("minus"));
        }
        EXPECT_EQ(PixelsUnlike(window.WaitForPicture(PictureOf(row.after)), row.after), 0)
            << row.what;
    }
}

// The forms the clipboard's owner offers, once it answers a requestor. xclip
// answers nobody while it hands a text over in pieces (it drops the request),
// so the question is asked again until an answer comes.
QString ClipboardTargets() {
    constexpr int AskAgainMs = 1000;
    QElapsedTimer clock;
    clock.start();
    do {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-o"), QStringLiteral("-selection"),
                     QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("TARGETS")});
        if (xclip.waitForFinished(AskAgainMs)) {
            return QString::fromUtf8(xclip.readAllStandardOutput());
        }
        xclip.kill();
        xclip.waitForFinished();
    } while (clock.elapsed() < RealWindow::PatientMs);
    return {};
}

// 100 MB pasted by mistake is refused unread: the program's peak memory rises
// by far less than the text, where reading it through the toolkit took in some
// 300 MB. Keys are handled in the order typed, so the turned face shows that
// the paste has been dealt with.
TEST_F(Tour, AHundredMegabytePasteIsRefusedUnread) {
    constexpr qsizetype HugeBytes = 100 * 1000 * 1000;
    RealWindow::SetClipboardBytes(QByteArray(HugeBytes, '1'));
    const long before = RealWindow::PeakResidentKiB(window.ProcessId());
    ASSERT_GT(before, 0);

    window.Key(QStringLiteral("ctrl+v"));
    window.Key(QStringLiteral("minus"));
    const DeviceState turned = Showing({}, false);
    ASSERT_EQ(PixelsUnlike(window.WaitForPicture(PictureOf(turned)), turned), 0)
        << "the paste changed the device, or the turning over never came";

    // The owner is left serving the clipboard: the transfer was ended, not
    // abandoned half way. Its answer comes after the transfer's end, so the
    // peak is read after all of it.
    EXPECT_TRUE(ClipboardTargets().contains(QStringLiteral("UTF8_STRING")))
        << "the clipboard's owner no longer answers";
    const long rise = RealWindow::PeakResidentKiB(window.ProcessId()) - before;
    std::printf("peak memory rose by %ld KiB over the paste of %lld bytes and the turning over\n",
                rise, static_cast<long long>(HugeBytes));
    EXPECT_LE(rise, LargestRiseKiB) << "the paste was taken in";
}

// The window's name as the X server has it.
QString WindowName(const RealWindow& window) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window.WindowId()});
    xdotool.waitForFinished(5000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

bool NameBecomes(const RealWindow& window, const QString& name) {
    QElapsedTimer clock;
    clock.start();
    while (WindowName(window) != name && clock.elapsed() < RealWindow::PatientMs) {
        QThread::msleep(20);
    }
    return WindowName(window) == name;
}

// Which frame of a stroke of 15 from 0 in column 0 the screenshot shows: the
// slider displaced downwards by 2 pixels a frame; -1 for none.
int StrokeFrameShown(const QImage& shot) {
    DeviceState state = Showing({});
    for (int frame = 0; 2 * frame <= 15 * G.StepHeight; ++frame) {
        state.SliderOffset[0] = -2 * frame;
        if (PixelsUnlike(shot, PictureOf(state)) == 0) {
            return frame;
        }
    }
    return -1;
}

TEST(TourAtAQuarterPace, AStrokeIsPausedSteppedAndResumedByKeys) {
    RealWindow::Options options;
    options.arguments = QStringList{QStringLiteral("--speed"), QStringLiteral("1/4")};
    RealWindow window{ProgramUnderTest(), options};
    ASSERT_TRUE(window.Start()) << qPrintable(window.Failure());
    EXPECT_TRUE(NameBecomes(window, QStringLiteral("Tavimor-Quersolt (speed 1/4)")));

    // 15 steps at a quarter of the pace: some 130 frames of 20 ms.
    window.Click(Digit(0, 15));
    window.WaitFor([](const QImage& now) { return StrokeFrameShown(now) > 0; });
    window.Key(QStringLiteral("p"));
    ASSERT_TRUE(NameBecomes(window, QStringLiteral("Tavimor-Quersolt (speed 1/4, paused)")));
    const int paused = StrokeFrameShown(
        window.WaitFor([](const QImage& now) { return StrokeFrameShown(now) >= 0; }));
    ASSERT_GT(paused, 0);
    // A step shows a later frame of the stroke, and the stroke stays paused.
    window.Key(QStringLiteral("Right"));
    const int stepped = StrokeFrameShown(
        window.WaitFor([&](const QImage& now) { return StrokeFrameShown(now) > paused; }));
    EXPECT_GT(stepped, paused);
    EXPECT_EQ(WindowName(window), QStringLiteral("Tavimor-Quersolt (speed 1/4, paused)"));

    window.Key(QStringLiteral("p"));
    const DeviceState end = Showing({15});
    EXPECT_EQ(PixelsUnlike(window.WaitForPicture(PictureOf(end)), end), 0);
    EXPECT_TRUE(NameBecomes(window, QStringLiteral("Tavimor-Quersolt (speed 1/4)")));
    window.Key(QStringLiteral("bracketright"));
    EXPECT_TRUE(NameBecomes(window, QStringLiteral("Tavimor-Quersolt (speed 1/2)")));
}

// After a login a session manager restarts the program as it was saved, with
// the toolkit's -session and -name: the window comes back, its class's
// instance name the one given, its class still Quersolt.
TEST(SessionRestore, TheWindowComesBackNamedAsGiven) {
    RealWindow::Options options;
    options.arguments = QStringList{QStringLiteral("-session"), QStringLiteral("10d4a7e1c2000176"),
                                    QStringLiteral("-name"), QStringLiteral("quersolt-restored")};
    RealWindow window(ProgramUnderTest(), options);
    ASSERT_TRUE(window.Start()) << qPrintable(window.Failure());
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--classname"),
                   QStringLiteral("^quersolt-restored$")});
    ASSERT_TRUE(xdotool.waitForFinished(RealWindow::PatientMs));
    EXPECT_TRUE(QString::fromUtf8(xdotool.readAllStandardOutput())
                    .split(QLatin1Char('\n'))
                    .contains(window.WindowId()))
        << "the window's instance name is not the one given";
    EXPECT_TRUE(window.WindowsOfClass(QStringLiteral("^Quersolt$")).contains(window.WindowId()));
}

} // namespace
