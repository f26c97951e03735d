// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceInput.h"
#include "DeviceKey.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AnimationHost;
struct DeviceState;

// What the device offers a person at the keyboard, beyond what the device itself
// has: a hexadecimal number pasted in is entered as automatic strokes, the number
// in the nine windows is copied out, and the knob and the clearing bar have keys.
//
//   Ctrl+V, Shift+Insert   enter the clipboard's number: added on the addition
//                          face, subtracted on the subtraction face
//   Ctrl+C, Ctrl+Insert    copy the number in the windows
//   +  -                   show the addition / subtraction face (turning over)
//   Delete                 clear the device
//
// Nothing here changes what the device looks like or how it answers the pointer.

// One automatic stroke: `amount` (1 .. 15) entered into `column` (0 .. 7).
struct Stroke {
    int Column;
    int Amount;
    bool operator==(const Stroke&) const = default;
};

// The most characters a pasted text may have: a number with white space around
// it is far shorter. A text of more bytes than a paste reads
// (LongestPastedBytes, DeviceInput.h) is refused before its characters are
// counted.
inline constexpr int LongestPastedText = 1024;

// The strokes a pasted text stands for, from the rightmost column to the left,
// none for a zero digit. Accepted, after trimming white space: an optional "0x",
// "0X" or "#", then 1 to 8 hexadecimal digits in either case (only columns 0 to
// 7 have sliders), in a text of at most LongestPastedText characters. Anything
// else is nothing. The text is UTF-8; its characters are counted, and white
// space is every kind of space, tab and line break.
std::optional<std::vector<Stroke>> StrokesForText(std::string_view text);

// The number the nine windows show, upper-case hexadecimal without leading
// zeros ("293A"; zero is "0"); nothing while any window shows an arrow.
std::optional<std::string> NumberShown(const DeviceState& state);

// What a screen reader says of the device: its face and its number,
// "Addition, 293A".
std::string DeviceDescription(const DeviceState& state);

// What a key does to the device; None for every other key, and for every key
// with Ctrl, Alt or the logo key held (DeviceKeys.h).
enum class KeyCommand { None, ShowAddition, ShowSubtraction, Clear };
KeyCommand CommandFor(const DeviceKey& key);

class KeyboardAndClipboard {
public:
    KeyboardAndClipboard(DeviceState& state, AnimationHost& host) : state_(state), host_(host) {}

    // Carries out a command; false when it is refused (the caller beeps): a
    // text that is no number, a copy while a window shows an arrow, anything
    // while an animation runs, a paste while a drag is under way.
    bool Perform(KeyCommand command);

    bool Paste(std::string_view text);
    // The number to copy; nothing while the device is busy or a window shows
    // an arrow.
    std::optional<std::string> Copy() const;
    bool ShowFace(bool addition);
    bool Clear();

private:
    DeviceState& state_;
    AnimationHost& host_;
};
