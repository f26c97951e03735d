#include "Canvas.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

QRgb ToQRgb(Colour colour) {
    return qRgb(colour.Red, colour.Green, colour.Blue);
}

Colour FromQRgb(QRgb pixel) {
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Which source pixels land on each destination pixel along one axis of a
// stretched copy. When the copy shrinks, every source pixel belongs to exactly
// one destination pixel; when it enlarges, a source pixel is repeated.
struct SourceRun {
    int First = 0;
    int Count = 1;
};

std::vector<SourceRun> MapAxis(int destinationLength, int sourceLength) {
    std::vector<SourceRun> runs(destinationLength);
    for (int d = 0; d < destinationLength; ++d) {
        const long long first = (long long)d * sourceLength / destinationLength;
        const long long end = (long long)(d + 1) * sourceLength / destinationLength;
        runs[d] = SourceRun{int(first), int(std::max(1LL, end - first))};
    }
    return runs;
}

} // namespace

Canvas::Canvas(int width, int height, TextCache* sharedText)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32), text_(sharedText) {
    image_.fill(ToQRgb(Colours::White));
    if (text_ == nullptr) {
        ownText_ = std::make_unique<TextCache>();
        text_ = ownText_.get();
    }
}

Canvas::~Canvas() = default;

void Canvas::SetReservedColours(std::vector<Colour> colours) {
    reserved_.clear();
    for (const Colour colour : colours) {
        reserved_.push_back(ToQRgb(colour));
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
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + x1, line + x2, ToQRgb(colour));
}

void Canvas::PutPixel(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return;
    }
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = ToQRgb(colour);
}

std::optional<Colour> Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return std::nullopt;
    }
    return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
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
            for (int y = y1; y < y2 - 1; ++y) {
                FillSpan(y, x1, x2 - 1, Brush.Color());
            }
        }
        return;
    }
    if (Pen.Width > 1) {
        PaintShape(Shape::Rectangle, x1, y1, x2, y2, 0, 0);
        return;
    }
    if (Brush.IsSolid()) {
        for (int y = y1 + 1; y < y2 - 1; ++y) {
            FillSpan(y, x1 + 1, x2 - 1, Brush.Color());
        }
    }
    if (x2 - x1 < 1 || y2 - y1 < 1) {
        return;
    }
    FillSpan(y1, x1, x2, Pen.Color);
    FillSpan(y2 - 1, x1, x2, Pen.Color);
    for (int y = y1 + 1; y < y2 - 1; ++y) {
        PutPixel(x1, y, Pen.Color);
        PutPixel(x2 - 1, y, Pen.Color);
    }
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    PaintShape(Shape::RoundRect, x1, y1, x2, y2, cornerWidth, cornerHeight);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    PaintShape(Shape::Ellipse, x1, y1, x2, y2, 0, 0);
}

