// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The checkbox's box at the window's scale, drawn alike on every desktop.
//
// The style sizes and draws the box from the screen's dots per inch: a desktop
// scaled through Xft.dpi draws it large with thick lines, one scaled through
// the toolkit's variables draws it with the lines of 96 dots per inch, and a
// Wayland output at scale 2 gives the window two device pixels to each of its
// own, into which the style draws thin lines. Here the box is placed on the
// window's unscaled pixels, and drawn as the style draws it at the whole
// factor's dots per inch (96 per factor) into device pixels: the same pixels
// whichever way the desktop is scaled.
class ScaledCheckStyle : public QProxyStyle {
public:
    explicit ScaledCheckStyle(int scale) : scale_(scale) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    int scale_;
};
