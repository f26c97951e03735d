// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PixelArea.h"

class Canvas;
struct DeviceGeometry;

// The parts of the slide adder that belong to the device as a whole, one
// function per visible part, drawn in this order before the nine columns. Each
// sets the pen, brush and font it needs; what it leaves set stays in force for
// the next, as on any canvas.

// The clearing bar on its two posts above the body, raised by `lift` pixels. The
// posts grow upwards with the bar; their feet stay on the body's top edge.
void DrawClearingBar(Canvas& canvas, const DeviceGeometry& g, int lift);
// Every pixel the clearing bar and its posts cover, raised by `lift` pixels.
PixelArea ClearingBarArea(const DeviceGeometry& g, int lift);
// The light grey body with its rounded corners and black outline.
void DrawBody(Canvas& canvas, const DeviceGeometry& g);
// The slightly darker step just inside the body's edge.
void DrawBevel(Canvas& canvas, const DeviceGeometry& g);
// The dark face plate, outlined with a heavy black rim.
void DrawFacePlate(Canvas& canvas, const DeviceGeometry& g);
// The lighter band behind columns 4, 3 and 2, between the rails.
void DrawGreyBand(Canvas& canvas, const DeviceGeometry& g);
// The two heavy black rails across the face plate.
void DrawRails(Canvas& canvas, const DeviceGeometry& g);
// The "TAVIMOR" plate, sized from the measured lettering.
void DrawBrandPlate(Canvas& canvas, const DeviceGeometry& g);
// The turning knob: a ring, a dark centre, and a plus (addition face) or minus
// (subtraction face) in the reserved knob colour.
void DrawTurningKnob(Canvas& canvas, const DeviceGeometry& g, bool additionSide);
// "ADDITION" or "SUBTRAKTION", centred under the knob.
void DrawFaceLabel(Canvas& canvas, const DeviceGeometry& g, bool additionSide);
