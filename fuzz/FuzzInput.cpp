// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzInput.h"

#include "Arithmetic.h"
#include "DeviceGeometry.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int KeyKinds = 11;                 // Other, the paste and copy gestures, Plus .. Period
constexpr int FirstDeviceKey = 3;            // Plus, as DeviceKeyCode 1
constexpr std::uint8_t CommandingKey = 0x80; // a key byte from here on: Ctrl held
constexpr std::uint8_t RepeatedKey = 0x40;   // a key byte with this: the keyboard's repeat
constexpr std::uint8_t LongText = 0xf0;      // a paste's length byte from here on
constexpr int MostRepeats = 4096;
constexpr std::uint8_t WaitUntilRest = 0xff;
constexpr std::size_t LongestText = 64 * 1024;
constexpr int ColumnsWithSlots = 8;
constexpr int Digits = 17;   // notches 0 .. 16: 0 and 16 name no amount
constexpr int NotchLift = 4; // a point in notch d lies this far above the step's line
constexpr int KnobSquare = 19;
constexpr int FarOutside = 64; // pixels per step of a point outside the picture

// The bytes, read from the front; nothing once they are used up.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint8_t> Next() {
        if (at_ >= bytes_.size()) {
            return std::nullopt;
        }
        return bytes_[at_++];
    }
    std::optional<std::string> Text(std::size_t length) {
        if (bytes_.size() - at_ < length) {
            return std::nullopt;
        }
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return text;
    }
    // A length byte and that many bytes.
    std::optional<std::string> Part() {
        const std::optional<std::uint8_t> length = Next();
        return length ? Text(*length) : std::nullopt;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

struct Point {
    int X = 0;
    int Y = 0;
};

// A step from 0 outwards, alternating: 0, -1, +1, -2, +2, ...
int Alternating(int step) {
    return step % 2 == 1 ? -(step + 1) / 2 : step / 2;
}

Point PointFor(std::uint8_t where, std::uint8_t a, std::uint8_t b) {
    static const DeviceGeometry g = MakeDeviceGeometry(FuzzPictureWidth, FuzzPictureHeight);
    const int column = a % ColumnsWithSlots;
    const int across = a / ColumnsWithSlots;
    const int slotWidth = g.ColumnPitch / 4;
    switch (where & 7) {
    case 0: { // a notch of a main slot
        const int digit = b % Digits;
        const int notch = Round(g.MainSlotBottom - digit * g.StepHeight) - NotchLift;
        return {g.MainSlotLeft(column) + across % slotWidth, notch + Alternating(b / Digits)};
    }
    case 1: { // a carry slot
        const int rows = g.CarrySlotBottom - g.SlotTop + 8;
        return {g.CarrySlotLeft(column) + across % slotWidth, g.SlotTop - 4 + b % rows};
    }
    case 2: { // a hook bridge
        const int width = g.MainSlotLeft(column) + 1 - g.CarrySlotLeft(column);
        return {g.CarrySlotLeft(column) + across % width, g.SlotTop + b % (g.ColumnPitch / 4)};
    }
    case 3: { // anywhere along a main slot
        const int rows = g.MainSlotBottom - g.SlotTop + 40;
        return {g.MainSlotLeft(column) + across % slotWidth, g.SlotTop - 20 + b * rows / 255};
    }
    case 4: { // the clearing bar and its posts: 14 rows above the body
        const int barTop = g.BodyTop - 14;
        return {g.BodyLeft + a * g.BodyWidth / 255, barTop + b % 14};
    }
    case 5: { // the turning knob
        const int cx = g.BodyCentreX;
        const int cy = g.BodyTop + g.KnobCentre;
        return {cx - KnobSquare / 2 + a % KnobSquare, cy - KnobSquare / 2 + b % KnobSquare};
    }
    case 6: // anywhere in the picture
        return {a * (FuzzPictureWidth - 1) / 255, b * (FuzzPictureHeight - 1) / 255};
    default: { // outside the picture
        const int along = b;
        switch ((where >> 3) & 3) {
        case 0:
            return {along * (FuzzPictureWidth - 1) / 255, -1 - a * FarOutside};
        case 1:
            return {FuzzPictureWidth + a * FarOutside, along * (FuzzPictureHeight - 1) / 255};
        case 2:
            return {along * (FuzzPictureWidth - 1) / 255, FuzzPictureHeight + a * FarOutside};
        default:
            return {-1 - a * FarOutside, along * (FuzzPictureHeight - 1) / 255};
        }
    }
    }
}

std::optional<Point> ReadPoint(ByteReader& bytes) {
    const std::optional<std::uint8_t> where = bytes.Next();
    const std::optional<std::uint8_t> a = bytes.Next();
    const std::optional<std::uint8_t> b = bytes.Next();
    if (!where || !a || !b) {
        return std::nullopt;
    }
    return PointFor(*where, *a, *b);
}

FuzzInput PointerInput(FuzzInput::Kind kind, Point point, bool automaticMode) {
    FuzzInput input;
    input.What = kind;
    input.X = point.X;
    input.Y = point.Y;
    input.AutomaticMode = automaticMode;
    return input;
}

std::optional<std::string> PastedText(ByteReader& bytes) {
    const std::optional<std::uint8_t> length = bytes.Next();
    if (!length) {
        return std::nullopt;
    }
    if (*length < LongText) {
        return bytes.Text(*length);
    }
    const std::optional<std::uint8_t> low = bytes.Next();
    const std::optional<std::uint8_t> high = bytes.Next();
    if (!low || !high) {
        return std::nullopt;
    }
    const int repeats = (*low | (*high << 8)) % MostRepeats + 1;
    const std::optional<std::string> head = bytes.Part();
    const std::optional<std::string> chunk = head ? bytes.Part() : std::nullopt;
    const std::optional<std::string> tail = chunk ? bytes.Part() : std::nullopt;
    if (!tail) {
        return std::nullopt;
    }
    std::string text = *head;
    for (int i = 0; i < repeats && text.size() + chunk->size() <= LongestText; ++i) {
        text += *chunk;
    }
    text += tail->substr(0, LongestText - std::min(LongestText, text.size()));
    return text;
}

} // namespace

