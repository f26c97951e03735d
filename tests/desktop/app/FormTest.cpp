// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceAccessibility.h"
#include "DevicePicture.h"
#include "DevicePoints.h"
#include "KeyboardAndClipboard.h"
#include "PictureImage.h"
#include "ProgramIcon.h"
#include "TForm1.h"
#include "TPaintBox.h"
#include "TextCache.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Form, WindowHasTheDevicesFixedFrame) {
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tavimor-Quersolt"));
    EXPECT_EQ(form.minimumSize(), QSize(474, 700));
    EXPECT_EQ(form.maximumSize(), QSize(474, 700));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::white));
}

TEST(Form, ControlsSitWhereTheFormDescriptionPutsThem) {
    TForm1 form;
    EXPECT_EQ(form.PB11->geometry(), QRect(0, 0, 474, 672));
    EXPECT_EQ(form.Panel1->geometry(), QRect(0, 672, 474, 28));
    EXPECT_EQ(form.Panel1->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(form.Panel1->autoFillBackground());
    EXPECT_EQ(form.CheckBox1->parentWidget(), form.Panel1);
    EXPECT_EQ(form.CheckBox1->geometry(), QRect(304, 4, 177, 17));
    EXPECT_EQ(form.CheckBox1->text(), QStringLiteral("Automatik verwenden"));
    EXPECT_TRUE(form.CheckBox1->isChecked());
}

TEST(Form, ControlsUseVerdanaAtTwelvePixels) {
    TForm1 form;
    EXPECT_EQ(form.CheckBox1->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(form.CheckBox1->font().pixelSize(), 12);
    EXPECT_FALSE(form.CheckBox1->font().bold());
}

// The device holds the focus from the start; Tab and Shift+Tab go between it
// and the checkbox, where Space ticks as usual.
TEST(Form, TabAndShiftTabGoBetweenTheDeviceAndTheCheckbox) {
    TForm1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.PB11->hasFocus()) << "the device does not hold the focus at start";
    const struct {
        Qt::Key key;
        QWidget* focused;
    } steps[] = {{Qt::Key_Tab, form.CheckBox1},
                 {Qt::Key_Tab, form.PB11},
                 {Qt::Key_Backtab, form.CheckBox1},
                 {Qt::Key_Backtab, form.PB11}};
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), step.focused)
            << (step.key == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " went elsewhere";
    }
    QTest::keyClick(form.PB11, Qt::Key_Space);
    EXPECT_TRUE(form.CheckBox1->isChecked()) << "Space on the device ticked the checkbox";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(form.CheckBox1->isChecked()) << "Space does not toggle the checkbox";
}

TEST(Form, StateIsAllZeroUntilTheWindowIsShown) {
    TForm1 form;
    EXPECT_EQ(form.State(), DeviceState{});
}

// Stands for a desktop that never activates the window (a bare X server,
// focus-stealing prevention): no widget sees an activation or the focus coming.
// The headless platform activates every window it shows; this keeps it from
// reaching the form.
class NeverActivated : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::ActivationChange:
        case QEvent::FocusIn:
        case QEvent::FocusAboutToChange:
            ++kept;
            return true;
        default:
            return false;
        }
    }

public:
    int kept = 0;
};

