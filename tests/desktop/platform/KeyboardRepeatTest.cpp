// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A held key's repeat from an X server, a release and a press with one time
// stamp, is a repeat even where the toolkit handed the press on as fresh.
#include "KeyboardRepeat.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Feeds short sequences of key events, row by row, to a KeyboardRepeat and compares its verdict on
// the last event of each sequence with the one the row expects.
constexpr quint32 DeleteKey = 119; // X key codes
constexpr quint32 PlusKey = 86;

struct Key {
    QEvent::Type type;
    quint32 scanCode;
    quint64 time;
    // Becomes the event's auto-repeat flag; rows that leave it out get a press that looks fresh.
    bool markedRepeat = false;
};

// Each event carries Qt::Key_Delete, even one with PlusKey's code, so only the scan code tells two
// keys apart. The constructor takes no time stamp, so it is set afterwards.
std::unique_ptr<QKeyEvent> EventOf(const Key& key) {
    auto event = std::make_unique<QKeyEvent>(key.type, Qt::Key_Delete, Qt::NoModifier, key.scanCode,
                                             0, 0, QString(), key.markedRepeat);
    event->setTimestamp(key.time);
    return event;
}

struct RepeatCase {
    const char* what;
    std::vector<Key> keys;
    bool lastIsUnmarkedRepeat;
};

const RepeatCase RepeatCases[] = {
    {"the press at its release's time",
     {{QEvent::KeyPress, DeleteKey, 100},
      {QEvent::KeyRelease, DeleteKey, 760},
      {QEvent::KeyPress, DeleteKey, 760}},
     true},
    {"a press a moment after the release",
     {{QEvent::KeyPress, DeleteKey, 100},
      {QEvent::KeyRelease, DeleteKey, 180},
      {QEvent::KeyPress, DeleteKey, 181}},
     false},
    {"another key at the same time",
     {{QEvent::KeyRelease, DeleteKey, 760}, {QEvent::KeyPress, PlusKey, 760}},
     false},
    {"a press the toolkit marked already",
     {{QEvent::KeyRelease, DeleteKey, 760}, {QEvent::KeyPress, DeleteKey, 760, true}},
     false},
    {"a key made by the program, with no scan code",
     {{QEvent::KeyRelease, 0, 760}, {QEvent::KeyPress, 0, 760}},
     false},
    {"a second press after the repeat, with no release between",
     {{QEvent::KeyRelease, DeleteKey, 760},
      {QEvent::KeyPress, DeleteKey, 760},
      {QEvent::KeyPress, DeleteKey, 760}},
     false},
};

TEST(KeyboardRepeat, ThePressAtItsReleasesTimeIsTheRepeat) {
    for (const RepeatCase& c : RepeatCases) {
        // A new object for each row, because the verdict depends on the events before: Delete
        // pressed at 760 is expected true after its release at 760, but false after another press.
        KeyboardRepeat repeat;
        bool last = false;
        for (const Key& key : c.keys) {
            // Each verdict overwrites the one before, so only the last is checked. The event lives
            // just until this statement ends.
            last = repeat.IsUnmarkedRepeat(*EventOf(key));
        }
        EXPECT_EQ(last, c.lastIsUnmarkedRepeat) << c.what;
    }
}

} // namespace
