// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "PixelArea.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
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
    // Black, every pixel's bits zero.
    PixelBuffer(int width, int height) : PixelBuffer(Unset(width, height)) { Fill(0); }
    // Pixels that are whatever the memory held, for a picture about to be
    // covered in full: a whole picture's memory is then written once, not
    // cleared first.
    static PixelBuffer Unset(int width, int height) { return PixelBuffer(width, height, 0); }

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
    // Makes each new pixel as a plain variable is made, with no value: a
    // vector of pixels then takes its memory without writing it.
    template <class T> struct LeftUnset : std::allocator<T> {
        template <class U> struct rebind { using other = LeftUnset<U>; };
        LeftUnset() = default;
        template <class U> LeftUnset(const LeftUnset<U>&) {}
        template <class U> void construct(U* at) { ::new (static_cast<void*>(at)) U; }
        template <class U, class... Arguments> void construct(U* at, Arguments&&... arguments) {
            std::construct_at(at, std::forward<Arguments>(arguments)...);
        }
    };

    PixelBuffer(int width, int height, int)
        : width_(std::max(width, 0)), height_(std::max(height, 0)),
          pixels_(std::size_t(width_) * height_) {}

    int width_ = 0;
    int height_ = 0;
    std::vector<PixelValue, LeftUnset<PixelValue>> pixels_;
};

// Every pixel of the picture as a block of `scale` x `scale`, as a screen at
// that scale shows it: the pixels of `source` within the picture go to the top
// left of `blocks`, which is made large enough.
void RepeatPixels(const PixelBuffer& picture, const PixelArea& source, int scale,
                  PixelBuffer& blocks);