// A window that is never activated still starts on the addition face at zero,
// and its first frame already shows that.
TEST(Form, StartValuesComeBeforeTheFirstFrameWithoutActivation) {
    NeverActivated desktop;
    QApplication::instance()->installEventFilter(&desktop);
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::processEvents();
    QApplication::instance()->removeEventFilter(&desktop);
    ASSERT_GT(desktop.kept, 0) << "the platform never tried to activate the window";

    EXPECT_TRUE(form.State().AdditionSide);
    ASSERT_FALSE(form.PB11->Picture().isNull()) << "no frame shown";
    DeviceState start;
    ApplyStartValues(start);
    TextCache text;
    const Canvas composed = ComposeDevicePicture(start, 474, 672, text);
    const QImage expected = ImageOf(composed.Image()).copy();
    EXPECT_EQ(form.PB11->Picture().convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
}

TEST(Form, FormActivateAppliesTheStartValuesWithoutRepainting) {
    TForm1 form;
    form.PB11Paint();
    const qint64 pictureBefore = form.PB11->Picture().cacheKey();
    form.FormActivate();
    EXPECT_TRUE(form.State().AdditionSide);
    EXPECT_EQ(form.PB11->Picture().cacheKey(), pictureBefore);
}

// A press in the paint box works the device and leaves the focus where it was.
TEST(Form, APressInThePaintBoxLeavesTheCheckboxFocused) {
    TForm1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(form.CheckBox1->hasFocus());
    ASSERT_FALSE(form.CheckBox1->isChecked());
    QTest::mouseClick(form.PB11, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(form.CheckBox1->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(form.CheckBox1->isChecked()) << "Space no longer toggles the checkbox";
}

// On a desktop scaled by 2 the window, the paint box and the checkbox double;
// the picture keeps its size and a press at doubled coordinates reaches the
// picture pixel under it.
TEST(Form, ScaledByTwoEverythingDoublesButThePicture) {
    TForm1 form(nullptr, DeviceCore::OwnFrameHold, 2);
    EXPECT_EQ(form.minimumSize(), QSize(948, 1400));
    EXPECT_EQ(form.PB11->geometry(), QRect(0, 0, 948, 1344));
    EXPECT_EQ(form.CheckBox1->geometry(), QRect(608, 8, 354, 34));
    EXPECT_EQ(form.CheckBox1->font().pixelSize(), 24);
    EXPECT_EQ(
        form.CheckBox1->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, form.CheckBox1),
        2 * QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.PB11->Picture().size(), QSize(474, 672));
    form.State().SliderValue[4] = 11;
    QTest::mousePress(form.PB11, Qt::LeftButton, {}, QPoint(2 * 237 + 1, 2 * 30 + 1));
    EXPECT_EQ(form.State().SliderValue[4], 0) << "the press missed the clearing bar";
}

// Coming back to the window must not clear the device again.
TEST(Form, FormActivateRunsOnlyOnce) {
    TForm1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(form.State().AdditionSide);

    form.State().SliderValue[3] = 5;
    form.State().AdditionSide = false;

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    EXPECT_EQ(form.State().SliderValue[3], 5);
    EXPECT_FALSE(form.State().AdditionSide);
}

// A form on the screen, activated, its device painted.
class ShownForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.FormActivate();
    }
    TForm1 form;
};

// The paint box's events reach the device: any button, any modifier keys.
TEST_F(ShownForm, RightButtonWithShiftOnTheBarClearsTheDevice) {
    form.State().SliderValue[4] = 11;
    form.PB11Paint();
    QTest::mousePress(form.PB11, Qt::RightButton, Qt::ShiftModifier, QPoint(237, 30));
    EXPECT_EQ(form.State().SliderValue[4], 0);
    EXPECT_EQ(form.State().ResetLift, 0);
}

TEST_F(ShownForm, MiddleButtonOnTheKnobTurnsTheDeviceOver) {
    form.PB11Paint();
    QTest::mousePress(form.PB11, Qt::MiddleButton, Qt::ControlModifier, QPoint(236, 558));
    EXPECT_FALSE(form.State().AdditionSide);
}

TEST_F(ShownForm, PointerTurnsIntoAHandOverTheClearingBar) {
    form.PB11Paint();
    QTest::mouseMove(form.PB11, QPoint(237, 30));
    EXPECT_EQ(form.PB11->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(form.PB11, QPoint(100, 100));
    EXPECT_EQ(form.PB11->cursor().shape(), Qt::ArrowCursor);
}

// A screen reader finds a window named by its title, and in it the device,
// named for what it is and holding the focus, whose description is the face
// and the number, renewed once the device has come to rest.
TEST(Form, AScreenReaderFindsTheWindowAndReadsTheFocusedDevice) {
    DeviceAccessibility::Install();
    TForm1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Tavimor-Quersolt"));

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.PB11);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::Canvas);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Slide adder"));
    EXPECT_TRUE(box->state().focusable);
    EXPECT_TRUE(box->state().focused);
    EXPECT_EQ(box->text(QAccessible::Description), QStringLiteral("Addition, 0"));

    QTest::mousePress(form.PB11, Qt::LeftButton, {}, DevicePoints::Digit(1, 9));
    EXPECT_EQ(box->text(QAccessible::Description), QStringLiteral("Addition, 90"));
    QTest::mousePress(form.PB11, Qt::LeftButton, {}, DevicePoints::Knob);
    EXPECT_EQ(box->text(QAccessible::Description), QStringLiteral("Subtraktion, 90"));
}

// The keys reach the device from the form, whichever control has the focus.
TEST_F(ShownForm, KeysPasteCopyTurnAndClear) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("0x2a"));
    QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.State().SliderValue[0], 10);
    EXPECT_EQ(form.State().SliderValue[1], 2);

    clipboard->setText(QStringLiteral("unchanged"));
    QTest::keyClick(form.CheckBox1, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("2A"));

    QTest::keyClick(&form, Qt::Key_Minus);
    EXPECT_FALSE(form.State().AdditionSide);
    clipboard->setText(QStringLiteral("hello"));
    QTest::keyClick(&form, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(form.State().SliderValue[0], 10) << "a refused paste changed the device";
    clipboard->setText(QString(LongestPastedText, QLatin1Char(' ')) + QStringLiteral("1"));
    QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.State().SliderValue[0], 10) << "a text longer than a paste looks at was taken";
    QTest::keyClick(&form, Qt::Key_Delete);
    EXPECT_EQ(form.State().SliderValue[1], 0);
    EXPECT_FALSE(form.State().AdditionSide) << "clearing keeps the face";
}

