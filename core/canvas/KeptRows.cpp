// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeptRows.h"

#include "CopyBytes.h"

#include <cstring>

// The rows are found first and then copied, so that the kept rows take their
// memory once.
KeptRows::KeptRows(const PixelBuffer& picture)
    : width_(picture.Width()), rowStart_(std::size_t(picture.Height())) {
    const std::size_t rowBytes = std::size_t(picture.BytesPerLine());
    std::size_t kept = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        if (y > 0 &&
            (rowBytes == 0 || std::memcmp(picture.Row(y), picture.Row(y - 1), rowBytes) == 0)) {
            rowStart_[std::size_t(y)] = rowStart_[std::size_t(y) - 1];
            continue;
        }
        rowStart_[std::size_t(y)] = kept;
        kept += std::size_t(width_);
    }
    rows_.reserve(kept);
    for (int y = 0; y < picture.Height(); ++y) {
        if (rowStart_[std::size_t(y)] == rows_.size()) {
            rows_.insert(rows_.end(), picture.Row(y), picture.Row(y) + width_);
        }
    }
}

// The rows are found through locals: a copy, which may write anywhere as far
// as the compiler knows, would otherwise have them read again for every row.
void KeptRows::CopyArea(const PixelArea& area, PixelValue* to, std::ptrdiff_t stride) const {
    const PixelValue* rows = rows_.data() + area.Left;
    const std::size_t* start = rowStart_.data() + area.Top;
    const std::size_t bytes = std::size_t(area.Width()) * sizeof(PixelValue);
    for (int y = area.Top; y < area.Bottom; ++y, ++start, to += stride) {
        CopyBytes(to, rows + *start, bytes);
    }
}
