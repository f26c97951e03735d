// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A key as the device takes it: which of its keys, and whether Ctrl, Alt or the
// logo key was held (with those, the device's own keys mean something else, or
// nothing). Each front end turns its platform's key events into these; the
// platform's own gestures for paste and copy (Ctrl+V, Shift+Insert; Ctrl+C,
// Ctrl+Insert on the desktop) arrive as Paste and Copy.
enum class DeviceKeyCode {
    Other,
    Paste,
    Copy,
    Plus,
    Minus,
    Delete,
    BracketLeft,
    BracketRight,
    P,
    Right,
    Period,
};

struct DeviceKey {
    DeviceKeyCode Code = DeviceKeyCode::Other;
    bool Commanding = false; // Ctrl, Alt or the logo key held
};

// What the device asks of the clipboard: its text, and a text to put on it.
// Texts are UTF-8.
class DeviceClipboard {
public:
    virtual ~DeviceClipboard() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};
