// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QKeyEvent;

// How much larger than the desktop has it a person makes the whole window, as in
// browsers and document viewers:
//
//   Ctrl+Plus    one size larger (Ctrl+=, Ctrl+Shift+= and the keypad's plus
//                too: whichever the keyboard layout types plus with)
//   Ctrl+Minus   one size smaller (the keypad's minus too)
//   Ctrl+0       back to the desktop's own size
//
// The zoom is a whole number that multiplies the desktop's whole factor
// (DesktopScale.h): at every zoom the window is exactly the window of a desktop
// scaled by the product, every picture pixel a block and every press acting on
// the pixel of its block. Plain + and - stay the device's keys (turning over).
namespace WindowZoom {

enum class Step { None, In, Out, Back };

// The step a key asks for; None for every other key.
Step StepFor(const QKeyEvent& event);

// The largest zoom at which a window `atOne` large at zoom 1, in a window
// manager's frame `frame` large (its width and height together, the same at
// every zoom), fits within `available`; 1 when not even that fits.
int Largest(QSize atOne, QSize frame, QSize available);

// The zoom a step leads to from `zoom`, or nothing where it is refused: larger
// than `largest`, or smaller than 1. Back at 1 is nothing to do, no refusal.
std::optional<int> After(Step step, int zoom, int largest);

// Where a window frame of `size` goes so that its centre stays where the centre
// of `before` was, moved only as far as it must to lie within `available`
// (when it fits there).
QPoint KeepingCentre(QRect before, QSize size, QRect available);

} // namespace WindowZoom
