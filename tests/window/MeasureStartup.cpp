// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the program as a person meets it, under the X display of this
// process, each figure beside an anchor measured in the same run, so that the
// figures compare across machines as ratios:
//  - the time from starting it to its first frame on the screen, and its peak
//    resident memory after some work (the kernel's VmHWM), against an empty Qt
//    Widgets window of the same size (bench/EmptyWindow.cpp);
//  - the processor time it takes while a carry or a borrow ripples through every
//    column, at factor 1 and at factor 3 (the desktop's scale), against a bare
//    program that repaints a strip the size of a moving column at every refresh
//    (bench/StripRepaint.cpp);
//  - how long a stroke with a carry and a ripple through every column take at
//    each speed.
// Prints medians of several runs, with their spread and the machine's load.
//   measure_startup [RUNS] [start start3 ripple ripple3 ripple-speed4 durations]
// The display must hold the window at factor 3: 1422 x 2100 pixels.
#include "DevicePicture.h"
#include "DevicePoints.h"
#include "DeviceState.h"
#include "ExpectedPicture.h"
#include "PictureImage.h"
#include "RealWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int ClientWidth = 474;
constexpr int ClientHeight = 700;

// The window opens centred, so where to look is known before it exists. Both
// the program and the empty window are looked at in the same two points only
// (where the device has its clearing bar and its knob's ring), each a grab of
// one pixel: a grab of the whole window at factor 3 takes the X server long
// enough to hold back the very frame it waits for.
constexpr QPoint LookedAt[] = {QPoint(237, 30), QPoint(218, 558)};

// The window's pixels at the two points, unscaled, in a picture of the window
// at factor 1.
QImage LookAtWindow(int factor) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QPoint topLeft((area.width() - ClientWidth * factor) / 2,
                         (area.height() - ClientHeight * factor) / 2);
    QImage shot(ClientWidth, ClientHeight, QImage::Format_RGB32);
    shot.fill(Qt::black);
    for (const QPoint at : LookedAt) {
        const QPoint onScreen = topLeft + at * factor;
        const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        shot.setPixel(at, pixel.pixel(0, 0));
    }
    return shot;
}

bool WaitUntil(const std::function<bool()>& shown, const QElapsedTimer& clock) {
    while (!shown()) {
        if (clock.elapsed() > RealWindow::PatientMs) {
            return false;
        }
        QThread::usleep(500);
    }
    return true;
}

// The processor time the process has used so far, all its threads (the
// toolkit's reader of X events among them), in seconds. The scheduler counts it
// in nanoseconds (the first field of each thread's schedstat), where the
// process's own statistics count hundredths of a second, too coarse for a bare
// program's few per cent over a few seconds.
double ProcessorSeconds(qint64 pid) {
    const QDir threads(QStringLiteral("/proc/%1/task").arg(pid));
    double seconds = 0;
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(threads.filePath(thread + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly)) {
            seconds += schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
        }
    }
    return seconds;
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The least and the most of several runs, for the spread beside a median.
template <typename T> std::pair<T, T> Spread(const std::vector<T>& values) {
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return {*least, *most};
}

// The machine's load over the last minute, as /proc/loadavg has it: a shared
// machine's figures mean little without it.
double LoadAverage() {
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    return loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().split(' ').value(0).toDouble()
                                             : -1;
}

// The program measured: the one built beside this measurement, or another
// build of it named by QUERSOLT_MEASURED_PROGRAM, so that two builds can be
// measured by turns on the same display.
QString Program() {
    const QString other = qEnvironmentVariable("QUERSOLT_MEASURED_PROGRAM");
    return other.isEmpty() ? QStringLiteral(QUERSOLT_PROGRAM) : other;
}

QString Anchor(const char* name) {
    return QStringLiteral(QUERSOLT_BENCH_DIR "/") + QLatin1String(name);
}

