// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceBody.h"
#include "ColourPrinting.h"
#include "DeviceColours.h"
#include "DeviceGeometry.h"
#include "HitColours.h"
#include "PictureFixture.h"

#include <algorithm>
#include <string>

namespace {

using namespace DeviceColours;
using HitColours::FlipKnobColour;
using HitColours::ResetBarColour;
constexpr Colour White = Colours::White;
constexpr Colour Black = Colours::Black;

// One pixel of the composed picture and the colour it must have; the part only labels the probe in
// failure messages.
struct BodyProbe {
    const char* part;
    int x, y;
    Colour expected;
};

// The coordinates are printed as well because several probes share a part name, such as the two
// for the left post.
void PrintTo(const BodyProbe& probe, std::ostream* out) {
    *out << probe.part << " (" << probe.x << ", " << probe.y << ")";
}

// The parameter comes through WithParamInterface because PictureTest already supplies the test
// base; TestWithParam would bring in a second one.
class BodyAtRest : public PictureTest, public ::testing::WithParamInterface<BodyProbe> {};

// The device at rest on the addition face, all windows at 0.
TEST_P(BodyAtRest, HasTheWorkedColour) {
    DeviceState state = StartState();
    const Canvas picture = Compose(state);
    EXPECT_EQ(picture.Pixel(GetParam().x, GetParam().y), GetParam().expected);
}

// The rectangles in the comments leave out their right and bottom edges: the bar (30, 26)-(444,
// 36) covers columns 30 to 443 and rows 26 to 35. Many probes therefore come in pairs across an
// edge, as with the body, where x = 453 is still black and x = 454 is white. At rest the posts
// show on their own only in rows 36 to 39, between the bar and the body's top edge at 40. Tests
// are named by index, since part names repeat and contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Probes, BodyAtRest,
    ::testing::Values(
        // Clearing bar: posts (30, 32)-(38, 40) and (436, 32)-(444, 40), bar (30, 26)-(444, 36).
        BodyProbe{"left post", 30, 39, ResetBarColour},
        BodyProbe{"left post", 37, 37, ResetBarColour},
        BodyProbe{"beside left post", 38, 38, White},
        BodyProbe{"right post", 436, 38, ResetBarColour},
        BodyProbe{"right post", 443, 39, ResetBarColour},
        BodyProbe{"beside right post", 444, 38, White},
        BodyProbe{"bar top", 237, 26, ResetBarColour},
        BodyProbe{"bar bottom", 237, 35, ResetBarColour}, BodyProbe{"above bar", 237, 25, White},
        BodyProbe{"under bar", 237, 36, White}, BodyProbe{"bar's rounded corner", 30, 26, White},
        // Body (20, 40)-(454, 663), black outline, grey fill.
        BodyProbe{"body top edge", 237, 40, Black}, BodyProbe{"body left edge", 20, 350, Black},
        BodyProbe{"body right edge", 453, 350, Black}, BodyProbe{"right of body", 454, 350, White},
        BodyProbe{"body bottom edge", 237, 662, Black}, BodyProbe{"under body", 237, 663, White},
        BodyProbe{"body", 25, 350, Body}, BodyProbe{"body below bevel", 237, 651, Body},
        BodyProbe{"body's rounded corner", 20, 40, White},
        // Bevel (32, 52)-(442, 651).
        BodyProbe{"bevel left", 32, 350, Bevel}, BodyProbe{"bevel right", 441, 350, Bevel},
        BodyProbe{"bevel top", 237, 52, Bevel}, BodyProbe{"bevel bottom", 237, 650, Bevel},
        BodyProbe{"right of bevel", 442, 350, Body},
        // Face plate (44, 64)-(430, 639): a 6-pixel rim centred on x = 44 covers 41..46.
        BodyProbe{"rim left outer", 41, 350, Black}, BodyProbe{"rim left inner", 46, 350, Black},
        BodyProbe{"bevel beside rim", 40, 350, Bevel}, BodyProbe{"face plate", 47, 350, FacePlate},
        BodyProbe{"face plate", 100, 100, FacePlate},
        // Grey band (197, 156)-(332, 519).
        BodyProbe{"grey band left", 197, 300, GreyBand},
        BodyProbe{"grey band right", 331, 300, GreyBand},
        BodyProbe{"left of grey band", 196, 300, FacePlate},
        BodyProbe{"right of grey band", 332, 300, FacePlate},
        BodyProbe{"grey band bottom", 237, 518, GreyBand},
        // Rails: 6 pixels thick, centred on y = 156 and y = 523.
        BodyProbe{"upper rail top", 237, 153, Black},
        BodyProbe{"upper rail bottom", 237, 158, Black},
        BodyProbe{"below upper rail", 237, 159, GreyBand},
        BodyProbe{"lower rail top", 237, 520, Black},
        BodyProbe{"lower rail bottom", 237, 525, Black},
        BodyProbe{"between band and rail", 237, 519, FacePlate},
        BodyProbe{"below lower rail", 237, 526, FacePlate},
        // Knob: ring (217, 539)-(256, 578), centre (221, 543)-(252, 574), plus sign
        // (227, 556)-(246, 561) and (234, 549)-(239, 568).
        BodyProbe{"knob ring left", 217, 558, KnobRing},
        BodyProbe{"left of knob", 216, 558, FacePlate},
        BodyProbe{"knob ring right", 255, 558, KnobRing},
        BodyProbe{"right of knob", 256, 558, FacePlate},
        BodyProbe{"knob centre", 223, 558, KnobCentre},
        BodyProbe{"sign's bar left end", 227, 558, FlipKnobColour},
        BodyProbe{"sign's bar right end", 245, 560, FlipKnobColour},
        BodyProbe{"right of sign's bar", 246, 558, KnobCentre},
        BodyProbe{"sign's bar below", 230, 561, KnobCentre},
        BodyProbe{"sign's upright top", 236, 549, FlipKnobColour},
        BodyProbe{"sign's upright bottom", 238, 567, FlipKnobColour},
        BodyProbe{"above upright", 236, 548, KnobCentre},
        BodyProbe{"below upright", 236, 568, KnobCentre},
        // Margins.
        BodyProbe{"margin", 5, 5, White}, BodyProbe{"margin", 470, 668, White}),
    [](const auto& info) { return std::to_string(info.index); });

