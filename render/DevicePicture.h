#pragma once

#include "Canvas.h"
#include "TextCache.h"

#include <array>

struct DeviceState;

// Composes the whole slide adder, as the state describes it, into a picture of
// the paint box's size: the clearing bar raised by ResetLift, the body with its
// bevel, face plate, grey band, rails, brand plate, turning knob and face label,
// then the nine columns from right to left, and last, while the device is being
// turned over, the squeeze.
//
// Every picture shows the state afresh: nothing of an earlier frame shows
// through. The columns store the slot limits and the step height of the picture
// into the state.
//
// Most of the device never changes from frame to frame: the body, the windows'
// discs, the slots and the scales depend only on the size and the face shown.
// The painter draws them once per face into a background and starts every frame
// from a copy of it, drawing only the clearing bar, the digits and the sliders
// anew. The result is the very picture that drawing everything would give; the
// tests compare the two. At paint sizes where that would not hold (a digit's
// cell reaching beyond its window), frames are drawn in full instead.
class DevicePainter {
public:
    DevicePainter();

    // The picture of the state, valid until the next call.
    const Canvas& Paint(DeviceState& state, int width, int height);

private:
    const Canvas& Background(bool additionSide, int width, int height);

    TextCache text_; // the lettering, rendered once for all frames
    Canvas picture_{0, 0, &text_};
    Canvas scratch_{0, 0, &text_}; // the squeezed picture is composed here
    // One background per face: [0] subtraction, [1] addition.
    std::array<Canvas, 2> backgrounds_{Canvas{0, 0, &text_}, Canvas{0, 0, &text_}};
    std::array<bool, 2> backgroundReady_{};
    // Whether, at the size of the backgrounds, the digits' cells keep inside
    // their windows; where they do not, every frame is drawn in full.
    bool digitsInWindows_ = true;
};

// One picture drawn in full, step by step, for tools and tests; `text` may serve
// many calls.
Canvas ComposeDevicePicture(DeviceState& state, int width, int height, TextCache& text);