// An anchor program, ended when done with.
class AnchorProcess {
public:
    AnchorProcess(
        const char* name, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.setProcessEnvironment(environment);
        process_.start(Anchor(name), arguments);
        process_.waitForStarted();
    }
    ~AnchorProcess() {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    qint64 ProcessId() const { return process_.processId(); }

private:
    QProcess process_;
};

struct Start {
    qint64 firstFrameMs;
    long peakKiB;
};

RealWindow::Options AtFactor(int factor, const QStringList& arguments = {});

// The device's first frame at a factor, judged as the window tests judge it.
bool DeviceShownAt(int factor) {
    return RealWindow::ShowsTheDevice(LookAtWindow(factor), 1);
}

// The empty window's first frame: white, where the bare screen is black.
bool EmptyWindowShownAt(int factor) {
    const QImage shot = LookAtWindow(factor);
    return std::all_of(std::begin(LookedAt), std::end(LookedAt),
                       [&shot](QPoint at) { return shot.pixel(at) == qRgb(255, 255, 255); });
}

// The program from its start to its first frame, then an entry with a carry and
// a turning over, then its peak memory.
std::optional<Start> StartProgram(int factor) {
    RealWindow window{Program(), AtFactor(factor)};
    QElapsedTimer clock;
    clock.start();
    window.Launch();
    if (!WaitUntil([factor] { return DeviceShownAt(factor); }, clock)) {
        std::fprintf(stderr, "the device's first frame never reached the screen\n");
        return std::nullopt;
    }
    const qint64 firstFrame = clock.elapsed();
    if (!window.Start()) {
        std::fprintf(stderr, "%s\n", qPrintable(window.Failure()));
        return std::nullopt;
    }
    window.Click(DevicePoints::Digit(0, 9));
    window.WaitForPicture(PictureOf({9}));
    window.Click(DevicePoints::Digit(0, 7));
    window.WaitForPicture(PictureOf({0, 1}));
    window.Click(DevicePoints::Knob);
    window.WaitForPicture(PictureOf({0, 1}, false));
    const long peak = RealWindow::PeakResidentKiB(window.ProcessId());
    window.Stop();
    return Start{firstFrame, peak};
}

std::optional<Start> StartEmptyWindow(int factor) {
    QElapsedTimer clock;
    clock.start();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (factor != 1) {
        environment.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QString::number(factor));
    }
    const AnchorProcess anchor("empty_window", {}, environment);
    if (!WaitUntil([factor] { return EmptyWindowShownAt(factor); }, clock)) {
        std::fprintf(stderr, "the empty window never reached the screen\n");
        return std::nullopt;
    }
    const qint64 firstFrame = clock.elapsed();
    return Start{firstFrame, RealWindow::PeakResidentKiB(anchor.ProcessId())};
}

bool MeasureStart(int runs, int factor) {
    std::vector<qint64> startMs, anchorStartMs;
    std::vector<long> peakKiB, anchorPeakKiB;
    const double loadBefore = LoadAverage();
    for (int run = 0; run < runs; ++run) {
        const std::optional<Start> program = StartProgram(factor);
        const std::optional<Start> anchor = StartEmptyWindow(factor);
        if (!program || !anchor) {
            return false;
        }
        startMs.push_back(program->firstFrameMs);
        peakKiB.push_back(program->peakKiB);
        anchorStartMs.push_back(anchor->firstFrameMs);
        anchorPeakKiB.push_back(anchor->peakKiB);
        std::printf("factor %d, run %d: first frame after %lld ms (empty window %lld ms), peak "
                    "resident %ld KiB (empty window %ld KiB)\n",
                    factor, run + 1, program->firstFrameMs, anchor->firstFrameMs, program->peakKiB,
                    anchor->peakKiB);
    }
    const double start = double(Median(startMs));
    const double anchorStart = double(Median(anchorStartMs));
    const double peak = Median(peakKiB) / 1024.0;
    const double anchorPeak = Median(anchorPeakKiB) / 1024.0;
    const auto [fastest, slowest] = Spread(startMs);
    const auto [anchorFastest, anchorSlowest] = Spread(anchorStartMs);
    const auto [least, most] = Spread(peakKiB);
    std::printf("factor %d, median of %d runs: first frame %.0f ms after the start (%lld to %lld), "
                "%.2f x the empty window's %.0f ms (%lld to %lld); load %.1f to %.1f\n",
                factor, runs, start, fastest, slowest, start / anchorStart, anchorStart,
                anchorFastest, anchorSlowest, loadBefore, LoadAverage());
    // The runs are taken by turns, each beside the anchor's next: the median of
    // their ratios holds better than the ratio of medians while the machine's
    // load drifts.
    std::vector<double> ratios;
    for (std::size_t run = 0; run < startMs.size(); ++run) {
        ratios.push_back(double(startMs[run]) / double(anchorStartMs[run]));
    }
    const auto [leastRatio, mostRatio] = Spread(ratios);
    std::printf("factor %d, median of %d runs' ratios to the empty window taken beside them: "
                "%.2f x (%.2f to %.2f)\n",
                factor, runs, Median(ratios), leastRatio, mostRatio);
    std::printf("factor %d, median of %d runs: peak resident memory %.1f MiB (%.1f to %.1f), "
                "%.2f x the empty window's %.1f MiB\n",
                factor, runs, peak, least / 1024.0, most / 1024.0, peak / anchorPeak, anchorPeak);
    return true;
}

