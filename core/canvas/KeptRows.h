// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PixelArea.h"
#include "PixelBuffer.h"

#include <cstddef>
#include <vector>

// A picture kept to be copied from, row by row, in less memory than the
// picture itself: a row that is the same as the row above it is kept once.
// The device is drawn in bands and slots of plain colour, so its background
// (every part that never moves) has fewer than half as many different rows as
// it has rows.
class KeptRows {
public:
    KeptRows() = default;
    // Keeps the picture's pixels as they now are.
    explicit KeptRows(const PixelBuffer& picture);

    int Width() const { return width_; }
    int Height() const { return int(rowStart_.size()); }
    PixelArea Area() const { return PixelArea{0, 0, Width(), Height()}; }
    // Copies the kept pixels of an area inside the picture to `to`, the area's
    // top left pixel in a picture whose rows start `stride` pixels apart.
    void CopyArea(const PixelArea& area, PixelValue* to, std::ptrdiff_t stride) const;
    // The bytes the rows take.
    std::size_t SizeInBytes() const { return rows_.size() * sizeof(PixelValue); }

private:
    int width_ = 0;
    std::vector<PixelValue> rows_;      // the rows kept, one after another
    std::vector<std::size_t> rowStart_; // where each row of the picture starts among them
};
