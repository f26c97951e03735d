/*
 * A press only lowers the two drag flags in the shared state, whatever colour or height it comes
 * with; slider values and offsets stay as they are.
 */
#include "ManualDrag.h"

#include "AnimationHost.h"
#include "DeviceState.h"

void StartDrag(DeviceState& state, [[maybe_unused]] std::optional<Colour> colour,
               [[maybe_unused]] int y) {
    state.DraggingMain = false;
    state.DraggingCarry = false;
}

void MoveDrag([[maybe_unused]] DeviceState& state, [[maybe_unused]] AnimationHost& host,
              [[maybe_unused]] std::optional<Colour> colour, [[maybe_unused]] int y) {}

void EndDrag([[maybe_unused]] DeviceState& state, [[maybe_unused]] AnimationHost& host,
             [[maybe_unused]] int y) {}
