#include "TPaintBox.h"

#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the picture: nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Present(const QImage& picture) {
    picture_ = picture;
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
