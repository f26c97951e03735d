// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextCache.h"

#include <algorithm>

namespace {

// Looks up the ready picture and cell width of a text, scanning the pictures once per font, colour
// and text and answering from memory afterwards. StampFor and Width both go through Find, which
// first settles the font with LetteringFor; Height needs only the latter. Misses are remembered
// too, as an empty stamp and a width of 0.
bool Matches(const std::string& name, int pixelSize, bool bold, Colour colour,
             const CanvasFont& font) {
    return pixelSize == font.PixelSize() && bold == font.Bold && colour == font.Color &&
           name == font.Name;
}

} // namespace

TextCache::Lettering& TextCache::LetteringFor(const CanvasFont& font) {
    if (last_ != nullptr &&
        Matches(last_->Name, last_->PixelSize, last_->Bold, last_->Color, font)) {
        return *last_;
    }
    for (const auto& lettering : letterings_) {
        if (Matches(lettering->Name, lettering->PixelSize, lettering->Bold, lettering->Color,
                    font)) {
            last_ = lettering.get();
            return *last_;
        }
    }
    auto lettering = std::make_unique<Lettering>();
    lettering->Name = font.Name;
    lettering->PixelSize = font.PixelSize();
    lettering->Bold = font.Bold;
    lettering->Color = font.Color;
    const std::span<const TextFace> faces = TextFaces();
    const auto face = std::find_if(faces.begin(), faces.end(), [&](const TextFace& f) {
        return f.Name == font.Name && f.PixelSize == font.PixelSize() && f.Bold == font.Bold;
    });
    if (face != faces.end()) {
        lettering->Face = &*face;
        // Pictures name their face by this index. Colour plays no part in the search, so two
        // colours of one font share an index but keep separate Texts.
        lettering->FaceIndex = int(face - faces.begin());
    }
    // Entries are held by pointer, so growing the vector moves no Lettering, and last_ stays
    // valid.
    letterings_.push_back(std::move(lettering));
    last_ = letterings_.back().get();
    return *last_;
}

const TextCache::Found& TextCache::Find(const CanvasFont& font, std::u32string_view text) {
    Lettering& lettering = LetteringFor(font);
    auto found = lettering.Texts.find(std::u32string(text));
    if (found != lettering.Texts.end()) {
        return found->second;
    }
    // The cell's width is the face's, whatever the colour; the ink is the
    // colour's own.
    Found result;
    for (const TextPicture& picture : TextPictures()) {
        if (picture.Face != lettering.FaceIndex || picture.Text != text) {
            continue;
        }
        // The scan goes on after a picture in another colour: a text held only in other colours
        // ends with its width but null Pixels.
        result.Width = picture.Width;
        if (picture.Color == lettering.Color) {
            result.Ink = Stamp{picture.Pixels, picture.PictureWidth, picture.PictureHeight,
                               picture.Left, picture.Top};
            break;
        }
    }
    // Growing the map does not move its elements, so references returned earlier stay valid.
    return lettering.Texts.emplace(std::u32string(text), result).first->second;
}

const TextCache::Stamp& TextCache::StampFor(const CanvasFont& font, std::u32string_view text) {
    return Find(font, text).Ink;
}

int TextCache::Width(const CanvasFont& font, std::u32string_view text) {
    return Find(font, text).Width;
}

int TextCache::Height(const CanvasFont& font) {
    const Lettering& lettering = LetteringFor(font);
    return lettering.Face != nullptr ? lettering.Face->Height : 0;
}
