// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <string>

// The pen, brush and font of a canvas. Like the drawing tools of a classic
// Windows canvas they stay in force until changed, so a drawing routine sets
// only what differs from the previous one.

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

// Outlines and lines. A pen wider than one pixel is centred on the outline and
// has round ends.
struct CanvasPen {
    Colour Color = Colours::Black;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
};

// Fills. Setting the colour turns a clear brush solid again: a digit window that
// follows a scale, which left the brush clear, relies on that.
class CanvasBrush {
public:
    Colour Color() const { return color_; }
    BrushStyle Style() const { return style_; }
    bool IsSolid() const { return style_ == BrushStyle::Solid; }

    void SetColor(Colour color) {
        color_ = color;
        style_ = BrushStyle::Solid;
    }
    void SetStyle(BrushStyle style) { style_ = style; }

private:
    Colour color_ = Colours::White;
    BrushStyle style_ = BrushStyle::Solid;
};

// Text. Size is in points at 96 dots per inch: 28 points are 37 pixels high,
// 18 points 24, 12 points 16, 10 points 13.
struct CanvasFont {
    std::string Name = "Arial";
    int Size = 8;
    bool Bold = false;
    Colour Color = Colours::Black;

    static constexpr int DotsPerInch = 96;
    static constexpr int PointsPerInch = 72;
    // The character height in pixels, rounded half away from zero.
    int PixelSize() const { return (Size * DotsPerInch + PointsPerInch / 2) / PointsPerInch; }

    bool operator==(const CanvasFont&) const = default;
};
