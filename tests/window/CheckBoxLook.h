// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceColours.h"
#include "RealWindow.h"

#include <QImage>
#include <QPoint>
#include <QRect>

// Where "Automatik verwenden" sits in the window, in the strip below the paint
// box (at 672), and how a screenshot shows it ticked or not.
namespace CheckBoxLook {

inline constexpr QPoint Box(312, 684);                           // a click here toggles it
inline constexpr QRect Area(QPoint(304, 676), QPoint(473, 692)); // box and label
inline constexpr QRect Mark(QPoint(305, 678), QPoint(317, 689)); // the box the tick is drawn in

// Pixels of the box (inclusive) darker than `below` in every channel.
inline int DarkPixels(const QImage& shot, QRect box, int below) {
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const Colour c = RealWindow::PixelOf(shot, QPoint(x, y)).value_or(Colours::White);
            dark += c.Red < below && c.Green < below && c.Blue < below;
        }
    }
    return dark;
}

// The tick is drawn in near black; the empty box has only its thin frame.
inline bool LooksTicked(const QImage& shot) {
    constexpr int TickDarkness = 80;
    constexpr int TickPixels = 30;
    return DarkPixels(shot, Mark, TickDarkness) >= TickPixels;
}

} // namespace CheckBoxLook
