// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceGeometry.h"
#include "DevicePicture.h"
#include "DeviceState.h"
#include "DrawColumn.h"
#include "TextCache.h"

#include "TestGeometry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>

namespace {

// Where two pictures first differ, for the failure message.
std::string FirstDifference(const Canvas& a, const Canvas& b) {
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Colour p = *a.Pixel(x, y);
            const Colour q = *b.Pixel(x, y);
            if (!(p == q)) {
                std::ostringstream where;
                where << "(" << x << ", " << y << "): " << p.Packed() << " against " << q.Packed();
                return where.str();
            }
        }
    }
    return "none";
}

// The painter's picture of a state, and how it differs from the state drawn in
// full step by step, picture or stored layout: empty when it does not.
struct PaintedBesideFull {
    const Canvas& painted;
    std::string fault;
};

PaintedBesideFull PaintBesideFull(DevicePainter& painter, TextCache& text, const DeviceState& state,
                                  int width, int height) {
    DeviceState drawnInFull = state;
    const Canvas expected = ComposeDevicePicture(drawnInFull, width, height, text);
    DeviceState painted = state;
    const Canvas& actual = painter.Paint(painted, width, height);
    if (!(actual.Image() == expected.Image())) {
        return {actual, "first differs at " + FirstDifference(actual, expected)};
    }
    if (!(painted == drawnInFull)) {
        return {actual, "the stored layout differs"};
    }
    return {actual, ""};
}

// The painter starts every frame from a background of the parts that never
// change; the picture must be exactly the one that drawing every step gives. A
// run of frames goes through many states, switching faces, as an animation would,
// at the window's own size and at others, smaller and larger.
class PaintSizes : public ::testing::TestWithParam<TestSize> {};

