// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A file of named pictures of 32-bit pixels (0xffRRGGBB), kept small: each
// picture is stored as the bitwise difference from the picture before it of the
// same size (from a white one for the first), as runs of equal values. Frames of
// an animation differ in a few hundred pixels, so a ripple of a thousand frames
// takes little room.
//
//   "QRP1", then per picture: name length (u16), name, width (u32), height (u32),
//   run count (u32), runs of (length u32, difference u32); all little-endian.
struct StoredPicture {
    std::string Name;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // row by row, no padding
};

class PictureWriter {
public:
    void Add(StoredPicture picture);
    // Writes every picture added; false when the file cannot be written.
    bool Save(const std::string& path) const;

private:
    std::vector<StoredPicture> pictures_;
};

// Reads every picture of a file; an empty list, and a message in `error`, when
// the file is missing or damaged.
std::vector<StoredPicture> LoadPictures(const std::string& path, std::string& error);

// The number of pixels in which two pictures differ; every pixel when their
// sizes differ.
long long DifferingPixels(const StoredPicture& a, const StoredPicture& b);

// Where two pictures of one size differ, for a person to look at: the first
// few differing pixels as "(x, y) 0xAARRGGBB for 0xAARRGGBB", drawn then stored.
std::string FirstDifferences(const StoredPicture& drawn, const StoredPicture& stored, int count);
