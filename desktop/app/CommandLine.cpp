// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "AnimationSpeed.h"
#include "ExitStatus.h"
#include "KeyList.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr char Program[] = "quersolt";

QString CheckSpeed(const QString& value) {
    return AnimationSpeed::FromText(value.toStdString())
               ? QString()
               : QStringLiteral("--speed takes one of %1, not '%2'")
                     .arg(QString::fromStdString(AnimationSpeed::AllAsText()), value);
}

// What becomes of an option given on the command line.
enum class Use {
    Help,    // prints the usage and ends
    Version, // prints the version and ends
    Toolkit, // goes on to the toolkit, spelt with one dash as in every Qt program
    Program, // its value goes to the program (Decision::programValues), checked first
};

// Why a value of one of the program's own options is refused ("zoom must be
// 1 to 4", say), or an empty text for a value the program takes.
using ValueCheck = QString (*)(const QString& value);

struct Option {
    const char* name;      // --name; -name for the toolkit's
    const char* letter;    // -x for the same, or nullptr
    const char* valueName; // what --help calls its value; nullptr: it takes none
    Use use;
    const char* description; // --help's words
    ValueCheck check = nullptr;
};

// --zoom: a whole number from 1 up, in decimal digits. A factor larger than the
// screen holds is no mistake on the command line: the window starts at the
// largest that fits (main.cpp).
QString CheckZoom(const QString& value) {
    static const QRegularExpression FromOne(QStringLiteral("^0*[1-9][0-9]*$"));
    if (FromOne.match(value).hasMatch()) {
        return {};
    }
    return QStringLiteral("--zoom takes a whole number from 1 up, not '%1'").arg(value);
}

// The command line, one row per option; --help lists them in this order.
//
// Of the toolkit's own options only those pass that cannot change the device's
// picture or the window's size: where the window opens, and what a session
// manager restarts a program with after a login ("quersolt -session ID -name
// NAME"). The others are no rows and so are refused: -style, -stylesheet,
// -reverse and -platformtheme change the picture; -geometry and
// -qwindowgeometry the fixed window; -title, -qwindowtitle, -icon and
// -qwindowicon rename the window or change its icon in the window system only,
// apart from the program's own title strip and what the screen reader is told;
// and the developers' -plugin, -platformpluginpath, -widgetcount,
// -qmljsdebugger, -sync, -nograb, -dograb, -visual, -ncols, -cmap and -im load
// other code or change how the window system is used.
constexpr Option Options[] = {
    {"help", "h", nullptr, Use::Help, "show this help and exit"},
    {"version", nullptr, nullptr, Use::Version, "show the version and exit"},
    {"platform", nullptr, "NAME", Use::Toolkit, "the toolkit's platform: xcb (X11), wayland, ..."},
    {"display", nullptr, "DISPLAY", Use::Toolkit, "X11 only: the X display to open the window on"},
    {"session", nullptr, "ID", Use::Toolkit, "the session a session manager restores"},
    {"name", nullptr, "NAME", Use::Toolkit, "X11 only: the instance name in the window's class"},
    {"zoom", nullptr, "N", Use::Program, "start with the window N times as large", CheckZoom},
    {"speed", nullptr, "F", Use::Program, "start the animations at speed F: 1/4, 1/2, 1, 2, 4",
     CheckSpeed},
};

// The width of the first column of --help's tables.
constexpr int HelpColumn = 25;

QString HelpRow(const QString& left, const char* right) {
    return QStringLiteral("  %1%2\n").arg(left, -(HelpColumn - 2)).arg(QLatin1String(right));
}

// How --help spells an option: "-h, --help", "    --version", "-platform NAME".
QString Spelling(const Option& option) {
    QString spelling = QLatin1String(option.name);
    if (option.use == Use::Toolkit) {
        spelling.prepend(QLatin1Char('-'));
    } else if (option.letter != nullptr) {
        spelling = QStringLiteral("-%1, --%2").arg(QLatin1String(option.letter), spelling);
    } else {
        spelling.prepend(QStringLiteral("    --"));
    }
    if (option.valueName != nullptr) {
        spelling += QLatin1Char(' ') + QLatin1String(option.valueName);
    }
    return spelling;
}

