// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AutomaticEntry.h"
#include "Arithmetic.h"
#include "DeviceGeometry.h"
#include "DevicePoints.h"
#include "DeviceRig.h"
#include "HitColours.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using DevicePoints::G;
const double Step = 578.0 / 33.0;

using DevicePoints::Digit;

// The frames a slide with limit L shows: displacements 0, 2, 4, ... up to L.
int SlideFrames(double limit) {
    return int(limit / 2) + 1;
}

using Columns = std::array<int, 16>;

struct EntryCase {
    const char* name;
    bool additionSide;
    Columns before;
    int column, digit;
    Columns after;
    int repaints; // -1 where the count is not worked out here
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

class Entries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entries, EndWithTheWorkedValuesAtRest) {
    const EntryCase& c = GetParam();
    DeviceRig rig;
    rig.State.AdditionSide = c.additionSide;
    for (int i = 0; i < 16; ++i) {
        rig.State.SliderValue[i] = c.before[i];
    }
    rig.Repaint();
    rig.Host.Frames.clear();

    const TestPoint at = Digit(c.column, c.digit);
    rig.Press(at.x(), at.y());

    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(rig.State.SliderValue[i], c.after[i]) << "column " << i;
        EXPECT_EQ(rig.State.SliderOffset[i], 0) << "column " << i;
    }
    EXPECT_FALSE(rig.State.Busy);
    if (c.repaints >= 0) {
        EXPECT_EQ(rig.Repaints(), c.repaints);
    }
    // Every frame but the closing repaint is followed by a pass of messages.
    EXPECT_EQ(rig.Host.MessagePasses, rig.Repaints() - 1);
    for (std::size_t f = 0; f + 1 < rig.Host.Frames.size(); ++f) {
        ASSERT_TRUE(rig.Host.Frames[f].Busy) << "frame " << f;
    }
}

constexpr Columns Zero{};
constexpr Columns AllF{15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};

