// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, run as a user runs it from a terminal with no
// display at all (over SSH, in a script): what it prints, and its exit status;
// what of it reaches the toolkit; and the list of keys that --help, the manual
// page and the README each give.
#include "CommandLine.h"
#include "KeyList.h"
#include "MissingDisplay.h"
#include "Version.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    return environment;
}

struct Finished {
    int status = -1;
    QString output;
    QString error;
};

// Runs the program to its end; its standard output goes to `outputFile` when
// one is named.
Finished RunProgram(const QStringList& arguments, const QString& outputFile = QString(),
                    const QProcessEnvironment& environment = WithoutDisplay()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) {
        program.setStandardOutputFile(outputFile);
    }
    program.start(QStringLiteral(QUERSOLT_PROGRAM), arguments);
    Finished run;
    if (program.waitForFinished(60000) && program.exitStatus() == QProcess::NormalExit) {
        run.status = program.exitCode();
    }
    run.output = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.error = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

QString Refusal(const char* what) {
    return QStringLiteral("quersolt: %1. Try 'quersolt --help'.\n").arg(QLatin1String(what));
}

// A list as one line, for the test's messages.
std::string Joined(const QStringList& list) {
    return list.join(QStringLiteral(" | ")).toStdString();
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
    {{"--version"}, 0, QStringLiteral("quersolt %1").arg(QLatin1String(QuersoltVersion)), ""},
    {{"-platform", "offscreen", "--version"},
     0,
     QStringLiteral("quersolt %1").arg(QLatin1String(QuersoltVersion)),
     ""},
    {{"--frobnicate"}, 2, "", Refusal("unknown option '--frobnicate'")},
    {{"-style", "fusion"}, 2, "", Refusal("unknown option '-style'")},
    // The refusal names the argument as typed, not a value that reads the same
    // nor the name with its dashes counted wrong.
    {{"-display", "bogus", "--bogus"}, 2, "", Refusal("unknown option '--bogus'")},
    {{"---help"}, 2, "", Refusal("unknown option '---help'")},
    {{"1F2B"}, 2, "", Refusal("unexpected argument '1F2B'")},
    {{"-platform"}, 2, "", Refusal("missing value after '-platform'")},
    {{"-session"}, 2, "", Refusal("missing value after '-session'")},
    // The zoom is a whole number from 1 up.
    {{"--zoom"}, 2, "", Refusal("missing value after '--zoom'")},
    {{"--zoom", "0"}, 2, "", Refusal("--zoom takes a whole number from 1 up, not '0'")},
    {{"--zoom=-1"}, 2, "", Refusal("--zoom takes a whole number from 1 up, not '-1'")},
    {{"--zoom", "1.5"}, 2, "", Refusal("--zoom takes a whole number from 1 up, not '1.5'")},
    {{"--zoom", "2x"}, 2, "", Refusal("--zoom takes a whole number from 1 up, not '2x'")},
    {{"--zoom", " 2"}, 2, "", Refusal("--zoom takes a whole number from 1 up, not ' 2'")},
    {{"--zoom", ""}, 2, "", Refusal("--zoom takes a whole number from 1 up, not ''")},
    {{"--speed", "3"}, 2, "", Refusal("--speed takes one of 1/4, 1/2, 1, 2, 4, not '3'")},
    {{"--speed=1/3"}, 2, "", Refusal("--speed takes one of 1/4, 1/2, 1, 2, 4, not '1/3'")},
    {{"--speed", ""}, 2, "", Refusal("--speed takes one of 1/4, 1/2, 1, 2, 4, not ''")},
    {{"--speed"}, 2, "", Refusal("missing value after '--speed'")},
};

class CommandLineRun : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineRun, AnswersWithoutADisplay) {
    const Case c = GetParam();
    const Finished run = RunProgram(c.arguments);
    const QString arguments = c.arguments.join(QLatin1Char(' '));
    EXPECT_EQ(run.status, c.status) << qPrintable(arguments);
    EXPECT_EQ(run.output.section(QLatin1Char('\n'), 0, 0).toStdString(), c.output.toStdString())
        << qPrintable(arguments);
    EXPECT_EQ(run.error.toStdString(), c.error.toStdString()) << qPrintable(arguments);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineRun, ::testing::ValuesIn(Cases));

