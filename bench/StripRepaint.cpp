// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The anchor for the processor share of a ripple: the least a Qt Widgets
// program does that puts a picture of a strip the size of a moving column on
// the screen at every refresh of the display. It shows one of two ready
// pictures by turns, copied one to one through the toolkit's own repaint, as
// the program's paint box shows its frames; nothing is composed.
//   strip_repaint WIDTH HEIGHT   (screen pixels)
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

class Strip : public QWidget {
public:
    Strip(int width, int height) {
        setFixedSize(width, height);
        for (QImage& picture : pictures_) {
            picture = QImage(width, height, QImage::Format_RGB32);
        }
        pictures_[0].fill(QColor(230, 230, 230));
        pictures_[1].fill(QColor(200, 0, 0));
        setAttribute(Qt::WA_OpaquePaintEvent);
        const QScreen* shown = QGuiApplication::primaryScreen();
        const double rate = shown->refreshRate() > 1.0 ? shown->refreshRate() : 60.0;
        connect(&refresh_, &QTimer::timeout, this, [this] {
            shade_ = (shade_ + 1) % 2;
            repaint();
        });
        refresh_.setTimerType(Qt::PreciseTimer);
        refresh_.start(int(1000.0 / rate));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(event->rect(), pictures_[shade_], event->rect());
    }

private:
    QImage pictures_[2];
    QTimer refresh_;
    int shade_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 0;
    const int height = argc > 2 ? std::atoi(argv[2]) : 0;
    if (width <= 0 || height <= 0) {
        return 2;
    }
    Strip strip(width, height);
    strip.setWindowTitle(QStringLiteral("Strip repaint"));
    strip.show();
    return application.exec();
}
