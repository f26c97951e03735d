// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PixelArea.h"

#include <array>

class Canvas;
struct DeviceGeometry;
struct DeviceState;

// One column of the slide adder: its digit window, its main slot with the hook
// bridge and the carry slot beside it (in the reserved slot colours), its slider
// with 63 bands and the stripe, and the scale. Column 8, the leftmost, has only
// a window; its slider shows in column 7's carry slot.
//
// The slider of column c shows in its own main slot and, for c >= 1, in the carry
// slot of column c - 1, which column c - 1 has painted just before: the columns
// must be drawn from 0 to 8 in this order.
//
// Before drawing, the column stores the slot limits and the step height of this
// picture into the state, so that the pointer handlers always measure against the
// picture last drawn.
void DrawColumn(Canvas& canvas, const DeviceGeometry& g, DeviceState& state, int column);

// The same column in two halves, for a painter that keeps what never changes from
// frame to frame. The halves touch different pixels, so drawing all fixed parts
// first and the moving parts over them gives the very same picture.
//
// Fixed: the window's disc, the slots with the hook bridge, the scale.
void DrawColumnFixedParts(Canvas& canvas, const DeviceGeometry& g, int column);
// This holds only while every digit's cell, with the background it is written
// on, stays inside its window: at small paint sizes it reaches the slots, which
// the full drawing paints after it.
bool DigitsStayInTheirWindows(Canvas& canvas, const DeviceGeometry& g);
// Moving: the digit or arrow in the window and the slider. Sets every drawing
// tool it uses, and stores the layout into the state like DrawColumn.
void DrawColumnMovingParts(Canvas& canvas, const DeviceGeometry& g, DeviceState& state, int column);
// The moving parts one at a time, for a painter that redraws a window only when
// its digit changed: each sets every drawing tool it uses, and neither stores
// the layout.
void DrawColumnDigit(Canvas& canvas, const DeviceGeometry& g, const DeviceState& state, int column);
void DrawColumnSlider(Canvas& canvas, const DeviceGeometry& g, const DeviceState& state,
                      int column);

// Every pixel the moving parts of a column can touch lies in these boxes: the
// window (the first), the column's main slot, and the carry slot its slider
// shows through (column 0's has none: its third box is empty). A painter that restores them
// from the fixed parts and draws the column's moving parts again has the picture
// of the column's new state.
using ColumnAreas = std::array<PixelArea, 3>;
ColumnAreas ColumnMovingAreas(const DeviceGeometry& g, int column);

// Stores the slot limits and the step height of the picture into the state, as
// drawing any column does.
void StoreLayout(DeviceState& state, const DeviceGeometry& g);

// The digit a column's window shows: its committed value corrected by its
// slider's displacement in whole steps, the sense of the correction set by the
// face. Values outside 0 to 15 are shown as an arrow.
int DigitShown(const DeviceState& state, int column);

// Whether band `band` of a slider holding `value` lies in the carry (addition)
// or borrow (subtraction) range, and is drawn red.
bool BandIsRed(bool additionSide, int value, int band);
