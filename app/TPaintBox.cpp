#include "TPaintBox.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the picture: nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Present(const QImage& picture) {
    // A copy of the pixels, not of the image: the painter goes on drawing into
    // its own buffer, which must not be shared with the one shown.
    if (picture_.size() != picture.size() || picture_.format() != picture.format()) {
        picture_ = QImage(picture.size(), picture.format());
    }
    std::copy_n(picture.constBits(), picture.sizeInBytes(), picture_.bits());
    if (!insidePaintEvent_) {
        repaint();
    }
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    insidePaintEvent_ = true;
    if (OnPaint) {
        OnPaint();
    }
    insidePaintEvent_ = false;

    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (picture_.isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    painter.drawImage(event->rect(), picture_, event->rect());
}
