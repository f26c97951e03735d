// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TurningOver.h"
#include "ColourPrinting.h"
#include "DeviceRig.h"
#include "HitColours.h"

#include <gtest/gtest.h>

namespace {

TEST(TurningOver, Shows25AnglesAndSwitchesFaceAtTheEdge) {
    DeviceRig rig;
    // Non-zero slider values and an open drag let the final comparison show that the turn leaves
    // them alone.
    rig.State.SliderValue[3] = 9;
    rig.State.SliderOffset[5] = 12;
    rig.State.DraggingMain = true;
    const DeviceState before = rig.State;

    FlipDevice(rig.State, rig.Host);

    // The angle grows by 8 up to 96, jumps to -82 as the other face comes into view, climbs by 8
    // again to 6 and ends at 0: twelve frames, twelve more, and the closing one.
    const int angles[25] = {8,   16,  24,  32,  40,  48,  56,  64,  72,  80, 88, 96, -82,
                            -74, -66, -58, -50, -42, -34, -26, -18, -10, -2, 6,  0};
    // This has to be an ASSERT, because the loop below indexes Frames up to 24.
    ASSERT_EQ(rig.Repaints(), 25);
    EXPECT_EQ(rig.Host.MessagePasses, 0);
    for (int i = 0; i < 25; ++i) {
        const DeviceState& frame = rig.Host.Frames[i];
        EXPECT_EQ(frame.FlipAngle, angles[i]) << "frame " << i;
        // The first twelve frames, up to 96 degrees, show the old face.
        EXPECT_EQ(frame.AdditionSide, i < 12 ? before.AdditionSide : !before.AdditionSide)
            << "frame " << i;
    }
    DeviceState expected = before;
    expected.AdditionSide = !before.AdditionSide;
    EXPECT_EQ(rig.State, expected);
}

TEST(TurningOver, TwiceGivesBackFaceAndValues) {
    DeviceRig rig;
    // All sixteen values differ, so a mix-up between columns would show.
    rig.State.SliderValue = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
    const DeviceState before = rig.State;
    FlipDevice(rig.State, rig.Host);
    FlipDevice(rig.State, rig.Host);
    EXPECT_EQ(rig.State, before);
}

// The turning knob shows the face: a plus while adding, a minus after turning.
TEST(TurningOver, KnobShowsTheNewFace) {
    DeviceRig rig;
    // Row 550 crosses only the upright of the plus, while (230, 558) lies on the horizontal bar
    // that both signs share.
    EXPECT_EQ(rig.Host.ColourAt(236, 550), HitColours::FlipKnobColour);
    rig.Press(236, 558);
    EXPECT_NE(rig.Host.ColourAt(236, 550), HitColours::FlipKnobColour);
    EXPECT_EQ(rig.Host.ColourAt(230, 558), HitColours::FlipKnobColour);
}

} // namespace
