// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RealWindow.h"

#include "DevicePoints.h"
#include "ExpectedPicture.h"
#include "HitColours.h"
#include "ProgramEnding.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

QString ProgramUnderTest() {
    return qEnvironmentVariable("QUERSOLT_PROGRAM", QStringLiteral(QUERSOLT_PROGRAM));
}

RealWindow::RealWindow(QString program) : RealWindow(std::move(program), Options{}) {}

RealWindow::RealWindow(QString program, Options options)
    : program_(std::move(program)), options_(std::move(options)),
      ownStandardError_(QDir::temp().filePath(QStringLiteral("quersolt-stderr-XXXXXX.txt"))) {}

RealWindow::~RealWindow() {
    Stop();
    JudgeEnding();
    // A compositor takes a window away a little after its client has gone:
    // until then the next program started would be looked for, and found, there.
    if (!options_.compositorClass.isEmpty() && !windowId_.isEmpty()) {
        WaitFor([this](const QImage& shot) { return !ShowsTheDevice(shot, options_.scale); });
    }
}

void RealWindow::JudgeEnding() {
    if (!standardError_.isOpen()) {
        return; // never started
    }
    const QByteArray said = standardError_.readAll();
    standardError_.close();
    if (options_.standardErrorFile.isEmpty()) {
        std::fwrite(said.constData(), 1, size_t(said.size()), stderr);
    }
    const QString fault = FaultOf(
        {signalledByHarness_, askedEndMet_, process_.exitStatus(), process_.exitCode(), said});
    if (!fault.isEmpty()) {
        ReportFault(fault, said);
    }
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
    standardErrorPath_ = options_.standardErrorFile;
    if (standardErrorPath_.isEmpty() && ownStandardError_.open()) {
        standardErrorPath_ = ownStandardError_.fileName();
    }
    QProcessEnvironment environment = options_.environment;
    if (SanitizerBuild && !options_.compositorClass.isEmpty()) {
        // The toolkit's Wayland client leaks a few objects of its own, which
        // tests/sanitizer/lsan.supp names by the toolkit's functions that make
        // them. Those frames lie beyond the Wayland library, built without
        // frame pointers: only the full unwinder reaches them. Ten frames
        // reach the deepest of them (eight) and keep the full unwinder's cost
        // small (a weston tour: 15 s instead of 25 s with all 30).
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           asan + (asan.isEmpty() ? "" : ":") +
                               QStringLiteral("fast_unwind_on_malloc=0:malloc_context_size=10"));
    }
    process_.setProgram(program_);
    process_.setArguments(options_.arguments);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process_.setStandardErrorFile(standardErrorPath_);
    process_.start();
    standardError_.setFileName(standardErrorPath_);
    if (!standardError_.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the program's standard error in %s\n",
                     qPrintable(standardErrorPath_));
    }
}

bool RealWindow::Start() {
    failure_.clear();
    if (process_.state() == QProcess::NotRunning) {
        Launch();
    }
    if (!process_.waitForStarted(5000)) {
        failure_ = QStringLiteral("the program did not start: ") + process_.errorString();
        return false;
    }
    // The exact title, or the title with a note after it ("Tavimor-Quersolt
    // (speed 1/4)"), first match; --sync waits until the window exists.
    const bool nested = !options_.compositorClass.isEmpty();
    const QString pattern = QStringLiteral("^%1( \\(.*\\))?$").arg(QString::fromLatin1(Title));
    // xdotool's search gives up at once, finding nothing, when a window it
    // looks at is destroyed meanwhile (a window manager's frame of a program
    // that has just ended): it searches again until the window is there.
    constexpr int SearchAgainMs = 50;
    QElapsedTimer searching;
    searching.start();
    QString found;
    for (;;) {
        found = nested
                    ? FindCompositorWindow()
                    : Xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                               QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern},
                              PatientMs);
        const bool again = found.isEmpty() && !nested && searching.elapsed() < PatientMs &&
                           process_.state() == QProcess::Running;
        if (!again) {
            break;
        }
        QThread::msleep(SearchAgainMs);
    }
    windowId_ = found.section(QLatin1Char('\n'), 0, 0);
    if (windowId_.isEmpty()) {
        failure_ = QStringLiteral("no window %1 was mapped")
                       .arg(nested ? options_.compositorClass : pattern);
        return false;
    }
    if (options_.activate) {
        Focus();
    }
    // A window is mapped before the program paints it: until then it shows
    // black or white, and judging it would judge nothing the program did.
    if (nested) {
        // The compositor's window holds other things too: the device is found
        // by its whole start picture, at the window's factor.
        if (!LocateClientArea(InBlocks(PictureOf({}), options_.scale))) {
            Keep(GrabCompositor(), QStringLiteral("compositor-without-device"));
            failure_ = QStringLiteral("the device's first frame never appeared in the compositor");
            return false;
        }
    } else if (!ShowsTheDevice(WaitFor([this](const QImage& shot) {
                                   return ShowsTheDevice(shot, options_.scale);
                               }),
                               options_.scale)) {
        failure_ = QStringLiteral("the window was mapped but never got painted with the device "
                                  "within %1 s")
                       .arg(PatientMs / 1000);
        return false;
    }
    return true;
}

