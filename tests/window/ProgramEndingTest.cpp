// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The harness's judgement of how the program ended, tried on a stand-in that
// ends as a faulty program would: every real-window test must fail on each of
// these endings, and pass on a clean one.
#include "RealWindow.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

// Whether the process has ended, seen from the system and not from the
// toolkit: gone, or a zombie not yet reaped.
bool EndedAsTheSystemSees(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QByteArray fields = stat.readAll();
    const qsizetype name = fields.lastIndexOf(')');
    return name < 0 || fields.mid(name + 2, 1) == "Z";
}

// How the harness meets the stand-in's ending.
enum class Meeting {
    Waited,     // it waits for the end
    Stopped,    // it stops the stand-in while it runs
    StoppedLate // it stops it after it has ended, before the toolkit knows
};

// A shell in the program's place, doing what the script says; the harness
// judges its ending when the window object goes.
void RunStandIn(const char* script, Meeting meeting = Meeting::Waited) {
    RealWindow::Options options;
    options.arguments = QStringList{QStringLiteral("-c"), QLatin1String(script)};
    RealWindow standIn(QStringLiteral("/bin/sh"), options);
    standIn.Launch();
    switch (meeting) {
    case Meeting::Waited:
        EXPECT_TRUE(standIn.WaitForExit(RealWindow::PatientMs)) << script;
        break;
    case Meeting::Stopped:
        break;
    case Meeting::StoppedLate: {
        ASSERT_TRUE(standIn.WaitForStarted()) << script;
        QElapsedTimer clock;
        clock.start();
        while (!EndedAsTheSystemSees(standIn.ProcessId()) &&
               clock.elapsed() < RealWindow::PatientMs) {
            QThread::msleep(10);
        }
        EXPECT_TRUE(standIn.IsRunning()) << "the toolkit knew of the end: nothing planted";
        break;
    }
    }
}

struct FaultyEnding {
    const char* script;
    const char* failure; // a part of the failure's message
};

TEST(RealWindowEnding, AFaultyEndingFailsTheTest) {
    const FaultyEnding endings[] = {
        {"exit 1", "exited with status 1"},
        {"kill -SEGV $$", "crashed"},
        // Reports fail the test whatever the status, as a sanitizer build told
        // to carry on after one exits with 0.
        {"echo '==4242==ERROR: LeakSanitizer: detected memory leaks' >&2",
         "==4242==ERROR: LeakSanitizer: detected memory leaks"},
        {"echo 'Device.cpp:12:5: runtime error: signed integer overflow' >&2",
         "runtime error: signed integer overflow"},
    };
    for (const FaultyEnding& ending : endings) {
        SCOPED_TRACE(ending.script);
        EXPECT_NONFATAL_FAILURE(RunStandIn(ending.script), ending.failure);
    }
}

// A crash or an exit the toolkit has not yet noticed when the test ends: the
// harness's stop finds the process ended already, and the ending counts.
TEST(RealWindowEnding, AnEndingJustBeforeTheStopFailsTheTest) {
    const FaultyEnding endings[] = {
        {"kill -SEGV $$", "crashed"},
        {"exit 3", "exited with status 3"},
    };
    for (const FaultyEnding& ending : endings) {
        SCOPED_TRACE(ending.script);
        EXPECT_NONFATAL_FAILURE(RunStandIn(ending.script, Meeting::StoppedLate), ending.failure);
    }
}

// A program that exits with 0, or that the harness stops itself (SIGTERM),
// passes: most tests end so.
TEST(RealWindowEnding, ACleanEndingPasses) {
    RunStandIn("echo 'qt.qpa.xcb: a warning' >&2; exit 0");
    RunStandIn("exec sleep 60", Meeting::Stopped);
}

} // namespace
