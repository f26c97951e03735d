#pragma once

#include "DrawingTools.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QString>

#include <memory>
#include <unordered_map>

// Ready-made text for a canvas. The device writes the same few dozen short texts
// in every frame (the scales alone are 128 numerals), and laying out and
// rasterising glyphs costs far more than putting finished pixels down. So each
// text is rendered once per font and colour, smoothed, as an image with alpha,
// and stamped onto the picture from then on.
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

    const QFont& Font(const CanvasFont& font);
    const QFontMetrics& Metrics(const CanvasFont& font);
    const Stamp& StampFor(const CanvasFont& font, const QString& text);
    // Whether the face the font resolves to has a glyph for the character.
    bool HasCharacter(const CanvasFont& font, char32_t character);
    QString ResolvedFamily(const CanvasFont& font);

private:
    struct Face {
        QFont Font;
        QFontMetrics Metrics;
        QString Family; // the installed family the name resolved to
    };

    const Face& FaceFor(const CanvasFont& font);
    static QString FaceKey(const CanvasFont& font);

    std::unordered_map<QString, std::unique_ptr<Face>> faces_;
    std::unordered_map<QString, Stamp> stamps_;
    std::unordered_map<QString, bool> characters_;
};
