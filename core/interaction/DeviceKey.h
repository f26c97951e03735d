// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A key as the device takes it: which of its keys, whether Ctrl, Alt or the
// logo key was held (with those, the device's own keys mean nothing: they are
// the platform's), and whether the keyboard sent it again for a held key
// (DeviceKeys.h). Each front end turns its platform's key events into these;
// the platform's own gestures for paste and copy (Ctrl+V, Shift+Insert;
// Ctrl+C, Ctrl+Insert) are no keys of the device: they arrive as a paste or a
// copy (DeviceInput.h).
enum class DeviceKeyCode {
    Other,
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
    bool Repeat = false;     // sent again by the keyboard's own repeat, the key held
};
