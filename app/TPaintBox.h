#pragma once

#include "Colour.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

// The paint box in which the device is drawn and operated. It shows the picture
// it was last given, in one piece, and asks its owner for a fresh one whenever
// the window system wants it painted.
//
// Its owner composes every picture (the device has no drawing state of its own)
// and hands it over with Present, which puts it on the screen at once: an
// animation frame is visible before the handler that drew it goes on.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Called to compose and present a picture when the window system asks for one.
    std::function<void()> OnPaint;
    // Pointer events, in paint-box pixels. A press of any button keeps the pointer
    // captured until its release: moves and the release arrive from outside the
    // box too, with coordinates outside it.
    using MouseHandler = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;

    // Shows the picture now, synchronously when the box is on the screen.
    void Present(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    // The colour of the picture shown, at a point of the box; nothing outside it.
    std::optional<Colour> ColourAt(int x, int y) const;
    void ShowHandPointer(bool hand);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool presenting_ = false; // a paint event that only shows the picture given
};
