// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a GoogleTest suite inside a QApplication, or inside the program's own
// application object where QUERSOLT_PROGRAM_APPLICATION is defined. Tests run
// headless unless a display platform is chosen explicitly.
#include <QApplication>
#ifdef QUERSOLT_PROGRAM_APPLICATION
#include "QuersoltApplication.h"
using TestApplication = QuersoltApplication;
#else
using TestApplication = QApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
