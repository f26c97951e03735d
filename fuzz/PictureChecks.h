// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceState.h"
#include "PixelArea.h"
#include "PixelBuffer.h"
#include "TextCache.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the fuzzer holds the device's picture to, read from the picture
// itself: which digit or arrow each window shows, the picture of zero on each
// face, and any state composed whole, step by step (ComposeDevicePicture), as
// the reference a picture composed from changed areas must equal.
//
// The windows are read by comparing their pixels with the pictures of every
// content a window can have, composed once at start-up from a device state set
// to that content: at the standard size no slider, other column or clearing
// bar reaches a window (DevicePicture.cpp keeps them apart), so the pixels of
// a window box at rest depend on the face and on what the window shows alone.
class PictureChecks {
public:
    // What a window shows: a digit 0 .. 15, or the arrow of a value above F or
    // below 0 (which arrow that is depends on the face).
    static constexpr int HighestDigit = 15;
    static constexpr int AboveF = 16;
    static constexpr int BelowZero = 17;
    static constexpr int Contents = 18;
    static constexpr int Windows = 9;

    PictureChecks();

    // What window `column` of the picture shows on the given face; nothing when
    // its pixels are none of the contents a window can have.
    std::optional<int> WindowContent(const PixelBuffer& picture, bool additionSide,
                                     int column) const;
    // The content a window shows for a value: the digit, or an arrow.
    static int ContentFor(int value);

    const PixelBuffer& ZeroPicture(bool additionSide) const { return zero_[additionSide]; }
    // The picture of the state drawn in full, valid until the next call.
    // Drawing one takes as long as forty frames of the device's own painter,
    // so the last few are kept, by what of the state a picture shows.
    const PixelBuffer& ComposedWhole(const DeviceState& state);

private:
    std::vector<PixelValue> WindowPixels(const PixelBuffer& picture, int column) const;
    // The state with every field the picture does not show at its start value:
    // the drag, the busy flag, and the layout, which drawing stores afresh.
    static DeviceState Shown(const DeviceState& state);

    struct Composed {
        DeviceState Shown;
        PixelBuffer Picture;
    };
    static constexpr std::size_t PicturesKept = 24;
    static constexpr int NoDeviceAtRest = 1; // a turning angle, for an empty entry

    TextCache text_;
    std::array<PixelArea, Windows> boxes_{};
    // [face][column][content]: the window box's pixels, row by row.
    std::array<std::array<std::array<std::vector<PixelValue>, Contents>, Windows>, 2> windows_;
    std::array<PixelBuffer, 2> zero_;
    std::vector<Composed> composed_; // PicturesKept, the next to replace at nextToReplace_
    std::size_t nextToReplace_ = 0;
};

// Ends the run with the message, as a broken invariant does: libFuzzer keeps
// the input that led here.
[[noreturn]] void FailInvariant(const std::string& message);

// Where two pictures of one size first differ, "(x, y): 0xff... != 0xff...";
// empty when they are equal.
std::string FirstDifference(const PixelBuffer& one, const PixelBuffer& other);
