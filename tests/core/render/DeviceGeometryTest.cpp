// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceGeometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int StandardWidth = 474;
constexpr int StandardHeight = 672;

// One integer field of the layout: how to read it and the value it must have at 474 by 672. The
// reader lets a single test body check fields that have nothing else in common.
struct IntegerValue {
    const char* name;
    std::function<int(const DeviceGeometry&)> read;
    int standard;
};

// Shows the field's name in failure messages, where GoogleTest would otherwise print the bytes of
// the struct, function object included.
void PrintTo(const IntegerValue& v, std::ostream* out) {
    *out << v.name;
}

class StandardLayout : public ::testing::TestWithParam<IntegerValue> {};

TEST_P(StandardLayout, MatchesTheWorkedValue) {
    const DeviceGeometry g = MakeDeviceGeometry(StandardWidth, StandardHeight);
    EXPECT_EQ(GetParam().read(g), GetParam().standard);
}

// Builds an entry from a field name, using it both as text and as the member to read, so the two
// cannot drift apart. The text also becomes the test name, which works because a field name is a
// valid identifier.
#define VALUE(field, standard)                                                                     \
    IntegerValue {                                                                                 \
#field, [](const DeviceGeometry& g) { return g.field; }, standard                          \
    }

// The figures can be checked against each other: FaceWidth is 429 - 44 = 385, SlotAreaHeight is
// 479 - 116 = 363, SlotTop is RailY + WindowBand = 156 + 64 = 220, and the grey band spans 332 -
// 197 = 135, three column pitches of 45. Changing one value usually means others must follow.
INSTANTIATE_TEST_SUITE_P(
    At474x672, StandardLayout,
    ::testing::Values(VALUE(BodyHeight, 622), VALUE(BodyWidth, 433), VALUE(BodyLeft, 20),
                      VALUE(BodyTop, 40), VALUE(FaceLeft, 44), VALUE(FaceRight, 429),
                      VALUE(BodyCentreX, 236), VALUE(FaceWidth, 385), VALUE(ColumnPitch, 45),
                      VALUE(RailSpan, 574), VALUE(UpperRail, 116), VALUE(LowerRail, 479),
                      VALUE(SlotAreaHeight, 363), VALUE(WindowBand, 64), VALUE(KnobRoom, 119),
                      VALUE(KnobCentre, 518), VALUE(LabelCentre, 558), VALUE(KnobRadius, 19),
                      VALUE(PlateCentreY, 117), VALUE(RailY, 156), VALUE(SlotTop, 220),
                      VALUE(MainSlotBottom, 509), VALUE(CarrySlotBottom, 246), VALUE(BandLast, 7),
                      VALUE(GreyBandLeft, 197), VALUE(GreyBandRight, 332)),
    [](const auto& info) { return std::string(info.param.name); });

#undef VALUE

// 289 is the main slot's length, 509 - 220, and a half step is one 33rd of it, about 8.76 pixels.
// Exact comparison is sound here because doubling a binary floating-point number does not round.
TEST(StandardLayout, StepsAreExactQuotientsOf289) {
    const DeviceGeometry g = MakeDeviceGeometry(StandardWidth, StandardHeight);
    EXPECT_EQ(g.HalfStep, 289.0 / 33.0);
    EXPECT_EQ(g.StepHeight, 578.0 / 33.0);
    EXPECT_EQ(g.StepHeight, 2 * g.HalfStep);
}

// The expected edges of one column. Columns count from the right, so column 0 has the largest x
// values, and right comes before left in the initialisers.
struct ColumnRow {
    int column;
    int right, left;
    int mainSlotLeft, mainSlotRight, carrySlotLeft, carrySlotRight, stripeX;
};

void PrintTo(const ColumnRow& row, std::ostream* out) {
    *out << "column " << row.column;
}

class StandardColumns : public ::testing::TestWithParam<ColumnRow> {};

// Main slot columns run MainSlotLeft .. MainSlotRight - 2 (399-408 for column 0),
// carry slot columns CarrySlotLeft .. CarrySlotRight - 2 (384-393).
TEST_P(StandardColumns, MatchTheColumnTable) {
    const DeviceGeometry g = MakeDeviceGeometry(StandardWidth, StandardHeight);
    const ColumnRow& row = GetParam();
    EXPECT_EQ(g.ColumnRight(row.column), row.right);
    EXPECT_EQ(g.ColumnLeft(row.column), row.left);
    // The zeros in the row for column 8 are fillers, and returning here keeps them from being
    // compared.
    if (row.column == 8) {
        return; // column 8 has a window only
    }
    EXPECT_EQ(g.MainSlotLeft(row.column), row.mainSlotLeft);
    EXPECT_EQ(g.MainSlotRight(row.column), row.mainSlotRight);
    EXPECT_EQ(g.CarrySlotLeft(row.column), row.carrySlotLeft);
    EXPECT_EQ(g.CarrySlotRight(row.column), row.carrySlotRight);
    EXPECT_EQ(g.StripeX(row.column), row.stripeX);
}

