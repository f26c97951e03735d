// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// How a program a real-window test started ended, and whether that fails the
// test: a program that ended by itself must have exited with status 0 (a
// sanitizer build exits 1 after a leak report), and nothing it wrote on
// standard error may be a sanitizer's report, however it ended. A program the
// harness stopped itself ends with the harness's signal (SIGTERM, or SIGKILL
// when that did not end it), which is no fault. What counts is how the process
// ended, not whether the harness meant to stop it: a program that crashed or
// exited just before the harness sent its signal is judged by that ending.
struct ProgramEnding {
    bool signalledByHarness = false;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = 0;
    QByteArray standardError;
};

// What is wrong with the ending, in a line for the test's output: empty for
// none.
QString FaultOf(const ProgramEnding& ending);

// Fails the running test with the fault, the program's standard error beside it.
void ReportFault(const QString& fault, const QByteArray& standardError);
