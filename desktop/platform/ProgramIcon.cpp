// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

constexpr double RimWidth = 2.0;
constexpr double CentreDrop = 2.5; // the star's points reach lower than its top

const QColor MaskableGround(255, 255, 255); // the web page's own ground
// The share of a maskable icon's width that the home screen always keeps: the
// circle of this diameter around its centre.
constexpr double MaskableSafeZone = 0.8;
constexpr double SmoothedEdge = 1.0; // how far, in pixels, smoothing shades past an edge

// The star in the 64-unit square every icon size is drawn from.
QPolygonF Star() {
    const QPointF centre(IconSize / 2.0, IconSize / 2.0 + CentreDrop);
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

// The star with smooth edges, in the painter's 64-unit square.
void PaintSmoothStar(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(DarkOrange, RimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Orange);
    painter.drawPolygon(Star());
}

} // namespace

QImage DrawProgramIcon() {
    QImage icon(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // Hard edges: a 256-colour icon has no half-transparent pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(DarkOrange, RimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Orange);
    painter.drawPolygon(Star());
    painter.end();
    return ToPalette(icon);
}

QImage DrawThemeIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.scale(size / double(IconSize), size / double(IconSize));
    PaintSmoothStar(painter);
    painter.end();
    return icon;
}

QImage DrawMaskableIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(MaskableGround);
    QPainter painter(&icon);
    // The star's points and rim lie within a circle of OuterRadius + half the
    // rim around its centre, which goes to the square's centre and fills the
    // safe zone's circle, their smoothed edge included.
    const double reach = OuterRadius + RimWidth / 2;
    const double scale = (MaskableSafeZone * size / 2 - SmoothedEdge) / reach;
    painter.translate(size / 2.0, size / 2.0);
    painter.scale(scale, scale);
    painter.translate(-IconSize / 2.0, -(IconSize / 2.0 + CentreDrop));
    PaintSmoothStar(painter);
    painter.end();
    return icon;
}

QString ProgramIconSvg() {
    QString points;
    for (const QPointF& corner : Star()) {
        points += QStringLiteral("%1,%2 ").arg(corner.x(), 0, 'f', 3).arg(corner.y(), 0, 'f', 3);
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n"
                          "  <polygon points=\"%2\" fill=\"%3\" stroke=\"%4\" "
                          "stroke-width=\"%5\" stroke-linejoin=\"round\"/>\n"
                          "</svg>\n")
        .arg(IconSize)
        .arg(points.trimmed(), Orange.name(), DarkOrange.name())
        .arg(RimWidth);
}
