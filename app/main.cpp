// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"
#include "DesktopScale.h"
#include "DeviceAccessibility.h"
#include "ProgramIcon.h"
#include "QuersoltApplication.h"
#include "TForm1.h"
#include "WindowDestroyedWatch.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    // The command line is decided on before the toolkit starts: --help and
    // --version need no display, and a refused command line opens no window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLine::Decision decision = CommandLine::Decide(arguments);
    if (!decision.run) {
        std::fputs(decision.output.toLocal8Bit().constData(), stdout);
        std::fputs(decision.error.toLocal8Bit().constData(), stderr);
        return decision.status;
    }

    // The window is laid out in pixels and scaled by whole factors only, by the
    // program itself (DesktopScale.h).
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const std::optional<double> askedScale = DesktopScale::TakeFactorFromEnvironment();

    // Only the options that say where the window appears reach the toolkit.
    QByteArrayList toolkitArguments = decision.toolkitArguments;
    std::vector<char*> toolkitArgv;
    for (QByteArray& argument : toolkitArguments) {
        toolkitArgv.push_back(argument.data());
    }
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = int(toolkitArguments.size());

    QuersoltApplication application(toolkitArgc, toolkitArgv.data());
    QApplication::setApplicationVersion(QStringLiteral(QUERSOLT_VERSION));
    QApplication::setApplicationName(QStringLiteral("Quersolt"));
    QApplication::setDesktopFileName(QStringLiteral("quersolt"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(DrawProgramIcon())));
    DeviceAccessibility::Install();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int scale =
        DesktopScale::WholeFactor(DesktopScale::DesktopFactor(askedScale, screen),
                                  QSize(TForm1::ClientWidth, TForm1::ClientHeight),
                                  screen != nullptr ? screen->availableGeometry().size() : QSize());

    TForm1 Form1(nullptr, FormHost::FrameHold, scale);
    WindowDestroyedWatch destroyedWatch(Form1);
    application.installNativeEventFilter(&destroyedWatch);
    Form1.show();
    return application.exec();
}
