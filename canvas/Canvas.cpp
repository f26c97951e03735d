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

Canvas::Canvas(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
    image_.fill(ToQRgb(Colours::White));
}

Canvas::~Canvas() = default;

void Canvas::SetReservedColours(std::vector<Colour> colours) {
    reserved_ = std::move(colours);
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

const QFont& Canvas::CurrentFont() {
    if (!cachedFor_ || *cachedFor_ != Font) {
        qtFont_ = QFont(Font.Name);
        qtFont_.setPixelSize(std::max(Font.PixelSize(), 1));
        qtFont_.setBold(Font.Bold);
        // Grey smoothing only: coloured fringes would put colours into the picture
        // that none of its parts has.
        qtFont_.setStyleStrategy(QFont::NoSubpixelAntialias);
        metrics_.emplace(qtFont_);
        cachedFor_ = Font;
    }
    return qtFont_;
}

const QFontMetrics& Canvas::CurrentMetrics() {
    CurrentFont();
    return *metrics_;
}

int Canvas::TextWidth(const QString& text) {
    return CurrentMetrics().horizontalAdvance(text);
}

int Canvas::TextHeight(const QString& text) {
    Q_UNUSED(text); // every text of one font has the same cell height
    return CurrentMetrics().height();
}

void Canvas::TextOut(int x, int y, const QString& text) {
    const QFontMetrics& metrics = CurrentMetrics();
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (Brush.IsSolid()) {
        for (int row = cell.top(); row <= cell.bottom(); ++row) {
            FillSpan(row, cell.left(), cell.right() + 1, Brush.Color());
        }
    }
    // Glyphs may reach a little outside their cell (bold overhang, accents).
    const QRect inked = metrics.boundingRect(text).translated(x, y + metrics.ascent());
    const QRect area = cell.united(inked).adjusted(-1, -1, 1, 1).intersected(image_.rect());
    const QImage before = reserved_.empty() ? QImage() : image_.copy(area);

    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(CurrentFont());
    painter.setPen(QColor(ToQRgb(Font.Color)));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    painter.end();

    if (!reserved_.empty()) {
        KeepTextOffReservedColours(before, area);
    }
}

bool Canvas::IsReserved(QRgb pixel) const {
    const Colour colour = FromQRgb(pixel);
    return std::find(reserved_.begin(), reserved_.end(), colour) != reserved_.end();
}

// A smoothed glyph edge is a blend of the text colour and what lies beneath, and a
// blend can hit a reserved colour exactly. Such a pixel is moved one step of red,
// which no eye tells apart; pixels the text did not change are left alone.
void Canvas::KeepTextOffReservedColours(const QImage& before, const QRect& area) {
    for (int row = 0; row < area.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(area.top() + row)) + area.left();
        const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(row));
        for (int column = 0; column < area.width(); ++column) {
            QRgb& pixel = line[column];
            while (pixel != old[column] && IsReserved(pixel)) {
                const int red = qRed(pixel);
                pixel = qRgb(red < 255 ? red + 1 : red - 1, qGreen(pixel), qBlue(pixel));
            }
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
