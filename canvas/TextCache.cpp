// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextCache.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

namespace {

// Finds or builds one entry per font name, pixel size and boldness, then answers each question
// about text from the maps in that entry, asking Qt only on a miss. Widths and glyph checks ignore
// colour, while rendered images are filed under the packed colour first and then under the text.
// Every public method goes through FaceFor, which also moves last_, and nothing here removes an
// entry.
bool SameFace(const QString& name, int pixelSize, bool bold, const CanvasFont& font) {
    return pixelSize == font.PixelSize() && bold == font.Bold && name == font.Name;
}

QFont MakeFont(const CanvasFont& font) {
    QFont qtFont(font.Name);
    // Qt accepts only pixel sizes above zero, so 0 or -3 renders at 1; the face is still filed
    // under the size asked for, which is what SameFace compares.
    qtFont.setPixelSize(std::max(font.PixelSize(), 1));
    qtFont.setBold(font.Bold);
    // Grey smoothing only: coloured fringes would put colours into the picture
    // that none of the device's parts has.
    qtFont.setStyleStrategy(QFont::NoSubpixelAntialias);
    return qtFont;
}

} // namespace

TextCache::Face& TextCache::FaceFor(const CanvasFont& font) {
    if (last_ != nullptr && SameFace(last_->Name, last_->PixelSize, last_->Bold, font)) {
        return *last_;
    }
    for (const auto& face : faces_) {
        if (SameFace(face->Name, face->PixelSize, face->Bold, font)) {
            last_ = face.get();
            return *last_;
        }
    }
    const QFont qtFont = MakeFont(font);
    // Each face is allocated on its own, so last_ and references already handed out stay valid
    // when the vector grows.
    faces_.push_back(std::make_unique<Face>(Face{font.Name,
                                                 font.PixelSize(),
                                                 font.Bold,
                                                 qtFont,
                                                 QFontMetrics(qtFont),
                                                 QFontInfo(qtFont).family(),
                                                 {},
                                                 {},
                                                 {}}));
    last_ = faces_.back().get();
    return *last_;
}

int TextCache::Width(const CanvasFont& font, const QString& text) {
    Face& face = FaceFor(font);
    auto found = face.Widths.find(text);
    if (found == face.Widths.end()) {
        found = face.Widths.emplace(text, face.Metrics.horizontalAdvance(text)).first;
    }
    return found->second;
}

int TextCache::Height(const CanvasFont& font) {
    return FaceFor(font).Metrics.height();
}

QString TextCache::ResolvedFamily(const CanvasFont& font) {
    return FaceFor(font).Family;
}

bool TextCache::HasCharacter(const CanvasFont& font, char32_t character) {
    Face& face = FaceFor(font);
    auto found = face.Characters.find(character);
    if (found == face.Characters.end()) {
        // A negative answer is stored too, so a missing glyph is looked up once per face.
        found = face.Characters.emplace(character, face.Metrics.inFontUcs4(character)).first;
    }
    return found->second;
}

const TextCache::Stamp& TextCache::StampFor(const CanvasFont& font, const QString& text) {
    Face& face = FaceFor(font);
    const std::uint32_t colour = font.Color.Packed();
    auto byColour = std::find_if(face.StampsByColour.begin(), face.StampsByColour.end(),
                                 [colour](const auto& entry) { return entry.first == colour; });
    if (byColour == face.StampsByColour.end()) {
        face.StampsByColour.emplace_back(colour, Stamps{});
        // Appending may reallocate the vector and invalidate byColour, so it is taken afresh from
        // the end.
        byColour = face.StampsByColour.end() - 1;
    }
    Stamps& stamps = byColour->second;
    auto found = stamps.find(text);
    if (found == stamps.end()) {
        found = stamps.emplace(text, Render(face, font.Color, text)).first;
    }
    return found->second;
}

TextCache::Stamp TextCache::Render(const Face& face, Colour colour, const QString& text) {
    // The ink may reach outside the cell (overhangs); leave a pixel of room around.
    const QRect cell(0, 0, face.Metrics.horizontalAdvance(text), face.Metrics.height());
    // boundingRect measures from the baseline; adding the ascent gives cell coordinates, with 0 at
    // the cell's top.
    const QRect ink = face.Metrics.boundingRect(text).translated(0, face.Metrics.ascent());
    const QRect area = cell.united(ink).adjusted(-1, -1, 1, 1);

    Stamp stamp{QImage(area.size(), QImage::Format_ARGB32_Premultiplied), area.topLeft()};
    // A new QImage holds undefined pixels, and the glyphs are blended over them.
    stamp.Image.fill(Qt::transparent);
    QPainter painter(&stamp.Image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(face.Font);
    painter.setPen(QColor(colour.Red, colour.Green, colour.Blue));
    // drawText takes the baseline's left end. With ascent 12 and area top -3 the baseline lies on
    // image row 15, and the offset of -3 brings it back to 12 in the cell.
    painter.drawText(QPoint(-area.left(), face.Metrics.ascent() - area.top()), text);
    // The painter must let go of the image before the stamp is handed back.
    painter.end();
    return stamp;
}
