// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AnimationHost.h"
#include "Canvas.h"
#include "DeviceFrontEnd.h"
#include "DeviceInput.h"
#include "DevicePicture.h"
#include "DeviceState.h"
#include "KeyboardAndClipboard.h"
#include "PointerRouting.h"

#include <chrono>
#include <deque>
#include <optional>
#include <string>

// The whole device behind one way in, for a front end of any kind (the
// desktop's window, a web page): it holds the device's state, composes its
// picture, and takes every input through Take, in the order it came. It
// decides everything the device does with input:
//   - a press, a move, a release or a cancel of the pointer (routed by the
//     colour of the picture last composed under it, PointerRouting.h);
//   - the keys: the device's own (+, -, Delete), the pace's ([, ], P, Right,
//     .), a held key's repeats (one action, but for the single frames), and a
//     key with Ctrl, Alt or the logo key (never the device's: the platform's);
//   - pastes and copies, and the checkbox "Automatik verwenden";
//   - what waits while the device is cleared or turned over: everything but
//     the pace's keys, and a copy, which is answered at once (refused while the
//     device is busy, as a platform's copy must be answered on the spot);
//   - the window's title with its note of the pace, what a screen reader is
//     told once the device is at rest, how long each frame is held, and which
//     frames are not worth showing.
// It knows no window, no event loop and no toolkit: the front end's side is
// DeviceFrontEnd. Animations run as loops inside the Take that starts them,
// showing their frames and handing the front end its turn in between.
class DeviceCore {
public:
    static constexpr int PictureWidth = 474;
    static constexpr int PictureHeight = 672;
    // The window's name, before any note of the pace.
    static constexpr const char* Caption = "Tavimor-Quersolt";
    // How long each animation frame stays on the screen at the device's own
    // pace: a 16-step slide takes about 0.7 s, a turning over about 0.13 s, a
    // clearing about 0.3 s.
    static constexpr std::chrono::milliseconds OwnFrameHold{5};

    // The device with every value zero and false, as the program holds it
    // before its window is first shown. `frameHold`: tests that drive it by
    // the thousand inputs run it unpaced.
    explicit DeviceCore(DeviceFrontEnd& frontEnd,
                        std::chrono::microseconds frameHold = OwnFrameHold);
    DeviceCore(const DeviceCore&) = delete;
    DeviceCore& operator=(const DeviceCore&) = delete;

    // Puts the device into its start state, at zero on the addition face, once
    // its window or page is first shown, and tells the title and the
    // description; composes nothing.
    void Start();

    // The one way in: handles the input now, or keeps it until the clearing
    // or the turning over under way has ended, after whatever waits already.
    void Take(const DeviceInput& input);
    // Whether a clearing or a turning over holds input now: everything but the
    // pace's keys and a copy waits.
    bool HoldsInput() const;
    // Whether new input would wait: input is held, or what was held is still
    // being handed on.
    bool InputWaits() const { return HoldsInput() || !waiting_.empty(); }

    // Composes the device as it now stands and presents it (the platform asks
    // for a paint).
    void Paint();
    // The picture last composed.
    const Canvas* Picture() const { return shown_; }

    DeviceState& State() { return state_; }
    const DeviceState& State() const { return state_; }
    // The speed, the pause and the single frames (AnimationPace.h); a speed
    // asked for on the command line is set here before the start.
    AnimationPace& Pace() { return host_.Pace(); }
    const AnimationPace& Pace() const { return host_.Pace(); }

    // "Tavimor-Quersolt", or with the pace's note: "Tavimor-Quersolt (speed 1/4,
    // paused)".
    std::string Title() const;
    // What a screen reader says of the device at rest: "Addition, 293A".
    std::string Description() const { return DeviceDescription(state_); }
    // The pointer's shape over the picture last composed: the hand over a part
    // that a press works.
    PointerShape PointerShapeAt(int x, int y) const { return PointerShapeFor(ColourAt(x, y)); }

private:
    // The device's animations run against the front end through this.
    class Host : public AnimationHost {
    public:
        Host(DeviceCore& core, std::chrono::microseconds frameHold)
            : AnimationHost(frameHold), core_(core) {}
        void Repaint() override { core_.Paint(); }
        void ProcessMessages(Wait wait) override;
        bool WindowClosed() const override { return core_.frontEnd_.Closed(); }
        // Puts the last frame passed over on the screen, once its animation
        // has ended or input comes between its frames.
        void PresentPassedOverFrame();

    protected:
        // An unseen frame would compose the very picture already on the
        // screen: the sliders of columns 9 to 15 are nowhere drawn. Skipping
        // it keeps a ripple through those columns from keeping the device busy
        // long after the last movement a person could see.
        void PaintFrame(Frame frame) override;
        void HoldFrame(std::chrono::microseconds hold) override;

    private:
        using Clock = DeviceFrontEnd::Clock;

        // Whether the frame due at `due` reaches the screen before the next
        // frame replaces it (always while paused: each frame asked for is seen).
        bool ScreenShowsFrameDue(Clock::time_point due, std::chrono::microseconds hold) const;

        DeviceCore& core_;
        // When the last frame was shown, or was due where it was passed over:
        // the next frame is held from then, so passing over keeps the pace.
        // A frame is never due before the time it comes.
        std::optional<Clock::time_point> lastShown_;
        std::optional<Clock::time_point> lastPresented_;
        Clock::time_point due_{};
        // When the front end's hold of the frame due at `due_` ended: at the
        // screen's refresh, on a front end that waits for it.
        Clock::time_point held_{};
        bool presenting_ = true;
        bool passedOver_ = false;
    };

    void Handle(const DeviceInput& input);
    void HandleKey(const DeviceKey& key);
    void HandlePaste(const DeviceInput& input);
    void HandleCopy();
    void PointerDown(const DeviceInput& input);
    void PointerMove(const DeviceInput& input);
    void PointerUp(int x, int y);
    // Hands on what waits, one input at a time, while nothing holds it.
    void HandleOneWaiting();
    void HandleWaiting();
    void DescribeAtRest();
    void ShowTitle();
    std::optional<Colour> ColourAt(int x, int y) const;

    DeviceFrontEnd& frontEnd_;
    Host host_;
    DeviceState state_;
    DevicePainter painter_;
    PointerRouting routing_;
    KeyboardAndClipboard keys_;
    const Canvas* shown_ = nullptr;
    bool presented_ = false;
    bool automatic_ = true; // "Automatik verwenden" is ticked at start
    // Where a press's pointer last was, for a cancel.
    std::optional<std::pair<int, int>> pressedAt_;
    std::deque<DeviceInput> waiting_;
    bool handingOn_ = false;
    std::string described_;
};
