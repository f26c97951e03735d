// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The harness's judgement of how the program ended, tried on a stand-in that
// ends as a faulty program would: every real-window test must fail on each of
// these endings, and pass on a clean one.
#include "RealWindow.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A shell in the program's place, doing what the script says; the harness
// judges its ending when the window object goes.
void RunStandIn(const char* script, bool stopIt = false) {
    RealWindow::Options options;
    options.arguments = QStringList{QStringLiteral("-c"), QLatin1String(script)};
    RealWindow standIn(QStringLiteral("/bin/sh"), options);
    standIn.Launch();
    if (!stopIt) {
        EXPECT_TRUE(standIn.WaitForExit(RealWindow::PatientMs)) << script;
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

// A program that exits with 0, or that the harness stops itself (SIGTERM),
// passes: most tests end so.
TEST(RealWindowEnding, ACleanEndingPasses) {
    RunStandIn("echo 'qt.qpa.xcb: a warning' >&2; exit 0");
    RunStandIn("exec sleep 60", true);
}

} // namespace
