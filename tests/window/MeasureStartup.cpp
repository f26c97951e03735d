// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the program as a person meets it, under the X display of this process:
// the time from starting it to its first frame of the device on the screen, its
// peak resident memory after some work (the kernel's VmHWM), and the processor
// time it takes for a carry or a borrow rippling through every column. Prints
// medians of several runs.   measure_startup [RUNS]
#include "DevicePoints.h"
#include "ExpectedPicture.h"
#include "HitColours.h"
#include "RealWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The device's first frame, judged as the window tests judge it. The window
// opens centred, so where to look is known before it exists.
bool DeviceShown() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const QImage shot =
        screen->grabWindow(0, (area.width() - 474) / 2, (area.height() - 700) / 2, 474, 700)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    return RealWindow::ShowsTheDevice(shot, 1);
}

long PeakResidentKiB(qint64 pid) {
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

// The processor time the process has used so far, user and system, in seconds.
double ProcessorSeconds(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // Fields 14 and 15, counted after the command's closing parenthesis.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toLong() + fields.value(12).toLong()) / double(sysconf(_SC_CLK_TCK));
}

// One ripple through every column: from zero, 1 taken away on the subtraction
// face (every column borrows and ends at F), or from all F, 1 added on the
// addition face. Returns the share of one core the program used from the click
// until the ripple's end was on the screen.
double RippleLoad(RealWindow& window, bool additionSide) {
    const QImage end =
        additionSide ? PictureOf({}, true) : PictureOf({15, 15, 15, 15, 15, 15, 15, 15, 15}, false);
    const double before = ProcessorSeconds(window.ProcessId());
    window.Click(DevicePoints::Digit(0, 1));
    int took = 0;
    window.WaitForPicture(end, &took);
    const double used = ProcessorSeconds(window.ProcessId()) - before;
    return took > 0 ? used / (took / 1000.0) : -1;
}

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    std::vector<qint64> startMs;
    std::vector<long> peakKiB;
    for (int run = 0; run < runs; ++run) {
        RealWindow window{QStringLiteral(QUERSOLT_PROGRAM)};
        QElapsedTimer clock;
        clock.start();
        window.Launch();
        bool shown = false;
        while (!(shown = DeviceShown()) && clock.elapsed() < RealWindow::PatientMs) {
            QThread::usleep(500);
        }
        startMs.push_back(clock.elapsed());
        if (!shown) {
            std::fprintf(stderr, "the device's first frame never reached the screen\n");
            return 1;
        }
        if (!window.Start()) {
            std::fprintf(stderr, "%s\n", qPrintable(window.Failure()));
            return 1;
        }
        // Some work: an entry with a carry and a turning over, then the peak.
        window.Click(DevicePoints::Digit(0, 9));
        window.WaitForPicture(PictureOf({9}));
        window.Click(DevicePoints::Digit(0, 7));
        window.WaitForPicture(PictureOf({0, 1}));
        window.Click(DevicePoints::Knob);
        window.WaitForPicture(PictureOf({0, 1}, false));
        peakKiB.push_back(PeakResidentKiB(window.ProcessId()));
        window.Stop();
        std::printf("run %d: first frame after %lld ms, peak resident %ld KiB\n", run + 1,
                    startMs.back(), peakKiB.back());
    }
    std::printf("median of %d runs: first frame %lld ms after the start, peak resident memory "
                "%.1f MiB\n",
                runs, Median(startMs), Median(peakKiB) / 1024.0);

    RealWindow window{QStringLiteral(QUERSOLT_PROGRAM)};
    if (!window.Start()) {
        std::fprintf(stderr, "%s\n", qPrintable(window.Failure()));
        return 1;
    }
    std::vector<double> loads;
    for (int ripple = 0; ripple < 6; ++ripple) {
        // Subtraction first, from zero; then addition, from all F; ...
        const bool additionSide = ripple % 2 == 1;
        const QImage start = additionSide ? PictureOf({15, 15, 15, 15, 15, 15, 15, 15, 15}, true)
                                          : PictureOf({}, false);
        window.Click(DevicePoints::Knob);
        window.WaitForPicture(start);
        loads.push_back(RippleLoad(window, additionSide));
        std::printf("ripple %d: %.1f %% of one core\n", ripple + 1, 100 * loads.back());
    }
    window.Stop();
    std::printf("median of %zu ripples through every column: %.1f %% of one core\n", loads.size(),
                100 * Median(loads));
    return 0;
}
