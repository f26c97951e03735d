// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceState.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

namespace {

// Pins down the zero state of a new DeviceState, the types and memory order of its fields, and
// which fields ApplyStartValues changes. The last test leans on the first: it builds its expected
// state from a new object and names only the fields that should not be zero or false. The tests
// share no object, so they can run in any order.
TEST(DeviceState, EveryFieldStartsAtZeroOrFalse) {
    const DeviceState state;
    EXPECT_FALSE(state.AdditionSide); // a paint now would show the subtraction face
    for (int c = 0; c < DeviceState::ColumnCount; ++c) {
        EXPECT_EQ(state.SliderValue[c], 0) << c;
        EXPECT_EQ(state.SliderOffset[c], 0) << c;
    }
    EXPECT_EQ(state.StepHeight, 0.0);
    EXPECT_EQ(state.FlipAngle, 0);
    EXPECT_EQ(state.ResetLift, 0);
    EXPECT_EQ(state.SlotTop, 0);
    EXPECT_EQ(state.MainSlotBottom, 0);
    EXPECT_EQ(state.CarrySlotBottom, 0);
    EXPECT_EQ(state.DragColumn, 0);
    EXPECT_FALSE(state.DraggingMain);
    EXPECT_FALSE(state.DraggingCarry);
    EXPECT_EQ(state.DragAnchorY, 0);
    EXPECT_FALSE(state.Busy);
}

TEST(DeviceState, FieldsAreDeclaredInTheDevicesOrderWithTheirTypes) {
    // These are settled while compiling, so a changed element type or array length stops the build
    // instead of failing a run.
    static_assert(std::is_same_v<decltype(DeviceState::SliderValue)::value_type, std::int32_t>);
    static_assert(std::tuple_size_v<decltype(DeviceState::SliderValue)> == 16);
    static_assert(std::tuple_size_v<decltype(DeviceState::SliderOffset)> == 16);
    static_assert(std::is_same_v<decltype(DeviceState::StepHeight), double>);
    static_assert(sizeof(double) == 8);
    static_assert(sizeof(DeviceState::AdditionSide) == 1);
    const std::size_t order[] = {
        offsetof(DeviceState, AdditionSide),    offsetof(DeviceState, SliderValue),
        offsetof(DeviceState, SliderOffset),    offsetof(DeviceState, StepHeight),
        offsetof(DeviceState, FlipAngle),       offsetof(DeviceState, ResetLift),
        offsetof(DeviceState, SlotTop),         offsetof(DeviceState, MainSlotBottom),
        offsetof(DeviceState, CarrySlotBottom), offsetof(DeviceState, DragColumn),
        offsetof(DeviceState, DraggingMain),    offsetof(DeviceState, DraggingCarry),
        offsetof(DeviceState, DragAnchorY),     offsetof(DeviceState, Busy),
    };
    // Starts at 1 because each step looks back one place: i = 1 asks that SliderValue lie after
    // AdditionSide, and a failure there reads "field 1".
    for (std::size_t i = 1; i < std::size(order); ++i) {
        EXPECT_LT(order[i - 1], order[i]) << "field " << i;
    }
}

// The start values touch the face, the animations, the drag and the sliders, and
// leave what the last paint measured, the drag column and the busy flag alone.
TEST(DeviceState, StartValuesResetTheDeviceButNotTheMeasurements) {
    DeviceState state;
    // Each field the call should change first gets a value unlike its start value, so one that is
    // skipped shows up in the comparison.
    state.AdditionSide = false;
    state.SliderValue.fill(-1);
    state.SliderOffset.fill(7);
    state.StepHeight = 17.5;
    state.FlipAngle = 96;
    state.ResetLift = 30;
    state.SlotTop = 220;
    state.MainSlotBottom = 509;
    state.CarrySlotBottom = 246;
    state.DragColumn = 5;
    state.DraggingMain = true;
    state.DraggingCarry = true;
    state.DragAnchorY = 300;
    state.Busy = true;

    ApplyStartValues(state);

    // What is not set below must have gone back to zero or false: FlipAngle from 96, ResetLift
    // from 30, DragAnchorY from 300.
    DeviceState expected;
    expected.AdditionSide = true;
    expected.StepHeight = 17.5;
    expected.SlotTop = 220;
    expected.MainSlotBottom = 509;
    expected.CarrySlotBottom = 246;
    expected.DragColumn = 5;
    expected.Busy = true;
    EXPECT_EQ(state, expected);
}

} // namespace
