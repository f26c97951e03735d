// A person unticks "Automatik verwenden" and works the sliders by hand, as with a
// stylus; judged from screenshots of the real window.
#include "ColourPrinting.h"
#include "DevicePicture.h"
#include "DevicePoints.h"
#include "DeviceState.h"
#include "RealWindow.h"

#include <gtest/gtest.h>

namespace {

using DevicePoints::Digit;
const DeviceGeometry& G = DevicePoints::Standard;

// The checkbox sits at (304, 4) in the strip below the paint box, at 672.
constexpr QPoint CheckBox(312, 684);

int PixelsUnlike(const QImage& shot, std::initializer_list<int> fromColumn0) {
    DeviceState state;
    ApplyStartValues(state);
    int c = 0;
    for (const int value : fromColumn0) {
        state.SliderValue[c++] = value;
    }
    TextCache text;
    const Canvas expected = ComposeDevicePicture(state, 474, 672, text);
    int differing = 0;
    for (int y = 0; y < 672; ++y) {
        for (int x = 0; x < 474; ++x) {
            differing += !(RealWindow::PixelOf(shot, QPoint(x, y)) == expected.Pixel(x, y));
        }
    }
    return differing;
}

class ManualDrags : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Start());
        window.GrabWhenStill();
        window.Click(CheckBox);
        const QImage shot = window.GrabWhenStill();
        RealWindow::Keep(shot, QStringLiteral("manual-mode"));
        // The tick has gone: the box shows no dark pixels of a tick any more.
        int dark = 0;
        for (int y = 678; y < 690; ++y) {
            for (int x = 305; x < 318; ++x) {
                const Colour c = *RealWindow::PixelOf(shot, QPoint(x, y));
                dark += c.Red < 80 && c.Green < 80 && c.Blue < 80;
            }
        }
        ASSERT_LT(dark, 30) << "the checkbox still looks ticked";
    }
    RealWindow window{QStringLiteral(QUERSOLT_PROGRAM)};
};

TEST_F(ManualDrags, NotchSevenDraggedToTheBottomEntersSeven) {
    const QPoint start = Digit(0, 7);
    window.DragAlong(
        {start, QPoint(start.x(), 450), QPoint(start.x(), 500), QPoint(start.x(), 530)});
    const QImage shot = window.GrabWhenStill();
    RealWindow::Keep(shot, QStringLiteral("dragged-seven"));
    EXPECT_EQ(PixelsUnlike(shot, {7}), 0);
}

// 9, then 7 pushed up, over the hook and down the carry slot: 0 and 1.
TEST_F(ManualDrags, CarryByHandOverTheHook) {
    const QPoint nine = Digit(0, 9);
    window.DragAlong({nine, QPoint(nine.x(), 450), QPoint(nine.x(), 530)});
    ASSERT_EQ(PixelsUnlike(window.GrabWhenStill(), {9}), 0) << "9 entered by hand";

    const QPoint seven = Digit(0, 7);
    constexpr int hook = 224;
    window.DragAlong({seven, QPoint(seven.x(), 300), QPoint(seven.x(), hook),
                      QPoint(G.CarrySlotRight(0), hook), QPoint(G.CarrySlotLeft(0) + 4, hook),
                      QPoint(G.CarrySlotLeft(0) + 4, 240), QPoint(G.CarrySlotLeft(0) + 4, 262)});
    const QImage shot = window.GrabWhenStill();
    RealWindow::Keep(shot, QStringLiteral("carried-by-hand"));
    EXPECT_EQ(PixelsUnlike(shot, {0, 1}), 0);
}

} // namespace
