// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures how soon a key acts on the screen, under the X display of this
// process: the time from a key typed (- and + in turn, turning the device over
// and back) to the first change of the device on the screen. A screen reader
// listening for keys (on_desktop.sh orca) has each key offered to it first.
// Prints every key's time, then the median and the worst.   measure_keys [KEYS]
#include "ExpectedPicture.h"
#include "RealWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds from `typed` to the first screenshot unlike `before`.
double MsUntilChanged(const RealWindow& window, const QImage& before, const QElapsedTimer& typed) {
    while (window.Grab() == before && typed.elapsed() < RealWindow::PatientMs) {
    }
    return typed.nsecsElapsed() / 1e6;
}

void PrintMedianAndWorst(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%s: median %.1f ms, worst %.1f ms\n", what, ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const int keys = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    RealWindow window{QStringLiteral(QUERSOLT_PROGRAM)};
    if (!window.Start()) {
        std::fprintf(stderr, "%s\n", qPrintable(window.Failure()));
        return 1;
    }
    // xdotool sends the key just before it ends: the time from its start is
    // an upper bound, from its end a lower one.
    std::vector<double> fromStart;
    std::vector<double> fromEnd;
    for (int key = 0; key < keys; ++key) {
        const bool toAddition = key % 2 == 1;
        const QImage before = window.Grab();
        QElapsedTimer started;
        started.start();
        window.Key(toAddition ? QStringLiteral("plus") : QStringLiteral("minus"));
        QElapsedTimer ended;
        ended.start();
        const double sinceEnd = MsUntilChanged(window, before, ended);
        fromEnd.push_back(sinceEnd);
        fromStart.push_back(started.nsecsElapsed() / 1e6 - (ended.nsecsElapsed() / 1e6 - sinceEnd));
        std::printf("key %d (%s): %.1f ms after xdotool started, %.1f ms after it ended\n", key + 1,
                    toAddition ? "+" : "-", fromStart.back(), fromEnd.back());
        // The turning over ends, and a screen reader has spoken, before the next.
        window.WaitForPicture(PictureOf({}, toAddition));
        QThread::msleep(500);
    }
    window.Stop();
    PrintMedianAndWorst("from xdotool's start", fromStart);
    PrintMedianAndWorst("from xdotool's end", fromEnd);
    return 0;
}
