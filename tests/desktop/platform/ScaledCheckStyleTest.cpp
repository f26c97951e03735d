// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checkbox's box drawn at scale 2 the two ways a desktop gets there: the
// program's own factor 2 (X11 scaled through Xft.dpi or the toolkit's
// variables), and a factor of 1 drawn on a Wayland output at scale 2, two
// device pixels to each of the window's own. The screen shows the same pixels.
#include "ScaledCheckStyle.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

namespace {

// The checkbox as the form has it: 177 x 17 unscaled pixels, ticked.
QImage DrawnBox(int scale, int devicePixels) {
    QCheckBox checkBox(QStringLiteral("Automatik verwenden"));
    ScaledCheckStyle style(scale);
    checkBox.setStyle(&style);
    checkBox.setGeometry(0, 0, 177 * scale, 17 * scale);
    checkBox.setChecked(true);
    QStyleOptionButton option;
    option.initFrom(&checkBox);
    option.state |= QStyle::State_On;
    option.rect = style.subElementRect(QStyle::SE_CheckBoxIndicator, &option, &checkBox);

    QImage screen(QSize(40, 34), QImage::Format_RGB32);
    screen.fill(Qt::white);
    screen.setDevicePixelRatio(devicePixels);
    QPainter painter(&screen);
    style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, &checkBox);
    painter.end();
    screen.setDevicePixelRatio(1);
    return screen;
}

TEST(ScaledCheckStyle, DrawsTheSameBoxAtScaleTwoWhetherTheProgramOrTheOutputScales) {
    const QImage byProgram = DrawnBox(2, 1);
    const QImage byOutput = DrawnBox(1, 2);
    int unlike = 0;
    for (int y = 0; y < byProgram.height(); ++y) {
        for (int x = 0; x < byProgram.width(); ++x) {
            unlike += byProgram.pixel(x, y) != byOutput.pixel(x, y);
        }
    }
    EXPECT_EQ(unlike, 0) << "device pixels differ";
    // And something was drawn: the box's frame is not white.
    EXPECT_NE(byProgram.pixel(5, 15), byProgram.pixel(39, 33)) << "no box drawn";
}

} // namespace