QString Usage() {
    QString usage = QStringLiteral(
        "Usage: quersolt [OPTION]...\n"
        "Tavimor-Quersolt: a hexadecimal stylus slide adder. Click a digit on a scale to add\n"
        "it (or, turned over, to take it away), carries and borrows included; untick\n"
        "\"Automatik verwenden\" to drag the sliders by hand.\n"
        "\n"
        "Keys:\n");
    for (const KeyList::Key& key : KeyList::Keys) {
        usage += HelpRow(QLatin1String(key.keys), key.does);
    }
    usage += QStringLiteral("\nOptions:\n");
    for (const Option& option : Options) {
        usage += HelpRow(Spelling(option), option.description);
    }
    usage += QStringLiteral("\n"
                            "Exit status: 0; 1 when this answer cannot be written; 2 for a "
                            "command line\n"
                            "that is not understood; 3 without a display to open the window "
                            "on.\n");
    return usage;
}

const Option* Find(const QString& parsedName) {
    for (const Option& option : Options) {
        if (parsedName == QLatin1String(option.name) ||
            (option.letter != nullptr && parsedName == QLatin1String(option.letter))) {
            return &option;
        }
    }
    return nullptr;
}

// The parser's name for an option as typed: without its "--", or without its
// "-" (-platform and the toolkit's other options are single words), and
// without "=value".
QString ParsedName(const QString& argument) {
    const QString name = argument.section(QLatin1Char('='), 0, 0);
    return name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1);
}

// The option as typed for a name the parser reports without its dashes: the
// first option word of that name, not a value that happens to read the same
// ("-display help --help2" names "--help2").
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            break;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            continue;
        }
        const QString parsedName = ParsedName(argument);
        if (parsedName == name) {
            return argument.section(QLatin1Char('='), 0, 0);
        }
        const Option* option = Find(parsedName);
        if (option != nullptr && option->valueName != nullptr &&
            !argument.contains(QLatin1Char('='))) {
            ++i; // its value
        }
    }
    return name;
}

CommandLine::Decision Refuse(const QString& what) {
    CommandLine::Decision decision;
    decision.status = ExitStatus::UsageError;
    decision.error = QStringLiteral("%1: %2. Try '%1 --help'.\n").arg(QLatin1String(Program), what);
    return decision;
}

CommandLine::Decision Answered(const QString& output) {
    CommandLine::Decision decision;
    decision.output = output;
    return decision;
}

} // namespace

namespace CommandLine {

Decision Decide(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform and the toolkit's other options are single words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option& option : Options) {
        QStringList names{QLatin1String(option.name)};
        if (option.letter != nullptr) {
            names.prepend(QLatin1String(option.letter));
        }
        QCommandLineOption parsed(names);
        if (option.valueName != nullptr) {
            parsed.setValueName(QLatin1String(option.valueName));
        }
        parser.addOption(parsed);
    }

    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            return Refuse(QStringLiteral("unknown option '%1'")
                              .arg(AsTyped(arguments, parser.unknownOptionNames().first())));
        }
        // "Missing value after '-platform'.", in the words of the refusals above.
        QString error = parser.errorText();
        error.chop(error.endsWith(QLatin1Char('.')) ? 1 : 0);
        return Refuse(error.left(1).toLower() + error.mid(1));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }

    Decision decision;
    decision.run = true;
    decision.toolkitArguments
        << (arguments.isEmpty() ? QString::fromLatin1(Program) : arguments.first()).toLocal8Bit();
    for (const Option& option : Options) {
        const QString name = QLatin1String(option.name);
        if (!parser.isSet(name)) {
            continue;
        }
        const QString value = option.valueName != nullptr ? parser.value(name) : QString();
        switch (option.use) {
        case Use::Help:
            return Answered(Usage());
        case Use::Version:
            return Answered(QStringLiteral("%1 %2\n").arg(QLatin1String(Program),
                                                          QLatin1String(QuersoltVersion)));
        case Use::Toolkit:
            decision.toolkitArguments << '-' + name.toLatin1();
            if (option.valueName != nullptr) {
                decision.toolkitArguments << value.toLocal8Bit();
            }
            break;
        case Use::Program:
            if (option.check != nullptr) {
                const QString refusal = option.check(value);
                if (!refusal.isEmpty()) {
                    return Refuse(refusal);
                }
            }
            decision.programValues.insert(name, value);
            break;
        }
    }
    return decision;
}

int Answer(const Decision& decision) {
    std::fputs(decision.error.toLocal8Bit().constData(), stderr);
    if (decision.output.isEmpty()) {
        return decision.status;
    }
    // Written and flushed here, so that a full disk or a closed pipe is told
    // rather than lost at exit.
    const QByteArray output = decision.output.toLocal8Bit();
    errno = 0;
    if (std::fwrite(output.constData(), 1, size_t(output.size()), stdout) !=
            size_t(output.size()) ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", Program,
                     std::strerror(errno));
        return ExitStatus::OutputError;
    }
    return decision.status;
}

} // namespace CommandLine
