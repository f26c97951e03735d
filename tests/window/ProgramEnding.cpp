// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The test framework's side of the harness, away from Xlib's macros.
#include "ProgramEnding.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The first line of a sanitizer's report: "==1234==ERROR: LeakSanitizer:
// detected memory leaks", "...: runtime error: ..." (UndefinedBehaviorSanitizer),
// "SUMMARY: AddressSanitizer: ...". The text may be a protocol log of many
// megabytes: it is searched for the reports' fixed words first.
QByteArray SanitizerReport(const QByteArray& text) {
    qsizetype first = -1;
    for (const char* mark : {"Sanitizer", "runtime error: "}) {
        const qsizetype at = text.indexOf(mark);
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
        }
    }
    if (first < 0) {
        return {};
    }
    const qsizetype start = text.lastIndexOf('\n', first) + 1;
    const qsizetype end = text.indexOf('\n', first);
    return text.mid(start, end < 0 ? -1 : end - start);
}

} // namespace

QString FaultOf(const ProgramEnding& ending) {
    const QByteArray report = SanitizerReport(ending.standardError);
    if (!report.isEmpty()) {
        return QStringLiteral("the program's standard error holds a sanitizer report: %1")
            .arg(QString::fromLocal8Bit(report));
    }
    const bool endedBySignal = ending.exitStatus == QProcess::CrashExit &&
                               (ending.exitCode == SIGTERM || ending.exitCode == SIGKILL);
    if (ending.signalledByHarness && endedBySignal) {
        return {};
    }
    if (ending.exitStatus == QProcess::CrashExit) {
        return QStringLiteral("the program crashed");
    }
    if (ending.exitCode != 0) {
        return QStringLiteral("the program exited with status %1").arg(ending.exitCode);
    }
    return {};
}

void ReportFault(const QString& fault, const QByteArray& standardError) {
    // A sanitizer's report from its first line on (a protocol log may follow
    // it), else the end of what the program said, where its last words are.
    constexpr qsizetype Shown = 30000;
    const QByteArray report = SanitizerReport(standardError);
    const QByteArray shown = report.isEmpty()
                                 ? standardError.right(Shown)
                                 : standardError.mid(standardError.indexOf(report), Shown);
    ADD_FAILURE() << qPrintable(fault) << "\n--- its standard error:\n" << shown.toStdString();
}