// A nested compositor's window, found by its class (weston) or, where it has
// none, by its name (mutter): xdotool looks at neither _NET_WM_NAME nor a
// window without a class.
QString RealWindow::FindCompositorWindow() const {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return {};
    }
    const QByteArray wanted = options_.compositorClass.toUtf8();
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const auto matches = [&](Window window) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes) == 0 ||
            attributes.map_state != IsViewable) {
            return false;
        }
        bool match = false;
        XClassHint hint{};
        if (XGetClassHint(display, window, &hint) != 0) {
            match = wanted == hint.res_class;
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* name = nullptr;
        if (!match &&
            XGetWindowProperty(display, window, netName, 0, 256, False, utf8, &type, &format,
                               &count, &remaining, &name) == Success &&
            name != nullptr) {
            match = wanted == QByteArray(reinterpret_cast<const char*>(name), int(count));
        }
        if (name != nullptr) {
            XFree(name);
        }
        return match;
    };
    QString found;
    QElapsedTimer clock;
    clock.start();
    while (found.isEmpty() && clock.elapsed() < PatientMs) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) !=
            0) {
            for (unsigned int i = 0; i < count && found.isEmpty(); ++i) {
                if (matches(children[i])) {
                    found = QString::number(children[i]);
                }
            }
            XFree(children);
        }
        if (found.isEmpty()) {
            QThread::msleep(100);
        }
    }
    XCloseDisplay(display);
    return found;
}

bool RealWindow::ShowsTheDevice(const QImage& shot, int scale) {
    // The knob's ring, grey whichever face is up.
    constexpr QPoint KnobRing(218, 558);
    constexpr Colour RingGrey = RGB(204, 204, 204);
    return PixelOf(shot, QPoint(DevicePoints::ClearingBar) * scale) == HitColours::ResetBarColour &&
           PixelOf(shot, KnobRing * scale) == RingGrey;
}

// The toolkit learns that a process has ended only when it looks (in its event
// loop, which the harness does not run, or in a wait): a program that crashed
// or exited a moment ago is still "running" here. The system knows: the signal
// counts as the harness's only when it finds the process running.
void RealWindow::Stop() {
    if (process_.state() == QProcess::NotRunning) {
        return;
    }
    signalledByHarness_ = !ProgramEnded();
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

bool RealWindow::IsRunning() const {
    return process_.state() == QProcess::Running;
}

bool RealWindow::ProgramEnded() const {
    if (process_.state() == QProcess::NotRunning) {
        return true;
    }
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process_.processId()));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    // "pid (name) state ...": the name may hold anything, the state follows
    // its last parenthesis.
    const QByteArray fields = stat.readAll();
    const qsizetype name = fields.lastIndexOf(')');
    return name < 0 || fields.mid(name + 2, 1) == "Z";
}

// Judged before the action: a program that has ended already did not end
// because the test asked.
void RealWindow::AskToEnd(const std::function<void()>& ask) {
    if (!ProgramEnded()) {
        endAsked_ = true;
    }
    ask();
}

bool RealWindow::WaitForExit(int milliseconds) {
    const bool ended =
        process_.state() == QProcess::NotRunning || process_.waitForFinished(milliseconds);
    if (ended && endAsked_) {
        askedEndMet_ = true;
    }
    return ended;
}

// With no window manager nothing activates a new window: focusing it is what
// makes it the application's active window.
void RealWindow::Focus() const {
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId_});
}

void RealWindow::Close() {
    AskToEnd([this] { SendDeleteWindow(); });
}

void RealWindow::SendDeleteWindow() const {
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

// The X window's own area in screen coordinates. xdotool's getwindowgeometry
// counts a window manager's frame twice for a reparented window: ask Xlib.
QRect RealWindow::XWindowArea() const {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return {};
    }
    const Window window = windowId_.toULong();
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = 0;
    QRect area;
    if (XGetWindowAttributes(display, window, &attributes) != 0 &&
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) !=
            0) {
        area = QRect(x, y, attributes.width, attributes.height);
    }
    XCloseDisplay(display);
    return area;
}

