// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaledCheckStyle.h"
#include "DesktopScale.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace {

constexpr double InchesPerMetre = 1 / 0.0254;

// Device pixels to each of the window's own, in what the painter draws on: 2
// on a Wayland output at scale 2.
int DevicePixelsPerPixel(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device != nullptr ? std::max(1, int(std::lround(device->devicePixelRatioF()))) : 1;
}

} // namespace

int ScaledCheckStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_CheckBoxLabelSpacing: {
        // The metric as at 96 dots per inch, then the window's factor.
        const double dpi = widget != nullptr ? widget->logicalDpiY() : DesktopScale::StandardDpi;
        return int(std::lround(base * DesktopScale::StandardDpi / dpi * scale_));
    }
    default:
        return base;
    }
}

void ScaledCheckStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != PE_IndicatorCheckBox || button == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The style draws into an image of the box's device pixels, told by the
    // font's dots per inch how large the factor is.
    const int devicePixels = DevicePixelsPerPixel(*painter);
    const int factor = scale_ * devicePixels;
    QImage box(option->rect.size() * devicePixels, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    const int dotsPerMetre = int(std::lround(DesktopScale::StandardDpi * factor * InchesPerMetre));
    box.setDotsPerMeterX(dotsPerMetre);
    box.setDotsPerMeterY(dotsPerMetre);
    QStyleOptionButton inBox(*button);
    inBox.rect = box.rect();
    inBox.fontMetrics = QFontMetrics(widget != nullptr ? widget->font() : QFont(), &box);
    {
        QPainter boxPainter(&box);
        QProxyStyle::drawPrimitive(element, &inBox, &boxPainter, nullptr);
    }
    box.setDevicePixelRatio(devicePixels);
    // The style centres the box in the checkbox's height at the scaled size,
    // which may fall between two unscaled pixels: it goes to the upper one.
    const QPoint at = option->rect.topLeft();
    painter->drawImage(QPoint(at.x() - at.x() % scale_, at.y() - at.y() % scale_), box);
}
