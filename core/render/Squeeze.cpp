// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Squeeze.h"

#include "Arithmetic.h"
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

SqueezeEdges SqueezeFor(int angle, int width) {
    const double halfWidth = width / 2.0;
    const double shrink = (1 - std::cos(angle * std::numbers::pi / 180)) * halfWidth;
    return SqueezeEdges{Round(shrink), Round(width - shrink)};
}

void SqueezeInto(const Canvas& picture, int angle, Canvas& squeezed) {
    const int width = picture.Width();
    const int height = picture.Height();
    const SqueezeEdges edges = SqueezeFor(angle, width);
    // White on both sides; the copy covers everything in between.
    squeezed.ResetAround(width, height, std::min(edges.Left, edges.Right),
                         std::max(edges.Left, edges.Right));
    squeezed.CopyRect({edges.Left, 0, edges.Right, height}, picture, {0, 0, width, height});
}

void Squeeze(Canvas& picture, int angle, Canvas& scratch) {
    SqueezeInto(picture, angle, scratch);
    // The squeezed picture replaces the whole of the first one.
    picture.SwapPixels(scratch);
}
