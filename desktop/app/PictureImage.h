// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PixelArea.h"
#include "PixelBuffer.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

// The device's picture as the toolkit's image, without a copy: both lay out a
// pixel as 32 bits, 0xffRRGGBB, row after row. The image is valid as long as
// the buffer is and keeps its size.
inline QImage ImageOf(const PixelBuffer& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.Data()), picture.Width(), picture.Height(),
                  picture.BytesPerLine(), QImage::Format_RGB32);
}

inline QRect RectOf(const PixelArea& area) {
    return QRect(area.Left, area.Top, area.Width(), area.Height());
}

// The smallest rectangle holding every area.
inline QRect BoundsOf(const std::vector<PixelArea>& areas) {
    QRect bounds;
    for (const PixelArea& area : areas) {
        if (!area.IsEmpty()) {
            bounds |= RectOf(area);
        }
    }
    return bounds;
}

inline QRegion RegionOf(const std::vector<PixelArea>& areas) {
    QRegion region;
    for (const PixelArea& area : areas) {
        if (!area.IsEmpty()) {
            region += RectOf(area);
        }
    }
    return region;
}
