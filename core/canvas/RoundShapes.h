// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// The pixels of the device's rounded shapes, unsmoothed: rectangles with
// rounded corners (the clearing bar, the body, the face plate, the brand
// plate), and wide round-ended pens (the face plate's rim, the rails).
//
// The outline runs through coordinates; pixel (x, y) is the square from (x, y)
// to (x + 1, y + 1), its centre at (x + 0.5, y + 0.5).
//  - A filled shape covers the pixels whose centres lie inside it: along a row,
//    those from the shape's left edge, included, to its right edge, excluded;
//    the same down a column. So the outline through coordinates x1 and x2 fills
//    pixels x1 .. x2 - 1.
//  - A one-pixel pen follows the outline clockwise from the top of its left
//    side, each corner's curve in straight pieces, and puts one pixel per
//    column (or row) along each piece, in fixed point, so the line is one
//    pixel thick everywhere and the pieces meet without gaps or doubled
//    pixels.
//  - A wide pen covers the pixels whose centres lie within half its width of the
//    outline or line, with the same edge rule as a fill: round joins, round ends.

// A corner of a rounded rectangle is a quarter ellipse of radii RadiusX and
// RadiusY (at most half the width and height); radii of 0 give a plain
// rectangle, radii of half the sides an ellipse.
struct RoundOutline {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    double RadiusX = 0;
    double RadiusY = 0;

    bool operator==(const RoundOutline&) const = default;
};

// Pixels Left .. Right - 1 of row Y.
struct ShapeRun {
    int Y = 0;
    int Left = 0;
    int Right = 0;
};
using ShapeRuns = std::vector<ShapeRun>;

ShapeRuns FilledShape(const RoundOutline& outline);
ShapeRuns ThinOutline(const RoundOutline& outline);
ShapeRuns WideOutline(const RoundOutline& outline, int penWidth);
// A line from (x1, y1) to (x2, y2), its ends included, in a pen of the width.
ShapeRuns WideLine(int x1, int y1, int x2, int y2, int penWidth);
