// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ManualDrag.h"
#include "ArithmeticOracle.h"
#include "ColourPrinting.h"
#include "DeviceColours.h"
#include "DevicePoints.h"
#include "DeviceRig.h"
#include "DrawColumn.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using DevicePoints::Digit;
using DevicePoints::G;

// A rig in manual mode, with a pointer that moves in small steps like a hand.
class Hand {
public:
    explicit Hand(DeviceRig& rig) : rig_(rig) { rig_.Automatic = false; }

    Hand& PressAt(TestPoint at) {
        at_ = at;
        rig_.Press(at.x(), at.y());
        return *this;
    }
    Hand& MoveTo(TestPoint to) {
        while (at_ != to) {
            at_.rx() += std::clamp(to.x() - at_.x(), -2, 2);
            at_.ry() += std::clamp(to.y() - at_.y(), -2, 2);
            rig_.Move(at_.x(), at_.y());
        }
        return *this;
    }
    Hand& ReleaseAt(TestPoint at) {
        MoveTo(at);
        rig_.Release(at.x(), at.y());
        return *this;
    }
    Hand& Release() { return ReleaseAt(at_); }
    TestPoint At() const { return at_; }

private:
    DeviceRig& rig_;
    TestPoint at_;
};

constexpr int BelowTheSlots = 540; // under every main slot, on the face plate
constexpr int HookHeight = 224;    // level with the hook bridge

// Down to the slot's bottom: the face's operation with the digit.
void StrokeDown(Hand& hand, int column, int digit) {
    const TestPoint start = Digit(column, digit);
    hand.PressAt(start).ReleaseAt(TestPoint(start.x(), BelowTheSlots));
}

// Up to the top, left over the hook bridge into the carry slot, down its depth.
void StrokeOverTheHook(Hand& hand, int column, int digit) {
    const TestPoint start = Digit(column, digit);
    hand.PressAt(start)
        .MoveTo(TestPoint(start.x(), HookHeight))
        .MoveTo(TestPoint(G.CarrySlotLeft(column) + 4, HookHeight))
        .ReleaseAt(TestPoint(G.CarrySlotLeft(column) + 4, 260));
}

struct StrokeCase {
    const char* name;
    bool additionSide;
    bool overTheHook;
    int value, nextValue, digit;
    int expected, expectedNext;
};

void PrintTo(const StrokeCase& c, std::ostream* out) {
    *out << c.name;
}

