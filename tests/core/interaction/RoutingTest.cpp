// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceGeometry.h"
#include "DevicePoints.h"
#include "DeviceRig.h"
#include "HitColours.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using DevicePoints::G;

// Points of the standard picture at rest.
constexpr int BarX = 237, BarY = 30;
constexpr int KnobX = 236, KnobY = 558; // on the sign's horizontal bar
constexpr int FaceX = 100, FaceY = 100; // the face plate: no code colour

// Each value stands for what one press may leave behind, told apart mainly by the repaint count:
// 63 for clearing, 25 for turning over, 1 for a press that enters nothing, and 0 for the last two.
// Those two differ only in whether DraggingMain survives the press.
enum class Outcome { Clearing, TurningOver, NoEntryOneRepaint, Refused, DragFlagsCleared };

// One press with the mode and busy flag it meets. The point alone does not settle the outcome: the
// same knob pixel appears below with three different expectations, depending on automatic and
// busy.
struct RouteCase {
    const char* name;
    int x, y;
    bool automatic;
    bool busy;
    Outcome expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RouteCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.name;
}

class PressRouting : public ::testing::TestWithParam<RouteCase> {};

TEST_P(PressRouting, GoesWhereTheColourAndTheModeSay) {
    DeviceRig rig;
    const RouteCase& c = GetParam();
    rig.Automatic = c.automatic;
    rig.State.Busy = c.busy;
    // A non-zero value shows whether the press touched the sliders: clearing must bring it to 0,
    // turning over must keep the 7.
    rig.State.SliderValue[2] = 7;
    // This flag is what separates Refused, which keeps it, from DragFlagsCleared, which drops it.
    // If it started out false, both outcomes would look the same.
    rig.State.DraggingMain = true; // a drag left open
    // The picture is redrawn from the state just set up, and the frames recorded so far are then
    // dropped, so that the counts below belong to the press alone.
    rig.Repaint();
    rig.Host.Frames.clear();
    // The copy is taken after the set-up, so it already holds the 7, the busy flag and the open
    // drag.
    const DeviceState before = rig.State;

    rig.Press(c.x, c.y);

    switch (c.expected) {
    case Outcome::Clearing:
        EXPECT_EQ(rig.Repaints(), 63);
        EXPECT_EQ(rig.State.SliderValue[2], 0);
        EXPECT_FALSE(rig.State.DraggingMain);
        EXPECT_EQ(rig.State.Busy, c.busy) << "the clearing leaves the busy flag alone";
        break;
    case Outcome::TurningOver:
        EXPECT_EQ(rig.Repaints(), 25);
        EXPECT_EQ(rig.State.AdditionSide, !before.AdditionSide);
        EXPECT_EQ(rig.State.SliderValue[2], 7);
        break;
    case Outcome::NoEntryOneRepaint:
        EXPECT_EQ(rig.Repaints(), 1);
        // Comparing the whole state also requires the open drag to survive, although a repaint
        // took place.
        EXPECT_EQ(rig.State, before);
        break;
    case Outcome::Refused:
        EXPECT_EQ(rig.Repaints(), 0);
        EXPECT_EQ(rig.State, before);
        break;
    case Outcome::DragFlagsCleared: {
        EXPECT_EQ(rig.Repaints(), 0);
        // Starting from the old state and changing one field makes the test fail if the press
        // alters anything else as well.
        DeviceState expected = before;
        expected.DraggingMain = false;
        EXPECT_EQ(rig.State, expected);
        break;
    }
    }
    EXPECT_EQ(rig.Host.MessagePasses, 0);
}

