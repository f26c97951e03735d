// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayList>
#include <QHash>
#include <QString>
#include <QStringList>

// What the program takes on its command line, as users of Qt programs expect:
// --help and --version, which answer without a window (and without a display);
// the toolkit's options that say where the window appears (-platform, -display)
// and those a session manager restarts a program with (-session, -name), which
// go on to the toolkit; and the program's own options. Everything else is
// refused with exit status 2 before any window opens: the toolkit's options
// that would change the picture or the fixed window, and stray arguments.
//
// The options are the rows of one table (CommandLine.cpp), from which --help
// is written too.
namespace CommandLine {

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
    // The values of the program's own options that were given, by their long
    // names, each already checked by its row.
    QHash<QString, QString> programValues;
};

// Decides on the arguments as passed to the program, its name first.
Decision Decide(const QStringList& arguments);

// Prints what a decision not to run has to say and returns the status to exit
// with: the decision's, or ExitStatus::OutputError with a line on standard
// error when standard output cannot take the answer.
int Answer(const Decision& decision);

} // namespace CommandLine