QRect RealWindow::ClientArea() const {
    const QRect window = XWindowArea();
    if (options_.compositorClass.isEmpty()) {
        return window;
    }
    return QRect(window.topLeft() + clientOrigin_, QSize(474, 700) * options_.scale);
}

QMargins RealWindow::FrameExtents() const {
    QMargins extents;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return extents;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, windowId_.toULong(),
                           XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &remaining, &data) == Success &&
        data != nullptr && count == 4) {
        const auto* value = reinterpret_cast<const long*>(data);
        extents = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }
    if (data != nullptr) {
        XFree(data);
    }
    XCloseDisplay(display);
    return extents;
}

void RealWindow::RequestState(const char* state) const {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    constexpr long Add = 1;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = windowId_.toULong();
    message.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = Add;
    message.xclient.data.l[1] = long(XInternAtom(display, state, False));
    message.xclient.data.l[3] = 1; // asked for by an application, not a pager
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);
    XCloseDisplay(display);
}

QStringList RealWindow::WindowsOfClass(const QString& pattern) const {
    return Xdotool({QStringLiteral("search"), QStringLiteral("--class"), pattern})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QPoint RealWindow::ToWindow(QPoint inPaintBox) const {
    // The middle of the picture pixel's block.
    const int scale = options_.scale;
    return clientOrigin_ + inPaintBox * scale + QPoint(scale / 2, scale / 2);
}

void RealWindow::Click(QPoint inPaintBox, int button) const {
    ClickAt(ToWindow(inPaintBox), button);
}

void RealWindow::ClickInBlock(QPoint inPaintBox, QPoint inBlock, int button) const {
    ClickAt(clientOrigin_ + inPaintBox * options_.scale + inBlock, button);
}

void RealWindow::ClickAt(QPoint at, int button) const {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), windowId_,
             QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QString::number(button)});
    ParkPointer();
}

// A nested compositor draws the pointer into its output, where a screenshot
// would see it: it waits in the output's bottom-right corner, off the device.
void RealWindow::ParkPointer() const {
    if (options_.compositorClass.isEmpty()) {
        return;
    }
    const QRect area = XWindowArea();
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), windowId_,
             QString::number(area.width() - 2), QString::number(area.height() - 2)});
}

void RealWindow::Key(const QString& keys) const {
    Xdotool({QStringLiteral("key"), keys});
}

void RealWindow::DragAlong(const QList<QPoint>& path, int button) const {
    if (path.isEmpty()) {
        return;
    }
    const QString b = QString::number(button);
    const auto moveTo = [&](QPoint inPaintBox) {
        const QPoint at = ToWindow(inPaintBox);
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
    ParkPointer();
}

void RealWindow::Do(const QList<Step>& steps) const {
    QStringList arguments;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Move: {
            const QPoint at = ToWindow(step.at);
            arguments << QStringLiteral("mousemove") << QStringLiteral("--window") << windowId_
                      << QString::number(at.x()) << QString::number(at.y());
            break;
        }
        case Step::Kind::Press:
            arguments << QStringLiteral("mousedown") << QString::number(step.button);
            break;
        case Step::Kind::Release:
            arguments << QStringLiteral("mouseup") << QString::number(step.button);
            break;
        case Step::Kind::Key:
            arguments << QStringLiteral("key") << step.key;
            break;
        case Step::Kind::KeyDown:
            arguments << QStringLiteral("keydown") << step.key;
            break;
        case Step::Kind::KeyUp:
            arguments << QStringLiteral("keyup") << step.key;
            break;
        case Step::Kind::Pause:
            arguments << QStringLiteral("sleep") << QString::number(step.milliseconds / 1000.0);
            break;
        }
    }
    Xdotool(arguments);
    ParkPointer();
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

QImage RealWindow::WaitFor(const std::function<bool(const QImage&)>& done, int timeoutMs) {
    // Often enough to notice an animation's end soon, seldom enough that the
    // screenshots (and the X server making them) do not compete with the program.
    constexpr int PollMs = 50;
    QElapsedTimer clock;
    clock.start();
    QImage shot = Grab();
    while (!done(shot) && clock.elapsed() < timeoutMs) {
        QThread::msleep(PollMs);
        shot = Grab();
    }
    return shot;
}

