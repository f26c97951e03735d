// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceCore.h"

#include "DeviceKeys.h"

#include <algorithm>
#include <utility>

DeviceCore::DeviceCore(DeviceFrontEnd& frontEnd, std::chrono::microseconds frameHold)
    : frontEnd_(frontEnd), host_(*this, frameHold), routing_(state_, host_), keys_(state_, host_) {
    host_.Pace().OnNoteChanged = [this] { ShowTitle(); };
}

void DeviceCore::Start() {
    ApplyStartValues(state_);
    ShowTitle();
    DescribeAtRest();
}

std::string DeviceCore::Title() const {
    const std::string note = host_.Pace().Note();
    return note.empty() ? std::string(Caption) : std::string(Caption) + " (" + note + ")";
}

bool DeviceCore::HoldsInput() const {
    return host_.Pace().InputMeanwhile() == AnimationPace::Input::Held;
}

// The pace's keys and a copy act at once, whatever runs. The rest waits while
// a clearing or a turning over runs, and behind whatever waits already, so
// that it is handled in the order it came.
void DeviceCore::Take(const DeviceInput& input) {
    if (input.kind == DeviceInput::Kind::Copy) {
        HandleCopy();
        return;
    }
    if (input.kind == DeviceInput::Kind::Key && IsPaceKey(input.key)) {
        HandleKey(input.key);
        return;
    }
    // What a handed-on event of the front end's own brings (the checkbox's new
    // state, say) belongs to that event's turn.
    if (!handingOn_ && (HoldsInput() || !waiting_.empty())) {
        waiting_.push_back(input);
        return;
    }
    Handle(input);
    HandleWaiting();
    host_.PresentPassedOverFrame();
}

void DeviceCore::Handle(const DeviceInput& input) {
    switch (input.kind) {
    case DeviceInput::Kind::PointerDown:
        PointerDown(input);
        break;
    case DeviceInput::Kind::PointerMove:
        PointerMove(input);
        return;
    case DeviceInput::Kind::PointerUp:
        PointerUp(input.x, input.y);
        break;
    case DeviceInput::Kind::PointerCancel:
        if (pressedAt_) {
            PointerUp(pressedAt_->first, pressedAt_->second);
        }
        break;
    case DeviceInput::Kind::Key:
        HandleKey(input.key);
        break;
    case DeviceInput::Kind::Paste:
        HandlePaste(input);
        break;
    case DeviceInput::Kind::Copy:
        HandleCopy();
        return;
    case DeviceInput::Kind::Automatic:
        automatic_ = input.automatic;
        return;
    case DeviceInput::Kind::FrontEndOwn: {
        const bool outer = std::exchange(handingOn_, true);
        frontEnd_.HandleOwn(input.token);
        handingOn_ = outer;
        break;
    }
    }
    DescribeAtRest();
}

// Any button presses alike; the modifier keys play no part.
void DeviceCore::PointerDown(const DeviceInput& input) {
    pressedAt_ = std::make_pair(input.x, input.y);
    routing_.MouseDown(ColourAt(input.x, input.y), input.x, input.y, automatic_);
}

void DeviceCore::PointerMove(const DeviceInput& input) {
    frontEnd_.ShowPointer(PointerShapeAt(input.x, input.y));
    if (pressedAt_) {
        pressedAt_ = std::make_pair(input.x, input.y);
    }
    routing_.MouseMove(ColourAt(input.x, input.y), input.x, input.y);
}

void DeviceCore::PointerUp(int x, int y) {
    pressedAt_.reset();
    routing_.MouseUp(x, y);
}

void DeviceCore::HandleKey(const DeviceKey& key) {
    if (!ActsOnRepeat(key)) {
        return;
    }
    bool done = false;
    if (const PaceCommand pace = PaceCommandFor(key); pace != PaceCommand::None) {
        done = host_.Pace().Perform(pace);
    } else if (const KeyCommand command = CommandFor(key); command != KeyCommand::None) {
        done = keys_.Perform(command);
    } else {
        return; // none of the device's: the front end never hands such a key on
    }
    if (!done) {
        frontEnd_.Refuse();
    }
}

