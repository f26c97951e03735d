// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clearing.h"
#include "DeviceRig.h"

#include <gtest/gtest.h>

namespace {

// Runs one whole clearing in the fixture's set-up and then checks the frames the host recorded and
// the state left behind, so the tests only read and none of them triggers a clearing. The bound
// checked first is the ceiling that the windowed columns are held to while the bar lifts. Its
// table equals (18 - i) / 2 cut off toward zero, which is why 0 stands three times: frames 17, 18
// and 19 give 1/2, 0 and -1/2.
TEST(ClearingBound, FollowsTheLiftFrameByFrame) {
    const int expected[31] = {9, 8, 8, 7, 7,  6,  6,  5,  5,  4,  4,  3,  3,  2,  2, 1,
                              1, 0, 0, 0, -1, -1, -2, -2, -3, -3, -4, -4, -5, -5, -6};
    for (int i = 0; i <= 30; ++i) {
        EXPECT_EQ(ClearingBound(i), expected[i]) << "frame " << i;
    }
}

class Clearing : public ::testing::Test {
protected:
    void SetUp() override {
        rig.State.SliderValue[0] = 15;
        rig.State.SliderValue[4] = 3;
        rig.State.SliderValue[8] = 12;
        rig.State.SliderValue[11] = 7; // no window: not drawn back, only cleared
        rig.State.SliderOffset[2] = 30;
        rig.State.SliderOffset[14] = -9;
        rig.State.DragColumn = 5;
        rig.State.DraggingCarry = true;
        rig.State.DragAnchorY = 240;
        // Busy and the subtraction face differ from a device at rest after starting, so a clearing
        // that reset them would show.
        rig.State.Busy = true;
        rig.State.AdditionSide = false;
        ResetDevice(rig.State, rig.Host);
    }

    const DeviceState& Frame(int i) const { return rig.Host.Frames.at(i); }

    DeviceRig rig;
};

TEST_F(Clearing, Shows63FramesWithoutHandlingMessages) {
    // 31 lift frames (0 to 30), one for the clear and 31 lowering frames make 63, at indices 0 to
    // 62.
    EXPECT_EQ(rig.Repaints(), 63);
    EXPECT_EQ(rig.Host.MessagePasses, 0);
}

TEST_F(Clearing, LiftsTheBarAndLetsItDown) {
    for (int i = 0; i <= 30; ++i) {
        EXPECT_EQ(Frame(i).ResetLift, i) << "lift frame " << i;
    }
    EXPECT_EQ(Frame(31).ResetLift, 30) << "the clear, bar still up";
    for (int k = 0; k <= 30; ++k) {
        EXPECT_EQ(Frame(32 + k).ResetLift, 30 - k) << "lowering frame " << k;
    }
}

// A column at F drops to 9 in the first frame, is 0 by frame 17, below zero from
// frame 20 and down to -6, and 0 after the clear.
TEST_F(Clearing, DrawsEveryWindowBackPastZero) {
    EXPECT_EQ(Frame(0).SliderValue[0], 9);
    EXPECT_EQ(Frame(1).SliderValue[0], 8);
    EXPECT_EQ(Frame(16).SliderValue[0], 1);
    EXPECT_EQ(Frame(17).SliderValue[0], 0);
    EXPECT_EQ(Frame(19).SliderValue[0], 0);
    EXPECT_EQ(Frame(20).SliderValue[0], -1);
    EXPECT_EQ(Frame(30).SliderValue[0], -6);
    // The bound only lowers a value: 3 stays under bounds 9 to 3 and first gives way at frame 13,
    // where the bound is 2.
    EXPECT_EQ(Frame(0).SliderValue[4], 3);
    EXPECT_EQ(Frame(11).SliderValue[4], 3);
    EXPECT_EQ(Frame(13).SliderValue[4], 2);
    // Columns that started at 0 go negative too, since the bound is -1 from frame 20.
    for (int i = 20; i <= 30; ++i) {
        for (int c = 0; c <= 8; ++c) {
            EXPECT_LT(Frame(i).SliderValue[c], 0) << "frame " << i << " column " << c;
        }
    }
    EXPECT_EQ(Frame(30).SliderValue[11], 7);
    for (int c = 0; c < DeviceState::ColumnCount; ++c) {
        EXPECT_EQ(Frame(31).SliderValue[c], 0) << c;
        EXPECT_EQ(rig.State.SliderValue[c], 0) << c;
    }
}

// Lift frame i sets slider i at rest: column 2's in frame 2, column 14's in 14.
TEST_F(Clearing, BringsDisplacedSlidersToRestOneFrameEach) {
    EXPECT_EQ(Frame(1).SliderOffset[2], 30);
    EXPECT_EQ(Frame(2).SliderOffset[2], 0);
    EXPECT_EQ(Frame(13).SliderOffset[14], -9);
    EXPECT_EQ(Frame(14).SliderOffset[14], 0);
}

TEST_F(Clearing, EndsTheDragAndLeavesTheRestAlone) {
    EXPECT_FALSE(rig.State.DraggingMain);
    EXPECT_FALSE(rig.State.DraggingCarry);
    EXPECT_EQ(rig.State.DragAnchorY, 0);
    EXPECT_EQ(rig.State.DragColumn, 5);
    // A clearing can run inside an entry, which must still count as busy afterwards.
    EXPECT_TRUE(rig.State.Busy);
    EXPECT_FALSE(rig.State.AdditionSide);
    EXPECT_EQ(rig.State.FlipAngle, 0);
    EXPECT_EQ(rig.State.ResetLift, 0);
}

} // namespace
