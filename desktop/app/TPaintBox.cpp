// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TPaintBox.h"

#include "CopyBytes.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

TPaintBox::TPaintBox(QWidget* parent, int scale) : QWidget(parent), scale_(std::max(1, scale)) {
    flushTimer_.setTimerType(Qt::PreciseTimer);
    connect(&flushTimer_, &QTimer::timeout, this, &TPaintBox::FlushToScreen);
    // Every pixel comes from the picture: nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves matter with no button held too: the pointer's shape follows them.
    setMouseTracking(true);
    // The keys act on the device, so the box can hold the keyboard focus, and
    // Tab brings it there; a press here works the device without taking the
    // focus from a focused checkbox.
    setFocusPolicy(Qt::TabFocus);
}

void TPaintBox::SetScale(int scale) {
    scale_ = std::max(1, scale);
    // What waited for the next refresh was measured in blocks of the old size:
    // the whole box is painted afresh anyway.
    flushTimer_.stop();
    unflushed_ = QRect();
    update();
}

QRect TPaintBox::ChangedArea(const QImage& now, const QImage& before) {
    if (now.size() != before.size() || now.depth() != 32 || before.depth() != 32) {
        return now.rect();
    }
    const int width = now.width();
    int top = -1;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < now.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(now.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        if (std::equal(a, a + width, b)) {
            continue;
        }
        top = top < 0 ? y : top;
        bottom = y;
        const int first = int(std::mismatch(a, a + width, b).first - a);
        int last = width - 1;
        while (a[last] == b[last]) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void TPaintBox::Present(const QImage& picture) {
    if (picture_.size() != picture.size() || picture_.format() != picture.format()) {
        picture_ = QImage(picture.size(), picture.format());
        Show(picture, picture.rect());
        return;
    }
    // Nothing changed (frames of sliders without a window, closing repaints):
    // nothing to show.
    Show(picture, ChangedArea(picture, picture_));
}

void TPaintBox::Present(const QImage& picture, const QRegion& changed) {
    if (picture_.size() != picture.size() || picture_.format() != picture.format()) {
        Present(picture);
        return;
    }
    Show(picture, changed & picture.rect());
}

void TPaintBox::PresentInPlace(const QImage& picture, const QRect& changed) {
    if (picture_.constBits() != picture.constBits() || picture_.size() != picture.size() ||
        picture_.format() != picture.format() ||
        picture_.bytesPerLine() != picture.bytesPerLine()) {
        picture_ = picture;
    }
    ShowChanged(changed & picture.rect());
}

void TPaintBox::Show(const QImage& picture, const QRegion& changed) {
    if (changed.isEmpty()) {
        return;
    }
    // A copy of the pixels, not of the image: the painter goes on drawing into
    // its own buffer, which must not be shared with the one shown.
    const int pixelBytes = picture.depth() / 8;
    uchar* const shown = picture_.bits();
    const uchar* const drawn = picture.constBits();
    for (const QRect& area : changed) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            CopyBytes(shown + y * picture_.bytesPerLine() + area.left() * pixelBytes,
                      drawn + y * picture.bytesPerLine() + area.left() * pixelBytes,
                      area.width() * pixelBytes);
        }
    }
    ShowChanged(changed.boundingRect());
}

// A frame after a refresh's rest goes to the screen at once; those that follow
// wait for the timer, which repeats at every refresh while they keep coming,
// and is neither stopped nor started again for each.
void TPaintBox::ShowChanged(const QRect& changed) {
    if (changed.isEmpty()) {
        return;
    }
    unflushed_ |= QRect(changed.topLeft() * scale_, changed.size() * scale_);
    if (presenting_ || flushTimer_.isActive()) {
        return; // a paint event under way, or the next refresh, puts it on the screen
    }
    refreshMs_ = RefreshMilliseconds();
    const int wait = sinceFlush_.isValid() ? refreshMs_ - int(sinceFlush_.elapsed()) : 0;
    if (wait <= 0) {
        FlushToScreen();
        return;
    }
    flushTimer_.start(wait);
}

void TPaintBox::FlushToScreen() {
    sinceFlush_.start();
    if (unflushed_.isEmpty()) {
        flushTimer_.stop(); // a refresh with nothing new: the frames have ended
        return;
    }
    if (!flushTimer_.isActive() || flushTimer_.interval() != refreshMs_) {
        flushTimer_.start(refreshMs_);
    }
    const QRect area = unflushed_;
    unflushed_ = QRect();
    presenting_ = true;
    repaint(area);
    presenting_ = false;
}

