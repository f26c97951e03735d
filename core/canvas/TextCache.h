// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrawingTools.h"
#include "TextPictures.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The lettering a canvas writes, found among the ready text pictures
// (TextPictures.h). The device writes the same few dozen short texts in every
// frame (the scales alone are 128 numerals), so each text, once found, is
// remembered per font and colour.
//
// A text the pictures do not hold (a face, size, colour or text the device
// never writes) has no width and no ink.
//
// A cache serves any number of canvases.
class TextCache {
public:
    // A text's pixels (premultiplied 0xAARRGGBB, row by row), with their top
    // left corner at (Left, Top) from the top left corner of the text's cell.
    struct Stamp {
        const std::uint32_t* Pixels = nullptr;
        int Width = 0;
        int Height = 0;
        int Left = 0;
        int Top = 0;
    };

    const Stamp& StampFor(const CanvasFont& font, std::u32string_view text);
    // The size of the text's cell, in pixels.
    int Width(const CanvasFont& font, std::u32string_view text);
    int Height(const CanvasFont& font);

private:
    struct Found {
        Stamp Ink;
        int Width = 0;
    };
    // One face at one size in one colour.
    struct Lettering {
        std::string Name;
        int PixelSize = 0;
        bool Bold = false;
        Colour Color;
        const TextFace* Face = nullptr; // none when the pictures lack it
        int FaceIndex = -1;
        std::unordered_map<std::u32string, Found> Texts;
    };

    Lettering& LetteringFor(const CanvasFont& font);
    const Found& Find(const CanvasFont& font, std::u32string_view text);

    std::vector<std::unique_ptr<Lettering>> letterings_;
    Lettering* last_ = nullptr; // consecutive texts mostly share their font
};