// A press on the bar or its post clears even while busy. Elsewhere busy decides together with the
// mode: the knob at (236, 558) turns over when idle, is refused when busy in automatic mode, and
// only ends the drag when busy in manual mode. The names become part of the test names, so they
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Presses, PressRouting,
    ::testing::Values(
        RouteCase{"BarAutomatic", BarX, BarY, true, false, Outcome::Clearing},
        RouteCase{"BarManual", BarX, BarY, false, false, Outcome::Clearing},
        RouteCase{"BarWhileBusy", BarX, BarY, true, true, Outcome::Clearing},
        RouteCase{"PostManualWhileBusy", 33, 36, false, true, Outcome::Clearing},
        RouteCase{"KnobAutomatic", KnobX, KnobY, true, false, Outcome::TurningOver},
        RouteCase{"KnobManual", KnobX, KnobY, false, false, Outcome::TurningOver},
        RouteCase{"KnobUprightOfThePlus", 236, 550, true, false, Outcome::TurningOver},
        RouteCase{"KnobWhileBusyAutomatic", KnobX, KnobY, true, true, Outcome::Refused},
        RouteCase{"KnobWhileBusyManual", KnobX, KnobY, false, true, Outcome::DragFlagsCleared},
        RouteCase{"KnobRingIsNotTheKnob", 219, 558, true, false, Outcome::NoEntryOneRepaint},
        RouteCase{"NothingAutomatic", FaceX, FaceY, true, false, Outcome::NoEntryOneRepaint},
        RouteCase{"NothingWhileBusy", FaceX, FaceY, true, true, Outcome::Refused},
        RouteCase{"NothingManual", FaceX, FaceY, false, false, Outcome::DragFlagsCleared},
        RouteCase{"OutsideAutomatic", -5, 300, true, false, Outcome::NoEntryOneRepaint},
        RouteCase{"OutsideManual", 500, 800, false, false, Outcome::DragFlagsCleared},
        // In automatic mode a carry slot enters nothing: the entry wants a main slot.
        RouteCase{"CarrySlotAutomatic", 388, 224, true, false, Outcome::NoEntryOneRepaint},
        // Level with 0, or above F: no entry, one repaint.
        RouteCase{"MainSlotLevelWithZero", 400, 505, true, false, Outcome::NoEntryOneRepaint},
        RouteCase{"MainSlotAboveF", 400, 225, true, false, Outcome::NoEntryOneRepaint},
        // The slot's very bottom row gives 0 too.
        RouteCase{"MainSlotBottomRow", 400, 509, true, false, Outcome::NoEntryOneRepaint},
        RouteCase{"MainSlotWhileBusy", 400, 400, true, true, Outcome::Refused}),
    [](const auto& info) { return std::string(info.param.name); });

// A point of the picture and the pointer shape expected over it; there is no mode or busy flag
// here, because the shape is derived from the pixel's colour.
struct ShapeCase {
    const char* name;
    int x, y;
    PointerShape expected;
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class PointerShapes : public ::testing::TestWithParam<ShapeCase> {};

// No Repaint comes first, so the rig must already hold a picture once constructed. The Outside
// case reads x = -1, so ColourAt must also accept points beyond the picture.
TEST_P(PointerShapes, HandOnlyOverWhatReactsToAPress) {
    DeviceRig rig;
    EXPECT_EQ(PointerShapeFor(rig.Host.ColourAt(GetParam().x, GetParam().y)), GetParam().expected);
}

// In the 474 by 672 layout HookBridge is x = 260 + 1 = 261, between the last carry slot column,
// 258, and the first main slot column, 264. StripeInNotch is x = 408, where the stripe's colour
// replaces the notch's, hence the default pointer.
INSTANTIATE_TEST_SUITE_P(
    AtRest, PointerShapes,
    ::testing::Values(ShapeCase{"ClearingBar", BarX, BarY, PointerShape::Hand},
                      ShapeCase{"BarPost", 440, 38, PointerShape::Hand},
                      ShapeCase{"KnobSign", KnobX, KnobY, PointerShape::Hand},
                      ShapeCase{"KnobRing", 218, 558, PointerShape::Default},
                      ShapeCase{"KnobCentre", 223, 558, PointerShape::Default},
                      ShapeCase{"Notch0", G.MainSlotLeft(0), 500, PointerShape::Hand},
                      ShapeCase{"Notch15Column7", G.MainSlotLeft(7) + 3, 240, PointerShape::Hand},
                      ShapeCase{"Band0", G.MainSlotLeft(0), 495, PointerShape::Default},
                      ShapeCase{"StripeInNotch", G.StripeX(0), 505, PointerShape::Default},
                      ShapeCase{"HookBridge", G.CarrySlotRight(3) + 1, 225, PointerShape::Hand},
                      ShapeCase{"CarrySlot", G.CarrySlotLeft(0) + 4, 224, PointerShape::Hand},
                      ShapeCase{"BandInCarrySlot", G.CarrySlotLeft(0) + 4, 232,
                                PointerShape::Default},
                      ShapeCase{"FacePlate", FaceX, FaceY, PointerShape::Default},
                      ShapeCase{"DigitWindow", 405, 185, PointerShape::Default},
                      ShapeCase{"Margin", 3, 3, PointerShape::Default},
                      ShapeCase{"Outside", -1, 10, PointerShape::Default}),
    [](const auto& info) { return std::string(info.param.name); });

// The shape depends on the colour alone: not on the mode, a running entry or a
// drag under way.
TEST(PointerShapes, IgnoreBusyAndDragState) {
    DeviceRig rig;
    // The flags must be set before the repaint, so that the picture read below was drawn from a
    // busy state with a drag open.
    rig.State.Busy = true;
    rig.State.DraggingCarry = true;
    rig.Repaint();
    EXPECT_EQ(PointerShapeFor(rig.Host.ColourAt(KnobX, KnobY)), PointerShape::Hand);
    EXPECT_EQ(PointerShapeFor(rig.Host.ColourAt(G.CarrySlotLeft(2) + 2, 222)), PointerShape::Hand);
}

} // namespace
