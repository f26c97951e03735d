#pragma once

#include "Canvas.h"

class TextCache;
struct DeviceState;

// Composes the whole slide adder, as the state describes it, into a fresh
// picture of the paint box's size: the clearing bar raised by ResetLift, the body
// with its bevel, face plate, grey band, rails, brand plate, turning knob and
// face label, then the nine columns from right to left, and last, while the
// device is being turned over, the squeeze.
//
// Nothing is kept between calls. The columns store the slot limits and the step
// height of this picture into the state. Text comes from `text`, which a caller
// keeps from frame to frame.
Canvas ComposeDevicePicture(DeviceState& state, int width, int height, TextCache& text);
