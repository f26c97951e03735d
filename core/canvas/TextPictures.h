// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <cstdint>
#include <span>
#include <string_view>

// The device's lettering as ready pictures: every text it writes, in the face,
// size and colour it writes it in, drawn once from the fonts by a developer's
// tool (tools/text-pictures) and kept as data (TextPictureData.cpp). So the
// picture needs no font at run time and comes out the same on every machine.

// A face at one size, as a font's name asks for it.
struct TextFace {
    std::string_view Name; // as the device asks for it: "Arial", "Symbol"
    int PixelSize = 0;
    bool Bold = false;
    int Height = 0;          // of every text's cell
    std::string_view Family; // the face that answered for the name
};

// One text in one face and colour: its cell's width, and its smoothed pixels
// (premultiplied 0xAARRGGBB, row by row) with their top left corner at (Left,
// Top) from the top left corner of the cell; they may reach outside the cell.
struct TextPicture {
    int Face = 0; // in TextFaces()
    Colour Color;
    std::u32string_view Text;
    int Width = 0;
    int Left = 0;
    int Top = 0;
    int PictureWidth = 0;
    int PictureHeight = 0;
    const std::uint32_t* Pixels = nullptr;
};

std::span<const TextFace> TextFaces();
std::span<const TextPicture> TextPictures();
