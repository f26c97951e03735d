// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawColumn.h"
#include "Arithmetic.h"
#include "ColourPrinting.h"
#include "DeviceColours.h"
#include "DeviceGeometry.h"
#include "DevicePoints.h"
#include "HitColours.h"
#include "PictureFixture.h"

#include <string>

namespace {

using namespace DeviceColours;
using HitColours::CarrySlotColour;
using HitColours::MainSlotColour;
constexpr Colour Red = CarryRed;

using DevicePoints::G;

// Rows at rest of the standard paint box.
constexpr int SlotTop = 220;
constexpr int MainSlotBottom = 509;

TEST_F(PictureTest, PaintStoresTheLayoutOfThePicture) {
    DeviceState state = StartState();
    Compose(state);
    EXPECT_EQ(state.SlotTop, 220);
    EXPECT_EQ(state.MainSlotBottom, 509);
    EXPECT_EQ(state.CarrySlotBottom, 246);
    EXPECT_EQ(state.StepHeight, 578.0 / 33.0);
}

// A probe relative to a column: dx from the column's main slot's left edge (or
// carry slot's, or bridge's), and an absolute row.
enum class Anchor { MainSlot, CarrySlot, Stripe, VisibleBridge };

struct ColumnProbe {
    const char* what;
    Anchor anchor;
    int dx, y;
    Colour (*expected)(int column); // the colour, given the column
};

void PrintTo(const ColumnProbe& probe, std::ostream* out) {
    *out << probe.what << " at row " << probe.y;
}

int ProbeX(const ColumnProbe& probe, int c) {
    switch (probe.anchor) {
    case Anchor::MainSlot:
        return G.MainSlotLeft(c) + probe.dx;
    case Anchor::CarrySlot:
        return G.CarrySlotLeft(c) + probe.dx;
    case Anchor::Stripe:
        return G.StripeX(c) + probe.dx;
    case Anchor::VisibleBridge:
        return G.CarrySlotRight(c) - 1 + probe.dx;
    }
    return 0;
}

Colour Main(int c) {
    return MainSlotColour(c);
}
Colour Carry(int c) {
    return CarrySlotColour(c);
}
Colour GreyBand(int) {
    return BandGrey;
}
Colour RedBand(int) {
    return Red;
}
Colour WhiteStripe(int) {
    return Stripe;
}
Colour Face(int c) {
    return c >= 2 && c <= 4 ? DeviceColours::GreyBand : FacePlate;
}
// The face behind a pixel column: the grey band covers 197 .. 331.
Colour FaceAt(int x) {
    return x >= 197 && x <= 331 ? DeviceColours::GreyBand : FacePlate;
}

class ColumnAtRest : public PictureTest, public ::testing::WithParamInterface<ColumnProbe> {};

// All windows at 0 on the addition face: every column 0..7 shows the same slots
// and slider, shifted by the pitch.
TEST_P(ColumnAtRest, HasTheWorkedColourInEveryColumn) {
    DeviceState state = StartState();
    const Canvas picture = Compose(state);
    for (int c = 0; c <= 7; ++c) {
        EXPECT_EQ(picture.Pixel(ProbeX(GetParam(), c), GetParam().y), GetParam().expected(c))
            << "column " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Probes, ColumnAtRest,
    ::testing::Values(
        // Main slot: notch 0 499-509, band 0 491-498, notch 1 482-490, band 1
        // 474-481, band 14 246-253, notch 15 237-245, band 15 229-236 (red on its
        // first four rows, laid there by band 16), slot colour 220-228 above it.
        ColumnProbe{"notch 0 bottom", Anchor::MainSlot, 0, 509, Main},
        ColumnProbe{"notch 0 top", Anchor::MainSlot, 8, 499, Main},
        ColumnProbe{"below the slot", Anchor::MainSlot, 0, 510, Face},
        ColumnProbe{"band 0 bottom", Anchor::MainSlot, 0, 498, GreyBand},
        ColumnProbe{"band 0 top", Anchor::MainSlot, 8, 491, GreyBand},
        ColumnProbe{"notch 1 bottom", Anchor::MainSlot, 0, 490, Main},
        ColumnProbe{"notch 1 top", Anchor::MainSlot, 0, 482, Main},
        ColumnProbe{"band 1 bottom", Anchor::MainSlot, 0, 481, GreyBand},
        ColumnProbe{"band 1 top", Anchor::MainSlot, 0, 474, GreyBand},
        ColumnProbe{"band 14 top", Anchor::MainSlot, 0, 246, GreyBand},
        ColumnProbe{"band 14 bottom", Anchor::MainSlot, 0, 253, GreyBand},
        ColumnProbe{"notch 15 bottom", Anchor::MainSlot, 0, 245, Main},
        ColumnProbe{"notch 15 top", Anchor::MainSlot, 0, 237, Main},
        ColumnProbe{"band 15 grey rows", Anchor::MainSlot, 0, 236, GreyBand},
        ColumnProbe{"band 15 grey rows", Anchor::MainSlot, 0, 233, GreyBand},
        ColumnProbe{"band 15 red rows", Anchor::MainSlot, 0, 232, RedBand},
        ColumnProbe{"band 15 red rows", Anchor::MainSlot, 0, 229, RedBand},
        ColumnProbe{"above band 15", Anchor::MainSlot, 0, 228, Main},
        ColumnProbe{"slot top", Anchor::MainSlot, 0, 220, Main},
        ColumnProbe{"above the slot", Anchor::MainSlot, 0, 219, Face},
        ColumnProbe{"right of the slot", Anchor::MainSlot, 10, 300, Face},
        // Stripe: white in the notches, red between SlotTop and band 15.
        ColumnProbe{"stripe in notch 0", Anchor::Stripe, 0, 505, WhiteStripe},
        ColumnProbe{"stripe in notch 15", Anchor::Stripe, 0, 240, WhiteStripe},
        ColumnProbe{"stripe under band 0", Anchor::Stripe, 0, 495, GreyBand},
        ColumnProbe{"stripe above band 15", Anchor::Stripe, 0, 224, RedBand},
        ColumnProbe{"stripe at slot top", Anchor::Stripe, 0, 221, RedBand},
        // Hook bridge: five columns in the main slot's colour, rows 220-229.
        ColumnProbe{"bridge left top", Anchor::VisibleBridge, 0, 220, Main},
        ColumnProbe{"bridge right bottom", Anchor::VisibleBridge, 4, 229, Main},
        ColumnProbe{"below bridge", Anchor::VisibleBridge, 2, 230, Face},
        // Carry slot: rows 220-228 and 237-244 in its colour, band 15 of the next
        // column on 229-236 except in its rightmost column.
        ColumnProbe{"carry slot top", Anchor::CarrySlot, 0, 220, Carry},
        ColumnProbe{"carry slot above band", Anchor::CarrySlot, 8, 228, Carry},
        ColumnProbe{"carry slot's rightmost column", Anchor::CarrySlot, 9, 232, Carry},
        ColumnProbe{"carry slot below band", Anchor::CarrySlot, 0, 237, Carry},
        ColumnProbe{"carry slot bottom", Anchor::CarrySlot, 9, 244, Carry},
        ColumnProbe{"below carry slot", Anchor::CarrySlot, 0, 245, Face},
        ColumnProbe{"left of carry slot", Anchor::CarrySlot, -1, 232, Face}),
    [](const auto& info) { return std::to_string(info.index); });

// Column 0's carry slot is filled by column 1's band 15, and so on; column 8's
// slider shows only in column 7's carry slot. At value 0 on the addition face
// band 15 is grey, from value 1 on red.
TEST_F(PictureTest, CarrySlotShowsTheNextColumnsBand15) {
    for (const int next : {1, 2, 8}) {
        DeviceState state = StartState();
        Canvas picture = Compose(state);
        const int x = G.CarrySlotLeft(next - 1);
        EXPECT_EQ(picture.Pixel(x, 229), BandGrey) << next;
        EXPECT_EQ(picture.Pixel(x + 8, 236), BandGrey) << next;

        state.SliderValue[next] = 1;
        picture = Compose(state);
        EXPECT_EQ(picture.Pixel(x, 229), Red) << next;
        EXPECT_EQ(picture.Pixel(x + 8, 236), Red) << next;
        EXPECT_EQ(picture.Pixel(x + 9, 232), CarrySlotColour(next - 1)) << next;
    }
}

TEST_F(PictureTest, Column0ShowsInNoCarrySlot) {
    DeviceState state = StartState();
    state.SliderValue[0] = 5;
    const Canvas picture = Compose(state);
    // Nothing right of column 0's main slot but the "F" of its scale.
    for (int y = 229; y <= 236; ++y) {
        EXPECT_NE(picture.Pixel(G.MainSlotRight(0) + 12, y), Red);
    }
}

// The red rule, as rows of column 0: which bands and which notches' stripe are
// red for a value and a face.
struct RedRuleCase {
    const char* name;
    bool additionSide;
    int value;
    int firstRedBand; // bands from here on are red; the band below has a red top
};

void PrintTo(const RedRuleCase& rule, std::ostream* out) {
    *out << rule.name;
}

class RedRule : public PictureTest, public ::testing::WithParamInterface<RedRuleCase> {};

int BandTop(int band) {
    return Round(MainSlotBottom - G.StepHeight * (band + 1));
}

TEST_P(RedRule, ColoursBandsAndStripe) {
    DeviceState state = StartState();
    state.AdditionSide = GetParam().additionSide;
    state.SliderValue[0] = GetParam().value;
    const Canvas picture = Compose(state);
    const int x = G.MainSlotLeft(0);
    const int stripe = G.StripeX(0);
    const int first = GetParam().firstRedBand;
    for (int band = 0; band <= 15; ++band) {
        const int top = BandTop(band);
        const int notchRow = top + 8 + 1; // the first row below the band: notch `band`
        if (band >= first) {
            EXPECT_EQ(picture.Pixel(x, top), Red) << "band " << band;
            EXPECT_EQ(picture.Pixel(x, top + 7), Red) << "band " << band;
            EXPECT_EQ(picture.Pixel(stripe, notchRow), Red) << "notch " << band;
        } else if (band == first - 1) {
            EXPECT_EQ(picture.Pixel(x, top + 3), Red) << "band " << band << " red top";
            EXPECT_EQ(picture.Pixel(x, top + 4), BandGrey) << "band " << band << " grey rest";
            EXPECT_EQ(picture.Pixel(stripe, notchRow), Stripe) << "notch " << band;
        } else {
            EXPECT_EQ(picture.Pixel(x, top), BandGrey) << "band " << band;
            EXPECT_EQ(picture.Pixel(stripe, notchRow), Stripe) << "notch " << band;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, RedRule,
                         ::testing::Values(RedRuleCase{"Addition0", true, 0, 16},
                                           RedRuleCase{"Addition13", true, 13, 3},
                                           RedRuleCase{"Addition15", true, 15, 1},
                                           RedRuleCase{"Subtraction2", false, 2, 3},
                                           RedRuleCase{"Subtraction15", false, 15, 16},
                                           RedRuleCase{"Subtraction0", false, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// However far a slider is displaced, no band line lands on the slot's top or
// bottom row, and nothing of it leaves the slot.
TEST_F(PictureTest, DisplacedSliderStaysInsideItsSlot) {
    for (int offset = -320; offset <= 320; offset += 9) {
        DeviceState state = StartState();
        state.SliderValue[3] = 7;
        state.SliderOffset[3] = offset;
        const Canvas picture = Compose(state);
        for (int x = G.MainSlotLeft(3); x < G.StripeX(3); ++x) {
            ASSERT_EQ(picture.Pixel(x, SlotTop), MainSlotColour(3)) << "offset " << offset;
            ASSERT_EQ(picture.Pixel(x, MainSlotBottom), MainSlotColour(3)) << "offset " << offset;
            ASSERT_EQ(picture.Pixel(x, SlotTop - 1), DeviceColours::GreyBand)
                << "offset " << offset;
            ASSERT_EQ(picture.Pixel(x, MainSlotBottom + 1), DeviceColours::GreyBand)
                << "offset " << offset;
        }
        // In column 2's carry slot, column 3's bands keep off the top row and end
        // one row below the painted slot (its lines run while y < CarrySlotBottom).
        ASSERT_EQ(picture.Pixel(G.CarrySlotLeft(2), SlotTop), CarrySlotColour(2));
        ASSERT_EQ(picture.Pixel(G.CarrySlotLeft(2), 246), DeviceColours::GreyBand);
    }
}

TEST_F(PictureTest, DisplacedSliderMovesItsBands) {
    DeviceState state = StartState();
    state.SliderOffset[0] = 20;            // 20 pixels up: band 0 now on rows 471-478,
    const Canvas picture = Compose(state); // band -1 comes into the slot on 489-496
    const int x = G.MainSlotLeft(0);
    EXPECT_EQ(picture.Pixel(x, 470), MainSlotColour(0));
    EXPECT_EQ(picture.Pixel(x, 471), BandGrey);
    EXPECT_EQ(picture.Pixel(x, 478), BandGrey);
    EXPECT_EQ(picture.Pixel(x, 479), MainSlotColour(0));
    EXPECT_EQ(picture.Pixel(x, 488), MainSlotColour(0));
    EXPECT_EQ(picture.Pixel(x, 489), BandGrey);
    EXPECT_EQ(picture.Pixel(x, 496), BandGrey);
    EXPECT_EQ(picture.Pixel(x, 497), MainSlotColour(0));
}

struct DigitCase {
    bool additionSide;
    int value, offset, shown;
};

TEST(DigitShownRule, CorrectsTheValueByWholeStepsOfDisplacement) {
    const DigitCase cases[] = {
        {true, 9, 0, 9},     {true, 9, 40, 7},    {true, 9, -40, 11}, {true, 14, -53, 17},
        {false, 1, -53, -2}, {false, 3, -70, -1}, {false, 3, 70, 7},  {true, 0, 8, 0},
        {true, 0, 9, -1},    {false, 15, 9, 16},
    };
    for (const DigitCase& d : cases) {
        DeviceState state;
        state.AdditionSide = d.additionSide;
        state.StepHeight = 578.0 / 33.0;
        state.SliderValue[4] = d.value;
        state.SliderOffset[4] = d.offset;
        EXPECT_EQ(DigitShown(state, 4), d.shown)
            << (d.additionSide ? "addition " : "subtraction ") << d.value << " offset " << d.offset;
    }
}

// Window box (399, 178)-(422, 201) for column 0 and 45 pixels further left per
// column; column 8's window lies 8 pixels right of that, at (47, 178)-(70, 201).
TEST_F(PictureTest, DigitWindowsSitInTheirBoxes) {
    DeviceState state = StartState();
    const Canvas picture = Compose(state);
    for (int c = 0; c <= 8; ++c) {
        const int left = c == 8 ? 47 : 399 - 45 * c;
        const int right = left + 22;
        const int middle = (left + right) / 2;
        EXPECT_EQ(picture.Pixel(middle, 178), WindowGrey) << c;
        EXPECT_EQ(picture.Pixel(middle, 177), FaceAt(middle)) << c;
        EXPECT_EQ(picture.Pixel(middle, 200), WindowGrey) << c;
        EXPECT_EQ(picture.Pixel(middle, 201), FaceAt(middle)) << c;
        EXPECT_EQ(picture.Pixel(left, 189), WindowGrey) << c;
        // Column 8's window touches the face plate's rim.
        EXPECT_EQ(picture.Pixel(left - 1, 189), c == 8 ? Colours::Black : FaceAt(left - 1)) << c;
        EXPECT_EQ(picture.Pixel(right, 189), WindowGrey) << c;
        EXPECT_EQ(picture.Pixel(right + 1, 189), FaceAt(right + 1)) << c;
        EXPECT_EQ(picture.Pixel(left, 178), FaceAt(left)) << c << ": the window is round";
    }
}

// Counts pixels of a colour in a box, inclusive.
int Count(const Canvas& picture, int x1, int y1, int x2, int y2, Colour colour) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            count += picture.Pixel(x, y) == colour;
        }
    }
    return count;
}

TEST_F(PictureTest, WindowShowsTheDigitInBlackOrTheArrowInRed) {
    DeviceState state = StartState();
    state.SliderValue[0] = 10;
    state.SliderValue[1] = 16;
    state.SliderValue[2] = -1;
    const Canvas picture = Compose(state);
    const auto window = [&](int c, Colour colour) {
        const int left = 399 - 45 * c;
        return Count(picture, left, 178, left + 22, 200, colour);
    };
    EXPECT_GT(window(0, Colours::Black), 10) << "the A";
    EXPECT_EQ(window(0, Red), 0);
    EXPECT_GT(window(1, Red), 8) << "the arrow";
    EXPECT_EQ(window(1, Colours::Black), 0);
    EXPECT_GT(window(2, Red), 8) << "the arrow";
}

// Up and down arrows are mirror images of each other: the arrow's head is at the
// top for an up arrow. Above F the addition face points up and the subtraction
// face down; below 0 the other way round.
TEST_F(PictureTest, ArrowsPointByFaceAndSide) {
    struct ArrowCase {
        bool additionSide;
        int value;
        bool up;
    };
    const ArrowCase cases[] = {
        {true, 16, true}, {true, -1, false}, {false, 16, false}, {false, -1, true}};
    for (const ArrowCase& a : cases) {
        DeviceState state = StartState();
        state.AdditionSide = a.additionSide;
        state.SliderValue[0] = a.value;
        const Canvas picture = Compose(state);
        // Widest red row of the arrow: the head.
        int widestRow = 0;
        int widest = 0;
        int topRow = 999;
        int bottomRow = 0;
        for (int y = 178; y <= 200; ++y) {
            const int width = Count(picture, 399, y, 421, y, Red);
            if (width > 0) {
                topRow = std::min(topRow, y);
                bottomRow = std::max(bottomRow, y);
            }
            if (width > widest) {
                widest = width;
                widestRow = y;
            }
        }
        ASSERT_GT(widest, 0);
        const bool headAtTop = widestRow - topRow < bottomRow - widestRow;
        EXPECT_EQ(headAtTop, a.up) << (a.additionSide ? "addition " : "subtraction ") << a.value;
    }
}

// Scale numerals: black on the grey band (columns 2, 3, 4), white on the face
// plate elsewhere; "E" stands left of the slot, "F" right of it.
TEST_F(PictureTest, ScaleNumeralsTakeTheirColumnsColour) {
    DeviceState state = StartState();
    const Canvas picture = Compose(state);
    for (int c = 0; c <= 7; ++c) {
        const bool onBand = c >= 2 && c <= 4;
        const Colour ink = onBand ? ScaleOnBand : ScaleOnFace;
        const Colour other = onBand ? ScaleOnFace : ScaleOnBand;
        const int left = G.MainSlotLeft(c) - 16;
        const int right = G.MainSlotLeft(c) - 5;
        // Numeral 7's cell ends at row Round(512 - 7 x 17.515) = 389.
        EXPECT_GT(Count(picture, left, 376, right, 389, ink), 8) << "7 of column " << c;
        EXPECT_EQ(Count(picture, left, 376, right, 389, other), 0) << "7 of column " << c;
        // "F" ends at row 248, right of the slot.
        const int fLeft = G.MainSlotRight(c);
        EXPECT_GT(Count(picture, fLeft, 234, fLeft + 12, 248, ink), 5) << "F of column " << c;
        // Nothing written right of the slot beside notch 7.
        EXPECT_EQ(Count(picture, fLeft, 376, fLeft + 12, 389, ink), 0) << c;
    }
}

} // namespace
