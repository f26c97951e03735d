// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ManualDrag.h"

#include "AnimationHost.h"
#include "Arithmetic.h"
#include "DeviceState.h"
#include "HitColours.h"

#include <algorithm>

namespace {

// The lowest value a segment leaves: a main slot stops at 0; a carry slot can
// borrow from a column at 0 and leave -1, which the window shows as an arrow.
constexpr int MainSlotFloor = 0;
constexpr int CarrySlotFloor = -1;

// The value `steps` of movement gives the dragged column: a downward stroke
// (negative steps) adds on the addition face and subtracts on the subtraction
// face; upward does the opposite.
int ValueAfter(const DeviceState& state, int steps) {
    const int value = state.SliderValue[state.DragColumn];
    return state.AdditionSide ? value - steps : value + steps;
}

int LimitToMainSlot(const DeviceState& state, int y) {
    return std::clamp(y, state.SlotTop, state.MainSlotBottom);
}

int LimitToCarrySlot(const DeviceState& state, int y) {
    return std::clamp(y, state.SlotTop, state.CarrySlotBottom);
}

// Ends the segment under way at height y, already held to its slot.
void CommitSegment(DeviceState& state, int y, int floor) {
    const int steps = StepCount(state, state.DragAnchorY - y);
    state.SliderValue[state.DragColumn] = std::max(ValueAfter(state, steps), floor);
    state.SliderOffset[state.DragColumn] = 0;
}

void BeginSegment(DeviceState& state, int y, int column, bool inMainSlot) {
    state.DragAnchorY = y;
    state.DragColumn = column;
    state.DraggingMain = inMainSlot;
    state.DraggingCarry = !inMainSlot;
}

// The slider follows the pointer while it stays inside the slot and the value it
// would commit stays at or above the slot's floor. There is no upper limit, as
// commits have none: the window always shows what a release here would leave,
// the arrow above F included.
void Preview(DeviceState& state, int y, int bottom, int floor) {
    if (state.SlotTop < y && y < bottom) {
        const int pixels = state.DragAnchorY - y;
        if (ValueAfter(state, StepCount(state, pixels)) >= floor) {
            state.SliderOffset[state.DragColumn] = pixels;
        }
    }
}

} // namespace

int StepCount(const DeviceState& state, int pixels) {
    const int steps = Round(pixels / state.StepHeight);
    const int stepPixels = Round(steps * state.StepHeight);
    return Round(stepPixels / state.StepHeight);
}

void StartDrag(DeviceState& state, AnimationHost& host, std::optional<Colour> colour, int y) {
    const bool abandoning = state.DraggingMain || state.DraggingCarry;
    state.DraggingMain = false;
    state.DraggingCarry = false;
    if (abandoning && state.SliderOffset[state.DragColumn] != 0) {
        // A drag ended by another press is not committed; its slider goes back to
        // where its value puts it rather than keep showing an uncommitted digit.
        state.SliderOffset[state.DragColumn] = 0;
        host.Repaint();
    }
    if (const std::optional<int> column = HitColours::MainSlotColumn(colour)) {
        BeginSegment(state, y, *column, true);
    } else if (const std::optional<int> column = HitColours::CarrySlotColumn(colour)) {
        BeginSegment(state, y, *column + 1, false);
    }
}

void MoveDrag(DeviceState& state, AnimationHost& host, std::optional<Colour> colour, int y) {
    if (state.DraggingMain && HitColours::CarrySlotColumn(colour)) {
        // Over the hook into a carry slot: the next column to the left.
        y = LimitToMainSlot(state, y);
        CommitSegment(state, y, MainSlotFloor);
        state.DraggingMain = false;
        host.Repaint();
        BeginSegment(state, y, state.DragColumn + 1, false);
    }
    if (state.DraggingCarry && HitColours::MainSlotColumn(colour)) {
        // Back into a main slot or onto a hook bridge: one column to the right.
        y = LimitToCarrySlot(state, y);
        CommitSegment(state, y, CarrySlotFloor);
        state.DraggingCarry = false;
        host.Repaint();
        BeginSegment(state, y, state.DragColumn - 1, true);
    }
    if (state.DraggingMain) {
        Preview(state, y, state.MainSlotBottom, MainSlotFloor);
        host.Repaint();
    } else if (state.DraggingCarry) {
        Preview(state, y, state.CarrySlotBottom, CarrySlotFloor);
        host.Repaint();
    }
}

void EndDrag(DeviceState& state, AnimationHost& host, int y) {
    if (state.DraggingMain) {
        CommitSegment(state, LimitToMainSlot(state, y), MainSlotFloor);
        state.DraggingMain = false;
        host.Repaint();
    } else if (state.DraggingCarry) {
        CommitSegment(state, LimitToCarrySlot(state, y), CarrySlotFloor);
        state.DraggingCarry = false;
        host.Repaint();
    }
}
