// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include "CopyBytes.h"
#include "RoundShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int Alpha(PixelValue pixel) {
    return int(pixel >> 24);
}
constexpr int Red(PixelValue pixel) {
    return int((pixel >> 16) & 0xffu);
}
constexpr int Green(PixelValue pixel) {
    return int((pixel >> 8) & 0xffu);
}
constexpr int Blue(PixelValue pixel) {
    return int(pixel & 0xffu);
}

// Which source pixels land on each destination pixel along one axis of a
// stretched copy. When the copy shrinks, every source pixel belongs to exactly
// one destination pixel; when it enlarges, a source pixel is repeated.
struct SourceRun {
    int First = 0;
    int Count = 1;
};

// One row of a shrinking copy where no destination pixel takes more than two
// source pixels: each is the AND of its first and last. Every squeezed frame of
// a turning over runs this over the whole picture, so on processors that can
// gather eight pixels at once it is built a second time to do so.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void GatherPairs(PixelValue* __restrict out, const PixelValue* __restrict source, const int* __restrict first,
                 const int* __restrict last, int count) {
    for (int d = 0; d < count; ++d) {
        out[d] = source[first[d]] & source[last[d]];
    }
}

void AndInto(PixelValue* pixels, int from, int to, PixelValue value) {
    for (int i = from; i < to; ++i) {
        pixels[i] &= value;
    }
}

std::vector<SourceRun> MapAxis(int destinationLength, int sourceLength) {
    std::vector<SourceRun> runs(destinationLength);
    for (int d = 0; d < destinationLength; ++d) {
        const long long first = (long long)d * sourceLength / destinationLength;
        const long long end = (long long)(d + 1) * sourceLength / destinationLength;
        runs[d] = SourceRun{int(first), int(std::max(1LL, end - first))};
    }
    return runs;
}

// The first and last source column of each destination column of a row
// stretched into `width` columns, in the destination's order: a mirrored copy
// (a negative width) takes the runs from the other end.
struct ColumnRuns {
    std::vector<int> First;
    std::vector<int> Last;
    int Longest = 1; // the most source columns any destination column takes
};

ColumnRuns MapColumns(int width, int sourceWidth) {
    const int columnCount = std::abs(width);
    const std::vector<SourceRun> columns = MapAxis(columnCount, sourceWidth);
    ColumnRuns runs{std::vector<int>(columnCount), std::vector<int>(columnCount)};
    for (int c = 0; c < columnCount; ++c) {
        const int d = width < 0 ? columnCount - 1 - c : c;
        runs.First[d] = columns[c].First;
        runs.Last[d] = columns[c].First + columns[c].Count - 1;
        runs.Longest = std::max(runs.Longest, columns[c].Count);
    }
    return runs;
}

// Destination columns firstD .. endD - 1 of one stretched row, into `line`
// (the row at its destination column 0) from a source row elsewhere.
void StretchRow(PixelValue* line, const PixelValue* sourceRow, const ColumnRuns& runs, int firstD,
                int endD) {
    if (runs.Longest <= 2) {
        // At most two source pixels per destination pixel, as in all but the
        // narrowest frames of a turning over: a straight gather.
        GatherPairs(line + firstD, sourceRow, runs.First.data() + firstD, runs.Last.data() + firstD,
                    endD - firstD);
        return;
    }
    for (int d = firstD; d < endD; ++d) {
        PixelValue pixel = sourceRow[runs.First[d]];
        for (int sx = runs.First[d] + 1; sx <= runs.Last[d]; ++sx) {
            pixel &= sourceRow[sx];
        }
        line[d] = pixel;
    }
}

} // namespace

Canvas::Canvas(int width, int height, TextCache* sharedText)
    : image_(PixelBuffer::Unset(width, height)), text_(sharedText) {
    image_.Fill(ToPixel(Colours::White));
    if (text_ == nullptr) {
        ownText_ = std::make_unique<TextCache>();
        text_ = ownText_.get();
    }
}

