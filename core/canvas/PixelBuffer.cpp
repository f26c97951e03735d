// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelBuffer.h"

#include "CopyBytes.h"

#include <algorithm>

// Repeating each pixel along a row and then each row is a plain fill and copy;
// a screen at factor 3 takes nine times the pixels of the picture at every
// refresh, so this is what keeps a large window's animation cheap.
void RepeatPixels(const PixelBuffer& picture, const PixelArea& source, int scale,
                  PixelBuffer& blocks) {
    const PixelArea inside = source.Intersected(picture.Area());
    if (inside.IsEmpty() || scale < 1) {
        return;
    }
    const int width = inside.Width() * scale;
    const int height = inside.Height() * scale;
    if (blocks.Width() < width || blocks.Height() < height) {
        blocks = PixelBuffer(std::max(width, blocks.Width()), std::max(height, blocks.Height()));
    }
    const std::size_t rowBytes = std::size_t(width) * sizeof(PixelValue);
    for (int y = 0; y < inside.Height(); ++y) {
        const PixelValue* from = picture.Row(inside.Top + y) + inside.Left;
        PixelValue* row = blocks.Row(y * scale);
        for (int x = 0; x < inside.Width(); ++x) {
            std::fill_n(row + x * scale, scale, from[x]);
        }
        for (int repeat = 1; repeat < scale; ++repeat) {
            CopyBytes(blocks.Row(y * scale + repeat), row, rowBytes);
        }
    }
}
