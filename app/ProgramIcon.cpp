#include "ProgramIcon.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

constexpr int IconSize = 64;
constexpr int StarPoints = 5;
constexpr double OuterRadius = 31.0;
constexpr double InnerRadius = 13.0; // where the star's arms meet
const QColor Orange(255, 140, 0);
const QColor DarkOrange(196, 90, 0); // the rim, so the star stands out on light ground

QPolygonF Star(QPointF centre) {
    QPolygonF star;
    for (int i = 0; i < 2 * StarPoints; ++i) {
        // Start at the top point and go round clockwise, point and notch in turn.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / StarPoints;
        const double radius = i % 2 == 0 ? OuterRadius : InnerRadius;
        star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return star;
}

// The drawing has three colours only, with hard edges: it goes into a palette
// of exactly those, pixel for pixel.
QImage ToPalette(const QImage& drawing) {
    const QList<QRgb> palette = {qRgba(0, 0, 0, 0), Orange.rgb(), DarkOrange.rgb()};
    QImage icon(drawing.size(), QImage::Format_Indexed8);
    icon.setColorTable(palette);
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb pixel = drawing.pixel(x, y);
            const int index = qAlpha(pixel) == 0 ? 0 : (pixel == Orange.rgb() ? 1 : 2);
            icon.setPixel(x, y, uint(index));
        }
    }
    return icon;
}

} // namespace

QImage DrawProgramIcon() {
    QImage icon(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // Hard edges: a 256-colour icon has no half-transparent pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(DarkOrange, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Orange);
    painter.drawPolygon(Star(QPointF(IconSize / 2.0, IconSize / 2.0 + 2.5)));
    painter.end();
    return ToPalette(icon);
}