Canvas::~Canvas() = default;

// Keeps the picture's memory when it has the size asked for; its pixels are
// then whatever they were, as they are in new memory: every caller covers them.
// The old pixels are let go before the new are taken, so that a change of size
// never holds both.
void Canvas::UseSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (image_.Width() != width || image_.Height() != height) {
        image_ = PixelBuffer();
        image_ = PixelBuffer::Unset(width, height);
    }
}

void Canvas::Reset(int width, int height) {
    UseSize(width, height);
    image_.Fill(ToPixel(Colours::White));
    ResetTools();
}

void Canvas::ResetFrom(const KeptRows& background) {
    UseSize(background.Width(), background.Height());
    RestoreArea(background, background.Area());
    ResetTools();
}

void Canvas::ResetFrom(const KeptRows& background, std::span<const PixelArea> differing) {
    if (Width() != background.Width() || Height() != background.Height()) {
        ResetFrom(background);
        return;
    }
    for (const PixelArea& area : differing) {
        RestoreArea(background, area);
    }
    ResetTools();
}

void Canvas::RestoreArea(const KeptRows& background, const PixelArea& area) {
    const PixelArea inside = area.Intersected(image_.Area()).Intersected(background.Area());
    if (inside.IsEmpty()) {
        return;
    }
    background.CopyArea(inside, Row(inside.Top) + inside.Left, Width());
}

void Canvas::ResetTools() {
    Pen = CanvasPen{};
    Brush = CanvasBrush{};
    Font = CanvasFont{};
    penX_ = 0;
    penY_ = 0;
}

void Canvas::SetReservedColours(std::vector<Colour> colours) {
    reserved_.clear();
    reservedRed_.fill(false);
    for (const Colour colour : colours) {
        reserved_.push_back(ToPixel(colour));
        reservedRed_[colour.Red] = true;
    }
}

// ---------------------------------------------------------------------------
// Pixels and spans

void Canvas::FillSpan(int y, int x1, int x2, Colour colour) {
    if (y < 0 || y >= Height()) {
        return;
    }
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Width());
    if (x1 >= x2) {
        return;
    }
    PixelValue* line = Row(y);
    std::fill(line + x1, line + x2, ToPixel(colour));
}

void Canvas::FillColumn(int x, int y1, int y2, Colour colour) {
    if (x < 0 || x >= Width()) {
        return;
    }
    y1 = std::max(y1, 0);
    y2 = std::min(y2, Height());
    if (y1 >= y2) {
        return;
    }
    const std::ptrdiff_t stride = image_.Width();
    PixelValue* pixel = Row(y1) + x;
    const PixelValue value = ToPixel(colour);
    for (int y = y1; y < y2; ++y, pixel += stride) {
        *pixel = value;
    }
}

void Canvas::FillBox(int x1, int y1, int x2, int y2, Colour colour) {
    x1 = std::max(x1, 0);
    x2 = std::min(x2, Width());
    y1 = std::max(y1, 0);
    y2 = std::min(y2, Height());
    if (x1 >= x2 || y1 >= y2) {
        return;
    }
    const PixelValue value = ToPixel(colour);
    for (int y = y1; y < y2; ++y) {
        PixelValue* line = Row(y);
        std::fill(line + x1, line + x2, value);
    }
}

void Canvas::PutPixel(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return;
    }
    Row(y)[x] = ToPixel(colour);
}

std::optional<Colour> Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return std::nullopt;
    }
    return FromPixel(image_.Row(y)[x]);
}

