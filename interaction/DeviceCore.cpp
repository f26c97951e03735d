// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceCore.h"

#include "AnimationHost.h"

DeviceCore::DeviceCore(AnimationHost& host)
    : host_(host), routing_(state_, host), keys_(state_, host) {}

const Canvas& DeviceCore::Compose(int width, int height) {
    // Kept so that ColourAt can look up pointer positions in the picture last composed.
    shown_ = &painter_.Paint(state_, width, height);
    return *shown_;
}

std::optional<Colour> DeviceCore::ColourAt(int x, int y) const {
    // Before the first Compose there is no picture, and every position has no colour.
    return shown_ != nullptr ? shown_->Pixel(x, y) : std::nullopt;
}

void DeviceCore::PointerDown(int x, int y, bool automaticMode) {
    routing_.MouseDown(ColourAt(x, y), x, y, automaticMode);
}

void DeviceCore::PointerMove(int x, int y) {
    routing_.MouseMove(ColourAt(x, y), x, y);
}

void DeviceCore::PointerUp(int x, int y) {
    routing_.MouseUp(x, y);
}

DeviceCore::KeyAnswer DeviceCore::Key(const DeviceKey& key, DeviceClipboard& clipboard) {
    // The pace is asked first and does not depend on the busy flag, so an animation can be paused
    // or slowed while it keeps the device busy.
    if (const PaceCommand pace = PaceCommandFor(key); pace != PaceCommand::None) {
        return host_.Pace().Perform(pace) ? KeyAnswer::Done : KeyAnswer::Refused;
    }
    const KeyCommand command = CommandFor(key);
    // Told apart from a refusal, so that the front end can use the key itself.
    if (command == KeyCommand::None) {
        return KeyAnswer::NotTheDevices;
    }
    return keys_.Perform(command, clipboard) ? KeyAnswer::Done : KeyAnswer::Refused;
}

bool DeviceCore::Paste(std::string_view text) {
    return keys_.Paste(text);
}

std::optional<std::string> DeviceCore::Copy() const {
    return state_.Busy ? std::nullopt : NumberShown(state_);
}