void Canvas::PreparePainter(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Rounded and wide-pen shapes go through QPainter without smoothing. Its aliased
// rasteriser fills the pixels whose centres lie inside a figure and puts a
// one-pixel outline on the pixels the outline's coordinates name, so the figure
// whose outline runs through the pixels x1 and x2 - 1 covers x1 .. x2 - 1, and
// its fill alone x1 .. x2 - 2. A wide pen is stroked centred on the same outline.
void Canvas::PaintShape(Shape shape, int x1, int y1, int x2, int y2, int cornerWidth,
                        int cornerHeight) {
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    const QRectF outline(x1, y1, x2 - 1 - x1, y2 - 1 - y1);
    QPainterPath path;
    switch (shape) {
    case Shape::Rectangle:
        path.addRect(outline);
        break;
    case Shape::RoundRect:
        path.addRoundedRect(outline, cornerWidth / 2.0, cornerHeight / 2.0);
        break;
    case Shape::Ellipse:
        path.addEllipse(outline);
        break;
    }

    QPainter painter(&image_);
    PreparePainter(painter);
    if (Brush.IsSolid()) {
        painter.fillPath(path, QColor(ToQRgb(Brush.Color())));
    }
    if (Pen.Style == PenStyle::Solid) {
        painter.strokePath(path, QPen(QColor(ToQRgb(Pen.Color)), std::max(Pen.Width, 1),
                                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
            QPainter painter(&image_);
            PreparePainter(painter);
            painter.setPen(QPen(QColor(ToQRgb(Pen.Color)), Pen.Width, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
            painter.drawLine(QPointF(penX_, penY_), QPointF(x, y));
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

int Canvas::TextWidth(const QString& text) {
    return text_->Metrics(Font).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString& text) {
    Q_UNUSED(text); // every text of one font has the same cell height
    return text_->Metrics(Font).height();
}

bool Canvas::HasCharacter(char32_t character) {
    return text_->HasCharacter(Font, character);
}

QString Canvas::ResolvedFamily() {
    return text_->ResolvedFamily(Font);
}

void Canvas::TextOut(int x, int y, const QString& text) {
    if (Brush.IsSolid()) {
        const int bottom = y + TextHeight(text);
        const int right = x + TextWidth(text);
        for (int row = y; row < bottom; ++row) {
            FillSpan(row, x, right, Brush.Color());
        }
    }
    StampText(x, y, text_->StampFor(Font, text));
}

bool Canvas::IsReserved(QRgb pixel) const {
    return std::find(reserved_.begin(), reserved_.end(), pixel) != reserved_.end();
}

// Lays the smoothed glyphs over the picture. A glyph's edge is a blend of the
// text colour and what lies beneath, and a blend can hit a reserved colour
// exactly; such a pixel is moved one step of red, which no eye tells apart.
// Pixels the text does not touch are left alone.
void Canvas::StampText(int x, int y, const TextCache::Stamp& stamp) {
    const QRect area =
        QRect(QPoint(x, y) + stamp.Offset, stamp.Image.size()).intersected(image_.rect());
    const QPoint from = area.topLeft() - (QPoint(x, y) + stamp.Offset);
    for (int row = 0; row < area.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(area.top() + row)) + area.left();
        const auto* ink =
            reinterpret_cast<const QRgb*>(stamp.Image.constScanLine(from.y() + row)) + from.x();
        for (int column = 0; column < area.width(); ++column) {
            const QRgb source = ink[column];
            const int alpha = qAlpha(source);
            if (alpha == 0) {
                continue;
            }
            const QRgb old = line[column];
            const int keep = 255 - alpha;
            const auto blend = [keep](int ink, int ground) {
                return ink + (ground * keep + 127) / 255;
            };
            QRgb pixel = qRgb(blend(qRed(source), qRed(old)), blend(qGreen(source), qGreen(old)),
                              blend(qBlue(source), qBlue(old)));
            while (pixel != old && IsReserved(pixel)) {
                const int red = qRed(pixel);
                pixel = qRgb(red < 255 ? red + 1 : red - 1, qGreen(pixel), qBlue(pixel));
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
    const bool mirrorX = width < 0;
    const bool mirrorY = height < 0;
    const int left = std::min(destination.Left, destination.Right);
    const int top = std::min(destination.Top, destination.Bottom);
    const std::vector<SourceRun> columns = MapAxis(std::abs(width), sourceWidth);
    const std::vector<SourceRun> rows = MapAxis(std::abs(height), sourceHeight);

    std::vector<QRgb> combined(sourceWidth);
    for (int r = 0; r < int(rows.size()); ++r) {
        const int y = mirrorY ? top + int(rows.size()) - 1 - r : top + r;
        if (y < 0 || y >= Height()) {
            continue;
        }
        // AND together the source rows that fall on this destination row ...
        std::fill(combined.begin(), combined.end(), ~QRgb(0));
        for (int k = 0; k < rows[r].Count; ++k) {
            const int sy = from.Top + rows[r].First + k;
            for (int sx = 0; sx < sourceWidth; ++sx) {
                const std::optional<Colour> pixel = source.Pixel(from.Left + sx, sy);
                combined[sx] &= pixel ? ToQRgb(*pixel) : ToQRgb(Colours::White);
            }
        }
        // ... then the source columns that fall on each destination column.
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int c = 0; c < int(columns.size()); ++c) {
            const int x = mirrorX ? left + int(columns.size()) - 1 - c : left + c;
            if (x < 0 || x >= Width()) {
                continue;
            }
            QRgb pixel = ~QRgb(0);
            for (int k = 0; k < columns[c].Count; ++k) {
                pixel &= combined[columns[c].First + k];
            }
            line[x] = pixel;
        }
    }
}

void Canvas::Draw(int x, int y, const Canvas& picture) {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(x, y), picture.image_);
}