// ---------------------------------------------------------------------------
// Shapes

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    if (Pen.Style == PenStyle::Clear) {
        // Without an outline the fill stops one pixel short of the right and bottom.
        if (Brush.IsSolid()) {
            FillBox(x1, y1, x2 - 1, y2 - 1, Brush.Color());
        }
        return;
    }
    if (Pen.Width > 1) {
        PaintShape(Shape::Rectangle, x1, y1, x2, y2, 0, 0);
        return;
    }
    if (x2 - x1 < 1 || y2 - y1 < 1) {
        return;
    }
    if (Brush.IsSolid()) {
        FillBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Brush.Color());
    }
    FillSpan(y1, x1, x2, Pen.Color);
    FillSpan(y2 - 1, x1, x2, Pen.Color);
    FillColumn(x1, y1 + 1, y2 - 1, Pen.Color);
    FillColumn(x2 - 1, y1 + 1, y2 - 1, Pen.Color);
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    PaintShape(Shape::RoundRect, x1, y1, x2, y2, cornerWidth, cornerHeight);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (Pen.Style == PenStyle::Solid && Pen.Width > 1) {
        PaintShape(Shape::Ellipse, x1, y1, x2, y2, 0, 0);
        return;
    }
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    SymmetricEllipse(x1, y1, x2 - x1, y2 - y1);
}

namespace {

// The columns each row of a filled ellipse covers in a box of w x h pixels:
// the pixels whose centres lie inside it. Row j and row h - 1 - j are alike,
// and every span is centred on the box, so the shape mirrors about the box's
// middle both ways. The top and bottom rows keep at least their middle pixel
// and the middle rows the whole width, so the box stays exactly covered.
std::vector<std::pair<int, int>> EllipseSpans(int w, int h) {
    std::vector<std::pair<int, int>> spans(std::max(h, 0));
    const double a = w / 2.0;
    const double b = h / 2.0;
    for (int j = 0; j < (h + 1) / 2; ++j) {
        const double dy = (j + 0.5 - b) / b;
        const double halfWidth = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        // PixelValue i is in when |i + 0.5 - a| <= halfWidth.
        int left = int(std::ceil(a - halfWidth - 0.5));
        if (j == (h - 1) / 2) {
            left = 0; // the widest row reaches both sides of the box
        }
        left = std::clamp(left, 0, (w - 1) / 2);
        spans[j] = spans[h - 1 - j] = {left, w - left};
    }
    return spans;
}

} // namespace

// A one-pixel pen draws the pixels of the shape that touch its outside; the
// brush fills the rest.
void Canvas::SymmetricEllipse(int left, int top, int w, int h) {
    const std::vector<std::pair<int, int>> spans = EllipseSpans(w, h);
    const auto inside = [&](int i, int j) {
        return j >= 0 && j < h && i >= spans[j].first && i < spans[j].second;
    };
    const bool outline = Pen.Style == PenStyle::Solid;
    for (int j = 0; j < h; ++j) {
        const auto [from, to] = spans[j];
        if (Brush.IsSolid()) {
            FillSpan(top + j, left + from, left + to, Brush.Color());
        }
        if (!outline) {
            continue;
        }
        for (int i = from; i < to; ++i) {
            const bool edge =
                !inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1);
            if (edge) {
                PutPixel(left + i, top + j, Pen.Color);
            }
        }
    }
}

void Canvas::FillRuns(const ShapeRuns& runs, Colour colour) {
    for (const ShapeRun& run : runs) {
        FillSpan(run.Y, run.Left, run.Right, colour);
    }
}

// Rounded and wide-pen shapes, unsmoothed: the figure whose outline runs through
// the pixels x1 and x2 - 1 covers x1 .. x2 - 1, and its fill alone x1 .. x2 - 2.
// A one-pixel pen lies on the outline's pixels; a wide pen is centred on the
// outline, round-ended and round-joined (RoundShapes.h has the rules).
void Canvas::PaintShape(Shape shape, int x1, int y1, int x2, int y2, int cornerWidth,
                        int cornerHeight) {
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    RoundOutline outline{double(x1), double(y1), double(x2 - 1), double(y2 - 1), 0.0, 0.0};
    switch (shape) {
    case Shape::Rectangle:
        break;
    case Shape::RoundRect:
        outline.RadiusX = cornerWidth / 2.0;
        outline.RadiusY = cornerHeight / 2.0;
        break;
    case Shape::Ellipse:
        outline.RadiusX = (x2 - 1 - x1) / 2.0;
        outline.RadiusY = (y2 - 1 - y1) / 2.0;
        break;
    }
    if (Brush.IsSolid()) {
        FillRuns(RunsOfShape(ShapeKey{outline, 0}), Brush.Color());
    }
    if (Pen.Style == PenStyle::Solid) {
        // Any pen of one pixel or less draws the thin outline.
        FillRuns(RunsOfShape(ShapeKey{outline, std::max(Pen.Width, 1)}), Pen.Color);
    }
}

