// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// The program's icon: an orange five-pointed star, solid, on a transparent
// ground, 64 x 64 pixels in at most 256 colours. Drawn here rather than stored,
// so the window's icon and the installed icon file are the same picture.
QImage DrawProgramIcon();

// The same star for a desktop's icon theme, at any size, with smooth edges: the
// geometry is the window icon's, scaled.
QImage DrawThemeIcon(int size);
// The same star on an opaque white square, small enough to stay whole inside
// the circle of 80 % of the square's width that a home screen keeps of a
// "maskable" icon whatever shape it cuts the square to.
QImage DrawMaskableIcon(int size);
// The same star as a scalable drawing (SVG).
QString ProgramIconSvg();
