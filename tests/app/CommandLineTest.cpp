// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, run as a user runs it from a terminal with no
// display at all (over SSH, in a script): what it prints, and its exit status.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

struct Finished {
    int status = -1;
    QString output;
    QString error;
};

Finished RunProgram(const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    program.start(QStringLiteral(QUERSOLT_PROGRAM), arguments);
    Finished run;
    if (program.waitForFinished(60000) && program.exitStatus() == QProcess::NormalExit) {
        run.status = program.exitCode();
    }
    run.output = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.error = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

struct Case {
    QStringList arguments;
    int status;
    QString output; // the first line on standard output
    QString error;  // all of standard error
};

const Case Cases[] = {
    {{"--help"}, 0, "Usage: quersolt [OPTION]...", ""},
    {{"-h"}, 0, "Usage: quersolt [OPTION]...", ""},
    {{"--version"}, 0, "quersolt " QUERSOLT_VERSION, ""},
    {{"-platform", "offscreen", "--version"}, 0, "quersolt " QUERSOLT_VERSION, ""},
    {{"--frobnicate"}, 2, "", "quersolt: unknown option '--frobnicate'. Try 'quersolt --help'.\n"},
    {{"-style", "fusion"}, 2, "", "quersolt: unknown option '-style'. Try 'quersolt --help'.\n"},
    {{"-reverse"}, 2, "", "quersolt: unknown option '-reverse'. Try 'quersolt --help'.\n"},
    {{"-geometry", "800x600"},
     2,
     "",
     "quersolt: unknown option '-geometry'. Try 'quersolt --help'.\n"},
    {{"1F2B"}, 2, "", "quersolt: unexpected argument '1F2B'. Try 'quersolt --help'.\n"},
    {{"-platform"}, 2, "", "quersolt: missing value after '-platform'. Try 'quersolt --help'.\n"},
};

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, AnswersWithoutADisplay) {
    const Case c = GetParam();
    const Finished run = RunProgram(c.arguments);
    const QString arguments = c.arguments.join(QLatin1Char(' '));
    EXPECT_EQ(run.status, c.status) << qPrintable(arguments);
    EXPECT_EQ(run.output.section(QLatin1Char('\n'), 0, 0).toStdString(), c.output.toStdString())
        << qPrintable(arguments);
    EXPECT_EQ(run.error.toStdString(), c.error.toStdString()) << qPrintable(arguments);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLine, ::testing::ValuesIn(Cases));

// The help names every key and option the program has.
TEST(CommandLineHelp, NamesTheKeysAndTheOptions) {
    const QString help = RunProgram({QStringLiteral("--help")}).output;
    for (const char* item : {"Ctrl+V", "Shift+Insert", "Ctrl+C", "Ctrl+Insert", "Delete", "Tab",
                             "--version", "-platform", "-display", "Exit status"}) {
        EXPECT_TRUE(help.contains(QLatin1String(item))) << item;
    }
}

// -platform reaches the toolkit: with xcb asked for by the environment and no
// X display, only the offscreen platform given on the command line lets the
// program start (xcb would end it at once); it then waits for its window to be
// closed.
TEST(CommandLinePlatform, TheToolkitTakesThePlatformGiven) {
    QProcess program;
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUERSOLT_PROGRAM),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(program.waitForStarted(10000));
    EXPECT_FALSE(program.waitForFinished(3000)) << "ended with " << program.exitCode() << ": "
                                                << program.readAllStandardError().toStdString();
    program.terminate();
    program.waitForFinished(10000);
}

} // namespace