TEST_P(PaintSizes, PainterPaintsExactlyWhatDrawingEveryStepPaints) {
    const int width = GetParam().width();
    const int height = GetParam().height();
    DevicePainter painter;
    TextCache text;
    std::mt19937 random(20261215);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int frame = 0; frame < 60; ++frame) {
        DeviceState state;
        ApplyStartValues(state);
        state.AdditionSide = pick(0, 1) == 1;
        for (int c = 0; c < DeviceState::ColumnCount; ++c) {
            state.SliderValue[c] = pick(0, 9) == 0 ? pick(-8, 24) : pick(0, 15);
            state.SliderOffset[c] = pick(0, 3) == 0 ? pick(-300, 300) : 0;
        }
        state.ResetLift = pick(0, 4) == 0 ? pick(0, 30) : 0;
        state.FlipAngle = pick(0, 5) == 0 ? 8 * pick(-11, 12) - (pick(0, 1) ? 2 : 0) : 0;

        ASSERT_EQ(PaintBesideFull(painter, text, state, width, height).fault, "")
            << width << "x" << height << " frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PaintSizes,
                         ::testing::Values(TestSize(474, 672), TestSize(300, 420),
                                           TestSize(380, 540), TestSize(560, 800),
                                           TestSize(948, 1344), TestSize(474, 500)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// Whether every pixel in which two pictures differ lies in the area.
// Rows alike as a whole are passed over: most of a frame is unchanged, and a
// pixel-by-pixel look at it costs seconds in the sanitizer build.
bool InsideAny(const std::vector<PixelArea>& areas, int x, int y) {
    return std::any_of(areas.begin(), areas.end(), [&](const PixelArea& area) {
        return area.Left <= x && x < area.Right && area.Top <= y && y < area.Bottom;
    });
}

bool DifferencesInside(const PixelBuffer& a, const PixelBuffer& b,
                       const std::vector<PixelArea>& area) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    const std::size_t rowBytes = std::size_t(a.Width()) * sizeof(PixelValue);
    for (int y = 0; y < a.Height(); ++y) {
        const PixelValue* rowNow = a.Row(y);
        const PixelValue* rowBefore = b.Row(y);
        if (std::memcmp(rowNow, rowBefore, rowBytes) == 0) {
            continue;
        }
        for (int x = 0; x < a.Width(); ++x) {
            if (rowNow[x] != rowBefore[x] && !InsideAny(area, x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Runs of frames as the animations make them: sliders sliding a few pixels per
// frame and settling on a new value, carries reaching the next column, arrows,
// turnings over frame by frame, and the clearing bar rising and falling. A slide
// frame redraws only the moved columns on the previous picture; every frame must
// still be the picture drawn in full, and the painter's changed area must hold
// every pixel that changed.
class AnimationRuns : public ::testing::TestWithParam<TestSize> {};

TEST_P(AnimationRuns, EveryFrameIsThePictureDrawnInFull) {
    const int width = GetParam().width();
    const int height = GetParam().height();
    DevicePainter painter;
    TextCache text;
    std::mt19937 random(1215);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    DeviceState state;
    ApplyStartValues(state);
    PixelBuffer before;
    int slideFrames = 0;
    int frame = 0;
    const auto check = [&](const char* what) {
        const auto [actual, fault] = PaintBesideFull(painter, text, state, width, height);
        ASSERT_EQ(fault, "") << width << "x" << height << " frame " << frame << " (" << what << ")";
        if (before.Width() > 0) {
            ASSERT_TRUE(DifferencesInside(actual.Image(), before, painter.ChangedArea()))
                << "frame " << frame << " (" << what << ") changed pixels outside its area";
        }
        slideFrames += painter.ChangedArea() != std::vector{actual.Image().Area()};
        before = actual.Image();
        ++frame;
    };
    for (int run = 0; run < 14; ++run) {
        switch (pick(0, 5)) {
        case 0: // a turning over, frame by frame
            for (int angle = 8; angle <= 88; angle += 16) {
                state.FlipAngle = angle;
                check("turning");
            }
            state.FlipAngle = 0;
            state.AdditionSide = !state.AdditionSide;
            check("turned");
            break;
        case 1: // the clearing bar up and down, the columns cleared on the way
            for (int lift = 6; lift <= 30; lift += 12) {
                state.ResetLift = lift;
                check("clearing");
            }
            state.SliderValue.fill(0);
            state.ResetLift = 0;
            check("cleared");
            break;
        default: { // strokes: one column slides, then the next carries or borrows
            const int column = pick(0, 8);
            const int steps = pick(-5, 5);
            const int reach = std::abs(steps) * 17;
            for (int moved = 0; moved <= reach; moved += pick(3, 9)) {
                state.SliderOffset[column] = steps < 0 ? moved : -moved;
                check("slide");
            }
            state.SliderOffset[column] = 0;
            state.SliderValue[column] += steps;
            check("settled");
            if (state.SliderValue[column] > 15 || state.SliderValue[column] < 0) {
                check("arrow shown");
                const int sign = state.SliderValue[column] > 15 ? 1 : -1;
                state.SliderValue[column] -= 16 * sign;
                if (column < 8) {
                    state.SliderValue[column + 1] += sign;
                }
                check("carried");
            }
        }
        }
    }
    if (width == 474 && height == 672) {
        EXPECT_GT(slideFrames, frame / 2) << "slide frames are drawn whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AnimationRuns,
                         ::testing::Values(TestSize(474, 672), TestSize(300, 420),
                                           TestSize(560, 800)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// A slide frame's changed area is the moved column's: its window and slots,
// nothing of the other columns.
TEST(DevicePainter, ASlideFrameChangesOnlyItsColumn) {
    DevicePainter painter;
    DeviceState state;
    ApplyStartValues(state);
    painter.Paint(state, 474, 672);
    const std::vector<PixelArea> whole{PixelArea{0, 0, 474, 672}};
    EXPECT_EQ(painter.ChangedArea(), whole) << "the first frame is whole";
    state.SliderOffset[3] = -40;
    painter.Paint(state, 474, 672);
    const ColumnAreas column3 = ColumnMovingAreas(MakeDeviceGeometry(474, 672), 3);
    EXPECT_EQ(painter.ChangedArea(), std::vector(column3.begin(), column3.end()));
    painter.Paint(state, 474, 672);
    EXPECT_TRUE(painter.ChangedArea().empty()) << "nothing moved";
    state.ResetLift = 3;
    painter.Paint(state, 474, 672);
    EXPECT_EQ(painter.ChangedArea(), whole) << "the clearing bar moved";
}

// A slider moved by less than half a step still shows its digit: the window is
// left as it is, and only the slots change; once the digit changes, the window
// changes with them.
TEST(DevicePainter, AWindowChangesOnlyWithItsDigit) {
    DevicePainter painter;
    TextCache text;
    DeviceState state;
    ApplyStartValues(state);
    state.SliderValue[5] = 7;
    painter.Paint(state, 474, 672);
    const ColumnAreas column5 = ColumnMovingAreas(MakeDeviceGeometry(474, 672), 5);
    state.SliderOffset[5] = -4;
    ASSERT_EQ(PaintBesideFull(painter, text, state, 474, 672).fault, "");
    EXPECT_EQ(painter.ChangedArea(), std::vector(column5.begin() + 1, column5.end()))
        << "the same digit";
    state.SliderOffset[5] = -30;
    ASSERT_EQ(PaintBesideFull(painter, text, state, 474, 672).fault, "");
    EXPECT_EQ(painter.ChangedArea(), std::vector(column5.begin(), column5.end()))
        << "another digit";
}

TEST(DevicePainter, StoresTheLayoutOfItsPicture) {
    DevicePainter painter;
    DeviceState state;
    ApplyStartValues(state);
    painter.Paint(state, 474, 672);
    EXPECT_EQ(state.SlotTop, 220);
    EXPECT_EQ(state.MainSlotBottom, 509);
    EXPECT_EQ(state.CarrySlotBottom, 246);
    EXPECT_EQ(state.StepHeight, 578.0 / 33.0);
}

// A bar pushed below its rest position would reach into the body; the painter
// then draws everything in order and still agrees.
TEST(DevicePainter, AgreesWhenTheBarIsPushedDown) {
    DevicePainter painter;
    TextCache text;
    DeviceState state;
    ApplyStartValues(state);
    state.ResetLift = -12;
    DeviceState copy = state;
    EXPECT_TRUE(painter.Paint(state, 474, 672).Image() ==
                ComposeDevicePicture(copy, 474, 672, text).Image());
}

} // namespace

namespace {

// At the window's size every digit's and arrow's cell stays inside its window,
// so the painter draws frames from its background; at 300 x 420 the cells reach
// the slots' tops, and frames are drawn in full.
TEST(DevicePainter, KnowsWhenDigitsStayInTheirWindows) {
    TextCache text;
    for (const auto& [size, inside] :
         {std::pair{TestSize(474, 672), true}, std::pair{TestSize(300, 420), false}}) {
        Canvas canvas(size.width(), size.height(), &text);
        EXPECT_EQ(DigitsStayInTheirWindows(canvas, MakeDeviceGeometry(size.width(), size.height())),
                  inside)
            << size.width() << "x" << size.height();
    }
}

} // namespace
