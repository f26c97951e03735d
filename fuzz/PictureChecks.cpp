// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureChecks.h"

#include "Canvas.h"
#include "DeviceGeometry.h"
#include "DevicePicture.h"
#include "DrawColumn.h"
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The value a window's content is composed from.
int ValueFor(int content) {
    // Digits 0 to 15 stand for themselves, and AboveF is 16, which is already a value beyond the
    // highest digit. BelowZero needs its own case: its index is 17, which taken as a value would
    // draw the arrow for above F, so it becomes -1. ContentFor maps the other way.
    return content == PictureChecks::AboveF      ? PictureChecks::AboveF
           : content == PictureChecks::BelowZero ? -1
                                                 : content;
}

std::string Hex(PixelValue pixel) {
    // "0x", eight hex digits and the closing zero take 11 characters, so 16 leave room.
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", unsigned(pixel));
    return text;
}

} // namespace

void FailInvariant(const std::string& message) {
    std::fprintf(stderr, "\nINVARIANT BROKEN: %s\n", message.c_str());
    // abort does not promise to flush open streams, so the message is pushed out before the
    // process ends.
    std::fflush(stderr);
    std::abort();
}

std::string FirstDifference(const PixelBuffer& one, const PixelBuffer& other) {
    // The sizes are compared first because the loops below use one picture's bounds to index both.
    if (one.Width() != other.Width() || one.Height() != other.Height()) {
        return "sizes " + std::to_string(one.Width()) + " x " + std::to_string(one.Height()) +
               " and " + std::to_string(other.Width()) + " x " + std::to_string(other.Height());
    }
    // Rows run from the top and pixels from the left, so the difference reported is the topmost
    // one and, within its row, the leftmost.
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) {
            if (one.Row(y)[x] != other.Row(y)[x]) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) +
                       "): " + Hex(one.Row(y)[x]) + " != " + Hex(other.Row(y)[x]);
            }
        }
    }
    return {};
}

PictureChecks::PictureChecks() {
    // Kept pictures of a state no device has at rest, until replaced.
    Composed none;
    none.Shown.FlipAngle = NoDeviceAtRest;
    none.Picture = PixelBuffer(FuzzPictureWidth, FuzzPictureHeight);
    // The entries must exist before the first call of ComposedWhole further down, which picks the
    // one to replace modulo the size of this vector.
    composed_.assign(PicturesKept, none);
    const DeviceGeometry g = MakeDeviceGeometry(FuzzPictureWidth, FuzzPictureHeight);
    // WindowPixels reads these boxes, so they are filled before any picture is composed and cut
    // up.
    for (int column = 0; column < Windows; ++column) {
        // The first of a column's moving areas is its window's box.
        boxes_[column] = ColumnMovingAreas(g, column)[0];
    }
    for (const bool additionSide : {false, true}) {
        for (int content = 0; content < Contents; ++content) {
            DeviceState state;
            ApplyStartValues(state);
            state.AdditionSide = additionSide;
            // All nine windows get the same content, so one picture yields nine samples: 2 faces
            // times 18 contents take 36 pictures instead of 324.
            for (int column = 0; column < Windows; ++column) {
                state.SliderValue[column] = ValueFor(content);
            }
            const PixelBuffer picture =
                ComposeDevicePicture(state, FuzzPictureWidth, FuzzPictureHeight, text_).Image();
            for (int column = 0; column < Windows; ++column) {
                // The face is used as an index: false is 0, the subtraction side, and true is 1,
                // the addition side.
                windows_[additionSide][column][content] = WindowPixels(picture, column);
            }
        }
        DeviceState zero;
        ApplyStartValues(zero);
        zero.AdditionSide = additionSide;
        // This is a copy, since the entry that ComposedWhole refers to may be overwritten by a
        // later call.
        zero_[additionSide] = ComposedWhole(zero);
        // Two contents alike would make a window's reading ambiguous.
        for (int column = 0; column < Windows; ++column) {
            // With other starting above one, each pair is compared once: 18 contents make 153
            // pairs for a window on one face.
            for (int one = 0; one < Contents; ++one) {
                for (int other = one + 1; other < Contents; ++other) {
                    if (windows_[additionSide][column][one] ==
                        windows_[additionSide][column][other]) {
                        FailInvariant("window " + std::to_string(column) + " looks the same for " +
                                      std::to_string(one) + " and " + std::to_string(other));
                    }
                }
            }
        }
    }
}

std::vector<PixelValue> PictureChecks::WindowPixels(const PixelBuffer& picture, int column) const {
    // Clipping to the picture keeps the row pointers below inside its pixels.
    const PixelArea box = boxes_[column].Intersected(picture.Area());
    std::vector<PixelValue> pixels;
    pixels.reserve(std::size_t(box.Width()) * std::size_t(box.Height()));
    for (int y = box.Top; y < box.Bottom; ++y) {
        // Right and Bottom are exclusive: a box from 10 to 13 takes the pixels 10, 11 and 12 of
        // each row.
        pixels.insert(pixels.end(), picture.Row(y) + box.Left, picture.Row(y) + box.Right);
    }
    return pixels;
}

std::optional<int> PictureChecks::WindowContent(const PixelBuffer& picture, bool additionSide,
                                                int column) const {
    const std::vector<PixelValue> pixels = WindowPixels(picture, column);
    // The first match is the only possible one, because the constructor ends the process if two
    // contents of a window look alike.
    for (int content = 0; content < Contents; ++content) {
        if (windows_[additionSide][column][content] == pixels) {
            return content;
        }
    }
    return std::nullopt;
}

int PictureChecks::ContentFor(int value) {
    // Values, not content indexes, come in here: 16 and 17 both give AboveF, -3 gives BelowZero,
    // and 9 stays 9.
    return value > HighestDigit ? AboveF : value < 0 ? BelowZero : value;
}

DeviceState PictureChecks::Shown(const DeviceState& state) {
    // Starting from a fresh state and copying just these five fields lets states that differ only
    // in, say, the busy flag compare equal and share a kept picture. A field that comes to affect
    // the picture must be copied here too, or ComposedWhole would return a picture made for
    // another value of it.
    DeviceState shown;
    shown.AdditionSide = state.AdditionSide;
    shown.SliderValue = state.SliderValue;
    shown.SliderOffset = state.SliderOffset;
    shown.FlipAngle = state.FlipAngle;
    shown.ResetLift = state.ResetLift;
    return shown;
}

const PixelBuffer& PictureChecks::ComposedWhole(const DeviceState& state) {
    DeviceState shown = Shown(state);
    for (const Composed& each : composed_) {
        if (each.Shown == shown) {
            return each.Picture;
        }
    }
    // Entries are replaced in turn, 0 to 23 and then 0 again. Finding a picture does not renew its
    // place, so one in frequent use is also overwritten when its turn comes.
    Composed& replaced = composed_[nextToReplace_];
    nextToReplace_ = (nextToReplace_ + 1) % composed_.size();
    replaced.Shown = shown;
    // Copied into the picture's own pixels: a run leaves as many blocks of
    // memory taken as it found, or libFuzzer would run it again to look for a
    // leak.
    replaced.Picture =
        ComposeDevicePicture(shown, FuzzPictureWidth, FuzzPictureHeight, text_).Image();
    return replaced.Picture;
}