// The window hands keys on as the device takes them: with Ctrl, Alt or the
// logo key none is the device's, and a key the keyboard repeats acts once.
TEST_F(ShownForm, ModifiedAndRepeatedKeysAreNotTheDevicesToAct) {
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form.State().SliderValue[0], 5);
    QTest::keyClick(&form, Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Minus, Qt::AltModifier);
    EXPECT_EQ(form.State().SliderValue[0], 5) << "Ctrl+Delete cleared";
    EXPECT_TRUE(form.State().AdditionSide) << "Alt+Minus turned the device over";
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(form.PB11, &repeated);
    EXPECT_EQ(form.State().SliderValue[0], 5) << "a repeated Delete cleared";
    QKeyEvent pressed(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(), false);
    QApplication::sendEvent(form.PB11, &pressed);
    EXPECT_EQ(form.State().SliderValue[0], 0);
}

// A copy during a clearing is answered at once, as in a web page: refused, with
// a beep, and nothing copied once the clearing is over.
TEST_F(ShownForm, ACopyDuringAClearingIsRefusedAtOnce) {
    QGuiApplication::clipboard()->setText(QStringLiteral("2A"));
    QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
    int refused = 0;
    QObject::connect(&form, &TForm1::KeyRefused, [&refused] { ++refused; });
    bool asked = false;
    QTimer::singleShot(0, [&] {
        asked = form.Pace().IsRunning();
        QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(refused, 1) << "the copy waited";
    });
    QTest::keyClick(&form, Qt::Key_Delete);
    EXPECT_TRUE(asked) << "the copy came after the clearing";
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("unchanged"));
}

// Only what changed is repainted: the rectangle around every changed pixel.
TEST(PaintBox, ChangedAreaHoldsEveryChangedPixelAndNoMore) {
    QImage before(40, 30, QImage::Format_RGB32);
    before.fill(Qt::white);
    QImage now = before;
    EXPECT_TRUE(TPaintBox::ChangedArea(now, before).isEmpty());
    now.setPixel(5, 7, qRgb(1, 1, 3));
    now.setPixel(31, 20, qRgb(255, 0, 0));
    now.setPixel(12, 9, qRgb(0, 0, 0));
    EXPECT_EQ(TPaintBox::ChangedArea(now, before), QRect(QPoint(5, 7), QPoint(31, 20)));
    now = before;
    now.setPixel(0, 29, qRgb(0, 0, 0));
    now.setPixel(39, 0, qRgb(0, 0, 0));
    EXPECT_EQ(TPaintBox::ChangedArea(now, before), before.rect());
    EXPECT_EQ(TPaintBox::ChangedArea(now, QImage(20, 30, QImage::Format_RGB32)), now.rect());
}

// A presented frame is copied where it changed, or within the area its painter
// names: the picture shown is then the frame.
TEST(PaintBox, PresentCopiesTheChangedPixels) {
    TPaintBox box;
    QImage first(40, 30, QImage::Format_RGB32);
    first.fill(Qt::white);
    box.Present(first);
    EXPECT_EQ(box.Picture(), first);
    QImage second = first;
    second.setPixel(12, 9, qRgb(0, 0, 0));
    second.setPixel(30, 25, qRgb(9, 8, 7));
    box.Present(second, QRect(10, 5, 25, 25));
    EXPECT_EQ(box.Picture(), second);
    QImage third = second;
    third.setPixel(0, 0, qRgb(0, 0, 0));
    third.setPixel(20, 20, qRgb(0, 0, 0));
    box.Present(third, QRect(15, 15, 10, 10));
    EXPECT_EQ(box.Picture().pixel(20, 20), qRgb(0, 0, 0));
    EXPECT_EQ(box.Picture().pixel(0, 0), qRgb(255, 255, 255)) << "outside the named area";
    box.Present(first);
    EXPECT_EQ(box.Picture(), first);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// An animation presents frames faster than a display refreshes: the frames
// presented within one refresh reach the screen in one repaint, and the last
// one gets there by itself soon after.
TEST(PaintBox, FramesWithinARefreshShareOneRepaint) {
    TPaintBox box;
    box.resize(40, 30);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    PaintCounter counter;
    box.installEventFilter(&counter);
    QImage frame(40, 30, QImage::Format_RGB32);
    frame.fill(Qt::white);
    box.Present(frame);
    QTest::qWait(50);
    const int before = counter.paints;
    constexpr int Frames = 6;
    for (int i = 0; i < Frames; ++i) {
        frame.setPixel(i, i, qRgb(0, 0, 0));
        box.Present(frame);
    }
    const int afterFrames = counter.paints;
    EXPECT_LT(afterFrames - before, Frames) << "every frame repainted on its own";
    QTest::qWait(100);
    EXPECT_GT(counter.paints, afterFrames) << "the last frames never reached the screen";
    EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), frame);
}

