#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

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

    // Shows the picture now, synchronously when the box is on the screen.
    void Present(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool insidePaintEvent_ = false;
};
