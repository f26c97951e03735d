// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationSpeed.h"
#include "CommandLine.h"
#include "DesktopScale.h"
#include "DeviceAccessibility.h"
#include "MissingDisplay.h"
#include "NoGraphicsDriver.h"
#include "ProgramIcon.h"
#include "QuersoltApplication.h"
#include "TForm1.h"
#include "Version.h"
#include "WindowDestroyedWatch.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// --zoom N: the window starts N times as large as the desktop has it, or as
// large as the screen holds, saying so in one line.
void StartZoomed(TForm1& form, const QString& asked) {
    bool fits = false;
    // More digits than a whole number holds: more than any screen holds too.
    const int zoom = asked.toInt(&fits);
    const int largest = form.LargestZoom();
    fits = fits && zoom <= largest;
    if (!fits) {
        std::fprintf(stderr, "quersolt: --zoom %s does not fit the screen; starting at %d.\n",
                     qPrintable(asked), largest);
    }
    form.SetZoom(fits ? zoom : largest);
}

} // namespace

int main(int argc, char* argv[]) {
    // The command line is decided on before the toolkit starts: --help and
    // --version need no display, and a refused command line opens no window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLine::Decision decision = CommandLine::Decide(arguments);
    if (!decision.run) {
        return CommandLine::Answer(decision);
    }

    // The window is laid out in pixels and scaled by whole factors only, by the
    // program itself (DesktopScale.h).
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    NoGraphicsDriver::TellTheToolkit();
    const std::optional<double> askedScale = DesktopScale::TakeFactorFromEnvironment();

    // Only the options that say where the window appears reach the toolkit.
    QByteArrayList toolkitArguments = decision.toolkitArguments;
    std::vector<char*> toolkitArgv;
    for (QByteArray& argument : toolkitArguments) {
        toolkitArgv.push_back(argument.data());
    }
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = int(toolkitArguments.size());

    // Without a display the toolkit gives up while the application object is
    // made: one line says what is missing, and the program ends with its status.
    MissingDisplay missingDisplay(decision.toolkitArguments);
    QuersoltApplication application(toolkitArgc, toolkitArgv.data());
    missingDisplay.Found();
    QApplication::setApplicationVersion(QLatin1String(QuersoltVersion));
    QApplication::setApplicationName(QStringLiteral("Quersolt"));
    QApplication::setDesktopFileName(QStringLiteral("quersolt"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(DrawProgramIcon())));
    DeviceAccessibility::Install();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int scale =
        DesktopScale::WholeFactor(DesktopScale::DesktopFactor(askedScale, screen),
                                  QSize(TForm1::ClientWidth, TForm1::ClientHeight),
                                  screen != nullptr ? screen->availableGeometry().size() : QSize());

    TForm1 Form1(nullptr, DeviceCore::OwnFrameHold, scale);
    // Checked by the command line already.
    if (const QString speed = decision.programValues.value(QStringLiteral("speed"));
        !speed.isEmpty()) {
        Form1.Pace().SetSpeed(
            AnimationSpeed::FromText(speed.toStdString()).value_or(AnimationSpeed()));
    }
    if (decision.programValues.contains(QStringLiteral("zoom"))) {
        StartZoomed(Form1, decision.programValues.value(QStringLiteral("zoom")));
    }
    WindowDestroyedWatch destroyedWatch(Form1);
    application.installNativeEventFilter(&destroyedWatch);
    Form1.show();
    return application.exec();
}