// Only the upright tells the signs apart. Its pixels at rows 550 and 566 must take the knob
// centre's colour, while the horizontal bar at (230, 558) stays.
TEST_F(PictureTest, SubtractionFaceShowsAMinusSign) {
    DeviceState state = StartState();
    state.AdditionSide = false;
    const Canvas picture = Compose(state);
    EXPECT_EQ(picture.Pixel(230, 558), FlipKnobColour);
    EXPECT_EQ(picture.Pixel(236, 550), KnobCentre);
    EXPECT_EQ(picture.Pixel(236, 566), KnobCentre);
}

// A default DeviceState gives the minus sign, whereas the one from StartState() gives the plus
// probed above. Code that paints before the start state is set therefore shows the subtraction
// face.
TEST_F(PictureTest, PaintBeforeTheFirstActivationShowsTheSubtractionFace) {
    const Canvas picture = Compose(DeviceState{});
    EXPECT_EQ(picture.Pixel(236, 550), KnobCentre);
    EXPECT_EQ(picture.Pixel(230, 558), FlipKnobColour);
}

// With ResetLift 30 the bar covers rows -4 to 5 and the posts reach from row 2 to
// row 39.
TEST_F(PictureTest, RaisedBarLengthensThePosts) {
    DeviceState state = StartState();
    // At rest the bar starts at row 26 and the posts at row 32, so a lift of 30 moves them to -4
    // and 2. The posts still end at row 39, which is why they grow longer. The part of the bar
    // above row 0 falls outside the picture, and row 30, where the bar used to be, must be white
    // again.
    state.ResetLift = 30;
    const Canvas picture = Compose(state);
    EXPECT_EQ(picture.Pixel(237, 0), ResetBarColour);
    EXPECT_EQ(picture.Pixel(237, 5), ResetBarColour);
    EXPECT_EQ(picture.Pixel(237, 6), White);
    EXPECT_EQ(picture.Pixel(33, 6), ResetBarColour);
    EXPECT_EQ(picture.Pixel(33, 39), ResetBarColour);
    EXPECT_EQ(picture.Pixel(440, 20), ResetBarColour);
    EXPECT_EQ(picture.Pixel(237, 30), White);
}

