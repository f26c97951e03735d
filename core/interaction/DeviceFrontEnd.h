// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "PixelArea.h"
#include "PointerRouting.h"

#include <chrono>
#include <string>
#include <vector>

// What the device needs of the platform it is shown on, the desktop's window or
// a web page: the platform's side alone. Everything the device decides (what a
// key or a press does, what waits during an animation, the pace, what the title
// and a screen reader are told) is the core's (DeviceCore.h), which calls these.
class DeviceFrontEnd {
public:
    using Clock = std::chrono::steady_clock;
    enum class Wait { No, ForEvents };

    virtual ~DeviceFrontEnd() = default;

    // Puts the picture on the screen now; it differs from the picture presented
    // before only within `changed` (everything, the first time).
    virtual void Present(const Canvas& picture, const std::vector<PixelArea>& changed) = 0;
    // Handles the platform's events that have arrived (or, with Wait::ForEvents,
    // waits for the next): paints, the close, and input, which the front end
    // hands to the core (DeviceCore::Take) as it comes.
    virtual void HandleEvents(Wait wait) = 0;
    // Keeps the picture on the screen as it is until `time`, handling no input;
    // where the screen refreshes (RefreshInterval), until its refresh nearest
    // `time`.
    virtual void HoldUntil(Clock::time_point time) = 0;
    // How often the screen shows a new picture, where the platform knows: an
    // animation's frames that would be replaced before the screen showed them
    // are then passed over, and the time a frame waits for the screen's
    // refresh is the animation's own. Zero shows every frame.
    virtual std::chrono::microseconds RefreshInterval() const { return {}; }
    // The platform's clock, on which the frames are held.
    virtual Clock::time_point Now() const { return Clock::now(); }
    // Whether the window has been closed: a running animation then finishes its
    // arithmetic at once, showing nothing more.
    virtual bool Closed() const { return false; }

    // What the device tells a person: the window's title (its name, and a note
    // of the pace), what a screen reader says of the device at rest, the
    // pointer's shape, a refusal (a beep, where the platform has one), and a
    // text to put on the clipboard.
    virtual void ShowTitle(const std::string& title) = 0;
    virtual void Describe(const std::string& description) = 0;
    virtual void ShowPointer(PointerShape shape) = 0;
    virtual void Refuse() = 0;
    virtual void PutOnClipboard(const std::string& text) = 0;

    // An event of the front end's own that waited for the device
    // (DeviceInput::FrontEndOwn): its turn has come.
    virtual void HandleOwn([[maybe_unused]] int token) {}
};