// --help and --version on a full disk say so and fail, rather than end with 0
// having printed nothing.
TEST(CommandLineRunOnAFullDisk, TheAnswerThatCannotBeWrittenFails) {
    for (const char* option : {"--help", "--version"}) {
        const Finished run = RunProgram({QLatin1String(option)}, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_EQ(run.error.toStdString(),
                  "quersolt: cannot write to standard output: No space left on device\n")
            << option;
    }
}

// Without a display to open the window on, one line says what is missing and
// the program ends with status 3: no abort, no core dump message, none of the
// toolkit's own lines.
struct DisplayCase {
    const char* what;
    QStringList arguments;
    QStringList environment; // NAME=value added to an environment without a display
    QString missing;         // after "quersolt: cannot open the window: "
};

TEST(CommandLineWithoutADisplay, SaysWhatIsMissingInOneLine) {
    QTemporaryDir noCompositor; // a runtime folder no compositor listens in
    ASSERT_TRUE(noCompositor.isValid());
    const DisplayCase cases[] = {
        {"no DISPLAY", {}, {}, "no X display (DISPLAY is not set)"},
        {"a dead X display", {}, {"DISPLAY=:1023"}, "the X display ':1023' could not be opened"},
        {"a dead X display given",
         {"-display", ":1023"},
         {},
         "the X display ':1023' could not be opened"},
        {"a platform the toolkit lacks",
         {"-platform", "nonexistent"},
         {},
         "the toolkit's platform 'nonexistent' is not installed or cannot start"},
        {"Wayland without a compositor",
         {},
         {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=" + noCompositor.path()},
         "no Wayland compositor at '" + noCompositor.filePath("wayland-0") + "'"},
    };
    for (const DisplayCase& c : cases) {
        QProcessEnvironment environment = WithoutDisplay();
        for (const QString& variable : c.environment) {
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        }
        const Finished run = RunProgram(c.arguments, QString(), environment);
        EXPECT_EQ(run.status, 3) << c.what << ": " << run.error.toStdString();
        EXPECT_EQ(run.error.toStdString(),
                  "quersolt: cannot open the window: " + c.missing.toStdString() + "\n")
            << c.what;
    }
}

// The X11 platform that does not even load (from Qt 6.5 on it needs
// libxcb-cursor0) leaves a working display untried: the line says what the
// toolkit said, not that the display could not be opened. One that loads and
// cannot reach the display says so as ever.
TEST(CommandLineWithoutADisplay, APlatformThatDoesNotLoadIsToldInTheToolkitsWords) {
    const QLoggingCategory plugin("qt.qpa.plugin");
    const QLoggingCategory xcb("qt.qpa.xcb");
    struct SaidCase {
        const QLoggingCategory& category;
        const char* said;
        std::string missing;
    };
    const SaidCase cases[] = {
        {plugin,
         "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb platform plugin.",
         "the toolkit could not start its platform: From 6.5.0, xcb-cursor0 or libxcb-cursor0 is "
         "needed to load the Qt xcb platform plugin."},
        {xcb, "could not connect to display :5", "the X display ':5' could not be opened"},
    };
    for (const SaidCase& c : cases) {
        MissingDisplay watch({"-platform", "xcb", "-display", ":5"});
        qCWarning(c.category, "%s", c.said);
        EXPECT_EQ(watch.WhatIsMissing().toStdString(), "cannot open the window: " + c.missing);
    }
}

// What the toolkit is given, decided without starting it.
struct ToolkitCase {
    QStringList arguments; // after the program's name
    QStringList toolkit;   // after the program's name; empty for a refusal
};

const ToolkitCase ToolkitCases[] = {
    {{}, {}},
    // A session manager restarting the program after a login.
    {{"-session", "10d4a7e1c2000176", "-name", "Quersolt"},
     {"-session", "10d4a7e1c2000176", "-name", "Quersolt"}},
    {{"--session=10d4"}, {"-session", "10d4"}},
    {{"-platform", "xcb", "-display", ":5"}, {"-platform", "xcb", "-display", ":5"}},
    {{"-name", "-session"}, {"-name", "-session"}}, // a name is a value, whatever it reads
};

class CommandLineToolkit : public ::testing::TestWithParam<ToolkitCase> {};

TEST_P(CommandLineToolkit, PassesWhereAndSessionOptionsOn) {
    const ToolkitCase c = GetParam();
    const CommandLine::Decision decision =
        CommandLine::Decide(QStringList{QStringLiteral("/usr/bin/quersolt")} + c.arguments);
    ASSERT_TRUE(decision.run) << qPrintable(decision.error);
    QStringList toolkit;
    for (const QByteArray& argument : decision.toolkitArguments) {
        toolkit << QString::fromLocal8Bit(argument);
    }
    EXPECT_EQ(Joined(toolkit),
              Joined(QStringList{QStringLiteral("/usr/bin/quersolt")} + c.toolkit));
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineToolkit, ::testing::ValuesIn(ToolkitCases));

// The speed the animations start at goes to the program, in either spelling,
// and none of it to the toolkit.
TEST(CommandLineSpeed, GoesToTheProgram) {
    for (const QStringList& arguments :
         {QStringList{"--speed", "1/4"}, QStringList{"--speed=0.25"}}) {
        const CommandLine::Decision decision =
            CommandLine::Decide(QStringList{QStringLiteral("quersolt")} + arguments);
        ASSERT_TRUE(decision.run) << qPrintable(decision.error);
        EXPECT_EQ(decision.programValues.value(QStringLiteral("speed")),
                  arguments.last().section(QLatin1Char('='), -1));
        EXPECT_EQ(decision.toolkitArguments.size(), 1);
    }
}

// --zoom is the program's: its value goes to the window, not to the toolkit.
TEST(CommandLineZoom, TheValueGoesToTheProgram) {
    const struct {
        QStringList arguments;
        QString zoom;
    } cases[] = {{{"--zoom", "2"}, "2"},
                 {{"--zoom=3", "-platform", "xcb"}, "3"},
                 {{"--zoom", "02"}, "02"},
                 {{"--zoom", "99999999999999999999"}, "99999999999999999999"}};
    for (const auto& c : cases) {
        const CommandLine::Decision decision =
            CommandLine::Decide(QStringList{QStringLiteral("quersolt")} + c.arguments);
        ASSERT_TRUE(decision.run) << qPrintable(decision.error);
        EXPECT_EQ(decision.programValues.value(QStringLiteral("zoom")), c.zoom);
        EXPECT_FALSE(decision.toolkitArguments.join(' ').contains("zoom"));
    }
}

// A zoom larger than the screen holds starts the window at the largest that
// does, with one line that says so. The screen
// here holds the window three times over (tests/support/TallScreen.json).
TEST(CommandLineZoom, TooLargeAZoomStartsAtTheLargestThatFits) {
    const QString platform = QStringLiteral("offscreen:configfile=" QUERSOLT_SOURCE_DIR
                                            "/tests/support/TallScreen.json");
    const struct {
        const char* zoom;
        std::string said;
    } cases[] = {{"5", "quersolt: --zoom 5 does not fit the screen; starting at 3.\n"},
                 {"99999999999999999999",
                  "quersolt: --zoom 99999999999999999999 does not fit the screen; starting at "
                  "3.\n"}};
    for (const auto& c : cases) {
        QProcess program;
        QProcessEnvironment environment = WithoutDisplay();
        // The toolkit's own notes (no runtime folder) are not the program's lines.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
        program.setProcessEnvironment(environment);
        program.setReadChannel(QProcess::StandardError);
        program.start(QStringLiteral(QUERSOLT_PROGRAM),
                      {QStringLiteral("-platform"), platform, QStringLiteral("--zoom"),
                       QLatin1String(c.zoom)});
        ASSERT_TRUE(program.waitForStarted(10000));
        // The line comes before the window opens; a window that opens runs on.
        QByteArray said;
        QElapsedTimer clock;
        clock.start();
        while (!said.endsWith('\n') && clock.elapsed() < 10000 &&
               program.state() == QProcess::Running) {
            program.waitForReadyRead(100);
            said += program.readAllStandardError();
        }
        EXPECT_EQ(program.state(), QProcess::Running) << "--zoom " << c.zoom << " ended";
        program.terminate();
        program.waitForFinished(10000);
        said += program.readAllStandardError();
        EXPECT_EQ(said.toStdString(), c.said) << "--zoom " << c.zoom;
    }
}

// The toolkit's standard options that would change the picture, the window's
// size, or the name and icon it is known by, or that are developers' aids.
TEST(CommandLineToolkitRefusal, RefusesTheToolkitsOtherOptions) {
    for (const char* option :
         {"-style",       "-stylesheet",      "-reverse", "-platformtheme",
          "-geometry",    "-qwindowgeometry", "-title",   "-qwindowtitle",
          "-icon",        "-qwindowicon",     "-plugin",  "-platformpluginpath",
          "-widgetcount", "-qmljsdebugger",   "-sync",    "-nograb",
          "-dograb",      "-visual",          "-ncols",   "-cmap",
          "-im"}) {
        const CommandLine::Decision decision =
            CommandLine::Decide({QStringLiteral("quersolt"), QLatin1String(option)});
        EXPECT_FALSE(decision.run) << option;
        EXPECT_EQ(decision.status, 2) << option;
        EXPECT_EQ(decision.error,
                  Refusal(QStringLiteral("unknown option '%1'").arg(option).toLatin1()))
            << option;
    }
}

// -platform reaches the toolkit: with xcb asked for by the environment and no
// X display, only the offscreen platform given on the command line lets the
// program start (xcb would end it at once); it then waits for its window to be
// closed. Started as a session manager restarts it, it opens its window too.
TEST(CommandLinePlatform, TheToolkitTakesThePlatformGiven) {
    QProcess program;
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUERSOLT_PROGRAM),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                   QStringLiteral("-session"), QStringLiteral("10d4a7e1c2000176"),
                   QStringLiteral("-name"), QStringLiteral("Quersolt")});
    ASSERT_TRUE(program.waitForStarted(10000));
    EXPECT_FALSE(program.waitForFinished(3000)) << "ended with " << program.exitCode() << ": "
                                                << program.readAllStandardError().toStdString();
    program.terminate();
    program.waitForFinished(10000);
}

