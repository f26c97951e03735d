// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "DrawingTools.h"
#include "KeptRows.h"
#include "PixelArea.h"
#include "PixelBuffer.h"
#include "RoundShapes.h"
#include "TextCache.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The areas of a stretched copy: Right < Left asks for a mirror image.
using CanvasRect = PixelArea;

// An off-screen picture with the pixel conventions the device's drawing is
// written against: the operations of a classic Windows canvas, with the same
// names, so that every drawing step lands on the pixels it is meant to.
//
//  - Rectangle, RoundRect and Ellipse cover columns X1 .. X2 - 1 and rows
//    Y1 .. Y2 - 1. With a clear pen only the fill is drawn, and it is one pixel
//    smaller on the right and at the bottom (the slots of the device use this).
//  - MoveTo / LineTo draw up to, not including, the end point.
//  - A pen wider than one pixel is centred on the outline or line, round-ended.
//  - TextOut puts the top left corner of the text's cell at (X, Y); while the
//    brush is solid the cell is first filled with the brush colour.
//  - CopyRect stretches the source into the destination, mirrors it left to
//    right when the destination's right edge lies left of its left edge, and
//    copies nothing when the two edges are equal. When it shrinks, the pixels it
//    drops are combined with those it keeps by a bitwise AND, so thin dark lines
//    stay visible in a narrowed picture.
//
// Everything is clipped to the picture. A fresh canvas is white, with a solid
// black one-pixel pen and a solid white brush.
//
// Text is drawn smoothed, from the ready text pictures of a TextCache; a canvas
// given none keeps its own. Rounded rectangles and wide pens are rasterised
// here too (RoundShapes.h): the picture needs no toolkit and no font. The pointer handlers
// recognise the device's parts by a few reserved colours; the smoothed edge of a glyph must never
// come out in one of them, so any text pixel that would is moved one step of red away from it.
class Canvas {
public:
    Canvas(int width, int height, TextCache* sharedText = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&&) = default;
    Canvas& operator=(Canvas&&) = default;

    // Starts the picture afresh, as a new canvas would be: white, at the given
    // size, with a fresh pen, brush and font. Its memory is kept when the size is
    // the same, so a picture redrawn every frame costs no allocation.
    void Reset(int width, int height);
    // The same, starting from a copy of a kept picture instead of white.
    void ResetFrom(const KeptRows& background);
    // The same again, for a picture of the background's size that differs from
    // it only within `differing`: only those areas are copied.
    void ResetFrom(const KeptRows& background, std::span<const PixelArea> differing);
    // Copies the pixels of an area from a kept picture of the same size,
    // leaving the drawing tools as they are.
    void RestoreArea(const KeptRows& background, const PixelArea& area);
    // Starts the pen, the brush and the font afresh, leaving the pixels as they
    // are: for a picture that holds what a reset would copy into it already.
    void ResetTools();

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }

    CanvasPen Pen;
    CanvasBrush Brush;
    CanvasFont Font;

    // Colours that text must never produce.
    void SetReservedColours(std::vector<Colour> colours);

    void Rectangle(int x1, int y1, int x2, int y2);
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Fills the area with a solid brush's colour, drawing no outline: what
    // one-pixel lines of the brush's colour across every row of it would draw.
    void FillRect(const PixelArea& area);

    void TextOut(int x, int y, std::u32string_view text);
    int TextWidth(std::u32string_view text);
    int TextHeight(std::u32string_view text);
    // The rows the text's ink covers at least half, first and last, counted
    // from the top of its cell; (0, -1) for a text without ink.
    std::pair<int, int> TextInkRows(std::u32string_view text);

    void CopyRect(const CanvasRect& destination, const Canvas& source, const CanvasRect& from);
    // Stretches every row of the picture into its own columns left .. right - 1,
    // mirrored when right < left, and whitens the columns outside them: the
    // picture CopyRect would make of this one onto a white picture of its size,
    // made in place, with one row's memory to spare.
    void StretchRows(int left, int right);
    void Draw(int x, int y, const Canvas& picture);

    // The colour of a pixel, or nothing outside the picture.
    std::optional<Colour> Pixel(int x, int y) const;
    const PixelBuffer& Image() const { return image_; }

private:
    enum class Shape { Rectangle, RoundRect, Ellipse };

    void UseSize(int width, int height);
    PixelValue* Row(int y) { return image_.Row(y); }
    void FillSpan(int y, int x1, int x2, Colour colour);   // columns x1 .. x2 - 1
    void FillColumn(int x, int y1, int y2, Colour colour); // rows y1 .. y2 - 1
    void FillBox(int x1, int y1, int x2, int y2, Colour colour);
    void PutPixel(int x, int y, Colour colour);
    void ThinLine(int x1, int y1, int x2, int y2);
    void SymmetricEllipse(int left, int top, int width, int height);
    // What a pen of this width draws along the outline; 0 for the fill.
    struct ShapeKey {
        RoundOutline Outline;
        int PenWidth = 0;
        bool operator==(const ShapeKey&) const = default;
    };
    struct KeptShape {
        ShapeKey Key;
        ShapeRuns Runs;
    };

    void PaintShape(Shape shape, int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    const ShapeRuns& RunsOfShape(const ShapeKey& key);
    void FillRuns(const ShapeRuns& runs, Colour colour);
    void StampText(int x, int y, const TextCache::Stamp& stamp);
    bool IsReserved(PixelValue pixel) const;

    PixelBuffer image_;
    int penX_ = 0;
    int penY_ = 0;
    std::vector<PixelValue> reserved_;
    std::array<bool, 256> reservedRed_{}; // quick test: a reserved colour has this red
    std::unique_ptr<TextCache> ownText_;
    TextCache* text_ = nullptr;
    // The rounded shapes drawn last, for a picture drawn again every frame:
    // the clearing bar is the same shape in every frame of a turning over.
    static constexpr std::size_t ShapesKept = 4;
    std::array<std::optional<KeptShape>, ShapesKept> keptShapes_;
    std::size_t nextKept_ = 0;
};