// Each column lies 45 pixels left of the one before. For column 3 the right edge is 429 - 135 =
// 294 and the main slot starts at 399 - 135 = 264. Column 8 breaks the pattern on its left side:
// it ends at 32, not at 69 - 45 = 24.
INSTANTIATE_TEST_SUITE_P(At474x672, StandardColumns,
                         ::testing::Values(ColumnRow{0, 429, 384, 399, 410, 384, 395, 408},
                                           ColumnRow{1, 384, 339, 354, 365, 339, 350, 363},
                                           ColumnRow{2, 339, 294, 309, 320, 294, 305, 318},
                                           ColumnRow{3, 294, 249, 264, 275, 249, 260, 273},
                                           ColumnRow{4, 249, 204, 219, 230, 204, 215, 228},
                                           ColumnRow{5, 204, 159, 174, 185, 159, 170, 183},
                                           ColumnRow{6, 159, 114, 129, 140, 114, 125, 138},
                                           ColumnRow{7, 114, 69, 84, 95, 69, 80, 93},
                                           ColumnRow{8, 69, 32, 0, 0, 0, 0, 0}),
                         [](const auto& info) {
                             return "Column" + std::to_string(info.param.column);
                         });

TEST(StandardColumns, NeighbouringCellsShareTheirEdge) {
    const DeviceGeometry g = MakeDeviceGeometry(StandardWidth, StandardHeight);
    // The loop starts at 1 because column 0 has no neighbour to its right.
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(g.ColumnRight(c), g.ColumnLeft(c - 1)) << c;
    }
}

// Compares the fields one by one, and besides the integers also HalfStep, which must match
// exactly. A field added to DeviceGeometry has to be added here too, or the precision sweep will
// not notice it. StepHeight is not in the chain; the slot length sweep below ties it to HalfStep.
bool SameIntegers(const DeviceGeometry& a, const DeviceGeometry& b) {
    return a.BodyHeight == b.BodyHeight && a.BodyWidth == b.BodyWidth && a.BodyLeft == b.BodyLeft &&
           a.BodyTop == b.BodyTop && a.FaceLeft == b.FaceLeft && a.FaceRight == b.FaceRight &&
           a.BodyCentreX == b.BodyCentreX && a.FaceWidth == b.FaceWidth &&
           a.ColumnPitch == b.ColumnPitch && a.RailSpan == b.RailSpan &&
           a.UpperRail == b.UpperRail && a.LowerRail == b.LowerRail &&
           a.SlotAreaHeight == b.SlotAreaHeight && a.WindowBand == b.WindowBand &&
           a.KnobRoom == b.KnobRoom && a.KnobCentre == b.KnobCentre &&
           a.LabelCentre == b.LabelCentre && a.KnobRadius == b.KnobRadius &&
           a.PlateCentreY == b.PlateCentreY && a.RailY == b.RailY && a.SlotTop == b.SlotTop &&
           a.MainSlotBottom == b.MainSlotBottom && a.CarrySlotBottom == b.CarrySlotBottom &&
           a.BandLast == b.BandLast && a.GreyBandLeft == b.GreyBandLeft &&
           a.GreyBandRight == b.GreyBandRight && a.HalfStep == b.HalfStep;
}

// The fractions are defined at extended precision; double must give the same
// integers for every height the device can reasonably be drawn at.
TEST(LayoutSweep, DoubleAndExtendedPrecisionAgreeFrom150To1999) {
    for (int height = 150; height <= 1999; ++height) {
        // The template argument selects the type used for the arithmetic, while both results are
        // DeviceGeometry objects and can be compared directly. Only the height varies; the width
        // stays at 474.
        const DeviceGeometry extended = DeriveDeviceGeometry<long double>(StandardWidth, height);
        const DeviceGeometry plain = DeriveDeviceGeometry<double>(StandardWidth, height);
        // ASSERT ends the sweep at the first height that differs, and the message names it.
        ASSERT_TRUE(SameIntegers(extended, plain)) << "height " << height;
    }
}

TEST(LayoutSweep, MainSlotIs33HalfStepsLong) {
    for (int height = 150; height <= 1999; ++height) {
        const DeviceGeometry g = MakeDeviceGeometry(StandardWidth, height);
        // Multiplying the rounded quotient by 33 need not give back the exact integer, so this
        // check allows a few units in the last place. The next one can demand equality, since
        // doubling is exact.
        ASSERT_DOUBLE_EQ(g.MainSlotBottom - g.SlotTop, 33 * g.HalfStep) << "height " << height;
        ASSERT_EQ(g.StepHeight, 2 * g.HalfStep) << "height " << height;
    }
}

// Below the lower rail the knob's band reaches down to the face plate's inset.
TEST(LayoutSweep, KnobRoomIsWhatTheRailsLeave) {
    for (int height = 150; height <= 1999; ++height) {
        const DeviceGeometry g = MakeDeviceGeometry(StandardWidth, height);
        // At height 672 this is 574 + 24 - 479 = 119, the KnobRoom value in the table above.
        ASSERT_EQ(g.KnobRoom, g.RailSpan + 24 - g.LowerRail) << "height " << height;
    }
}

// The body is centred with div, which truncates toward zero: 41 spare pixels
// put it at 20, and a paint box narrower than the body gives -16, not -17.
TEST(LayoutRules, CentringTruncatesTowardZero) {
    // Both calls keep the height at 672, and the expected results take the body's width as 433 in
    // both, however narrow the paint box is.
    EXPECT_EQ(MakeDeviceGeometry(474, 672).BodyLeft, 20);
    EXPECT_EQ(MakeDeviceGeometry(400, 672).BodyLeft, -16); // (400 - 433) / 2 = -16.5
}

} // namespace
