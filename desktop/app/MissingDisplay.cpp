// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MissingDisplay.h"

#include "ExitStatus.h"

#include <QDir>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// The watch the message handler reports to. The toolkit's handler is a plain
// function, so the one watch alive is found through this pointer; it is set
// only while the application object is being made, on the main thread.
MissingDisplay* watching = nullptr;

QByteArray ArgumentAfter(const QByteArrayList& arguments, const QByteArray& option) {
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QByteArray();
}

// Whether the toolkit tries a platform of this family first or next: a
// platform list reads "wayland;xcb", a platform may carry ":options".
bool Asks(const QByteArray& platforms, const char* family) {
    for (const QByteArray& platform : platforms.split(';')) {
        if (platform.split(':').first().startsWith(family)) {
            return true;
        }
    }
    return false;
}

// What the toolkit says when it cannot reach the display its platform needs.
constexpr char XConnectionFailed[] = "could not connect to display";
constexpr char WaylandConnectionFailed[] = "Failed to create wl_display";

QString XDisplayMissing(const QByteArray& display) {
    if (display.isEmpty()) {
        return QStringLiteral("no X display (DISPLAY is not set)");
    }
    return QStringLiteral("the X display '%1' could not be opened")
        .arg(QString::fromLocal8Bit(display));
}

QString WaylandMissing() {
    QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (!QDir::isAbsolutePath(socket)) {
        socket = QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(socket);
    }
    return QStringLiteral("no Wayland compositor at '%1'").arg(socket);
}

} // namespace

MissingDisplay::MissingDisplay(const QByteArrayList& toolkitArguments)
    : platform_(ArgumentAfter(toolkitArguments, "-platform")),
      xDisplay_(ArgumentAfter(toolkitArguments, "-display")) {
    if (platform_.isEmpty()) {
        platform_ = qgetenv("QT_QPA_PLATFORM");
    }
    if (xDisplay_.isEmpty()) {
        xDisplay_ = qgetenv("DISPLAY");
    }
    watching = this;
    previous_ = qInstallMessageHandler(&MissingDisplay::Handle);
}

MissingDisplay::~MissingDisplay() {
    Found();
}

void MissingDisplay::Found() {
    if (found_) {
        return;
    }
    found_ = true;
    qInstallMessageHandler(previous_);
    watching = nullptr;
    for (const Held& message : std::as_const(held_)) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held_.clear();
}

bool MissingDisplay::ToolkitSaid(const char* words) const {
    for (const Held& message : held_) {
        if (message.text.contains(QLatin1String(words))) {
            return true;
        }
    }
    return false;
}

QString MissingDisplay::WhatIsMissing() const {
    // What each platform the toolkit may have tried needs. Left to its
    // default, the toolkit takes the X display, or in a Wayland session the
    // compositor.
    const bool defaultPlatform = platform_.isEmpty();
    const bool waylandSession =
        qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const bool x = Asks(platform_, "xcb") || defaultPlatform;
    const bool wayland = Asks(platform_, "wayland") || (defaultPlatform && waylandSession);
    // The display is missing where the toolkit says it could not reach it. A
    // platform that did not even load (a library of its own missing:
    // libxcb-cursor0 for the X11 one from Qt 6.5 on) leaves the display
    // untried, and what the toolkit said is the news.
    const bool saidNothing = held_.isEmpty();
    QStringList missing;
    if (x && (xDisplay_.isEmpty() || saidNothing || ToolkitSaid(XConnectionFailed))) {
        missing << XDisplayMissing(xDisplay_);
    }
    if (wayland && (saidNothing || ToolkitSaid(WaylandConnectionFailed))) {
        missing << WaylandMissing();
    }
    if (missing.isEmpty() && (x || wayland)) {
        QStringList said;
        for (const Held& message : held_) {
            said << message.text;
        }
        missing << QStringLiteral("the toolkit could not start its platform: ") +
                       said.join(QStringLiteral(" "));
    }
    if (missing.isEmpty()) {
        missing << QStringLiteral("the toolkit's platform '%1' is not installed or cannot start")
                       .arg(QString::fromLocal8Bit(platform_));
    }
    return QStringLiteral("cannot open the window: ") + missing.join(QStringLiteral(", and "));
}

void MissingDisplay::Handle(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    MissingDisplay* self = watching;
    if (self == nullptr) {
        return; // not installed without a watch
    }
    if (type == QtFatalMsg) {
        self->EndWithoutDisplay();
    }
    self->held_.append({type, QByteArray(context.category), QByteArray(context.file),
                        QByteArray(context.function), context.line, text});
}

void MissingDisplay::EndWithoutDisplay() const {
    if (qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") != 0) {
        for (const Held& message : held_) {
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
        }
    }
    std::fprintf(stderr, "quersolt: %s\n", qPrintable(WhatIsMissing()));
    std::fflush(stderr);
    // The toolkit is half made, inside the application object's constructor:
    // the program ends here at once, as the toolkit's abort would have, with
    // the program's own status instead of a signal and no destructors run over
    // the half-made objects.
    std::_Exit(ExitStatus::NoDisplay);
}