// The lists of keys and options: --help writes them from the program's tables;
// the manual page and the README must give the same keys, and the manual page
// the same options.

QString SourceFile(const char* path) {
    QFile file(QStringLiteral(QUERSOLT_SOURCE_DIR "/") + QLatin1String(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

std::string ListedKeys() {
    QStringList keys;
    for (const KeyList::Key& key : KeyList::Keys) {
        keys << QLatin1String(key.keys);
    }
    return Joined(keys);
}

// The lines of a section of the manual page's source, its roff escapes for a
// minus undone.
QStringList ManualSection(const char* title) {
    const QString page = SourceFile("packaging/quersolt.1.in");
    const qsizetype start = page.indexOf(QStringLiteral("\n.SH %1\n").arg(QLatin1String(title)));
    EXPECT_GE(start, 0) << "the manual page has no " << title;
    const qsizetype end = page.indexOf(QStringLiteral("\n.SH "), start + 1);
    return page.mid(start + 1, end - start - 1)
        .replace(QStringLiteral("\\-"), QStringLiteral("-"))
        .split(QLatin1Char('\n'));
}

// The first column of a table in --help's output, under its heading.
QStringList HelpColumn(const QString& help, const QString& heading) {
    QStringList column;
    bool inTable = false;
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        if (line == heading) {
            inTable = true;
        } else if (inTable && line.isEmpty()) {
            break;
        } else if (inTable) {
            column << line.trimmed().section(QStringLiteral("  "), 0, 0);
        }
    }
    return column;
}

TEST(KeyList, HelpManualPageAndReadmeGiveTheSameKeys) {
    const QString help = RunProgram({QStringLiteral("--help")}).output;
    EXPECT_EQ(Joined(HelpColumn(help, QStringLiteral("Keys:"))), ListedKeys());

    // The manual page's KEYS: each key row the tag of a .TP paragraph.
    const QStringList keysSection = ManualSection("KEYS");
    QStringList manualKeys;
    for (qsizetype i = 0; i + 1 < keysSection.size(); ++i) {
        if (keysSection[i] == QLatin1String(".TP")) {
            manualKeys << keysSection[i + 1];
        }
    }
    EXPECT_EQ(Joined(manualKeys), ListedKeys()) << "the manual page's KEYS";

    // The README's table under "| keys | what they do |".
    QStringList readmeKeys;
    bool inTable = false;
    for (const QString& line : SourceFile("README.md").split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("| keys |"))) {
            inTable = true;
        } else if (inTable && !line.startsWith(QLatin1Char('|'))) {
            break;
        } else if (inTable && !line.startsWith(QLatin1String("|---"))) {
            readmeKeys << line.section(QLatin1Char('|'), 1, 1).trimmed().remove(QLatin1Char('`'));
        }
    }
    EXPECT_EQ(Joined(readmeKeys), ListedKeys()) << "the README's table of keys";
}

// Every option --help lists has its paragraph in the manual page's OPTIONS, and
// the manual page lists no other.
TEST(KeyList, HelpAndManualPageGiveTheSameOptions) {
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*"));
    const auto optionsIn = [&](const QStringList& lines) {
        QStringList found;
        for (const QString& line : lines) {
            for (const auto& match : option.globalMatch(line)) {
                found << match.captured();
            }
        }
        found.sort();
        return found;
    };
    const QString help = RunProgram({QStringLiteral("--help")}).output;
    const QStringList helpOptions = optionsIn(HelpColumn(help, QStringLiteral("Options:")));
    EXPECT_TRUE(helpOptions.contains(QLatin1String("-session"))) << qPrintable(help);

    const QStringList optionsSection = ManualSection("OPTIONS");
    QStringList tags;
    for (qsizetype i = 0; i + 1 < optionsSection.size(); ++i) {
        if (optionsSection[i] == QLatin1String(".TP")) {
            tags << optionsSection[i + 1];
        }
    }
    EXPECT_EQ(Joined(optionsIn(tags)), Joined(helpOptions));
}

} // namespace