QImage RealWindow::WaitForPicture(const QImage& expected, int* took, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QImage shot;
    if (options_.compositorClass.isEmpty()) {
        const int scale = options_.scale;
        shot = WaitFor(
            [&](const QImage& now) {
                return now.size() == QSize(474, 700) * scale &&
                       PixelsUnlike(Unscaled(now, scale), expected) == 0;
            },
            timeoutMs);
    } else {
        // The compositor may have moved the window: look for it anew.
        LocateClientArea(expected, timeoutMs);
        shot = Grab();
    }
    if (took != nullptr) {
        *took = int(clock.elapsed());
    }
    return shot;
}

std::optional<Colour> RealWindow::PixelOf(const QImage& shot, QPoint at) {
    if (!shot.rect().contains(at)) {
        return std::nullopt;
    }
    const QRgb pixel = shot.pixel(at);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

QImage RealWindow::Unscaled(const QImage& shot, int scale) {
    if (scale == 1) {
        return shot;
    }
    QImage picture(shot.size() / scale, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, shot.pixel(x * scale, y * scale));
        }
    }
    return picture;
}

int RealWindow::BlocksNotUniform(const QImage& shot, int scale) {
    int blocks = 0;
    for (int by = 0; by + scale <= shot.height(); by += scale) {
        for (int bx = 0; bx + scale <= shot.width(); bx += scale) {
            const QRgb first = shot.pixel(bx, by);
            bool uniform = true;
            for (int y = by; y < by + scale && uniform; ++y) {
                for (int x = bx; x < bx + scale && uniform; ++x) {
                    uniform = shot.pixel(x, y) == first;
                }
            }
            blocks += !uniform;
        }
    }
    return blocks;
}

std::optional<QPoint> RealWindow::Find(const QImage& shot, const QImage& picture) {
    // An anchor that is rare on a desktop: the first pixel of the picture that
    // is not white, then every pixel of the picture's rows through the device.
    QPoint anchor;
    for (int y = 0; y < picture.height() && anchor.isNull(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) & 0xffffff) != 0xffffff) {
                anchor = QPoint(x, y);
                break;
            }
        }
    }
    const QRgb anchorColour = picture.pixel(anchor) | 0xff000000;
    for (int y = anchor.y(); y + picture.height() - anchor.y() <= shot.height(); ++y) {
        for (int x = anchor.x(); x + picture.width() - anchor.x() <= shot.width(); ++x) {
            if ((shot.pixel(x, y) | 0xff000000) != anchorColour) {
                continue;
            }
            const QPoint origin = QPoint(x, y) - anchor;
            bool same = true;
            for (int py = 0; py < picture.height() && same; py += 7) {
                for (int px = 0; px < picture.width() && same; ++px) {
                    same = ((shot.pixel(origin + QPoint(px, py)) ^ picture.pixel(px, py)) &
                            0xffffff) == 0;
                }
            }
            if (same) {
                return origin;
            }
        }
    }
    return std::nullopt;
}

QImage RealWindow::GrabCompositor() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen->grabWindow(0)
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(XWindowArea());
}

bool RealWindow::LocateClientArea(const QImage& expected, int timeoutMs) {
    ParkPointer();
    QElapsedTimer clock;
    clock.start();
    do {
        if (const std::optional<QPoint> found = Find(GrabCompositor(), expected)) {
            clientOrigin_ = *found;
            return true;
        }
        QThread::msleep(100);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

void RealWindow::Keep(const QImage& shot, const QString& name) {
    const QString folder = qEnvironmentVariable("QUERSOLT_SHOT_DIR");
    if (!folder.isEmpty()) {
        shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

QString RealWindow::ClipboardText() {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    xclip.waitForFinished(5000);
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

namespace {

// The window owning the X clipboard now; 0 for none.
unsigned long ClipboardOwner() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 0;
    }
    const Window owner = XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
    XCloseDisplay(display);
    return owner;
}

} // namespace

bool RealWindow::SetClipboardText(const QString& text) {
    return SetClipboardBytes(text.toUtf8());
}

bool RealWindow::SetClipboardBytes(const QByteArray& bytes) {
    const unsigned long before = ClipboardOwner();
    QProcess xclip;
    // xclip reads all of its input before it goes into the background, which
    // for a long text on a busy machine takes a while.
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
    xclip.write(bytes);
    xclip.closeWriteChannel();
    xclip.waitForFinished(PatientMs);
    // Each xclip serves from a window of its own: a new owner is this one.
    constexpr int PollMs = 20;
    QElapsedTimer clock;
    clock.start();
    for (unsigned long owner = ClipboardOwner(); owner == 0 || owner == before;
         owner = ClipboardOwner()) {
        if (clock.elapsed() > PatientMs) {
            return false;
        }
        QThread::msleep(PollMs);
    }
    return true;
}

long RealWindow::PeakResidentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}
