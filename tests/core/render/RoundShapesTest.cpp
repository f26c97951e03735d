// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The digit windows and the knob are round: every row of their filled shape
// mirrors the row as far from the other end of their box, and every column the
// column as far from the other side; their box is exactly covered.
#include "DeviceColours.h"
#include "DeviceGeometry.h"
#include "PictureFixture.h"

#include "TestGeometry.h"

#include <string>
#include <vector>

namespace {

// Which pixels of the box differ from its corner, which the round shape leaves
// showing the ground it lies on.
std::vector<std::vector<bool>> ShapeIn(const Canvas& picture, TestBox box) {
    const std::optional<Colour> ground = picture.Pixel(box.left(), box.top());
    std::vector<std::vector<bool>> shape(box.height(), std::vector<bool>(box.width()));
    for (int j = 0; j < box.height(); ++j) {
        for (int i = 0; i < box.width(); ++i) {
            shape[j][i] = picture.Pixel(box.left() + i, box.top() + j) != ground;
        }
    }
    return shape;
}

std::string RoundnessFault(const Canvas& picture, TestBox box) {
    const auto shape = ShapeIn(picture, box);
    const int w = box.width();
    const int h = box.height();
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (shape[j][i] != shape[h - 1 - j][i]) {
                return "row " + std::to_string(box.top() + j) + " unlike row " +
                       std::to_string(box.bottom() - j) + " at x " + std::to_string(box.left() + i);
            }
            if (shape[j][i] != shape[j][w - 1 - i]) {
                return "column " + std::to_string(box.left() + i) + " unlike column " +
                       std::to_string(box.right() - i) + " at y " + std::to_string(box.top() + j);
            }
        }
    }
    const auto any = [](const std::vector<bool>& pixels) {
        return std::find(pixels.begin(), pixels.end(), true) != pixels.end();
    };
    std::vector<bool> left(h);
    for (int j = 0; j < h; ++j) {
        left[j] = shape[j][0];
    }
    if (!any(shape.front()) || !any(shape.back()) || !any(left)) {
        return "the box is not covered to its edges";
    }
    return {};
}

class RoundShapes : public PictureTest {
protected:
    const DeviceGeometry g = MakeDeviceGeometry(Width, Height);
};

TEST_F(RoundShapes, EveryDigitWindowIsRound) {
    const Canvas picture = Compose(StartState());
    const int eighteenth = g.FaceWidth / 18;
    for (int c = 0; c <= 8; ++c) {
        const int cellRight = g.ColumnLeft(c) + g.ColumnPitch;
        const TestBox box(TestPoint(cellRight - eighteenth - 9, g.RailY + 22),
                          TestPoint(cellRight - 8, g.RailY + 23 + eighteenth));
        EXPECT_EQ(RoundnessFault(picture, box), "") << "window of column " << c;
    }
}

// Column 0's window spans rows 178 to 200: its top and bottom rows alike, and its
// right edge without the nub at row 189.
TEST_F(RoundShapes, ColumnZerosWindowAtTheWorkedRows) {
    const Canvas picture = Compose(StartState());
    int topLeft = -1;
    int bottomLeft = -1;
    for (int x = 395; x < 425; ++x) {
        if (topLeft < 0 && picture.Pixel(x, 178) == DeviceColours::WindowGrey) {
            topLeft = x;
        }
        if (bottomLeft < 0 && picture.Pixel(x, 200) == DeviceColours::WindowGrey) {
            bottomLeft = x;
        }
    }
    EXPECT_GE(topLeft, 0);
    EXPECT_EQ(topLeft, bottomLeft);
    EXPECT_EQ(picture.Pixel(topLeft, 177), DeviceColours::FacePlate);
    EXPECT_EQ(picture.Pixel(topLeft, 201), DeviceColours::FacePlate);
    EXPECT_EQ(picture.Pixel(g.ColumnLeft(0) + g.ColumnPitch - 8, 188),
              picture.Pixel(g.ColumnLeft(0) + g.ColumnPitch - 8, 190));
}

// Both arrows sit in the middle of their window's rows 178 to 200 by their ink:
// as many rows above it as below, give or take the one an even height leaves.
TEST_F(RoundShapes, ArrowsAreCentredInTheirWindowsByTheirInk) {
    for (const int value : {-1, 16}) {
        DeviceState state = StartState();
        state.SliderValue[0] = value;
        const Canvas picture = Compose(state);
        int first = -1;
        int last = -1;
        for (int y = 178; y <= 200; ++y) {
            for (int x = 395; x < 425; ++x) {
                // At least half red over the window's grey.
                const Colour c = *picture.Pixel(x, y);
                if (c.Red > 200 && c.Green < 102) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
            }
        }
        ASSERT_GE(first, 0) << "no arrow for " << value;
        EXPECT_LE(std::abs((first - 178) - (200 - last)), 1)
            << "arrow for " << value << " on rows " << first << " to " << last;
        const int eighteenth = g.FaceWidth / 18;
        const int cellRight = g.ColumnLeft(0) + g.ColumnPitch;
        EXPECT_EQ(
            RoundnessFault(picture, TestBox(TestPoint(cellRight - eighteenth - 9, g.RailY + 22),
                                            TestPoint(cellRight - 8, g.RailY + 23 + eighteenth))),
            "")
            << "the arrow's cell spoils the window's round";
    }
}

TEST_F(RoundShapes, TheKnobsRingIsRoundOnBothFaces) {
    for (const bool additionSide : {true, false}) {
        DeviceState state = StartState();
        state.AdditionSide = additionSide;
        const Canvas picture = Compose(state);
        const int cx = g.BodyCentreX;
        const int cy = g.BodyTop + g.KnobCentre;
        const int r = g.KnobRadius;
        const TestBox box(TestPoint(cx - r, cy - r), TestPoint(cx + r, cy + r));
        EXPECT_EQ(RoundnessFault(picture, box), "") << (additionSide ? "plus" : "minus");
        // Where the nubs were, at the bottom and at the right: the ring, as at
        // the top and at the left.
        for (const TestPoint at :
             {TestPoint(236, 577), TestPoint(236, 539), TestPoint(255, 558), TestPoint(217, 558)}) {
            EXPECT_EQ(picture.Pixel(at.x(), at.y()), DeviceColours::KnobRing)
                << at.x() << "," << at.y();
        }
    }
}

} // namespace
