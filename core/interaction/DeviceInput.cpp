// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceInput.h"

namespace {

// Builds the inputs that the core later tells apart by kind: each factory sets the kind and the
// fields that go with it, and the others keep the struct's defaults.
DeviceInput OfKind(DeviceInput::Kind kind) {
    DeviceInput input;
    input.kind = kind;
    return input;
}

} // namespace

// The kind goes in unchecked; on PointerCancel the core ignores x and y and uses the position it
// kept.
DeviceInput DeviceInput::Pointer(Kind kind, int x, int y, Button button) {
    DeviceInput input = OfKind(kind);
    input.x = x;
    input.y = y;
    input.button = button;
    return input;
}

DeviceInput DeviceInput::OfKey(DeviceKey key) {
    DeviceInput input = OfKind(Kind::Key);
    input.key = key;
    return input;
}

DeviceInput DeviceInput::Pasted(std::string_view text) {
    // Counted in bytes, not characters: 4096 still pass, 4097 do not.
    if (text.size() > LongestPastedBytes) {
        return PastedTooLong();
    }
    DeviceInput input = OfKind(Kind::Paste);
    // An own copy, because the input may wait in the core's queue after the caller's text is gone.
    input.text = std::string(text);
    return input;
}

DeviceInput DeviceInput::PastedTooLong() {
    DeviceInput input = OfKind(Kind::Paste);
    input.textTooLong = true;
    return input;
}

DeviceInput DeviceInput::CopyAsked() {
    return OfKind(Kind::Copy);
}

DeviceInput DeviceInput::Checkbox(bool ticked) {
    DeviceInput input = OfKind(Kind::Automatic);
    input.automatic = ticked;
    return input;
}

DeviceInput DeviceInput::Own(int token) {
    DeviceInput input = OfKind(Kind::FrontEndOwn);
    input.token = token;
    return input;
}
