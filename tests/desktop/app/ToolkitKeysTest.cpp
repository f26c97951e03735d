// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's key events as the device's keys: the pace keys as in video
// players, whatever the keypad or Shift, and none with Ctrl or Alt.
#include "AnimationPace.h"
#include "ToolkitInput.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

TEST(ToolkitKeys, PaceKeysAsInVideoPlayers) {
    struct KeyCase {
        int key;
        Qt::KeyboardModifiers modifiers;
        PaceCommand command;
    };
    for (const KeyCase& c : {
             KeyCase{Qt::Key_BracketLeft, {}, PaceCommand::Slower},
             KeyCase{Qt::Key_BracketRight, {}, PaceCommand::Faster},
             KeyCase{Qt::Key_P, {}, PaceCommand::PauseOrResume},
             KeyCase{Qt::Key_P, Qt::ShiftModifier, PaceCommand::PauseOrResume},
             KeyCase{Qt::Key_Right, {}, PaceCommand::NextFrame},
             KeyCase{Qt::Key_Right, Qt::KeypadModifier, PaceCommand::NextFrame},
             KeyCase{Qt::Key_Period, {}, PaceCommand::NextFrame},
             KeyCase{Qt::Key_P, Qt::ControlModifier, PaceCommand::None},
             KeyCase{Qt::Key_BracketRight, Qt::AltModifier, PaceCommand::None},
             KeyCase{Qt::Key_Left, {}, PaceCommand::None},
             KeyCase{Qt::Key_Delete, {}, PaceCommand::None},
         }) {
        const QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(PaceCommandFor(DeviceKeyOf(key)), c.command) << c.key << " " << c.modifiers;
    }
}
