// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The checkbox's box at the window's scale. The style sizes it from the screen's
// dots per inch, which a desktop scaled through the toolkit's variables does not
// change; this keeps box and label at the same factor, whatever the desktop says.
class ScaledCheckStyle : public QProxyStyle {
public:
    explicit ScaledCheckStyle(int scale) : scale_(scale) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int scale_;
};
