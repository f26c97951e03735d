// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <QCommandLineParser>

namespace {

// Turns the argument list into a Decision and leaves printing, exiting and opening the window to
// the caller. Decide parses first and settles errors before anything else, so a bad option beside
// --help is still refused. Refusals go through Refuse, which sets the status and the error text;
// help and version fill only the output. Otherwise run is set and the toolkit's arguments are
// rebuilt from the parsed values.
const QString Program = QStringLiteral("quersolt");

QString Usage() {
    return QStringLiteral(
        "Usage: quersolt [OPTION]...\n"
        "Tavimor-Quersolt: a hexadecimal stylus slide adder. Click a digit on a scale to add\n"
        "it (or, turned over, to take it away), carries and borrows included; untick\n"
        "\"Automatik verwenden\" to drag the sliders by hand.\n"
        "\n"
        "Keys:\n"
        "  Ctrl+V, Shift+Insert   enter the clipboard's hexadecimal number\n"
        "  Ctrl+C, Ctrl+Insert    copy the number in the windows\n"
        "  +, -                   turn the device to its addition or subtraction face\n"
        "  Delete                 clear the device\n"
        "  Tab, Shift+Tab         go between the device and the checkbox\n"
        "\n"
        "Options:\n"
        "  -h, --help             show this help and exit\n"
        "      --version          show the version and exit\n"
        "  -platform NAME         the toolkit's platform: xcb (X11), wayland, ...\n"
        "  -display DISPLAY       the X display to open the window on\n"
        "\n"
        "Exit status: 0, or 2 for a command line that is not understood.\n");
}

// run stays false. Both texts go into one arg call, so a %1 that a user typed inside what is not
// replaced in turn.
CommandLine::Decision Refuse(const QString& what) {
    CommandLine::Decision decision;
    decision.status = CommandLine::UsageError;
    decision.error = QStringLiteral("%1: %2. Try '%1 --help'.\n").arg(Program, what);
    return decision;
}

// The argument as typed for an option the parser names without its dashes.
QString AsTyped(const QStringList& arguments, const QString& name) {
    // Skips the program's name, then compares each argument without its value and dashes: for the
    // name foo, --foo=1 is cut to --foo, matches as foo, and is returned as --foo.
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-'))) {
            bare.remove(0, 1);
        }
        if (bare == name) {
            return argument.section(QLatin1Char('='), 0, 0);
        }
    }
    return name;
}

} // namespace

namespace CommandLine {

Decision Decide(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform and -display are single words, as in every Qt program.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QStringList whereOptions{QStringLiteral("platform"), QStringLiteral("display")};
    parser.addOption(help);
    parser.addOption(version);
    for (const QString& name : whereOptions) {
        // The value name makes the option take a value; without it the xcb of -platform xcb would
        // count as a stray argument.
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    }

    // parse only records errors, where process would print them and exit by itself.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            return Refuse(QStringLiteral("unknown option '%1'")
                              .arg(AsTyped(arguments, parser.unknownOptionNames().first())));
        }
        // "Missing value after '-platform'.", in the words of the refusals above.
        QString error = parser.errorText();
        // Refuse adds its own full stop and puts the text after a colon, hence the cut and the
        // small first letter.
        error.chop(error.endsWith(QLatin1Char('.')) ? 1 : 0);
        return Refuse(error.left(1).toLower() + error.mid(1));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }
    Decision decision;
    // Help wins when both are given; status keeps its default 0.
    if (parser.isSet(help)) {
        decision.output = Usage();
        return decision;
    }
    if (parser.isSet(version)) {
        decision.output = QStringLiteral("%1 %2\n").arg(Program, QStringLiteral(QUERSOLT_VERSION));
        return decision;
    }
    decision.run = true;
    // An empty list still yields a first argument, the program's name.
    decision.toolkitArguments << (arguments.isEmpty() ? Program : arguments.first()).toLocal8Bit();
    for (const QString& name : whereOptions) {
        if (parser.isSet(name)) {
            // Name and value go on as two arguments, so -platform=xcb becomes -platform and xcb.
            decision.toolkitArguments << ("-" + name.toLatin1())
                                      << parser.value(name).toLocal8Bit();
        }
    }
    return decision;
}

} // namespace CommandLine
