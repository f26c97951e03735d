// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Squeeze.h"

#include "Arithmetic.h"
#include "Canvas.h"

#include <cmath>
#include <numbers>

// Moves both edges in by the same shrink, then stretches the picture's rows between them. A width
// of 200 gives edges 50 and 150 at 60 degrees, 200 and 0 at 180.
SqueezeEdges SqueezeFor(int angle, int width) {
    const double halfWidth = width / 2.0;
    const double shrink = (1 - std::cos(angle * std::numbers::pi / 180)) * halfWidth;
    return SqueezeEdges{Round(shrink), Round(width - shrink)};
}

void Squeeze(Canvas& picture, int angle) {
    const SqueezeEdges edges = SqueezeFor(angle, picture.Width());
    picture.StretchRows(edges.Left, edges.Right);
}
