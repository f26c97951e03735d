#include "TextCache.h"

#include <QFontInfo>
#include <QPainter>

#include <algorithm>

QString TextCache::FaceKey(const CanvasFont& font) {
    return font.Name + QLatin1Char('|') + QString::number(font.PixelSize()) +
           (font.Bold ? QStringLiteral("|b") : QStringLiteral("|r"));
}

const TextCache::Face& TextCache::FaceFor(const CanvasFont& font) {
    const QString key = FaceKey(font);
    auto found = faces_.find(key);
    if (found == faces_.end()) {
        QFont qtFont(font.Name);
        qtFont.setPixelSize(std::max(font.PixelSize(), 1));
        qtFont.setBold(font.Bold);
        // Grey smoothing only: coloured fringes would put colours into the picture
        // that none of the device's parts has.
        qtFont.setStyleStrategy(QFont::NoSubpixelAntialias);
        found = faces_
                    .emplace(key, std::make_unique<Face>(Face{qtFont, QFontMetrics(qtFont),
                                                              QFontInfo(qtFont).family()}))
                    .first;
    }
    return *found->second;
}

const QFont& TextCache::Font(const CanvasFont& font) {
    return FaceFor(font).Font;
}

const QFontMetrics& TextCache::Metrics(const CanvasFont& font) {
    return FaceFor(font).Metrics;
}

QString TextCache::ResolvedFamily(const CanvasFont& font) {
    return FaceFor(font).Family;
}

bool TextCache::HasCharacter(const CanvasFont& font, char32_t character) {
    const QString key = FaceKey(font) + QLatin1Char('|') + QString::number(character);
    auto found = characters_.find(key);
    if (found == characters_.end()) {
        found = characters_.emplace(key, Metrics(font).inFontUcs4(character)).first;
    }
    return found->second;
}

const TextCache::Stamp& TextCache::StampFor(const CanvasFont& font, const QString& text) {
    const QString key = FaceKey(font) + QLatin1Char('|') + QString::number(font.Color.Packed()) +
                        QLatin1Char('|') + text;
    auto found = stamps_.find(key);
    if (found != stamps_.end()) {
        return found->second;
    }
    const Face& face = FaceFor(font);
    // The ink may reach outside the cell (overhangs); leave a pixel of room around.
    const QRect cell(0, 0, face.Metrics.horizontalAdvance(text), face.Metrics.height());
    const QRect ink = face.Metrics.boundingRect(text).translated(0, face.Metrics.ascent());
    const QRect area = cell.united(ink).adjusted(-1, -1, 1, 1);

    Stamp stamp{QImage(area.size(), QImage::Format_ARGB32_Premultiplied), area.topLeft()};
    stamp.Image.fill(Qt::transparent);
    QPainter painter(&stamp.Image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(face.Font);
    painter.setPen(QColor(font.Color.Red, font.Color.Green, font.Color.Blue));
    painter.drawText(QPoint(-area.left(), face.Metrics.ascent() - area.top()), text);
    painter.end();
    return stamps_.emplace(key, std::move(stamp)).first->second;
}