// A shape's pixels, found again among the last few shapes drawn, or worked out
// and kept in place of the one kept longest.
const ShapeRuns& Canvas::RunsOfShape(const ShapeKey& key) {
    for (const std::optional<KeptShape>& kept : keptShapes_) {
        if (kept && kept->Key == key) {
            return kept->Runs;
        }
    }
    std::optional<KeptShape>& kept = keptShapes_[nextKept_];
    nextKept_ = (nextKept_ + 1) % ShapesKept;
    const RoundOutline& outline = key.Outline;
    kept = KeptShape{key, key.PenWidth == 0  ? FilledShape(outline)
                          : key.PenWidth > 1 ? WideOutline(outline, key.PenWidth)
                                             : ThinOutline(outline)};
    return kept->Runs;
}

void Canvas::FillRect(const PixelArea& area) {
    if (Brush.IsSolid()) {
        FillBox(area.Left, area.Top, area.Right, area.Bottom, Brush.Color());
    }
}

// ---------------------------------------------------------------------------
// Lines

void Canvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int x, int y) {
    if (Pen.Style == PenStyle::Solid) {
        if (Pen.Width > 1) {
            FillRuns(WideLine(penX_, penY_, x, y, Pen.Width), Pen.Color);
        } else {
            ThinLine(penX_, penY_, x, y);
        }
    }
    MoveTo(x, y);
}

