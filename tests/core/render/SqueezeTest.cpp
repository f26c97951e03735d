// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Squeeze.h"
#include "ColourPrinting.h"
#include "DeviceColours.h"
#include "PictureFixture.h"

#include <string>

namespace {

struct EdgesCase {
    int angle, left, right;
};

class SqueezeTable : public ::testing::TestWithParam<EdgesCase> {};

TEST_P(SqueezeTable, GivesTheWorkedEdges) {
    const SqueezeEdges edges = SqueezeFor(GetParam().angle, 474);
    EXPECT_EQ(edges.Left, GetParam().left);
    EXPECT_EQ(edges.Right, GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(At474, SqueezeTable,
                         ::testing::Values(EdgesCase{8, 2, 472}, EdgesCase{48, 78, 396},
                                           EdgesCase{88, 229, 245}, EdgesCase{90, 237, 237},
                                           EdgesCase{96, 262, 212}, EdgesCase{-82, 204, 270},
                                           EdgesCase{-2, 0, 474}, EdgesCase{6, 1, 473}),
                         [](const auto& info) {
                             const int a = info.param.angle;
                             return (a < 0 ? "Minus" : "") + std::to_string(std::abs(a));
                         });

// The angles a turning over shows: 8 .. 96, then -82 .. 6.
std::vector<int> FlipAngles() {
    std::vector<int> angles;
    for (int a = 8; a <= 96; a += 8) {
        angles.push_back(a);
    }
    for (int a = -82; a <= 6; a += 8) {
        angles.push_back(a);
    }
    return angles;
}

TEST(SqueezeTable, EveryFlipFrameIsCentred) {
    for (const int angle : FlipAngles()) {
        const SqueezeEdges edges = SqueezeFor(angle, 474);
        EXPECT_EQ(edges.Left + edges.Right, 474) << angle;
    }
}

class SqueezedFrame : public PictureTest, public ::testing::WithParamInterface<int> {};

// White on both sides of the squeezed device, in every row; the device itself
// in between.
TEST_P(SqueezedFrame, LeavesWhiteMarginsOnBothSides) {
    DeviceState state = StartState();
    state.FlipAngle = GetParam();
    const Canvas picture = Compose(state);
    const SqueezeEdges edges = SqueezeFor(GetParam(), 474);
    const int from = std::min(edges.Left, edges.Right);
    const int to = std::max(edges.Left, edges.Right);
    for (int y = 0; y < 672; ++y) {
        for (int x = 0; x < 474; ++x) {
            if (x < from || x >= to) {
                ASSERT_EQ(picture.Pixel(x, y), Colours::White) << x << "," << y;
            }
        }
    }
    if (to - from < 2) {
        return;
    }
    // The body's left edge, 20 pixels into the picture, lands 20 / 474 of the
    // squeezed width in from the side the picture's left side went to.
    const bool mirrored = edges.Right < edges.Left;
    const int inset = 20 * (to - from) / 474;
    const int bodyEdge = mirrored ? to - 1 - inset : from + inset;
    const int step = mirrored ? -1 : 1;
    int firstDark = mirrored ? to - 1 : from;
    while (picture.Pixel(firstDark, 350) == Colours::White) {
        firstDark += step;
    }
    EXPECT_LE(std::abs(firstDark - bodyEdge), 1) << "body edge at " << firstDark;
}

INSTANTIATE_TEST_SUITE_P(FlipAngles, SqueezedFrame, ::testing::ValuesIn(FlipAngles()),
                         [](const auto& info) {
                             const int a = info.param;
                             return (a < 0 ? "Minus" : "") + std::to_string(std::abs(a));
                         });

TEST_F(PictureTest, AtNinetyDegreesThePaintBoxIsWhite) {
    DeviceState state = StartState();
    state.FlipAngle = 90;
    const Canvas picture = Compose(state);
    for (int y = 0; y < 672; ++y) {
        for (int x = 0; x < 474; ++x) {
            ASSERT_EQ(picture.Pixel(x, y), Colours::White) << x << "," << y;
        }
    }
}

// Most of the grey band lies right of the device's centre line (197 .. 331 about
// 237). Past 90 degrees the picture is mirrored, so in a row above the windows
// the band's colour shows mostly left of the middle; before 90 degrees mostly
// right of it.
TEST_F(PictureTest, PastNinetyDegreesThePictureIsMirrored) {
    const auto bandSide = [&](int angle) {
        DeviceState state = StartState();
        state.FlipAngle = angle;
        const Canvas picture = Compose(state);
        int left = 0;
        int right = 0;
        for (int x = 0; x < 474; ++x) {
            if (picture.Pixel(x, 165) == DeviceColours::GreyBand) {
                (x < 237 ? left : right) += 1;
            }
        }
        return std::make_pair(left, right);
    };
    const auto [mirroredLeft, mirroredRight] = bandSide(96);
    EXPECT_GT(mirroredLeft, mirroredRight);
    const auto [plainLeft, plainRight] = bandSide(80);
    EXPECT_GT(plainRight, plainLeft);
}

// Shrinking combines the pixels it drops: the black rails, 6 rows high, stay
// black across the squeezed picture instead of breaking up.
TEST_F(PictureTest, ShrinkingKeepsDarkLinesVisible) {
    DeviceState state = StartState();
    state.FlipAngle = 88;
    const Canvas picture = Compose(state);
    for (int x = 229; x < 245; ++x) {
        EXPECT_EQ(picture.Pixel(x, 156), Colours::Black) << x;
    }
}

} // namespace
