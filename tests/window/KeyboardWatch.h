// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

// Hears what the X server's keyboard does around the program's window, over a
// connection of the harness's own: every key press the server delivers to the
// window (the server's own repeats of a held key included, as the program gets
// them), and every bell rung (the program beeps at each input it refuses). Both
// are counted from the watch's start.
//
// It watches an X window only, not a Wayland client of a nested compositor.
class KeyboardWatch {
public:
    explicit KeyboardWatch(const QString& windowId);
    ~KeyboardWatch();
    KeyboardWatch(const KeyboardWatch&) = delete;
    KeyboardWatch& operator=(const KeyboardWatch&) = delete;

    // The counts so far, with every event the server has sent until now.
    int KeyPresses();
    int Bells();
    // Waits up to the given time until the count has reached `count`; returns
    // whether it has.
    bool WaitForKeyPresses(int count, int timeoutMs);
    bool WaitForBells(int count, int timeoutMs);

private:
    struct Connection;
    // Counts the events the server has sent, waiting up to the given time for
    // one when `waitMs` is positive.
    void Take(int waitMs);
    bool WaitFor(const int& counter, int count, int timeoutMs);

    std::unique_ptr<Connection> connection_;
    int keyPresses_ = 0;
    int bells_ = 0;
};
