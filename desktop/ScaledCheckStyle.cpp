// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaledCheckStyle.h"
#include "DesktopScale.h"

#include <QWidget>

#include <cmath>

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
