#pragma once

#include "Colour.h"

#include <optional>

class AnimationHost;
struct DeviceState;

// Manual mode: the user presses into a notch of a slider and drags it like a
// stylus, and carries or borrows by passing over the hook into the carry slot.

// A press handed to manual mode: ends any drag left open, without committing it.
void StartDrag(DeviceState& state, std::optional<Colour> colour, int y);
// A move: the movement of a drag under way.
void MoveDrag(DeviceState& state, AnimationHost& host, std::optional<Colour> colour, int y);
// A release: commits a drag under way.
void EndDrag(DeviceState& state, AnimationHost& host, int y);
