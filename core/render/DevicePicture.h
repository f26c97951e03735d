// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "DeviceState.h"
#include "KeptRows.h"
#include "TextCache.h"

struct DeviceGeometry;

#include <array>
#include <optional>
#include <vector>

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
// The painter draws them once per face, straight into the picture, which that
// frame goes on to draw on, and keeps them as the face's background by its rows
// (KeptRows.h), in under half a picture's memory. A frame that only
// moves sliders (a stroke, a carry, a drag) is the previous frame with the
// moved columns' slots restored from the background and their sliders drawn
// again, and their windows too where the digit shown changed; any other frame (the first, a turning
// over, the clearing bar moving) starts from the background and draws the clearing bar and every
// column's moving parts. It copies the whole background only when the face or the size has changed,
// or after a squeezed frame: otherwise the previous frame differs from the background only in its
// clearing bar and its columns' moving parts, which are restored. A squeezed frame is squeezed in
// the picture itself, a row at a time, with no second picture to keep. Either way the result is
// the very picture that drawing everything would give; the tests compare them over random runs of
// frames. At paint sizes where that would not hold (a digit's cell reaching beyond its window,
// columns' moving parts meeting), frames are drawn in full instead.
class DevicePainter {
public:
    DevicePainter();

    // The picture of the state, valid until the next call.
    const Canvas& Paint(DeviceState& state, int width, int height);
    // The part of the picture the last Paint may have changed from the picture
    // before it, as areas that may overlap: all of it after a whole frame, the
    // moved columns' slots after a slide frame, with their windows where the
    // digit shown changed, nothing when no column moved.
    const std::vector<PixelArea>& ChangedArea() const { return changed_; }

private:
    // What the moving parts of a picture were drawn from.
    struct Drawn {
        int width = 0;
        int height = 0;
        bool additionSide = true;
        int resetLift = 0;
        int flipAngle = 0;
        DeviceState::Columns value{};
        DeviceState::Columns offset{};
    };

    const KeptRows& Background(bool additionSide, int width, int height);
    void DrawBackground(bool additionSide, int width, int height);
    bool OnlySlidersMoved(const Drawn& now) const;
    bool OnSameBackground(const Drawn& now) const;
    void StartFromBackground(const Drawn& now, const DeviceGeometry& g, const KeptRows& background);
    void PaintWhole(DeviceState& state, const Drawn& now, const KeptRows& background);
    void PaintMovedColumns(DeviceState& state, const KeptRows& background);
    bool DigitChanged(const DeviceState& state, int column) const;

    TextCache text_; // the lettering, from its ready pictures (TextPictures.h)
    // The device on the background of its face, as last drawn, squeezed while
    // turning over.
    Canvas picture_{0, 0, &text_};
    // One background per face: [0] subtraction, [1] addition.
    std::array<KeptRows, 2> backgrounds_;
    std::array<bool, 2> backgroundReady_{};
    // Whether the picture holds nothing but the background just drawn into it.
    bool pictureIsBackground_ = false;
    // Whether, at the size of the backgrounds, the fixed parts can be kept: the
    // digits' cells keep inside their windows, and no two columns' moving parts
    // share a pixel. Where they do not, every frame is drawn in full.
    bool fixedPartsKept_ = true;
    std::optional<Drawn> drawn_; // the picture's, when it can be drawn on
    std::vector<PixelArea> changed_;
};

// One picture drawn in full, step by step, for tools and tests; `text` may serve
// many calls.
Canvas ComposeDevicePicture(DeviceState& state, int width, int height, TextCache& text);
