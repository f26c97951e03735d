// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

// A rectangle of pixels by its edges, right and bottom excluded: (0, 0, 474,
// 672) is the whole paint box. An area whose right edge is not right of its
// left, or whose bottom is not below its top, holds no pixel.
struct PixelArea {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    // The area of the pixels from (left, top) to (lastX, lastY), both included.
    static constexpr PixelArea Spanning(int left, int top, int lastX, int lastY) {
        return PixelArea{left, top, lastX + 1, lastY + 1};
    }

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr PixelArea Intersected(const PixelArea& other) const {
        return PixelArea{std::max(Left, other.Left), std::max(Top, other.Top),
                         std::min(Right, other.Right), std::min(Bottom, other.Bottom)};
    }
    constexpr bool Intersects(const PixelArea& other) const {
        return !IsEmpty() && !other.IsEmpty() && !Intersected(other).IsEmpty();
    }
    constexpr bool operator==(const PixelArea&) const = default;
};