// The brand plate grows with the measured lettering: its 4-pixel outline is
// centred on x = 236 - TW div 2 - 10, and the plate's colour lies between the
// outline and the lettering.
TEST_F(PictureTest, BrandPlateIsSizedFromTheLettering) {
    // This canvas is never drawn on; it only measures text, so one pixel is enough. Its font has
    // to match the one the plate's lettering uses, or the computed edges would miss the plate.
    Canvas measure(1, 1);
    measure.Font.Name = "Arial";
    measure.Font.Size = 28;
    measure.Font.Bold = true;
    // The halving drops a remainder. A width of 121, for example, gives 60, hence a left edge of
    // 166 and a right edge of 307. The outline columns probed below, 166 and 306, then both lie 70
    // pixels from the centre line at 236.
    const int halfWidth = measure.TextWidth(U"TAVIMOR") / 2;
    const int plateLeft = 236 - halfWidth - 10;
    const int plateRight = 236 + halfWidth + 11;

    DeviceState state = StartState();
    const Canvas picture = Compose(state);
    // Taking 166 as the left edge again, a 4-pixel outline centred there covers about two pixels
    // to each side, so 171 is already plate and 163 still face plate.
    EXPECT_EQ(picture.Pixel(plateLeft, 117), Lettering);
    EXPECT_EQ(picture.Pixel(plateLeft + 5, 117), BrandPlate);
    EXPECT_EQ(picture.Pixel(plateLeft - 3, 117), FacePlate);
    EXPECT_EQ(picture.Pixel(plateRight - 1, 117), Lettering);
    EXPECT_EQ(picture.Pixel(plateRight + 2, 117), FacePlate);
}

// The label's lettering reaches further from the centre line for "SUBTRAKTION"
// than for "ADDITION".
TEST_F(PictureTest, FaceLabelNamesTheFace) {
    // Returns the greatest horizontal distance from x = 236 at which a pixel of exactly the
    // lettering colour occurs within rows 585 to 611. If no such pixel is found the result is 0,
    // which fails the lower bounds below.
    const auto inkReach = [&](bool additionSide) {
        DeviceState state = StartState();
        state.AdditionSide = additionSide;
        const Canvas picture = Compose(state);
        int reach = 0;
        for (int y = 585; y < 612; ++y) {
            for (int x = 100; x < 380; ++x) {
                if (picture.Pixel(x, y) == Lettering) {
                    reach = std::max(reach, std::abs(x - 236));
                }
            }
        }
        return reach;
    };
    const int addition = inkReach(true);
    const int subtraction = inkReach(false);
    // Bounds are used instead of exact widths. The ranges do not overlap, 41 to 61 against 76 and
    // more, so swapped labels would fail.
    EXPECT_GT(addition, 40);
    EXPECT_LT(addition, 62);
    EXPECT_GT(subtraction, 75);
}

// A whole frame on the last one's background restores only the clearing bar's
// area: the bar and its posts, at any lift, touch no pixel outside it, and
// their outermost pixels lie on its edges.
class BarArea : public ::testing::TestWithParam<int> {};

TEST_P(BarArea, HoldsEveryPixelOfTheBar) {
    const int lift = GetParam();
    const DeviceGeometry g = MakeDeviceGeometry(474, 672);
    Canvas canvas(474, 672);
    // Only the bar is drawn, without the body, so every pixel that is not white belongs to the bar
    // or its posts. This relies on a new canvas being white.
    DrawClearingBar(canvas, g, lift);
    const PixelArea area = ClearingBarArea(g, lift);
    // The area starts inside out, so the first inked pixel sets all four edges: (30, 27) would
    // give {30, 27, 31, 28}. Right and Bottom lie one past the last inked pixel, hence the + 1.
    PixelArea inked{474, 672, 0, 0};
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) != White) {
                inked = PixelArea{std::min(inked.Left, x), std::min(inked.Top, y),
                                  std::max(inked.Right, x + 1), std::max(inked.Bottom, y + 1)};
            }
        }
    }
    // The expected area is clipped to the canvas because a lifted bar can reach above row 0, where
    // no pixel can be counted.
    EXPECT_EQ(inked, area.Intersected(canvas.Image().Area())) << "lift " << lift;
}

// The lifts cover the bar at rest, fully visible, cut by the top edge at 30, where it begins at
// row -4, and entirely above the picture at 60, where only the posts are left to mark the outer
// edges.
INSTANTIATE_TEST_SUITE_P(Lifts, BarArea, ::testing::Values(0, 1, 7, 18, 30, 60));

} // namespace
