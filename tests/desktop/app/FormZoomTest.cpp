// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom keys make the whole window a whole factor larger, smaller or back:
// the device's picture stays the one picture, every pixel a block, and the
// device's state and a running animation go on untouched. These tests run on
// a screen of 2400 x 2200 pixels (tests/support/TallScreen.json), which holds
// the 474 x 700 window three times over and no more.
#include "DevicePicture.h"
#include "DevicePoints.h"
#include "PictureImage.h"
#include "TForm1.h"
#include "TPaintBox.h"
#include "TextCache.h"

#include <QCheckBox>
#include <QClipboard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr int LargestOnTheTestScreen = 3;

// The paint box as the screen shows it, at the window's factor.
QImage PaintBoxOnScreen(const TForm1& form) {
    const QRect box = form.PB11->geometry();
    return form.screen()
        ->grabWindow(form.winId(), box.x(), box.y(), box.width(), box.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// How many screen pixels differ from the picture pixel whose block they are in;
// every pixel when the sizes do not go together.
qsizetype PixelsNotOfTheirBlock(const QImage& shown, const QImage& picture, int factor) {
    if (shown.size() != picture.size() * factor) {
        return shown.width() * shown.height() + 1;
    }
    const QImage one = picture.convertToFormat(QImage::Format_RGB32);
    qsizetype unlike = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* source = reinterpret_cast<const QRgb*>(one.constScanLine(y / factor));
        for (int x = 0; x < shown.width(); ++x) {
            unlike += row[x] != source[x / factor];
        }
    }
    return unlike;
}

// Waits until the screen shows the picture at the factor; the pixels unlike it
// on the last look.
qsizetype ShowsInBlocks(const TForm1& form, const QImage& picture, int factor) {
    qsizetype unlike = 0;
    (void)QTest::qWaitFor(
        [&] {
            return (unlike = PixelsNotOfTheirBlock(PaintBoxOnScreen(form), picture, factor)) == 0;
        },
        5000);
    return unlike;
}

QRect Times(QRect rect, int factor) {
    return QRect(rect.topLeft() * factor, rect.size() * factor);
}

QImage PictureOfState(DeviceState state) {
    TextCache text;
    const Canvas composed = ComposeDevicePicture(state, 474, 672, text);
    return ImageOf(composed.Image()).copy();
}

class FormZoom : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(form.LargestZoom(), LargestOnTheTestScreen)
            << "the tests' screen is " << form.screen()->availableGeometry().width() << " x "
            << form.screen()->availableGeometry().height();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Unpaced: an animation runs through at once, handling events between frames.
    TForm1 form{nullptr, 0us};
};

// The window, the paint box, the panel and the checkbox grow by the factor; the
// picture keeps its size, and the screen shows it with every pixel a block.
TEST_F(FormZoom, AtTwoAndThreeThePictureIsTheOnePictureInBlocks) {
    QTest::mousePress(form.PB11, Qt::LeftButton, {}, DevicePoints::Digit(2, 6));
    QTest::mousePress(form.PB11, Qt::LeftButton, {}, DevicePoints::Digit(0, 11));
    const DeviceState entered = form.State();
    ASSERT_EQ(ShowsInBlocks(form, form.PB11->Picture(), 1), 0);
    const QImage atOne = PaintBoxOnScreen(form);
    for (const int zoom : {2, 3}) {
        form.SetZoom(zoom);
        EXPECT_EQ(form.Scale(), zoom);
        EXPECT_EQ(form.size(), QSize(474, 700) * zoom);
        EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "not fixed at " << zoom;
        EXPECT_EQ(form.PB11->geometry(), Times(QRect(0, 0, 474, 672), zoom));
        EXPECT_EQ(form.Panel1->geometry(), Times(QRect(0, 672, 474, 28), zoom));
        EXPECT_EQ(form.CheckBox1->geometry(), Times(QRect(304, 4, 177, 17), zoom));
        EXPECT_EQ(form.CheckBox1->font().pixelSize(), 12 * zoom);
        EXPECT_EQ(form.CheckBox1->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr,
                                                       form.CheckBox1),
                  zoom * QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth))
            << "the checkbox's box is not at " << zoom;
        EXPECT_EQ(form.PB11->Picture().size(), QSize(474, 672));
        EXPECT_EQ(ShowsInBlocks(form, atOne, zoom), 0)
            << "not the 1x picture in blocks at " << zoom;
        EXPECT_EQ(form.State(), entered);
    }
}