// A one-pixel line from (x1, y1) towards (x2, y2), leaving out the end point.
void Canvas::ThinLine(int x1, int y1, int x2, int y2) {
    if (y1 == y2) {
        // The device's bands and rails are horizontal: fill them as spans.
        if (x1 <= x2) {
            FillSpan(y1, x1, x2, Pen.Color);
        } else {
            FillSpan(y1, x2 + 1, x1 + 1, Pen.Color);
        }
        return;
    }
    if (x1 == x2) {
        // ... and the sliders' stripes vertical.
        if (y1 <= y2) {
            FillColumn(x1, y1, y2, Pen.Color);
        } else {
            FillColumn(x1, y2 + 1, y1 + 1, Pen.Color);
        }
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        PutPixel(x, y, Pen.Color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

// ---------------------------------------------------------------------------
// Text

int Canvas::TextWidth(std::u32string_view text) {
    return text_->Width(Font, text);
}

int Canvas::TextHeight([[maybe_unused]] std::u32string_view text) {
    // Every text of one font has the same cell height.
    return text_->Height(Font);
}

std::pair<int, int> Canvas::TextInkRows(std::u32string_view text) {
    // A row counts when some pixel of it is at least half ink: the faint edge
    // of a smoothed glyph does not.
    constexpr int HalfInk = 128;
    const TextCache::Stamp& stamp = text_->StampFor(Font, text);
    int first = -1;
    int last = -1;
    for (int row = 0; row < stamp.Height; ++row) {
        const PixelValue* pixels = stamp.Pixels + std::ptrdiff_t(row) * stamp.Width;
        if (std::any_of(pixels, pixels + stamp.Width,
                        [](PixelValue pixel) { return Alpha(pixel) >= HalfInk; })) {
            first = first < 0 ? row : first;
            last = row;
        }
    }
    if (first < 0) {
        return {0, -1};
    }
    return {stamp.Top + first, stamp.Top + last};
}

void Canvas::TextOut(int x, int y, std::u32string_view text) {
    if (Brush.IsSolid()) {
        FillBox(x, y, x + TextWidth(text), y + TextHeight(text), Brush.Color());
    }
    StampText(x, y, text_->StampFor(Font, text));
}

bool Canvas::IsReserved(PixelValue pixel) const {
    return reservedRed_[Red(pixel)] &&
           std::find(reserved_.begin(), reserved_.end(), pixel) != reserved_.end();
}

// Lays the smoothed glyphs over the picture. A glyph's edge is a blend of the
// text colour and what lies beneath, and a blend can hit a reserved colour
// exactly; such a pixel is moved one step of red, which no eye tells apart.
// Pixels the text does not touch are left alone.
void Canvas::StampText(int x, int y, const TextCache::Stamp& stamp) {
    const int originX = x + stamp.Left;
    const int originY = y + stamp.Top;
    const PixelArea area =
        PixelArea{originX, originY, originX + stamp.Width, originY + stamp.Height}.Intersected(
            image_.Area());
    if (area.IsEmpty()) {
        return;
    }
    for (int row = area.Top; row < area.Bottom; ++row) {
        PixelValue* line = Row(row);
        const PixelValue* ink =
            stamp.Pixels + std::ptrdiff_t(row - originY) * stamp.Width - originX;
        for (int column = area.Left; column < area.Right; ++column) {
            const PixelValue source = ink[column];
            const int alpha = Alpha(source);
            if (alpha == 0) {
                continue;
            }
            const PixelValue old = line[column];
            const int keep = 255 - alpha;
            const auto blend = [keep](int inked, int ground) {
                return inked + (ground * keep + 127) / 255;
            };
            PixelValue pixel =
                ToPixel(RGB(blend(Red(source), Red(old)), blend(Green(source), Green(old)),
                            blend(Blue(source), Blue(old))));
            while (pixel != old && IsReserved(pixel)) {
                const int red = Red(pixel);
                pixel = ToPixel(RGB(red < 255 ? red + 1 : red - 1, Green(pixel), Blue(pixel)));
            }
            line[column] = pixel;
        }
    }
}

// ---------------------------------------------------------------------------
// Copies

void Canvas::CopyRect(const CanvasRect& destination, const Canvas& source, const CanvasRect& from) {
    const int width = destination.Right - destination.Left;
    const int height = destination.Bottom - destination.Top;
    const int sourceWidth = from.Right - from.Left;
    const int sourceHeight = from.Bottom - from.Top;
    if (width == 0 || height == 0 || sourceWidth <= 0 || sourceHeight <= 0) {
        return;
    }
    const int columnCount = std::abs(width);
    const int left = std::min(destination.Left, destination.Right);
    const int top = std::min(destination.Top, destination.Bottom);
    const std::vector<SourceRun> rows = MapAxis(std::abs(height), sourceHeight);
    const ColumnRuns columns = MapColumns(width, sourceWidth);

    const PixelValue white = ToPixel(Colours::White);
    const int insideFrom = std::clamp(-from.Left, 0, sourceWidth);
    const int insideTo = std::clamp(source.Width() - from.Left, insideFrom, sourceWidth);
    const bool wholeRowsInside = insideFrom == 0 && insideTo == sourceWidth;
    std::vector<PixelValue> combined(sourceWidth);

    // The destination columns that lie inside this picture.
    const int firstD = std::clamp(-left, 0, columnCount);
    const int endD = std::clamp(Width() - left, firstD, columnCount);

    // The source row read for the destination row last written, where it was
    // read in place, and that row.
    const PixelValue* lastSourceRow = nullptr;
    const PixelValue* lastLine = nullptr;
    for (int r = 0; r < int(rows.size()); ++r) {
        const int y = height < 0 ? top + int(rows.size()) - 1 - r : top + r;
        if (y < 0 || y >= Height()) {
            continue;
        }
        // AND together the source rows that fall on this destination row; pixels
        // outside the source read as white. A single row inside the source is
        // read where it lies.
        const PixelValue* sourceRow = nullptr;
        const int firstRow = from.Top + rows[r].First;
        if (rows[r].Count == 1 && wholeRowsInside && firstRow >= 0 && firstRow < source.Height()) {
            sourceRow = source.image_.Row(firstRow) + from.Left;
        } else {
            std::fill(combined.begin(), combined.end(), ~PixelValue(0));
            for (int k = 0; k < rows[r].Count; ++k) {
                const int sy = firstRow + k;
                if (sy < 0 || sy >= source.Height()) {
                    AndInto(combined.data(), 0, sourceWidth, white);
                    continue;
                }
                const PixelValue* line = source.image_.Row(sy) + from.Left;
                AndInto(combined.data(), 0, insideFrom, white);
                for (int sx = insideFrom; sx < insideTo; ++sx) {
                    combined[sx] &= line[sx];
                }
                AndInto(combined.data(), insideTo, sourceWidth, white);
            }
            sourceRow = combined.data();
        }
        // ... then the source columns that fall on each destination column. A
        // source row read where it lies that is the same as the one before it
        // gives the same pixels again: the device is drawn in bands and slots
        // of plain colour, so most rows of a squeezed frame are copies.
        PixelValue* line = Row(y);
        const bool readInPlace = sourceRow != combined.data() && &source != this;
        const std::size_t sourceBytes = std::size_t(sourceWidth) * sizeof(PixelValue);
        if (readInPlace && lastSourceRow != nullptr &&
            std::memcmp(sourceRow, lastSourceRow, sourceBytes) == 0) {
            CopyBytes(line + left + firstD, lastLine + left + firstD,
                      std::size_t(endD - firstD) * sizeof(PixelValue));
        } else {
            StretchRow(line + left, sourceRow, columns, firstD, endD);
        }
        lastSourceRow = readInPlace ? sourceRow : nullptr;
        lastLine = line;
    }
}

// Row by row, each row set aside before it is overwritten: no other row is
// read for it. The row set aside is also the one the next row is compared
// with, so a row the same as the one above it is the squeezed row above again,
// whole, its white sides with it.
void Canvas::StretchRows(int left, int right) {
    const int width = Width();
    const int coveredLeft = std::clamp(std::min(left, right), 0, width);
    const int coveredRight = std::clamp(std::max(left, right), coveredLeft, width);
    if (coveredLeft == coveredRight) {
        image_.Fill(ToPixel(Colours::White));
        return;
    }
    const ColumnRuns columns = MapColumns(right - left, width);
    const int from = std::min(left, right);
    const int firstD = coveredLeft - from;
    const int endD = coveredRight - from;
    const PixelValue white = ToPixel(Colours::White);
    const std::size_t rowBytes = std::size_t(width) * sizeof(PixelValue);
    std::vector<PixelValue> setAside(std::size_t(width), 0);
    for (int y = 0; y < Height(); ++y) {
        PixelValue* line = Row(y);
        if (y > 0 && std::memcmp(line, setAside.data(), rowBytes) == 0) {
            CopyBytes(line, Row(y - 1), rowBytes);
            continue;
        }
        CopyBytes(setAside.data(), line, rowBytes);
        StretchRow(line + from, setAside.data(), columns, firstD, endD);
        std::fill(line, line + coveredLeft, white);
        std::fill(line + coveredRight, line + width, white);
    }
}

void Canvas::Draw(int x, int y, const Canvas& picture) {
    if (x == 0 && y == 0 && picture.Width() == Width() && picture.Height() == Height()) {
        // The whole picture replaced: the common case, a plain copy.
        CopyBytes(image_.Data(), picture.image_.Data(), image_.SizeInBytes());
        return;
    }
    const PixelArea area =
        PixelArea{x, y, x + picture.Width(), y + picture.Height()}.Intersected(image_.Area());
    for (int row = area.Top; row < area.Bottom; ++row) {
        CopyBytes(Row(row) + area.Left, picture.image_.Row(row - y) + (area.Left - x),
                  std::size_t(area.Width()) * sizeof(PixelValue));
    }
}
