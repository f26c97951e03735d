// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardAndClipboard.h"

#include "AnimationHost.h"
#include "AutomaticEntry.h"
#include "Clearing.h"
#include "DeviceState.h"
#include "DrawColumn.h"
#include "TurningOver.h"

#include <algorithm>

namespace {

constexpr int ColumnsWithSliders = 8;
constexpr int Windows = 9;
constexpr int HighestDigit = 15;

// The characters of a UTF-8 text; a byte that starts no character counts as one.
std::u32string Characters(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // A continuation byte with no lead before it (0x80 to 0xbf) falls through to length 1 and
        // stands as a character of its own.
        const int length = lead < 0x80    ? 1
                           : lead >= 0xf0 ? 4
                           : lead >= 0xe0 ? 3
                           : lead >= 0xc0 ? 2
                                          : 1;
        // The shift keeps the lead byte's payload: 5 bits for length 2, 4 for 3, 3 for 4. For C2
        // A0 the lead gives 2, and the loop makes (2 << 6) | 0x20 = 0xa0, a no-break space.
        char32_t character = length == 1 ? lead : lead & (0x3fu >> (length - 1));
        int taken = 1;
        for (; taken < length && i + taken < text.size(); ++taken) {
            const unsigned char next = static_cast<unsigned char>(text[i + taken]);
            if ((next & 0xc0u) != 0x80u) {
                break;
            }
            character = (character << 6) | (next & 0x3fu);
        }
        characters.push_back(character);
        // Skips just the bytes used, so a byte that broke off a sequence is read again as the next
        // lead.
        i += std::size_t(taken);
    }
    return characters;
}

// Spaces of every kind, tabs and line breaks.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f ||
           c == 0x205f || c == 0x3000;
}

std::optional<int> HexValue(char32_t c) {
    if (c >= '0' && c <= '9') {
        return int(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return int(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return int(c - 'A' + 10);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<Stroke>> StrokesForText(std::string_view text) {
    if (text.size() > LongestPastedBytes) {
        return std::nullopt;
    }
    const std::u32string characters = Characters(text);
    if (characters.size() > std::size_t(LongestPastedText)) {
        return std::nullopt;
    }
    std::u32string_view number(characters);
    while (!number.empty() && IsWhiteSpace(number.front())) {
        number.remove_prefix(1);
    }
    while (!number.empty() && IsWhiteSpace(number.back())) {
        number.remove_suffix(1);
    }
    // At most one prefix is removed, after the trimming: 0x alone leaves nothing and is refused,
    // as is white space between prefix and digits.
    if (number.starts_with(U"0x") || number.starts_with(U"0X")) {
        number.remove_prefix(2);
    } else if (number.starts_with(U"#")) {
        number.remove_prefix(1);
    }
    // HexValue's optional is tested for having a value, so the digit 0 passes. The length limit
    // keeps the columns below within 0 to 7.
    if (number.empty() || number.size() > std::size_t(ColumnsWithSliders) ||
        !std::all_of(number.begin(), number.end(), [](char32_t c) { return HexValue(c); })) {
        return std::nullopt;
    }
    std::vector<Stroke> strokes;
    for (int column = 0; column < int(number.size()); ++column) {
        // Counts from the last character, so the rightmost digit goes to column 0: 1A0 gives {1,
        // 10} and {2, 1}, its zero being skipped. The dereference relies on the check above.
        const int amount = *HexValue(number[number.size() - 1 - column]);
        if (amount != 0) {
            strokes.push_back({column, amount});
        }
    }
    // Empty for a number of zeros, which is not the same as nullopt: Paste then succeeds without a
    // stroke.
    return strokes;
}

std::optional<std::string> NumberShown(const DeviceState& state) {
    std::string number;
    for (int column = Windows - 1; column >= 0; --column) {
        const int digit = DigitShown(state, column);
        // A value outside 0 to 15 is an arrow; returning here also keeps the index into the digit
        // string in range.
        if (digit < 0 || digit > HighestDigit) {
            return std::nullopt;
        }
        // Zeros are dropped only until the first other digit is in: windows 000000203 give 203.
        if (!number.empty() || digit != 0) {
            number += "0123456789ABCDEF"[digit];
        }
    }
    return number.empty() ? std::string("0") : number;
}

std::string DeviceDescription(const DeviceState& state) {
    const std::string face = state.AdditionSide ? "Addition" : "Subtraktion";
    const std::optional<std::string> number = NumberShown(state);
    return face + ", " + number.value_or("a window shows an arrow");
}

KeyCommand CommandFor(const DeviceKey& key) {
    if (key.Commanding) {
        return KeyCommand::None;
    }
    switch (key.Code) {
    case DeviceKeyCode::Plus:
        return KeyCommand::ShowAddition;
    case DeviceKeyCode::Minus:
        return KeyCommand::ShowSubtraction;
    case DeviceKeyCode::Delete:
        return KeyCommand::Clear;
    case DeviceKeyCode::Other:
    case DeviceKeyCode::BracketLeft:
    case DeviceKeyCode::BracketRight:
    case DeviceKeyCode::P:
    case DeviceKeyCode::Right:
    case DeviceKeyCode::Period:
        break;
    }
    return KeyCommand::None;
}

bool KeyboardAndClipboard::Perform(KeyCommand command) {
    switch (command) {
    case KeyCommand::ShowAddition:
        return ShowFace(true);
    case KeyCommand::ShowSubtraction:
        return ShowFace(false);
    case KeyCommand::Clear:
        return Clear();
    case KeyCommand::None:
        break;
    }
    return false;
}

// Stroke after stroke, as automatic entries do them, the device busy from the
// first to the last: the window goes on handling what arrives in between, and
// refuses another paste, a press on a scale or a turning over meanwhile.
bool KeyboardAndClipboard::Paste(std::string_view text) {
    // Refuses during a drag too, where Copy, ShowFace and Clear look at Busy alone.
    if (!AtRest(state_)) {
        return false;
    }
    // The whole text is read before the first stroke, so a refused one leaves the device as it
    // was.
    const std::optional<std::vector<Stroke>> strokes = StrokesForText(text);
    if (!strokes) {
        return false;
    }
    // One animation from the first stroke to the last: a pause holds all of it.
    const AnimationPace::Running running(host_.Pace(), AnimationPace::Input::Handled);
    for (const Stroke& stroke : *strokes) {
        AutomaticEntry(state_, host_, stroke.Column, stroke.Amount);
    }
    host_.Repaint();
    // Dropped only after the last stroke: clearing it inside the loop would let Copy, ShowFace and
    // Clear through between strokes.
    state_.Busy = false;
    return true;
}

std::optional<std::string> KeyboardAndClipboard::Copy() const {
    if (state_.Busy) {
        return std::nullopt;
    }
    return NumberShown(state_);
}

// The face already showing is no refusal: nothing needs doing.
bool KeyboardAndClipboard::ShowFace(bool addition) {
    if (state_.Busy) {
        return false;
    }
    // FlipDevice toggles the face, so it may run only when the other face is wanted.
    if (state_.AdditionSide != addition) {
        FlipDevice(state_, host_);
    }
    return true;
}

// Makes the same reset as a press on the clearing bar, but is refused while Busy, which the press
// is not.
bool KeyboardAndClipboard::Clear() {
    if (state_.Busy) {
        return false;
    }
    ResetDevice(state_, host_);
    return true;
}
