// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The anchor for the processor share of a ripple: the least a Qt Widgets
// program does that puts a strip the size of a moving column on the screen at
// every refresh of the display. It repaints the strip in another shade at each
// refresh, through the toolkit's own repaint, as the program's paint box does;
// nothing is composed.   strip_repaint WIDTH HEIGHT   (screen pixels)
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
        painter.fillRect(event->rect(), shade_ == 0 ? QColor(230, 230, 230) : QColor(200, 0, 0));
    }

private:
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