// One ripple through every column: from zero, 1 taken away on the subtraction
// face (every column borrows and ends at F), or from all F, 1 added on the
// addition face. Returns the share of one core the program used from the click
// until the ripple's end was on the screen, and how long that took.
struct Ripple {
    double load;
    int ms;
};

Ripple RippleThroughEveryColumn(RealWindow& window, bool additionSide) {
    const QImage end =
        additionSide ? PictureOf({}, true) : PictureOf({15, 15, 15, 15, 15, 15, 15, 15, 15}, false);
    const double before = ProcessorSeconds(window.ProcessId());
    QElapsedTimer clock;
    clock.start();
    window.Click(DevicePoints::Digit(0, 1));
    window.WaitForPicture(end);
    const int took = int(clock.elapsed());
    const double used = ProcessorSeconds(window.ProcessId()) - before;
    return {took > 0 ? used / (took / 1000.0) : -1, took};
}

// Turns the device over to the face a ripple starts from.
void ReadyForRipple(RealWindow& window, bool additionSide) {
    const QImage start =
        additionSide ? PictureOf({15, 15, 15, 15, 15, 15, 15, 15, 15}, true) : PictureOf({}, false);
    window.Click(DevicePoints::Knob);
    window.WaitForPicture(start);
}

RealWindow::Options AtFactor(int factor, const QStringList& arguments) {
    RealWindow::Options options;
    options.scale = factor;
    options.arguments = arguments;
    if (factor != 1) {
        options.environment.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"),
                                   QString::number(factor));
    }
    return options;
}

// The part of the picture a slide frame hands to the screen: the moving column.
QSize MovingColumn() {
    DevicePainter painter;
    DeviceState state;
    ApplyStartValues(state);
    painter.Paint(state, ClientWidth, ClientHeight - 28);
    state.SliderOffset[3] = 10;
    painter.Paint(state, ClientWidth, ClientHeight - 28);
    return RegionOf(painter.ChangedArea()).boundingRect().size();
}

// The strip anchor's share of one core over five seconds, after one to settle.
// Meanwhile the screen is grabbed as often, and as large, as while the program's
// ripple is awaited (RealWindow::WaitFor): the X server and the memory are as
// busy for the anchor as for the program, at either factor.
double StripLoad(QSize strip, QSize window) {
    const AnchorProcess anchor("strip_repaint",
                               {QString::number(strip.width()), QString::number(strip.height()),
                                QString::number(window.width()), QString::number(window.height())});
    QThread::msleep(1000);
    const double before = ProcessorSeconds(anchor.ProcessId());
    QElapsedTimer clock;
    clock.start();
    QScreen* screen = QGuiApplication::primaryScreen();
    constexpr int PollMs = 50;
    while (clock.elapsed() < 5000) {
        screen->grabWindow(0, 0, 0, window.width(), window.height()).toImage();
        QThread::msleep(PollMs);
    }
    return (ProcessorSeconds(anchor.ProcessId()) - before) / (clock.elapsed() / 1000.0);
}

