// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The anchor for the processor share of a ripple: the least a Qt Widgets
// program does that puts a picture of a strip the size of a moving column on
// the screen at every refresh of the display. It shows one of two ready
// pictures by turns, copied one to one through the toolkit's own repaint, as
// the program's paint box shows its frames, in a window as large as the
// program's; nothing is composed.
//   strip_repaint WIDTH HEIGHT WINDOW_WIDTH WINDOW_HEIGHT   (screen pixels)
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
    Strip(int width, int height, QSize window) : strip_(0, 0, width, height) {
        setFixedSize(window.expandedTo(strip_.size()));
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
            repaint(strip_);
        });
        refresh_.setTimerType(Qt::PreciseTimer);
        refresh_.start(int(1000.0 / rate));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (!strip_.contains(event->rect())) {
            painter.fillRect(event->rect(), Qt::white); // the first paint of the window
        }
        const QRect area = event->rect() & strip_;
        painter.drawImage(area, pictures_[shade_], area);
    }

private:
    QRect strip_;
    QImage pictures_[2];
    QTimer refresh_;
    int shade_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int width = argc > 4 ? std::atoi(argv[1]) : 0;
    const int height = argc > 4 ? std::atoi(argv[2]) : 0;
    const QSize window(argc > 4 ? std::atoi(argv[3]) : 0, argc > 4 ? std::atoi(argv[4]) : 0);
    if (width <= 0 || height <= 0) {
        return 2;
    }
    Strip strip(width, height, window);
    strip.setWindowTitle(QStringLiteral("Strip repaint"));
    strip.show();
    return application.exec();
}
