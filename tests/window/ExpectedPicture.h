// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DevicePicture.h"
#include "PictureImage.h"
#include "DeviceState.h"
#include "TextCache.h"

#include <QImage>

#include <initializer_list>

// What the paint box should show, for judging screenshots of the real window.

// The device at rest, its columns holding these values from column 0 on.
inline DeviceState Showing(std::initializer_list<int> fromColumn0, bool additionSide = true) {
    DeviceState state;
    ApplyStartValues(state);
    state.AdditionSide = additionSide;
    int c = 0;
    for (const int value : fromColumn0) {
        state.SliderValue[c++] = value;
    }
    return state;
}

inline QImage PictureOf(DeviceState state) {
    TextCache text;
    const Canvas composed = ComposeDevicePicture(state, 474, 672, text);
    return ImageOf(composed.Image()).copy();
}

inline QImage PictureOf(std::initializer_list<int> fromColumn0, bool additionSide = true) {
    return PictureOf(Showing(fromColumn0, additionSide));
}

// The picture as a window drawn `factor` times as large shows it: every pixel a
// factor x factor block.
inline QImage InBlocks(const QImage& picture, int factor) {
    if (factor == 1) {
        return picture;
    }
    const QImage one = picture.convertToFormat(QImage::Format_RGB32);
    QImage blocks(one.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < blocks.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(one.constScanLine(y / factor));
        auto* row = reinterpret_cast<QRgb*>(blocks.scanLine(y));
        for (int x = 0; x < blocks.width(); ++x) {
            row[x] = source[x / factor];
        }
    }
    return blocks;
}

// How many pixels of the paint box (the screenshot's top left, at the picture's
// own size) differ from the picture; all of them when the screenshot is too
// small to hold it (no window, or a window of another size).
inline int PixelsUnlike(const QImage& shot, const QImage& expected) {
    if (shot.width() < expected.width() || shot.height() < expected.height()) {
        return expected.width() * expected.height();
    }
    // Row by row: the waits call this many times a second, beside the program.
    const QImage now = shot.convertToFormat(QImage::Format_RGB32);
    const QImage wanted = expected.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < wanted.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        const auto* wantedRow = reinterpret_cast<const QRgb*>(wanted.constScanLine(y));
        for (int x = 0; x < wanted.width(); ++x) {
            differing += ((row[x] ^ wantedRow[x]) & 0xffffff) != 0;
        }
    }
    return differing;
}

inline int PixelsUnlike(const QImage& shot, const DeviceState& state) {
    return PixelsUnlike(shot, PictureOf(state));
}
