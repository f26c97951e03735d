// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include <chrono>
#include <optional>

// How fast the device moves, as a person sets it: 1/4, 1/2, 1, 2 or 4 times the
// pace it has of its own. Slower, every frame stays on the screen that many times
// as long; faster, that much shorter. Only the holds change, never the frames:
// every frame of an animation is drawn in its order at every speed.
class AnimationSpeed {
public:
    // The speed the device has of its own.
    constexpr AnimationSpeed() = default;

    // The speed a text names: a fraction ("1/4") or a decimal ("0.25"), one of
    // the five speeds; nothing for anything else.
    static std::optional<AnimationSpeed> FromText(std::string_view text);
    // The speeds as a person writes them, slowest first: "1/4, 1/2, 1, 2, 4".
    static std::string AllAsText();

    // The next speed up or down; nothing beyond the fastest or the slowest.
    std::optional<AnimationSpeed> Faster() const;
    std::optional<AnimationSpeed> Slower() const;

    bool IsOwnPace() const { return step_ == OwnPace; }
    // How long a frame stays on the screen at this speed, when it stays `atOwnPace`
    // at the device's own.
    std::chrono::microseconds Hold(std::chrono::microseconds atOwnPace) const;
    // The speed as a person writes it: "1/4", "1/2", "1", "2", "4".
    std::string Text() const;

    bool operator==(const AnimationSpeed&) const = default;

private:
    // The speeds are the powers of two from 1/4 to 4, counted from the slowest.
    static constexpr int Slowest = 0;
    static constexpr int OwnPace = 2;
    static constexpr int Fastest = 4;

    explicit constexpr AnimationSpeed(int step) : step_(step) {}

    int step_ = OwnPace;
};