int TPaintBox::RefreshMilliseconds() const {
    constexpr double CommonRefreshRate = 60.0; // when the screen does not say
    const QScreen* shown = screen();
    const double rate =
        shown != nullptr && shown->refreshRate() > 1.0 ? shown->refreshRate() : CommonRefreshRate;
    return int(1000.0 / rate);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    // Asked by the window system: compose a fresh picture first. Asked by
    // Present: the picture is fresh already.
    if (!presenting_ && OnPaint) {
        presenting_ = true;
        OnPaint();
        presenting_ = false;
    }

    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (picture_.isNull()) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    if (scale_ == 1) {
        painter.drawImage(event->rect(), picture_, event->rect());
    } else {
        // The picture pixels the region touches, each drawn as a block.
        const QRect region = event->rect();
        const QRect source(QPoint(region.left() / scale_, region.top() / scale_),
                           QPoint(region.right() / scale_, region.bottom() / scale_));
        if (picture_.depth() == 32) {
            DrawBlocks(painter, source);
        } else {
            // Without smooth transformation the painter repeats pixels too.
            painter.drawImage(QRect(source.topLeft() * scale_, source.size() * scale_), picture_,
                              source);
        }
    }
    // A picture composed for this paint may have changed more than it covers.
    if ((QRegion(unflushed_) - event->region()).isEmpty()) {
        unflushed_ = QRect();
    }
    if (!unflushed_.isEmpty() && !flushTimer_.isActive()) {
        refreshMs_ = RefreshMilliseconds();
        flushTimer_.start(0);
    }
}

// The painter could scale the picture itself, and without smooth transformation
// it repeats pixels rather than blending them; but it works out the source of
// every screen pixel on its own, which at factor 3 costs as much as the rest of
// an animation frame. Repeating each pixel along a row and then each row is a
// plain fill and copy, and the painter then copies the blocks one to one.
//
// The blocks are made and drawn a band of picture rows at a time, so that the
// scratch image stays small and in the cache whatever the area repainted: the
// whole window at factor 3 would take more than ten megabytes.
void TPaintBox::DrawBlocks(QPainter& painter, const QRect& source) {
    constexpr int BandRows = 16;
    for (int top = source.top(); top <= source.bottom(); top += BandRows) {
        const QRect band(QPoint(source.left(), top),
                         QPoint(source.right(), std::min(source.bottom(), top + BandRows - 1)));
        painter.drawImage(band.topLeft() * scale_, Blocks(band),
                          QRect(QPoint(0, 0), band.size() * scale_));
    }
}

const QImage& TPaintBox::Blocks(const QRect& source) {
    const QSize size = source.size() * scale_;
    if (blocks_.width() < size.width() || blocks_.height() < size.height() ||
        blocks_.format() != picture_.format()) {
        blocks_ = QImage(size.expandedTo(blocks_.size()), picture_.format());
    }
    const std::size_t rowBytes = std::size_t(size.width()) * sizeof(quint32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* from =
            reinterpret_cast<const quint32*>(picture_.constScanLine(source.top() + y)) +
            source.left();
        auto* row = reinterpret_cast<quint32*>(blocks_.scanLine(y * scale_));
        for (int x = 0; x < source.width(); ++x) {
            std::fill_n(row + x * scale_, scale_, from[x]);
        }
        for (int repeat = 1; repeat < scale_; ++repeat) {
            CopyBytes(blocks_.scanLine(y * scale_ + repeat), row, rowBytes);
        }
    }
    return blocks_;
}

QPoint TPaintBox::PicturePoint(QPointF inBox) const {
    return QPoint(int(std::floor(inBox.x() / scale_)), int(std::floor(inBox.y() / scale_)));
}

void TPaintBox::ShowHandPointer(bool hand) {
    if (hand) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = PicturePoint(event->position());
    if (OnMouseDown) {
        OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
    }
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = PicturePoint(event->position());
    if (OnMouseMove) {
        OnMouseMove(event->button(), event->modifiers(), at.x(), at.y());
    }
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = PicturePoint(event->position());
    if (OnMouseUp) {
        OnMouseUp(event->button(), event->modifiers(), at.x(), at.y());
    }
}
