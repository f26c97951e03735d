// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// What the program takes on its command line, as users of Qt programs expect:
// --help and --version, which answer without a window (and without a display),
// and the toolkit's options that say where the window appears, -platform and
// -display. Everything else is refused with exit status 2, before any window
// opens: options that would change the picture or the fixed window, and stray
// arguments.
namespace CommandLine {

// The exit status of a command line that is refused.
inline constexpr int UsageError = 2;

struct Decision {
    // Whether the program goes on to open its window.
    bool run = false;
    // Otherwise the status to exit with, and what to print first: on standard
    // output for --help and --version, on standard error for a refusal.
    int status = 0;
    QString output;
    QString error;
    // The arguments the toolkit is given, the program's name first.
    QByteArrayList toolkitArguments;
};

// Decides on the arguments as passed to the program, its name first.
Decision Decide(const QStringList& arguments);

} // namespace CommandLine
