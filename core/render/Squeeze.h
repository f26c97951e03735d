// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Canvas;

// Turning the device over: the finished picture is squeezed horizontally by the
// cosine of the angle, centred on the paint box's middle with white on both
// sides. Past 90 degrees the cosine is negative and the picture comes out
// mirrored; at exactly 90 degrees nothing of it is left.

// The destination's edges for a picture `width` pixels wide at `angle` degrees.
// Right lies left of Left while the picture is mirrored.
struct SqueezeEdges {
    int Left = 0;
    int Right = 0;
};
SqueezeEdges SqueezeFor(int angle, int width);

// Replaces the picture by its squeezed image, in place: each row of the squeezed
// picture comes from the same row of the picture alone.
void Squeeze(Canvas& picture, int angle);
