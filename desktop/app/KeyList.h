// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys the window answers to, one row each, as a user reads them: the one
// list of them. --help prints it; the manual page's KEYS and the README's table
// of keys are checked against it (tests/app/CommandLineTest.cpp), so a key
// added here and not there fails the tests.
namespace KeyList {

struct Key {
    const char* keys; // in the order the README's table and the manual page list them
    const char* does;
};

inline constexpr Key Keys[] = {
    {"Tab, Shift+Tab", "go between the device and the checkbox"},
    {"Ctrl+V, Shift+Insert", "enter the clipboard's hexadecimal number"},
    {"Ctrl+C, Ctrl+Insert", "copy the number in the windows"},
    {"+, -", "turn the device to its addition or subtraction face"},
    {"Delete", "clear the device"},
    {"Ctrl+Plus, Ctrl+Minus", "make the whole window larger or smaller"},
    {"Ctrl+0", "return the window to the desktop's own size"},
    {"[, ]", "slow down or speed up every animation (1/4, 1/2, 1, 2, 4)"},
    {"P", "pause a running animation, and resume it"},
    {"Right, .", "while an animation is paused: show its next frame"},
};

} // namespace KeyList