void DeviceCore::HandlePaste(const DeviceInput& input) {
    if (input.textTooLong || !keys_.Paste(input.text)) {
        frontEnd_.Refuse();
    }
}

// Answered at once, as a platform's copy must be: refused while a clearing or a
// turning over holds input, as while the device is busy.
void DeviceCore::HandleCopy() {
    const std::optional<std::string> number = HoldsInput() ? std::nullopt : keys_.Copy();
    if (!number) {
        frontEnd_.Refuse();
        return;
    }
    frontEnd_.PutOnClipboard(*number);
}

void DeviceCore::HandleOneWaiting() {
    if (waiting_.empty() || HoldsInput()) {
        return;
    }
    const DeviceInput next = std::move(waiting_.front());
    waiting_.pop_front();
    Handle(next);
}

void DeviceCore::HandleWaiting() {
    while (!waiting_.empty() && !HoldsInput()) {
        HandleOneWaiting();
    }
}

void DeviceCore::Paint() {
    shown_ = &painter_.Paint(state_, PictureWidth, PictureHeight);
    if (!presented_) {
        presented_ = true;
        frontEnd_.Present(*shown_, {shown_->Image().Area()});
        return;
    }
    frontEnd_.Present(*shown_, painter_.ChangedArea());
}

// Told only when it changes, and only at rest: a screen reader speaks every
// description it is given.
void DeviceCore::DescribeAtRest() {
    if (!AtRest(state_)) {
        return;
    }
    std::string description = Description();
    if (description != described_) {
        described_ = std::move(description);
        frontEnd_.Describe(described_);
    }
}

void DeviceCore::ShowTitle() {
    frontEnd_.ShowTitle(Title());
}

std::optional<Colour> DeviceCore::ColourAt(int x, int y) const {
    return shown_ != nullptr ? shown_->Pixel(x, y) : std::nullopt;
}

// The front end's turn between frames: what it hands over arrives through Take;
// then one input that waited goes on, as if it had only just arrived, so that
// an automatic entry it starts takes the next between its frames. A press then
// finds the picture on the screen, however many frames were passed over since.
void DeviceCore::Host::ProcessMessages(Wait wait) {
    core_.frontEnd_.HandleEvents(wait == Wait::ForMessages ? DeviceFrontEnd::Wait::ForEvents
                                                           : DeviceFrontEnd::Wait::No);
    core_.HandleOneWaiting();
}

void DeviceCore::Host::HoldFrame(std::chrono::microseconds hold) {
    const Clock::time_point now = core_.frontEnd_.Now();
    due_ = lastShown_ ? std::max(*lastShown_ + hold, now) : now;
    presenting_ = ScreenShowsFrameDue(due_, hold);
    if (presenting_) {
        core_.frontEnd_.HoldUntil(due_);
        held_ = core_.frontEnd_.Now();
    }
}

// A frame is shown when the one after it would come after the screen's next
// refresh; the frames before it would be replaced unseen.
bool DeviceCore::Host::ScreenShowsFrameDue(Clock::time_point due,
                                           std::chrono::microseconds hold) const {
    const std::chrono::microseconds refresh = core_.frontEnd_.RefreshInterval();
    return refresh.count() <= 0 || !lastPresented_ || Pace().IsPaused() ||
           due + hold > *lastPresented_ + refresh;
}

void DeviceCore::Host::PaintFrame(Frame frame) {
    if (frame != Frame::Seen) {
        return;
    }
    if (!presenting_) {
        lastShown_ = due_;
        passedOver_ = true;
        return;
    }
    Repaint();
    const Clock::time_point now = core_.frontEnd_.Now();
    if (core_.frontEnd_.RefreshInterval().count() > 0) {
        // The frame reached the screen at its refresh, and counts as shown at
        // its due time: the animation keeps its pace however the refreshes
        // fall. Composing it still takes the animation's time.
        lastShown_ = due_ + (now - held_);
        lastPresented_ = held_;
    } else {
        lastShown_ = lastPresented_ = now;
    }
    passedOver_ = false;
}

void DeviceCore::Host::PresentPassedOverFrame() {
    if (passedOver_ && !WindowClosed()) {
        Repaint();
        lastPresented_ = core_.frontEnd_.Now();
    }
    passedOver_ = false;
}
