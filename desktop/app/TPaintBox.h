// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <functional>

class QPainter;

// The paint box in which the device is drawn and operated. It shows the picture
// it was last given, in one piece, and asks its owner for a fresh one whenever
// the window system wants it painted.
//
// Its owner composes every picture (the device has no drawing state of its own)
// and hands it over with Present. The picture the box holds is the new one at
// once; the screen gets it at the
// display's next refresh: at once when the last repaint is a refresh ago, else
// together with the frames that follow within that refresh.
//
// On a scaled desktop the box is Scale() times the picture's size and shows
// every picture pixel as a Scale() x Scale() block. Its owner never sees the
// scaling: positions are handed over in picture pixels.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent = nullptr, int scale = 1);

    int Scale() const { return scale_; }
    // Shows the same picture with every pixel a `scale` x `scale` block from now
    // on; the box's owner gives it the size that goes with it.
    void SetScale(int scale);

    // Called to compose and present a picture when the window system asks for one.
    std::function<void()> OnPaint;
    // Pointer events, in picture pixels. A press of any button keeps the pointer
    // captured until its release: moves and the release arrive from outside the
    // box too, with coordinates outside it.
    using MouseHandler = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;

    // Takes the picture as the one shown and puts it on the screen by the next
    // refresh; only the part that differs from the picture shown is repainted.
    void Present(const QImage& picture);
    // The same for a picture that differs from the one presented before only
    // within `changed`, as its painter knows (a slide frame moves one column):
    // nothing else is compared or copied.
    void Present(const QImage& picture, const QRegion& changed);
    // Takes the picture itself as the one shown, not a copy of it, and puts
    // what changed within `changed` on the screen by the next refresh. The
    // picture's owner keeps its pixels alive and unchanged until it presents
    // the next one: composing a frame changes them, presenting it follows at
    // once. Nothing is compared or copied, whatever the size of the frame.
    void PresentInPlace(const QImage& picture, const QRect& changed);
    // The smallest rectangle holding every pixel in which two pictures of one
    // size differ; empty when they are alike, the whole picture when their sizes
    // or formats differ.
    static QRect ChangedArea(const QImage& now, const QImage& before);
    // The picture shown. One presented in place is its owner's, and changes
    // with the owner's next frame: a copy keeps it as it is.
    const QImage& Picture() const { return picture_; }
    void ShowHandPointer(bool hand);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The picture pixel under a point of the box: every pixel a block, also
    // left of and above the box, where a captured drag may go.
    QPoint PicturePoint(QPointF inBox) const;
    // Takes over the picture's pixels within the area and puts them on the
    // screen.
    void Show(const QImage& picture, const QRegion& changed);
    // Puts the area of the picture, in picture pixels, on the screen by the
    // next refresh.
    void ShowChanged(const QRect& changed);
    // Repaints what was shown since the last repaint, now; at the refreshes
    // that follow, until one finds nothing new.
    void FlushToScreen();
    // The time between two refreshes of the screen the box is on.
    int RefreshMilliseconds() const;
    // Draws the picture's pixels within `source` as blocks of Scale() x
    // Scale(), a band of rows at a time; for a picture of 32-bit pixels.
    void DrawBlocks(QPainter& painter, const QRect& source);
    // The picture's pixels within `source` as blocks, from the top-left of
    // the image returned.
    const QImage& Blocks(const QRect& source);

    int scale_ = 1;
    QImage picture_;
    QImage blocks_;           // scratch for a band of Blocks, kept between paints
    bool presenting_ = false; // a paint event that only shows the picture given
    // A display shows a new picture once per refresh (60 times a second,
    // mostly), while an animation draws up to 200 frames a second. Frames
    // presented within one refresh are put on the screen together: the one
    // repaint carries every pixel any of them changed, and the last frame
    // reaches the screen within a refresh of being presented. A repaint of one
    // rectangle is a single transfer to the display. While frames keep
    // coming, the timer repeats at every refresh, as the display does.
    QRect unflushed_; // around every pixel presented since, in box pixels
    QElapsedTimer sinceFlush_;
    QTimer flushTimer_;
    int refreshMs_ = 0; // the refresh the timer repeats at
};