// At a speed above 1 frames come faster than the screen refreshes; the strip
// anchor still shows one picture at every refresh, which is all anyone sees.
bool MeasureRippleLoad(int factor, const QString& speed = QStringLiteral("1")) {
    RealWindow window{Program(), AtFactor(factor, {QStringLiteral("--speed"), speed})};
    if (!window.Start()) {
        std::fprintf(stderr, "%s\n", qPrintable(window.Failure()));
        return false;
    }
    const QSize strip = MovingColumn() * factor;
    std::vector<double> loads, anchorLoads;
    const double loadBefore = LoadAverage();
    for (int ripple = 0; ripple < 6; ++ripple) {
        // Subtraction first, from zero; then addition, from all F; ...
        const bool additionSide = ripple % 2 == 1;
        ReadyForRipple(window, additionSide);
        loads.push_back(RippleThroughEveryColumn(window, additionSide).load);
        anchorLoads.push_back(StripLoad(strip, QSize(ClientWidth, ClientHeight) * factor));
        std::printf("factor %d, speed %s, ripple %d: %.1f %% of one core; the strip of %d x %d "
                    "%.1f %%\n",
                    factor, qPrintable(speed), ripple + 1, 100 * loads.back(), strip.width(),
                    strip.height(), 100 * anchorLoads.back());
    }
    window.Stop();
    const double load = Median(loads);
    const double anchor = Median(anchorLoads);
    const auto [least, most] = Spread(loads);
    const auto [anchorLeast, anchorMost] = Spread(anchorLoads);
    std::printf("factor %d, speed %s, median of %zu ripples through every column: %.1f %% of one "
                "core (%.1f to %.1f), %.2f x the strip's %.1f %% (%.1f to %.1f); load %.1f to "
                "%.1f\n",
                factor, qPrintable(speed), loads.size(), 100 * load, 100 * least, 100 * most,
                load / anchor, 100 * anchor, 100 * anchorLeast, 100 * anchorMost, loadBefore,
                LoadAverage());
    return true;
}

// A stroke with a carry (9, then 7 added) and a ripple through every column
// (zero turned over, 1 taken away), at each speed.
bool MeasureDurations() {
    for (const char* speed : {"1/4", "1/2", "1", "2", "4"}) {
        RealWindow window{Program(),
                          AtFactor(1, {QStringLiteral("--speed"), QLatin1String(speed)})};
        if (!window.Start()) {
            std::fprintf(stderr, "%s\n", qPrintable(window.Failure()));
            return false;
        }
        window.Click(DevicePoints::Digit(0, 9));
        window.WaitForPicture(PictureOf({9}));
        // From before the click (a click through xdotool takes a while) to the
        // end on the screen.
        QElapsedTimer clock;
        clock.start();
        window.Click(DevicePoints::Digit(0, 7));
        window.WaitForPicture(PictureOf({0, 1}));
        const qint64 stroke = clock.elapsed();
        window.Click(DevicePoints::ClearingBar);
        window.WaitForPicture(PictureOf({}));
        ReadyForRipple(window, false);
        const Ripple ripple = RippleThroughEveryColumn(window, false);
        window.Stop();
        std::printf("speed %s: a stroke with a carry %.2f s, a ripple through every column %.1f "
                    "s\n",
                    speed, stroke / 1000.0, ripple.ms / 1000.0);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    // Each figure as it comes, also into a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    // The figures asked for after the count of runs, all of them without.
    QStringList asked;
    for (int i = 2; i < argc; ++i) {
        asked << QString::fromLocal8Bit(argv[i]);
    }
    const auto wanted = [&asked](const char* figure) {
        return asked.isEmpty() || asked.contains(QLatin1String(figure));
    };
    const bool measured = (!wanted("start") || MeasureStart(runs, 1)) &&
                          (!wanted("start3") || MeasureStart(runs, 3)) &&
                          (!wanted("ripple") || MeasureRippleLoad(1)) &&
                          (!wanted("ripple3") || MeasureRippleLoad(3)) &&
                          (!wanted("ripple-speed4") || MeasureRippleLoad(1, QStringLiteral("4"))) &&
                          (!wanted("durations") || MeasureDurations());
    return measured ? 0 : 1;
}
