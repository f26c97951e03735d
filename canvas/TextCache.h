// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrawingTools.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// Ready-made text for a canvas. The device writes the same few dozen short texts
// in every frame (the scales alone are 128 numerals), and measuring, laying out
// and rasterising glyphs costs far more than putting finished pixels down. So
// each text is measured and rendered once per font and colour, smoothed, as an
// image with alpha, and stamped onto the picture from then on.
//
// A cache serves any number of canvases; it keeps what it rendered until it is
// destroyed.
class TextCache {
public:
    // A rendered text: Image (premultiplied ARGB) belongs with its top left corner
    // at Offset from the top left corner of the text's cell.
    struct Stamp {
        QImage Image;
        QPoint Offset;
    };

    const Stamp& StampFor(const CanvasFont& font, const QString& text);
    // The size of the text's cell, in pixels.
    int Width(const CanvasFont& font, const QString& text);
    int Height(const CanvasFont& font);
    // Whether the face the font resolves to has a glyph for the character, and
    // which installed family that face is.
    bool HasCharacter(const CanvasFont& font, char32_t character);
    QString ResolvedFamily(const CanvasFont& font);

private:
    using Stamps = std::unordered_map<QString, Stamp>;

    // One face at one size: the font's name, size and boldness; not its colour.
    struct Face {
        QString Name;
        int PixelSize = 0;
        bool Bold = false;
        QFont Font;
        QFontMetrics Metrics;
        QString Family;
        std::unordered_map<QString, int> Widths;
        std::vector<std::pair<std::uint32_t, Stamps>> StampsByColour;
        std::unordered_map<char32_t, bool> Characters;
    };

    Face& FaceFor(const CanvasFont& font);
    static Stamp Render(const Face& face, Colour colour, const QString& text);

    std::vector<std::unique_ptr<Face>> faces_;
    Face* last_ = nullptr; // consecutive texts mostly share their font
};
