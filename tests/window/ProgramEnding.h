// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// How a program a real-window test started ended, and whether that fails the
// test. Nothing the program wrote on standard error may be a sanitizer's
// report, however it ended. Beyond that, a program may end in two ways only:
//   - the harness stopped it: its signal (SIGTERM, or SIGKILL when that did not
//     end it) reached a program still running, and ended it;
//   - the test asked it to end (closed its window, as a person or the
//     compositor does) while it ran, waited for the end, and it exited with
//     status 0 (a sanitizer build exits 1 after a leak report).
// Any other end is the program's own: a crash, an exit with a status other
// than 0, and an exit with 0 nobody asked for all fail the test. What counts
// is how and when the process ended, not whether the harness or the test meant
// to end it: a program that ended just before the harness's signal or the
// test's close is judged as ending by itself.
struct ProgramEnding {
    bool signalledByHarness = false;
    bool endAskedByTest = false;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = 0;
    QByteArray standardError;
};

// What is wrong with the ending, in a line for the test's output: empty for
// none.
QString FaultOf(const ProgramEnding& ending);

// Fails the running test with the fault, the program's standard error beside it.
void ReportFault(const QString& fault, const QByteArray& standardError);