// A picture presented in place is shown from its owner's own pixels: the box
// keeps no copy, and the frames presented within a refresh reach the screen
// together, the last one by itself soon after.
TEST(PaintBox, APicturePresentedInPlaceIsShownWithoutACopy) {
    TPaintBox box;
    box.resize(40, 30);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QImage frame(40, 30, QImage::Format_RGB32);
    frame.fill(Qt::white);
    box.PresentInPlace(frame, frame.rect());
    EXPECT_EQ(box.Picture().constBits(), frame.constBits());
    QTest::qWait(50);
    PaintCounter counter;
    box.installEventFilter(&counter);
    constexpr int Frames = 6;
    for (int i = 0; i < Frames; ++i) {
        frame.setPixel(i, 2 * i, qRgb(0, 0, 0));
        box.PresentInPlace(frame, QRect(i, 2 * i, 1, 1));
    }
    EXPECT_EQ(box.Picture().constBits(), frame.constBits()) << "the owner's pixels were copied";
    EXPECT_LT(counter.paints, Frames) << "every frame repainted on its own";
    const int afterFrames = counter.paints;
    QTest::qWait(100);
    EXPECT_GT(counter.paints, afterFrames) << "the last frames never reached the screen";
    EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), frame);
}

// Scaled by 3, every picture pixel is a 3 x 3 block on the screen, also where
// a repaint covers part of a block only, and where a repaint taller than the
// box's bands of rows crosses the bands' edges.
TEST(PaintBox, AtFactorThreeEveryPixelIsABlock) {
    struct Case {
        QSize picture;
        std::vector<QRect> repaints;
    };
    const Case cases[] = {
        {{20, 10}, {QRect(0, 0, 60, 30), QRect(4, 5, 22, 13), QRect(59, 29, 1, 1)}},
        {{10, 50}, {QRect(0, 0, 30, 150), QRect(2, 40, 25, 70)}},
    };
    for (const Case& each : cases) {
        TPaintBox box(nullptr, 3);
        box.resize(each.picture * 3);
        QImage picture(each.picture, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y, qRgb(10 * x, 5 * y, (x * y + x + y) % 256));
            }
        }
        box.Present(picture);
        for (const QRect& area : each.repaints) {
            QImage screen(box.size(), QImage::Format_RGB32);
            screen.fill(Qt::black);
            box.render(&screen, area.topLeft(), QRegion(area));
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    ASSERT_EQ(screen.pixel(x, y), picture.pixel(x / 3, y / 3))
                        << "screen pixel " << x << "," << y;
                }
            }
        }
    }
}

// An orange star, solid, on a transparent ground, 64 x 64 in at most 256 colours.
TEST(ProgramIcon, IsAnOrangeStarOnTransparentGround) {
    const QImage icon = DrawProgramIcon();
    EXPECT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 256);
    for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)}) {
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
    }
    const QRgb centre = icon.pixel(32, 34);
    EXPECT_EQ(qAlpha(centre), 255);
    EXPECT_EQ(QColor(centre), QColor(255, 140, 0));
    // A point at the top, none at the bottom middle, between the two lower points.
    EXPECT_EQ(qAlpha(icon.pixel(32, 6)), 255);
    EXPECT_EQ(qAlpha(icon.pixel(32, 62)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(17, 55)), 255);
    EXPECT_EQ(qAlpha(icon.pixel(47, 55)), 255);
}

// The theme's icons are the same star at every size: the centre orange, the
// corners and the bottom middle clear; the SVG has the star's ten corners.
TEST(ProgramIcon, TheSameStarAtEveryThemeSize) {
    for (const int size : {16, 24, 32, 48, 128, 256}) {
        const QImage icon = DrawThemeIcon(size);
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size - 1)), 0) << size;
        EXPECT_EQ(QColor(icon.pixel(size / 2, size * 34 / 64)), QColor(255, 140, 0)) << size;
        EXPECT_GT(qAlpha(icon.pixel(size / 2, size * 6 / 64 + 1)), 0) << size << ": the top point";
    }
    const QString svg = ProgramIconSvg();
    EXPECT_TRUE(svg.contains(QStringLiteral("<polygon")));
    EXPECT_EQ(svg.section(QStringLiteral("points=\""), 1)
                  .section(QLatin1Char('"'), 0, 0)
                  .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                  .size(),
              10);
}

} // namespace
