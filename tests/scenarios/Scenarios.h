// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceKey.h"

#include <QList>
#include <QPoint>
#include <QString>

// The scenarios of tests/web/scenarios.json, the inputs every front end is
// given alike, read into plain values. The table's own notation (keys by the
// browser's names, LONG and HUGE for long texts) is resolved here, once for
// every player.

// One input of a scenario.
struct ScenarioStep {
    enum class Kind {
        Click,     // press and release at `at`
        Press,     // the pointer goes to `at` and presses
        Move,      // the pointer goes to `at`
        Release,   // the pointer goes to `at` and lets go
        Cancel,    // the platform takes the pointer away
        Paste,     // `text` is pasted
        Automatic, // "Automatik verwenden" ticked (`ticked`) or not
        Key,       // `key` pressed alone
        CtrlKey,   // `key` pressed with Ctrl
        Held,      // `key` held down: its press, a click at `at`, then `repeats` repeats
    };
    Kind kind = Kind::Click;
    QPoint at;
    QString text;
    DeviceKeyCode key = DeviceKeyCode::Other;
    int repeats = 0;
    bool ticked = false;
};

struct Scenario {
    QString name;
    QList<ScenarioStep> steps;
    // Why the desktop program cannot be given the scenario; empty when it can.
    QString notOnDesktop;
};

// The table's scenarios by name; an unreadable table, or a step or key
// it does not know, ends the process with a message naming it.
QList<Scenario> ReadScenarios(const QString& path);

// The table of the source tree, as the tests find it.
#if defined(QUERSOLT_SCENARIOS)
inline QList<Scenario> ReadScenarios() {
    return ReadScenarios(QStringLiteral(QUERSOLT_SCENARIOS));
}
#endif
