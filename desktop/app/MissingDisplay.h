// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QtGlobal>

// What the program says when there is no display to open its window on: no
// DISPLAY, an X server that does not answer, a Wayland compositor that is not
// there, or a platform the toolkit does not have or cannot load (then in the
// toolkit's own words: a library its platform needs is missing, say).
//
// The toolkit finds that out while its application object is being made, and
// then ends the program through its fatal-message path, with an abort, a core
// dump message and status 134, after several lines of its own. While one of
// these watches is alive it is the toolkit's message handler: it holds the
// toolkit's messages back, and on the fatal one prints one line saying what is
// missing and ends the program with ExitStatus::NoDisplay. Once the
// application object exists, Found() hands the held messages on as usual.
//
// QT_DEBUG_PLUGINS=1, the toolkit's own switch for a platform that does not
// load, lets the toolkit's messages through before the line.
class MissingDisplay {
public:
    // The arguments the toolkit is about to be given (-platform, -display).
    explicit MissingDisplay(const QByteArrayList& toolkitArguments);
    ~MissingDisplay();
    MissingDisplay(const MissingDisplay&) = delete;
    MissingDisplay& operator=(const MissingDisplay&) = delete;

    // The application object is made: the usual handler again, the held
    // messages handed to it.
    void Found();

    // The line said when the toolkit finds no display, without the program's
    // name: "the X display ':5' could not be opened", say.
    QString WhatIsMissing() const;

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QByteArray file;
        QByteArray function;
        int line;
        QString text;
    };
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // Whether one of the toolkit's messages held says this.
    bool ToolkitSaid(const char* words) const;
    [[noreturn]] void EndWithoutDisplay() const;

    QByteArray platform_; // as asked for: -platform, else QT_QPA_PLATFORM; empty: the default
    QByteArray xDisplay_; // -display, else DISPLAY
    QtMessageHandler previous_ = nullptr;
    QList<Held> held_;
    bool found_ = false;
};