struct ZoomKeyStep {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int zoomAfter;
    bool refused;
    bool additionAfter;
};

// Keys in a row, each from where the one before left the window: the zoom
// steps between 1 and the largest that fits, refused with the beep at either
// end; plain + and - still turn the device over and leave the zoom alone. The
// window's frame keeps its centre throughout.
TEST_F(FormZoom, KeysStepTheZoomAndAreRefusedAtTheEnds) {
    const ZoomKeyStep steps[] = {
        {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, 1, true, true},
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 2, false, true},
        {"minus", Qt::Key_Minus, Qt::NoModifier, 2, false, false},
        {"Ctrl+Shift+= (plus)", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 3, false,
         false},
        {"Ctrl+keypad plus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 3, true,
         false},
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 3, true, false},
        {"plus", Qt::Key_Plus, Qt::ShiftModifier, 3, false, true},
        {"Ctrl+keypad minus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 2, false,
         true},
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 3, false, true},
        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 1, false, true},
        {"Ctrl+0 at 1: nothing to do", Qt::Key_0, Qt::ControlModifier, 1, false, true},
        {"Ctrl+- at 1", Qt::Key_Minus, Qt::ControlModifier, 1, true, true},
    };
    QSignalSpy refusals(&form, &TForm1::KeyRefused);
    for (const ZoomKeyStep& step : steps) {
        const QPoint centre = form.frameGeometry().center();
        const qsizetype before = refusals.size();
        QTest::keyClick(form.PB11, Qt::Key(step.key), step.modifiers);
        EXPECT_EQ(form.Zoom(), step.zoomAfter) << step.name;
        EXPECT_EQ(form.size(), QSize(474, 700) * step.zoomAfter) << step.name;
        EXPECT_EQ(refusals.size() - before, step.refused ? 1 : 0)
            << step.name << (step.refused ? ": no beep" : ": a beep");
        EXPECT_EQ(form.State().AdditionSide, step.additionAfter) << step.name;
        EXPECT_LE((form.frameGeometry().center() - centre).manhattanLength(), 1)
            << step.name << ": the centre moved";
    }
}

// A zoom key in the middle of a carry rippling through every column is taken
// at once; the ripple goes on to the very state it reaches unzoomed, and the
// screen shows its last frame at the new factor.
TEST_F(FormZoom, AZoomDuringAnAnimationLeavesItsStateAndShowsItsEnd) {
    TForm1 unzoomed{nullptr, 0us};
    unzoomed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&unzoomed));
    QGuiApplication::clipboard()->setText(QStringLiteral("FFFFFFFF"));
    for (TForm1* each : {&form, &unzoomed}) {
        QTest::keyClick(each->PB11, Qt::Key_V, Qt::ControlModifier);
    }
    ASSERT_EQ(form.State(), unzoomed.State());

    // While the ripple runs, the window goes on handling events between its
    // frames: the key comes in one of those.
    bool busyWhenZoomed = false;
    int zoomThen = 0;
    QTimer duringTheRipple;
    duringTheRipple.setInterval(0);
    QObject::connect(&duringTheRipple, &QTimer::timeout, [&] {
        if (form.State().Busy && zoomThen == 0) {
            busyWhenZoomed = true;
            QTest::keyClick(form.PB11, Qt::Key_Equal, Qt::ControlModifier);
            zoomThen = form.Zoom();
        }
    });
    duringTheRipple.start();
    QTest::mousePress(form.PB11, Qt::LeftButton, {}, DevicePoints::Digit(0, 1));
    duringTheRipple.stop();
    QTest::mousePress(unzoomed.PB11, Qt::LeftButton, {}, DevicePoints::Digit(0, 1));

    ASSERT_TRUE(busyWhenZoomed) << "the key did not come during the ripple";
    EXPECT_EQ(zoomThen, 2) << "the zoom waited for the ripple's end";
    EXPECT_FALSE(form.State().Busy);
    EXPECT_EQ(form.State(), unzoomed.State()) << "the ripple ended elsewhere";
    EXPECT_EQ(ShowsInBlocks(form, PictureOfState(unzoomed.State()), 2), 0)
        << "the screen does not show the ripple's end at twice the size";
}

} // namespace