INSTANTIATE_TEST_SUITE_P(
    Strokes, Entries,
    ::testing::Values(
        // 9 + 7: up 9 steps, the next column one down: the windows read 10.
        EntryCase{"NinePlusSeven",
                  true,
                  {9},
                  0,
                  7,
                  {0, 1},
                  SlideFrames(9 * Step) + 1 + SlideFrames(Step) + 1},
        EntryCase{"SumFifteenNoCarry", true, {8}, 0, 7, {15}, SlideFrames(7 * Step) + 1},
        EntryCase{"SumSixteenCarries", true, {15, 4}, 0, 1, {0, 5}, -1},
        EntryCase{
            "InColumnSeven", true, {0, 0, 0, 0, 0, 0, 0, 3}, 7, 12, {0, 0, 0, 0, 0, 0, 0, 15}, -1},
        EntryCase{"SevenCarriesIntoEight",
                  true,
                  {0, 0, 0, 0, 0, 0, 0, 9, 2},
                  7,
                  7,
                  {0, 0, 0, 0, 0, 0, 0, 0, 3},
                  -1},
        // 5 - 7 with column 1 at 3: 2 and E.
        EntryCase{"FiveMinusSeven", false, {5, 3}, 0, 7, {14, 2}, -1},
        EntryCase{"DifferenceZeroNoBorrow", false, {7}, 0, 7, {0}, SlideFrames(7 * Step) + 1},
        EntryCase{"SubtractFromF", false, {15}, 0, 15, {0}, -1},
        // All nine windows at F, add 1: the carry runs into column 9.
        EntryCase{"RippleIntoColumnNine",
                  true,
                  {15, 15, 15, 15, 15, 15, 15, 15, 15},
                  0,
                  1,
                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                  -1},
        // Every column at F: the ripple stops at column 15, which keeps its 16.
        EntryCase{"RippleStopsAtColumnFifteen",
                  true,
                  AllF,
                  0,
                  1,
                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16},
                  -1},
        // All columns 0, subtract 1: 0 .. 14 become F, column 15 is left at -1.
        EntryCase{"BorrowToColumnFifteen",
                  false,
                  Zero,
                  0,
                  1,
                  {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, -1},
                  -1},
        // A ripple on the addition face that meets a column below 0 borrows on.
        EntryCase{"CarryThenBorrow", true, {9, 15, -2, 4}, 0, 7, {0, 0, 15, 5}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct AmountCase {
    int firstRow, lastRow, amount;
};

// At the standard size the rows that give amount k reach from half a step below
// to half a step above the point k steps over the slot's bottom.
TEST(AmountAt, MeasuresWholeStepsAboveTheSlotBottom) {
    DeviceState state;
    state.MainSlotBottom = 509;
    state.StepHeight = Step;
    const AmountCase cases[] = {{501, 509, 0}, {483, 490, 1}, {482, 482, 2}, {220, 229, 16}};
    for (const AmountCase& c : cases) {
        for (int y = c.firstRow; y <= c.lastRow; ++y) {
            EXPECT_EQ(AmountAt(state, y), c.amount) << "row " << y;
        }
    }
    EXPECT_EQ(AmountAt(state, 500), 1);
    EXPECT_EQ(AmountAt(state, 491), 1);
}

TEST(AmountAt, NothingBeforeTheFirstPaint) {
    DeviceState state;
    EXPECT_FALSE(AmountAt(state, 300).has_value());
}

// The top row of notch 1 enters 2, not 1.
// The hook bridge belongs to the main slot, 16 steps over its bottom: a press
// there is routed to the entry, which refuses 16.
TEST(Entries, APressOnTheHookBridgeEntersNothing) {
    DeviceRig rig;
    const TestPoint bridge(DevicePoints::Standard.CarrySlotRight(3) + 1, 225);
    ASSERT_EQ(rig.Host.ColourAt(bridge.x(), bridge.y()), HitColours::MainSlotColour(3));
    ASSERT_EQ(AmountAt(rig.State, bridge.y()), 16);
    const DeviceState before = rig.State;
    rig.Press(bridge.x(), bridge.y());
    EXPECT_EQ(rig.State.SliderValue, before.SliderValue);
    EXPECT_EQ(rig.Repaints(), 1);
    EXPECT_FALSE(rig.State.Busy);
}

TEST(Entries, PressOnTheTopRowOfNotchOneEntersTwo) {
    DeviceRig rig;
    rig.Press(G.MainSlotLeft(0) + 2, 482);
    EXPECT_EQ(rig.State.SliderValue[0], 2);
}

// The slide shows displacements 0, 2, 4, ... with the moving slider's offset.
TEST(Entries, SliderTravelsTwoPixelsAFrame) {
    DeviceRig rig;
    const TestPoint at = Digit(2, 3);
    rig.Press(at.x(), at.y());
    ASSERT_EQ(rig.Repaints(), SlideFrames(3 * Step) + 1);
    for (int f = 0; f < SlideFrames(3 * Step); ++f) {
        EXPECT_EQ(rig.Host.Frames[f].SliderOffset[2], -2 * f) << "frame " << f;
    }
    EXPECT_EQ(rig.State.SliderValue[2], 3);
}

// Slides of columns 9 to 15 show nothing new: they are announced as unseen, and
// their pictures are indeed the same as the frame before.
TEST(Entries, FramesOfColumnsWithoutWindowsAreUnseen) {
    DeviceRig rig;
    rig.State.AdditionSide = false;
    rig.Repaint();
    rig.Host.Frames.clear();
    rig.Host.Checksums.clear();
    const TestPoint at = Digit(0, 1);
    rig.Press(at.x(), at.y());
    ASSERT_GT(rig.Host.UnseenFrames, 6 * SlideFrames(16 * Step));
    for (const std::size_t f : rig.Host.UnseenFrameIndices) {
        ASSERT_GT(f, 0u);
        ASSERT_EQ(rig.Host.Checksums[f], rig.Host.Checksums[f - 1]) << "frame " << f;
    }
}

// A press on the clearing bar during the first slide of an addition with carry:
// the whole clearing runs, then the entry finishes on the cleared columns.
TEST(NestedPresses, ClearingDuringTheSlideRunsFirstThenTheEntryFinishes) {
    DeviceRig rig;
    rig.State.SliderValue[0] = 9;
    rig.State.SliderValue[1] = 4;
    rig.Repaint();
    int clearings = 0;
    rig.Host.BetweenFrames = [&](int pass) {
        if (pass == 10) {
            const int before = rig.Repaints();
            rig.Press(237, 30);
            clearings += rig.Repaints() - before == 63;
            EXPECT_TRUE(rig.State.Busy) << "the clearing leaves the entry busy";
        }
    };
    const TestPoint at = Digit(0, 7);
    rig.Press(at.x(), at.y());
    EXPECT_EQ(clearings, 1);
    EXPECT_EQ(rig.State.SliderValue[0], 7 - 16);
    EXPECT_EQ(rig.State.SliderValue[1], 1);
    EXPECT_FALSE(rig.State.Busy);
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(rig.State.SliderOffset[c], 0) << c;
    }
}

// The knob and the slots are refused while an entry runs: no flip, no repaint.
TEST(NestedPresses, KnobAndSlotsAreRefusedDuringAnEntry) {
    DeviceRig undisturbed;
    undisturbed.State.SliderValue[0] = 9;
    undisturbed.Repaint();
    undisturbed.Host.Frames.clear();
    const TestPoint at = Digit(0, 7);
    undisturbed.Press(at.x(), at.y());

    DeviceRig rig;
    rig.State.SliderValue[0] = 9;
    rig.Repaint();
    rig.Host.Frames.clear();
    rig.Host.BetweenFrames = [&](int pass) {
        if (pass == 3) {
            rig.Press(236, 558); // the knob
        }
        if (pass == 5) {
            const TestPoint other = Digit(4, 5);
            rig.Press(other.x(), other.y());
        }
        if (pass == 7) {
            rig.Press(100, 100); // the face plate
        }
    };
    rig.Press(at.x(), at.y());
    EXPECT_TRUE(rig.State.AdditionSide);
    EXPECT_EQ(rig.State.SliderValue[4], 0);
    EXPECT_EQ(rig.State.SliderValue, undisturbed.State.SliderValue);
    EXPECT_EQ(rig.Repaints(), undisturbed.Repaints());
}

// Paint requests in the middle of an entry show the slider where it is.
TEST(NestedPresses, PaintsDuringAnEntryShowTheSliderInMotion) {
    DeviceRig rig;
    int offsetSeen = 0;
    rig.Host.BetweenFrames = [&](int pass) {
        if (pass == 6) {
            rig.Repaint();
            offsetSeen = rig.Host.Frames.back().SliderOffset[3];
        }
    };
    const TestPoint at = Digit(3, 8);
    rig.Press(at.x(), at.y());
    EXPECT_EQ(offsetSeen, -10);
    EXPECT_EQ(rig.State.SliderValue[3], 8);
}

} // namespace
