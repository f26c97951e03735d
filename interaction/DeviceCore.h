// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "DeviceKey.h"
#include "DevicePicture.h"
#include "DeviceState.h"
#include "KeyboardAndClipboard.h"
#include "PointerRouting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AnimationHost;

// The whole device behind one small interface, for a front end of any kind
// (the desktop's window, a web page): it holds the device's state, composes
// its picture into a buffer of 32-bit pixels, and takes pointer presses, moves
// and releases, keys, pastes and copies. It knows no window, no event loop and
// no toolkit.
//
// The front end gives it an AnimationHost: its Repaint composes the picture
// (Compose) and puts it on the screen, and its ProcessMessages hands the input
// that arrived meanwhile back to the core. Animations run as loops inside the
// calls that start them (a press on the knob, a paste), showing their frames
// through the host.
class DeviceCore {
public:
    // The device with every value zero and false, as the program holds it
    // before its window is first shown.
    explicit DeviceCore(AnimationHost& host);
    // Puts the device into its start state, at zero on the addition face, once
    // its window or page is first shown; composes nothing.
    void Start() { ApplyStartValues(state_); }

    DeviceState& State() { return state_; }
    const DeviceState& State() const { return state_; }

    // The picture of the device as it now stands, `width` x `height` pixels
    // (474 x 672 at scale 1), valid until the next call; and the areas it may
    // differ in from the picture composed before.
    const Canvas& Compose(int width, int height);
    const std::vector<PixelArea>& ChangedArea() const { return painter_.ChangedArea(); }

    // The pointer, in picture pixels; the part pressed is told by the colour
    // of the picture last composed there. `automaticMode`: "Automatik
    // verwenden" is ticked.
    void PointerDown(int x, int y, bool automaticMode);
    void PointerMove(int x, int y);
    void PointerUp(int x, int y);
    // The pointer's shape over the picture last composed: the hand over a part
    // that a press works.
    PointerShape PointerShapeAt(int x, int y) const { return PointerShapeFor(ColourAt(x, y)); }

    // A key of the device or of the animations' pace: Refused when the device
    // refuses it (the front end beeps), NotTheDevices when it is none of theirs
    // (the front end's own, such as Tab).
    enum class KeyAnswer { Done, Refused, NotTheDevices };
    KeyAnswer Key(const DeviceKey& key, DeviceClipboard& clipboard);
    // A pasted text entered as strokes; false when refused.
    bool Paste(std::string_view text);
    // The number the windows show ("293A"), or nothing while one shows an arrow
    // or the device is busy.
    std::optional<std::string> Copy() const;
    // What a screen reader says of the device at rest: "Addition, 293A".
    std::string Description() const { return DeviceDescription(state_); }

private:
    std::optional<Colour> ColourAt(int x, int y) const;

    AnimationHost& host_;
    DeviceState state_;
    DevicePainter painter_;
    PointerRouting routing_;
    KeyboardAndClipboard keys_;
    const Canvas* shown_ = nullptr;
};
