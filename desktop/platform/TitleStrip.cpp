// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleStrip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

constexpr QColor StripGrey(236, 236, 236);
constexpr QColor EdgeGrey(190, 190, 190);
constexpr int CloseBoxSize = 16; // unscaled pixels, centred in the strip's height
constexpr int CloseBoxMargin = 4;
constexpr int CaptionPixels = 12;

} // namespace

TitleStrip::TitleStrip(const QString& caption, int scale, QWidget* parent)
    : QWidget(parent), caption_(caption), scale_(scale) {
    // A click on the strip leaves the keyboard focus with the widget that has it.
    setFocusPolicy(Qt::NoFocus);
}

void TitleStrip::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

// Worked out anew from the current size, so painting and hit tests agree after a resize. In a
// strip 400 by 48 at scale 2, the box is 32 wide and starts at x = 400 - 32 - 8 = 360, y = 8.
QRect TitleStrip::CloseBox() const {
    const int size = CloseBoxSize * scale_;
    return QRect(width() - size - CloseBoxMargin * scale_, (height() - size) / 2, size, size);
}

void TitleStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), StripGrey);
    painter.setPen(EdgeGrey);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);

    QFont font = this->font();
    font.setPixelSize(CaptionPixels * scale_);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, caption_);

    // The close box: a cross, as every desktop draws it.
    const QRect box = CloseBox().adjusted(4 * scale_, 4 * scale_, -4 * scale_, -4 * scale_);
    // Switched on only now, so the edge line above is drawn without smoothing.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5 * scale_));
    // QRect's right and bottom are the last pixels inside it, one short of the true corner; the
    // added pixel makes both strokes span the whole box.
    painter.drawLine(box.topLeft(), box.bottomRight() + QPoint(1, 1));
    painter.drawLine(box.topRight() + QPoint(1, 0), box.bottomLeft() + QPoint(0, 1));
}

void TitleStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (CloseBox().contains(event->position().toPoint())) {
        // The press only arms the box, and returning here keeps it from starting a window move.
        closePressed_ = true;
        return;
    }
    if (QWindow* handle = window()->windowHandle()) {
        handle->startSystemMove();
    }
}

void TitleStrip::mouseReleaseEvent(QMouseEvent* event) {
    // A close box acts on its release, and only if the pointer is still on it.
    if (closePressed_ && event->button() == Qt::LeftButton) {
        // Disarmed wherever the release lands, so sliding off the box before letting go cancels
        // the close.
        closePressed_ = false;
        if (CloseBox().contains(event->position().toPoint())) {
            window()->close();
        }
    }
}
