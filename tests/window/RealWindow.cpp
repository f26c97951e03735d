#include "RealWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <X11/Xlib.h>

RealWindow::RealWindow(QString program) : program_(std::move(program)) {}

RealWindow::~RealWindow() {
    Stop();
}

QString RealWindow::Xdotool(const QStringList& arguments, int timeoutMs) const {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(timeoutMs)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return {};
    }
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

void RealWindow::Launch() {
    process_.setProgram(program_);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start();
}

bool RealWindow::Start() {
    if (process_.state() == QProcess::NotRunning) {
        Launch();
    }
    if (!process_.waitForStarted(5000)) {
        return false;
    }
    // Exact title, first match; --sync waits until the window exists.
    const QString found = Xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                   QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                   QStringLiteral("^%1$").arg(Title)},
                                  10000);
    windowId_ = found.section(QLatin1Char('\n'), 0, 0);
    if (windowId_.isEmpty()) {
        return false;
    }
    Focus();
    return true;
}

void RealWindow::Stop() {
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

bool RealWindow::IsRunning() const {
    return process_.state() == QProcess::Running;
}

bool RealWindow::WaitForExit(int milliseconds) {
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(milliseconds);
}

// With no window manager nothing activates a new window: focusing it is what
// makes it the application's active window.
void RealWindow::Focus() const {
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId_});
}

void RealWindow::Close() const {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    const Window window = windowId_.toULong();
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
    XCloseDisplay(display);
}

QRect RealWindow::ClientArea() const {
    const QString shell =
        Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), windowId_});
    const auto value = [&](const char* name) {
        const QRegularExpression pattern(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(name)),
                                         QRegularExpression::MultilineOption);
        return pattern.match(shell).captured(1).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

QStringList RealWindow::WindowsOfClass(const QString& pattern) const {
    return Xdotool({QStringLiteral("search"), QStringLiteral("--class"), pattern})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void RealWindow::Click(QPoint inPaintBox, int button) const {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), windowId_,
             QString::number(inPaintBox.x()), QString::number(inPaintBox.y()),
             QStringLiteral("click"), QString::number(button)});
}

void RealWindow::DragAlong(const QList<QPoint>& path, int button) const {
    if (path.isEmpty()) {
        return;
    }
    const QString b = QString::number(button);
    const auto moveTo = [&](QPoint at) {
        return QStringList{QStringLiteral("mousemove"), QStringLiteral("--window"), windowId_,
                           QString::number(at.x()), QString::number(at.y())};
    };
    QStringList arguments = moveTo(path.first());
    arguments << QStringLiteral("mousedown") << b;
    for (const QPoint at : path.mid(1)) {
        arguments << moveTo(at) << QStringLiteral("sleep") << QStringLiteral("0.05");
    }
    arguments << QStringLiteral("mouseup") << b;
    Xdotool(arguments);
}

QImage RealWindow::Grab() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QRect client = ClientArea();
    return screen->grabWindow(0, client.x(), client.y(), client.width(), client.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage RealWindow::GrabWhenStill(int* took, int timeoutMs) const {
    constexpr int QuietMs = 400; // no change for this long: the animation is over
    QElapsedTimer clock;
    clock.start();
    QImage last = Grab();
    qint64 lastChange = 0;
    while (clock.elapsed() < timeoutMs) {
        QThread::msleep(10);
        const QImage now = Grab();
        if (now != last) {
            last = now;
            lastChange = clock.elapsed();
        } else if (clock.elapsed() - lastChange >= QuietMs) {
            break;
        }
    }
    if (took != nullptr) {
        *took = int(lastChange);
    }
    return last;
}

std::optional<Colour> RealWindow::PixelOf(const QImage& shot, QPoint at) {
    if (!shot.rect().contains(at)) {
        return std::nullopt;
    }
    const QRgb pixel = shot.pixel(at);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void RealWindow::Keep(const QImage& shot, const QString& name) {
    const QString folder = qEnvironmentVariable("QUERSOLT_SHOT_DIR");
    if (!folder.isEmpty()) {
        shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}
