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
#include <QTemporaryDir>
#include <QThread>

namespace {

// How the harness meets the stand-in's ending.
enum class Meeting {
    Waited,      // the test waits for an end it did not ask for
    Stopped,     // the harness stops the stand-in while it runs
    StoppedLate, // it stops it after it has ended, before the toolkit knows
    Asked,       // the test asks the stand-in to end, and waits for the end
    AskedLate    // it asks after the stand-in has ended by itself, and waits
};

// Waits until the system sees the stand-in ended, the toolkit not yet told.
void WaitUntilEndedUnseen(RealWindow& standIn) {
    ASSERT_TRUE(standIn.WaitForStarted());
    QElapsedTimer clock;
    clock.start();
    while (!standIn.ProgramEnded() && clock.elapsed() < RealWindow::PatientMs) {
        QThread::msleep(10);
    }
    EXPECT_TRUE(standIn.IsRunning()) << "the toolkit knew of the end: nothing planted";
}

// A shell in the program's place, doing what the script says; the harness
// judges its ending when the window object goes. A stand-in the test asks to
// end first waits for the ask (a file the ask makes, as a close reaches a
// program), then does what the script says.
void RunStandIn(const char* script, Meeting meeting = Meeting::Waited) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString endFile = folder.filePath(QStringLiteral("end"));
    const QString waitForTheAsk =
        QStringLiteral("while [ ! -e '%1' ]; do sleep 0.02; done; ").arg(endFile);
    RealWindow::Options options;
    options.arguments =
        QStringList{QStringLiteral("-c"), (meeting == Meeting::Asked ? waitForTheAsk : QString()) +
                                              QLatin1String(script)};
    RealWindow standIn(QStringLiteral("/bin/sh"), options);
    standIn.Launch();
    const auto ask = [&] {
        standIn.AskToEnd([&] {
            QFile end(endFile);
            ASSERT_TRUE(end.open(QIODevice::WriteOnly));
        });
    };
    switch (meeting) {
    case Meeting::Waited:
        EXPECT_TRUE(standIn.WaitForExit(RealWindow::PatientMs)) << script;
        break;
    case Meeting::Stopped:
        break;
    case Meeting::StoppedLate:
        WaitUntilEndedUnseen(standIn);
        break;
    case Meeting::Asked:
        ASSERT_TRUE(standIn.WaitForStarted()) << script;
        ask();
        EXPECT_TRUE(standIn.WaitForExit(RealWindow::PatientMs)) << script;
        break;
    case Meeting::AskedLate:
        WaitUntilEndedUnseen(standIn);
        ask();
        EXPECT_TRUE(standIn.WaitForExit(RealWindow::PatientMs)) << script;
        break;
    }
}

struct FaultyEnding {
    const char* script;
    const char* failure; // a part of the failure's message
    Meeting meeting;
};

TEST(RealWindowEnding, AFaultyEndingFailsTheTest) {
    const FaultyEnding endings[] = {
        {"exit 1", "exited with status 1", Meeting::Waited},
        {"kill -SEGV $$", "crashed", Meeting::Waited},
        // A program that quits by itself, cleanly, while the test goes on.
        {"exit 0", "ended by itself", Meeting::Waited},
        // Reports fail the test whatever the status, as a sanitizer build told
        // to carry on after one exits with 0.
        {"echo '==4242==ERROR: LeakSanitizer: detected memory leaks' >&2",
         "==4242==ERROR: LeakSanitizer: detected memory leaks", Meeting::Waited},
        {"echo 'Device.cpp:12:5: runtime error: signed integer overflow' >&2",
         "runtime error: signed integer overflow", Meeting::Waited},
        // Asked to end, it must still end cleanly.
        {"exit 1", "exited with status 1", Meeting::Asked},
        {"kill -SEGV $$", "crashed", Meeting::Asked},
        {"echo '==4242==ERROR: LeakSanitizer: detected memory leaks' >&2",
         "==4242==ERROR: LeakSanitizer: detected memory leaks", Meeting::Asked},
    };
    for (const FaultyEnding& ending : endings) {
        SCOPED_TRACE(ending.script);
        EXPECT_NONFATAL_FAILURE(RunStandIn(ending.script, ending.meeting), ending.failure);
    }
}

// An end the toolkit has not yet noticed when the harness stops the program,
// or when the test asks for it: the system has seen it, and it counts as the
// program's own.
TEST(RealWindowEnding, AnEndingJustBeforeTheStopOrTheAskFailsTheTest) {
    const FaultyEnding endings[] = {
        {"kill -SEGV $$", "crashed", Meeting::StoppedLate},
        {"exit 3", "exited with status 3", Meeting::StoppedLate},
        {"exit 0", "ended by itself", Meeting::StoppedLate},
        {"exit 0", "ended by itself", Meeting::AskedLate},
    };
    for (const FaultyEnding& ending : endings) {
        SCOPED_TRACE(ending.script);
        EXPECT_NONFATAL_FAILURE(RunStandIn(ending.script, ending.meeting), ending.failure);
    }
}

// A program that the harness stops itself (SIGTERM), or that exits with 0
// once the test has asked it to end, passes: every test ends so.
TEST(RealWindowEnding, ACleanEndingPasses) {
    RunStandIn("exec sleep 60", Meeting::Stopped);
    RunStandIn("echo 'qt.qpa.xcb: a warning' >&2; exit 0", Meeting::Asked);
}

} // namespace
