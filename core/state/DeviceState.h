// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

// Everything the program remembers about the slide adder between events: the
// value and momentary displacement of every slider, the face shown, how far the
// turning-over and clearing animations have got, the slot limits measured by
// the last paint, and the state of a manual drag or automatic entry under way.
//
// It is a plain value: the device's core (DeviceCore) owns the one instance,
// and the picture and every animation read and write its fields directly,
// passed by reference. Column 0 is the
// rightmost (least significant) digit, column 8 the leftmost window; entries 9
// to 15 have no window and are reached only by rippling carries and borrows.
// Pixel coordinates are those of the paint box, y growing downwards.
//
// The fields are declared in this order on purpose, and every one starts at
// zero or false: until the core is started a paint would show the
// subtraction face.
struct DeviceState {
    static constexpr int ColumnCount = 16;
    using Columns = std::array<std::int32_t, ColumnCount>;

    bool AdditionSide = false;        // addition face ("ADDITION") shown, else subtraction
    Columns SliderValue{};            // committed value of each column, in steps
    Columns SliderOffset{};           // momentary displacement in pixels, positive upwards
    double StepHeight = 0.0;          // pixels per slider step, from the last paint
    std::int32_t FlipAngle = 0;       // degrees of the turning-over squeeze, 0 at rest
    std::int32_t ResetLift = 0;       // pixels the clearing bar is raised, 0 at rest
    std::int32_t SlotTop = 0;         // top of every slot, from the last paint
    std::int32_t MainSlotBottom = 0;  // bottom of the main slots, from the last paint
    std::int32_t CarrySlotBottom = 0; // bottom of the carry slots, from the last paint
    std::int32_t DragColumn = 0;      // column the current manual drag moves
    bool DraggingMain = false;        // a drag segment in a main slot is under way
    bool DraggingCarry = false;       // a drag segment in a carry slot is under way
    std::int32_t DragAnchorY = 0;     // pointer y where the current segment began
    bool Busy = false;                // an automatic entry is being animated

    bool operator==(const DeviceState&) const = default;
};

// Puts the device into its start state: addition face, clearing bar down, face-on,
// no drag, every slider at rest on 0. The slot limits, the step height, the drag
// column and the busy flag are left as they are. Nothing is repainted here; the
// start state shows at the next paint.
void ApplyStartValues(DeviceState& state);

// No entry is being animated and no slider is held by the pointer: what the
// windows show is what the device holds.
inline bool AtRest(const DeviceState& state) {
    return !state.Busy && !state.DraggingMain && !state.DraggingCarry;
}
