// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceKey.h"

#include <cstddef>
#include <string>
#include <string_view>

// One piece of a person's input, as every front end hands it to the device
// (DeviceCore::Take): the pointer, a key, a paste or a copy, the checkbox
// "Automatik verwenden", or an event of the front end's own widgets that had to
// wait for the device. A front end only translates its platform's events into
// these; what they do, and when, the device decides.
struct DeviceInput {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        // The platform took the pointer away during a press (a system gesture,
        // a palm, a scroll the browser took over): a drag ends as if released
        // where the pointer last was.
        PointerCancel,
        Key,
        Paste,
        Copy,
        Automatic,
        // An event of the front end's own that waited in line with the device's
        // input (a click on the checkbox during a clearing): the device hands
        // its token back when its turn comes (DeviceFrontEnd::HandleOwn).
        FrontEndOwn,
    };
    enum class Button { Left, Middle, Right, Other };

    Kind kind = Kind::PointerMove;
    int x = 0; // the pointer, in picture pixels
    int y = 0;
    Button button = Button::Left;
    DeviceKey key;
    // A paste's text (UTF-8), only when it is no longer than LongestPastedBytes.
    std::string text;
    bool textTooLong = false;
    bool automatic = true; // the checkbox is ticked
    int token = 0;         // FrontEndOwn's

    static DeviceInput Pointer(Kind kind, int x, int y, Button button = Button::Left);
    static DeviceInput OfKey(DeviceKey key);
    // A pasted text of any length: one longer than the device would ever read
    // is not kept, only marked as too long.
    static DeviceInput Pasted(std::string_view text);
    // A paste whose text a front end found longer than the device reads
    // before copying it.
    static DeviceInput PastedTooLong();
    static DeviceInput CopyAsked();
    static DeviceInput Checkbox(bool ticked);
    static DeviceInput Own(int token);
};

// The most a paste reads of a text, in bytes: a number with white space around
// it is far shorter. A front end checks a text's length against it before it
// copies or converts the text, so that 100 MB pasted by mistake costs nothing
// but the refusal.
inline constexpr std::size_t LongestPastedBytes = 4 * 1024;