class StrokesByHand : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(StrokesByHand, LeaveTheWorkedValues) {
    const StrokeCase& c = GetParam();
    for (const int column : {0, 3, 6}) {
        DeviceRig rig;
        rig.State.AdditionSide = c.additionSide;
        rig.State.SliderValue[column] = c.value;
        rig.State.SliderValue[column + 1] = c.nextValue;
        rig.Repaint();
        ArithmeticOracle oracle(rig.State);
        Hand hand(rig);
        if (c.overTheHook) {
            StrokeOverTheHook(hand, column, c.digit);
        } else {
            StrokeDown(hand, column, c.digit);
        }
        oracle.Stroke(c.additionSide, column, c.digit);
        EXPECT_EQ(oracle.ValueUnlike(rig.State), "") << c.name << " in column " << column;
        EXPECT_EQ(rig.State.SliderValue[column], c.expected) << "column " << column;
        EXPECT_EQ(rig.State.SliderValue[column + 1], c.expectedNext) << "column " << column;
        EXPECT_FALSE(rig.State.DraggingMain || rig.State.DraggingCarry);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(rig.State.SliderOffset[i], 0) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothFaces, StrokesByHand,
    ::testing::Values(StrokeCase{"AddDown", true, false, 3, 4, 5, 8, 4},
                      StrokeCase{"AddDownToF", true, false, 0, 0, 15, 15, 0},
                      StrokeCase{"AddOverTheHook", true, true, 9, 0, 7, 0, 1},
                      StrokeCase{"AddOverTheHookIntoF", true, true, 12, 15, 4, 0, 16},
                      StrokeCase{"SubtractDown", false, false, 9, 4, 4, 5, 4},
                      StrokeCase{"SubtractDownToZero", false, false, 7, 4, 7, 0, 4},
                      StrokeCase{"SubtractOverTheHook", false, true, 2, 3, 5, 13, 2},
                      StrokeCase{"BorrowFromZeroLeavesMinusOne", false, true, 5, 0, 7, 14, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A borrow taken in the carry slot, then the hand comes back up a little and
// slides back into the main slot before it lets go: the borrow stays taken.
// 5 - 7 is -2 whichever way the hand left the carry slot.
TEST(ManualDrag, ABorrowTakenInTheCarrySlotSurvivesSlidingBackIntoTheMainSlot) {
    for (const int backAt : {262, 240}) { // below the carry slot's depth, and within it
        DeviceRig rig;
        rig.State.AdditionSide = false;
        rig.State.SliderValue[2] = 5;
        rig.Repaint();
        ArithmeticOracle oracle(rig.State);
        Hand hand(rig);
        const TestPoint start = Digit(2, 7);
        const int carryX = G.CarrySlotLeft(2) + 4;
        hand.PressAt(start)
            .MoveTo(TestPoint(start.x(), HookHeight))
            .MoveTo(TestPoint(carryX, HookHeight))
            .MoveTo(TestPoint(carryX, 270))
            .MoveTo(TestPoint(carryX, backAt))
            .MoveTo(TestPoint(start.x(), backAt));
        ASSERT_TRUE(rig.State.DraggingMain) << "not back in the main slot";
        hand.ReleaseAt(TestPoint(start.x(), rig.State.DragAnchorY));
        oracle.Stroke(false, 2, 7);
        EXPECT_EQ(oracle.ValueUnlike(rig.State), "")
            << "0x5 - 0x7 by hand, back into the main slot at row " << backAt;
        EXPECT_EQ(rig.State.SliderValue[3], -1) << "the borrow from column 3 was lost";
    }
}

// A carry by hand through the carry slot, in two columns one after the other:
// 0x99 + 0x77 is 0x110.
TEST(ManualDrag, CarriesByHandAddUpAsTheArithmeticSays) {
    DeviceRig rig;
    rig.State.SliderValue[0] = 9;
    rig.State.SliderValue[1] = 9;
    rig.Repaint();
    ArithmeticOracle oracle(rig.State);
    Hand hand(rig);
    StrokeOverTheHook(hand, 0, 7);
    oracle.Stroke(true, 0, 7);
    EXPECT_EQ(oracle.ValueUnlike(rig.State), "") << "0x99 + 0x7 by hand";
    StrokeOverTheHook(hand, 1, 7);
    oracle.Stroke(true, 1, 7);
    EXPECT_EQ(oracle.ValueUnlike(rig.State), "") << "0xA0 + 0x70 by hand";
    EXPECT_EQ(oracle.ColumnsUnlike(rig.State), "");
}

// Column 8 has no slot of its own: it is dragged through column 7's carry slot.
TEST(ManualDrag, ColumnEightIsDraggedInColumnSevensCarrySlot) {
    DeviceRig rig;
    rig.State.SliderValue[8] = 4;
    rig.Repaint();
    Hand hand(rig);
    hand.PressAt(TestPoint(G.CarrySlotLeft(7) + 3, 224));
    EXPECT_TRUE(rig.State.DraggingCarry);
    EXPECT_EQ(rig.State.DragColumn, 8);
    hand.ReleaseAt(TestPoint(G.CarrySlotLeft(7) + 3, 300));
    EXPECT_EQ(rig.State.SliderValue[8], 5);
}

TEST(ManualDrag, PressAndReleaseAtOneHeightChangeNothingButRepaint) {
    DeviceRig rig;
    rig.State.SliderValue[2] = 6;
    rig.Repaint();
    rig.Host.Frames.clear();
    Hand hand(rig);
    hand.PressAt(Digit(2, 3));
    EXPECT_EQ(rig.Repaints(), 0) << "a press does not repaint";
    hand.Release();
    EXPECT_EQ(rig.Repaints(), 1);
    EXPECT_EQ(rig.State.SliderValue[2], 6);
}

// Where the slider's bands or stripe hide the slot's colour, a press finds no slot.
TEST(ManualDrag, PressOnABandOrTheStripeStartsNoDrag) {
    DeviceRig rig;
    Hand hand(rig);
    for (const TestPoint at : {TestPoint(G.MainSlotLeft(1) + 3, 495), TestPoint(G.StripeX(1), 505),
                               TestPoint(G.CarrySlotLeft(1) + 3, 232)}) {
        hand.PressAt(at);
        EXPECT_FALSE(rig.State.DraggingMain || rig.State.DraggingCarry) << at.x() << "," << at.y();
    }
}

// The slider follows the pointer pixel by pixel; the digit changes at every half
// step, and shows what a release there would leave.
TEST(ManualDrag, PreviewFollowsThePointer) {
    DeviceRig rig;
    rig.State.SliderValue[0] = 2;
    rig.Repaint();
    Hand hand(rig);
    const TestPoint start = Digit(0, 8);
    hand.PressAt(start).MoveTo(TestPoint(start.x(), start.y() + 23));
    EXPECT_EQ(rig.State.SliderOffset[0], -23);
    EXPECT_EQ(DigitShown(rig.State, 0), 3);
    hand.MoveTo(TestPoint(start.x(), start.y() + 27));
    EXPECT_EQ(DigitShown(rig.State, 0), 4);
    hand.Release();
    EXPECT_EQ(rig.State.SliderValue[0], 4);
}

// Past the slot's ends the slider stays where the pointer left it, and a release
// there, or far to the side, or outside the paint box, commits at the slot's end.
TEST(ManualDrag, BeyondTheSlotItCommitsAtTheSlotsEnd) {
    for (const TestPoint release :
         {TestPoint(G.MainSlotLeft(0) + 3, 650), TestPoint(-80, 520), TestPoint(600, 900)}) {
        DeviceRig rig;
        Hand hand(rig);
        const TestPoint start = Digit(0, 3);
        hand.PressAt(start).MoveTo(TestPoint(start.x(), 600));
        const int offsetAtTheEnd = rig.State.SliderOffset[0];
        EXPECT_EQ(offsetAtTheEnd, start.y() - 508) << "last row inside the slot";
        rig.Move(release.x(), release.y());
        EXPECT_EQ(rig.State.SliderOffset[0], offsetAtTheEnd);
        rig.Release(release.x(), release.y());
        EXPECT_EQ(rig.State.SliderValue[0], 3) << release.x() << "," << release.y();
    }
}

// A main-slot segment moves a value by at most 16 steps.
TEST(ManualDrag, AWholeSlotIsSixteenSteps) {
    DeviceRig rig;
    rig.State.AdditionSide = false;
    rig.State.SliderValue[5] = 0;
    rig.Repaint();
    Hand hand(rig);
    hand.PressAt(Digit(5, 0)).ReleaseAt(TestPoint(Digit(5, 0).x(), 100));
    EXPECT_EQ(rig.State.SliderValue[5], 16);
}

TEST(ManualDrag, SubtractionFaceStopsThePreviewAtZero) {
    DeviceRig rig;
    rig.State.AdditionSide = false;
    rig.State.SliderValue[1] = 2;
    rig.Repaint();
    Hand hand(rig);
    const TestPoint start = Digit(1, 6);
    hand.PressAt(start).MoveTo(TestPoint(start.x(), 505));
    // Two steps down reach 0: the last displacement within 2.5 steps of the
    // anchor (43.8 pixels), in the hand's 2-pixel moves, is 42 pixels.
    EXPECT_EQ(DigitShown(rig.State, 1), 0);
    EXPECT_EQ(rig.State.SliderOffset[1], -42);
    hand.Release();
    EXPECT_EQ(rig.State.SliderValue[1], 0);
}

// Past F the value is kept, and the window shows the arrow.
TEST(ManualDrag, AdditionFaceCommitsPastF) {
    DeviceRig rig;
    rig.State.SliderValue[0] = 12;
    rig.Repaint();
    Hand hand(rig);
    StrokeDown(hand, 0, 6);
    EXPECT_EQ(rig.State.SliderValue[0], 18);
    int red = 0;
    for (int y = 178; y <= 200; ++y) {
        for (int x = 399; x <= 421; ++x) {
            red += rig.Host.ColourAt(x, y) == DeviceColours::CarryRed;
        }
    }
    EXPECT_GT(red, 8) << "the arrow in the window";
}

// A carry-slot segment never leaves less than -1: column 1 at -1, dragged down
// through column 0's carry slot on the subtraction face, stays at -1.
TEST(ManualDrag, CarrySlotNeverGoesBelowMinusOne) {
    DeviceRig rig;
    rig.State.AdditionSide = false;
    rig.State.SliderValue[1] = -1;
    rig.Repaint();
    Hand hand(rig);
    hand.PressAt(TestPoint(G.CarrySlotLeft(0) + 3, 222))
        .ReleaseAt(TestPoint(G.CarrySlotLeft(0) + 3, 300));
    EXPECT_EQ(rig.State.SliderValue[1], -1);
}

// Leaving the carry slot below its depth and entering a main slot there: the new
// segment's anchor is the carry slot's bottom, not the pointer's height.
TEST(ManualDrag, EnteringAMainSlotFromBelowTheCarrySlotAnchorsAtItsBottom) {
    DeviceRig rig;
    rig.State.SliderValue[1] = 5;
    rig.Repaint();
    Hand hand(rig);
    // Row 310 lies in notch 11 of column 0's main slot.
    hand.PressAt(TestPoint(G.CarrySlotLeft(0) + 3, 222))
        .MoveTo(TestPoint(G.CarrySlotLeft(0) + 3, 310))
        .MoveTo(TestPoint(G.MainSlotLeft(0) + 3, 310));
    EXPECT_TRUE(rig.State.DraggingMain);
    EXPECT_EQ(rig.State.DragColumn, 0);
    EXPECT_EQ(rig.State.DragAnchorY, 246);
    EXPECT_EQ(rig.State.SliderValue[1], 6);
    rig.Move(G.MainSlotLeft(0) + 3, 312);
    EXPECT_EQ(rig.State.SliderOffset[0], 246 - 312);
}

// During a main-slot segment, entering another column's carry slot still goes on
// with the dragged column + 1.
TEST(ManualDrag, AnyCarrySlotContinuesWithTheNextColumn) {
    DeviceRig rig;
    rig.State.SliderValue[2] = 9;
    rig.Repaint();
    Hand hand(rig);
    const TestPoint start = Digit(2, 7);
    hand.PressAt(start).MoveTo(TestPoint(start.x(), HookHeight));
    rig.Move(G.CarrySlotLeft(5) + 3, HookHeight); // column 5's carry slot
    EXPECT_TRUE(rig.State.DraggingCarry);
    EXPECT_EQ(rig.State.DragColumn, 3);
    EXPECT_EQ(rig.State.SliderValue[2], 0);
}

// A second press ends the open drag without committing it; the slider goes back
// to rest. On a slot it starts a new drag, whose release commits.
TEST(ManualDrag, SecondPressEndsTheDragWithoutCommit) {
    DeviceRig rig;
    rig.State.SliderValue[4] = 3;
    rig.Repaint();
    Hand hand(rig);
    const TestPoint start = Digit(4, 5);
    hand.PressAt(start).MoveTo(TestPoint(start.x(), start.y() + 40));
    ASSERT_NE(rig.State.SliderOffset[4], 0);

    rig.Press(DevicePoints::FacePlate.x(), DevicePoints::FacePlate.y());
    EXPECT_FALSE(rig.State.DraggingMain);
    EXPECT_EQ(rig.State.SliderOffset[4], 0);
    EXPECT_EQ(DigitShown(rig.State, 4), 3);
    rig.Release(start.x(), start.y() + 40);
    EXPECT_EQ(rig.State.SliderValue[4], 3) << "the later release commits nothing";

    hand.PressAt(start).MoveTo(TestPoint(start.x(), start.y() + 40));
    hand.PressAt(Digit(1, 2));
    EXPECT_TRUE(rig.State.DraggingMain);
    EXPECT_EQ(rig.State.DragColumn, 1);
    hand.ReleaseAt(TestPoint(Digit(1, 2).x(), 520));
    EXPECT_EQ(rig.State.SliderValue[1], 2);
    EXPECT_EQ(rig.State.SliderValue[4], 3);
}

// A press on the clearing bar in the middle of a drag ends it: nothing to commit.
TEST(ManualDrag, ClearingEndsTheDrag) {
    DeviceRig rig;
    Hand hand(rig);
    const TestPoint start = Digit(3, 4);
    hand.PressAt(start).MoveTo(TestPoint(start.x(), start.y() + 30));
    rig.Press(237, 30);
    EXPECT_FALSE(rig.State.DraggingMain);
    rig.Release(start.x(), 520);
    EXPECT_EQ(rig.State.SliderValue[3], 0);
}

TEST(StepCount, IsTheNearestWholeStep) {
    DeviceState state;
    state.StepHeight = 578.0 / 33.0;
    const std::array<std::pair<int, int>, 8> cases = {
        {{0, 0}, {8, 0}, {9, 1}, {26, 1}, {27, 2}, {-9, -1}, {289, 16}, {26 - 0, 1}}};
    for (const auto& [pixels, steps] : cases) {
        EXPECT_EQ(StepCount(state, pixels), steps) << pixels;
    }
}

// With automatic mode switched off in the middle of an entry, the next press
// starts a manual drag; the entry finishes as it would have.
TEST(ManualDrag, CheckboxUntickedDuringAnEntry) {
    DeviceRig rig;
    rig.State.SliderValue[0] = 9;
    rig.Repaint();
    bool dragStarted = false;
    rig.Host.BetweenFrames = [&](int pass) {
        if (pass == 4) {
            rig.Automatic = false;
        }
        if (pass == 8) {
            const TestPoint at = Digit(5, 3);
            rig.Press(at.x(), at.y());
            dragStarted = rig.State.DraggingMain && rig.State.DragColumn == 5;
        }
        if (pass == 12) {
            rig.Release(Digit(5, 3).x(), 520);
        }
    };
    const TestPoint at = Digit(0, 7);
    rig.Routing.MouseDown(rig.Host.ColourAt(at.x(), at.y()), at.x(), at.y(), true);
    EXPECT_TRUE(dragStarted);
    EXPECT_EQ(rig.State.SliderValue[0], 0);
    EXPECT_EQ(rig.State.SliderValue[1], 1);
    EXPECT_EQ(rig.State.SliderValue[5], 3);
    EXPECT_FALSE(rig.State.Busy);
}

} // namespace