FuzzInputs DecodeFuzzInput(std::span<const std::uint8_t> data) {
    FuzzInputs decoded;
    ByteReader bytes(data);
    const std::optional<std::uint8_t> options = bytes.Next();
    if (!options) {
        return decoded;
    }
    if ((*options & 2) != 0) {
        decoded.SpeedText = bytes.Part();
        if (!decoded.SpeedText) {
            return decoded;
        }
    }
    while (const std::optional<std::uint8_t> opcode = bytes.Next()) {
        // The flag: "Automatik verwenden" unticked for a press; a close for a copy.
        const bool flag = ((*opcode >> 3) & 1) != 0;
        const bool automaticMode = !flag;
        switch (*opcode & 7) {
        case 0:
        case 1:
        case 2:
        case 7: {
            const std::optional<Point> point = ReadPoint(bytes);
            if (!point) {
                return decoded;
            }
            if ((*opcode & 7) == 7) {
                decoded.Inputs.push_back(
                    PointerInput(FuzzInput::Kind::PointerDown, *point, automaticMode));
                decoded.Inputs.push_back(PointerInput(FuzzInput::Kind::PointerUp, *point, true));
                break;
            }
            constexpr FuzzInput::Kind kinds[] = {FuzzInput::Kind::PointerDown,
                                                 FuzzInput::Kind::PointerMove,
                                                 FuzzInput::Kind::PointerUp};
            decoded.Inputs.push_back(PointerInput(kinds[*opcode & 7], *point, automaticMode));
            break;
        }
        case 3: {
            const std::optional<std::uint8_t> key = bytes.Next();
            if (!key) {
                return decoded;
            }
            FuzzInput input;
            input.What = FuzzInput::Kind::Key;
            const int kind = (*key & ~(CommandingKey | RepeatedKey)) % KeyKinds;
            input.Key = {kind >= FirstDeviceKey ? DeviceKeyCode(kind - FirstDeviceKey + 1)
                                                : DeviceKeyCode::Other,
                         *key >= CommandingKey, (*key & RepeatedKey) != 0};
            input.KeyGesture = kind == 1   ? FuzzInput::Gesture::Paste
                               : kind == 2 ? FuzzInput::Gesture::Copy
                                           : FuzzInput::Gesture::None;
            decoded.Inputs.push_back(input);
            break;
        }
        case 4: {
            std::optional<std::string> text = PastedText(bytes);
            if (!text) {
                return decoded;
            }
            FuzzInput input;
            input.What = FuzzInput::Kind::Paste;
            input.Text = std::move(*text);
            decoded.Inputs.push_back(std::move(input));
            break;
        }
        case 5: {
            FuzzInput input;
            input.What = flag ? FuzzInput::Kind::Close : FuzzInput::Kind::Copy;
            decoded.Inputs.push_back(input);
            break;
        }
        case 6: {
            const std::optional<std::uint8_t> passes = bytes.Next();
            if (!passes) {
                return decoded;
            }
            FuzzInput input;
            input.What = FuzzInput::Kind::Wait;
            input.Passes = *passes == WaitUntilRest ? FuzzInput::UntilRest : *passes + 1;
            decoded.Inputs.push_back(input);
            break;
        }
        }
    }
    return decoded;
}

std::string Describe(const FuzzInput& input) {
    static constexpr const char* keyNames[] = {"Other", "Plus", "Minus", "Delete", "[",
                                               "]",     "P",    "Right", "."};
    const std::string point = "(" + std::to_string(input.X) + ", " + std::to_string(input.Y) + ")";
    switch (input.What) {
    case FuzzInput::Kind::PointerDown:
        return "press " + point + (input.AutomaticMode ? " automatic" : " by hand");
    case FuzzInput::Kind::PointerMove:
        return "move " + point;
    case FuzzInput::Kind::PointerUp:
        return "release " + point;
    case FuzzInput::Kind::Key:
        return std::string("key ") + (input.Key.Commanding ? "Ctrl+" : "") +
               (input.KeyGesture == FuzzInput::Gesture::Paste  ? "Paste"
                : input.KeyGesture == FuzzInput::Gesture::Copy ? "Copy"
                                                               : keyNames[int(input.Key.Code)]) +
               (input.Key.Repeat ? " (repeated)" : "");
    case FuzzInput::Kind::Paste: {
        std::string shown;
        for (const char c : input.Text.substr(0, 40)) {
            const auto byte = static_cast<unsigned char>(c);
            shown += byte >= 0x20 && byte < 0x7f
                         ? std::string(1, c)
                         : "\\x" + std::string(1, "0123456789abcdef"[byte >> 4]) +
                               "0123456789abcdef"[byte & 15];
        }
        return "paste " + std::to_string(input.Text.size()) + " bytes \"" + shown +
               (input.Text.size() > 40 ? "...\"" : "\"");
    }
    case FuzzInput::Kind::Copy:
        return "copy";
    case FuzzInput::Kind::Close:
        return "close the window";
    case FuzzInput::Kind::Wait:
        return input.Passes == FuzzInput::UntilRest
                   ? "wait until at rest"
                   : "wait " + std::to_string(input.Passes) + " passes";
    }
    return "?";
}
