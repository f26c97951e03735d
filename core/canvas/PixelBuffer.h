// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "PixelArea.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture's pixels, row by row without padding, each 32 bits: 0xffRRGGBB
// in the machine's own byte order, as a front end's image of 32-bit RGB pixels
// lays them out, so that it can show the buffer without copying it.
using PixelValue = std::uint32_t;

constexpr PixelValue ToPixel(Colour colour) {
    return 0xff000000u | (PixelValue(colour.Red) << 16) | (PixelValue(colour.Green) << 8) |
           colour.Blue;
}
constexpr Colour FromPixel(PixelValue pixel) {
    return RGB(int((pixel >> 16) & 0xffu), int((pixel >> 8) & 0xffu), int(pixel & 0xffu));
}

class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height)
        : width_(std::max(width, 0)), height_(std::max(height, 0)),
          pixels_(std::size_t(width_) * height_) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelArea Area() const { return PixelArea{0, 0, width_, height_}; }
    // Bytes from one row to the next.
    int BytesPerLine() const { return width_ * int(sizeof(PixelValue)); }
    std::size_t SizeInBytes() const { return pixels_.size() * sizeof(PixelValue); }

    PixelValue* Row(int y) { return pixels_.data() + std::ptrdiff_t(y) * width_; }
    const PixelValue* Row(int y) const { return pixels_.data() + std::ptrdiff_t(y) * width_; }
    PixelValue* Data() { return pixels_.data(); }
    const PixelValue* Data() const { return pixels_.data(); }

    void Fill(PixelValue value) { std::fill(pixels_.begin(), pixels_.end(), value); }
    bool operator==(const PixelBuffer&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<PixelValue> pixels_;
};

// Every pixel of the picture as a block of `scale` x `scale`, as a screen at
// that scale shows it: the pixels of `source` within the picture go to the top
// left of `blocks`, which is made large enough.
void RepeatPixels(const PixelBuffer& picture, const PixelArea& source, int scale,
                  PixelBuffer& blocks);
