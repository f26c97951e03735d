// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzRun.h"

#include "AnimationPace.h"
#include "AnimationSpeed.h"
#include "Canvas.h"
#include "DeviceState.h"

#include <cstdio>
#include <utility>

namespace {

const char* FaceName(bool additionSide) {
    return additionSide ? "Addition" : "Subtraktion";
}

} // namespace

FuzzRun::FuzzRun(PictureChecks& checks, FuzzInputs inputs, bool verbose)
    : checks_(checks), verbose_(verbose), arriving_(std::make_move_iterator(inputs.Inputs.begin()),
                                                    std::make_move_iterator(inputs.Inputs.end())) {
    if (!inputs.SpeedText) {
        return;
    }
    // As the command line sets it: a text that names none of the speeds is
    // refused, and one that does names it again as the speed writes itself.
    if (const std::optional<AnimationSpeed> speed = AnimationSpeed::FromText(*inputs.SpeedText)) {
        Require(AnimationSpeed::FromText(speed->Text()) == speed,
                "the speed " + speed->Text() + " is not read back from its own text");
        core_.Pace().SetSpeed(*speed);
    }
}

void FuzzRun::Run() {
    core_.Start();
    core_.Paint(); // the first paint, once the window or page is shown
    CheckAtRest();
    while (true) {
        if (frames_ >= FrameBudget) {
            arriving_.clear();
        }
        if (arriving_.empty()) {
            break;
        }
        const FuzzInput input = std::move(arriving_.front());
        arriving_.pop_front();
        // A wait at rest passes with nothing to see.
        idlePasses_ = 0;
        idleUntilRest_ = false;
        if (input.What == FuzzInput::Kind::Wait) {
            continue;
        }
        Apply(input);
        if (closed_) {
            CheckClosed();
            return;
        }
        CheckAtRest();
    }
}

// The next input to arrive, at one pass of message handling; nothing while a
// wait lasts or when all have come.
std::optional<FuzzInput> FuzzRun::NextArrival() {
    if (frames_ >= FrameBudget) {
        arriving_.clear();
    }
    if (idleUntilRest_) {
        return std::nullopt;
    }
    if (idlePasses_ > 0) {
        --idlePasses_;
        return std::nullopt;
    }
    if (arriving_.empty()) {
        return std::nullopt;
    }
    FuzzInput input = std::move(arriving_.front());
    arriving_.pop_front();
    if (input.What == FuzzInput::Kind::Wait) {
        idleUntilRest_ = input.Passes == FuzzInput::UntilRest;
        idlePasses_ = idleUntilRest_ ? 0 : input.Passes - 1; // this pass is the first
        return std::nullopt;
    }
    return input;
}

void FuzzRun::HandleEvents(Wait wait) {
    if (closed_) {
        return; // a closed window handles nothing more
    }
    if (std::optional<FuzzInput> input = NextArrival()) {
        Apply(*input);
        return;
    }
    if (wait == Wait::ForEvents && !MoreToCome() && core_.Pace().IsPaused()) {
        // Paused, and nobody left to resume: a person would, sooner or later.
        core_.Take(DeviceInput::OfKey({DeviceKeyCode::P}));
    }
}

void FuzzRun::Apply(const FuzzInput& input) {
    ++depth_;
    if (verbose_) {
        std::fprintf(stderr, "%*s%s\n", 2 * depth_, "", ::Describe(input).c_str());
    }
    lastInput_ = ::Describe(input);
    using Kind = DeviceInput::Kind;
    switch (input.What) {
    case FuzzInput::Kind::PointerDown:
        core_.Take(DeviceInput::Checkbox(input.AutomaticMode));
        core_.Take(DeviceInput::Pointer(Kind::PointerDown, input.X, input.Y));
        break;
    case FuzzInput::Kind::PointerMove:
        core_.Take(DeviceInput::Pointer(Kind::PointerMove, input.X, input.Y));
        break;
    case FuzzInput::Kind::PointerUp:
        core_.Take(DeviceInput::Pointer(Kind::PointerUp, input.X, input.Y));
        break;
    case FuzzInput::Kind::Key:
        switch (input.KeyGesture) {
        case FuzzInput::Gesture::Paste:
            core_.Take(DeviceInput::Pasted(clipboard_));
            break;
        case FuzzInput::Gesture::Copy:
            core_.Take(DeviceInput::CopyAsked());
            break;
        case FuzzInput::Gesture::None:
            core_.Take(DeviceInput::OfKey(input.Key));
            break;
        }
        break;
    case FuzzInput::Kind::Paste:
        clipboard_ = input.Text;
        core_.Take(DeviceInput::Pasted(input.Text));
        break;
    case FuzzInput::Kind::Copy: {
        // Asked at once, whatever runs, as the web page's copy event asks it.
        // At rest the copy is held to the windows (CheckAtRest); during a
        // stroke, a clearing or a turning over there is none to take.
        const bool moving = core_.State().Busy || core_.HoldsInput();
        Require(!moving || !CopyNow(), "a copy is given while the device moves");
        break;
    }
    case FuzzInput::Kind::Close:
        closed_ = true;
        break;
    case FuzzInput::Kind::Wait:
        break;
    }
    --depth_;
}

std::optional<std::string> FuzzRun::CopyNow() {
    const std::string before = clipboard_;
    refused_ = false;
    clipboard_.clear();
    core_.Take(DeviceInput::CopyAsked());
    std::optional<std::string> copied;
    if (!refused_) {
        copied = clipboard_;
    }
    clipboard_ = copied.value_or(before);
    return copied;
}

void FuzzRun::Present(const Canvas& picture, const std::vector<PixelArea>& changed) {
    ++frames_;
    const PixelBuffer& image = picture.Image();
    Require(image.Width() == FuzzPictureWidth && image.Height() == FuzzPictureHeight,
            "the picture has another size");
    for (const PixelArea& area : changed) {
        const PixelArea inside = area.Intersected(image.Area());
        for (int y = inside.Top; y < inside.Bottom; ++y) {
            std::copy(image.Row(y) + inside.Left, image.Row(y) + inside.Right,
                      shown_.Row(y) + inside.Left);
        }
    }
    CheckFrame(image);
}

// Every frame: the picture changed nowhere but in the areas it reports; the
// last frame of a clearing is the picture of zero on the face it began on, and
// the last frame of a turning over shows the other face.
void FuzzRun::CheckFrame(const PixelBuffer& image) {
    if (shown_ != image) {
        FailInvariant("the picture changed outside the areas it reports, first at " +
                      FirstDifference(shown_, image) + " (after: " + lastInput_ + ")");
    }
    const DeviceState& state = core_.State();
    if ((lastLift_ == 0 && state.ResetLift != 0) || (lastFlipAngle_ == 0 && state.FlipAngle != 0)) {
        faceBefore_ = state.AdditionSide;
    }
    // Once the window is closed, an animation under way finishes its
    // arithmetic without showing its frames: a picture drawn after that (an
    // automatic entry's last) is no clearing's last frame.
    if (lastLift_ != 0 && state.ResetLift == 0 && !closed_) {
        const PixelBuffer& zero = checks_.ZeroPicture(faceBefore_);
        if (shown_ != zero) {
            FailInvariant("a clearing ended without the picture of zero on its face, first at " +
                          FirstDifference(shown_, zero) + " (after: " + lastInput_ + ")");
        }
    }
    if (lastFlipAngle_ != 0 && state.FlipAngle == 0 && !closed_) {
        Require(state.AdditionSide != faceBefore_, "a turning over ended on the face it began on");
    }
    lastLift_ = state.ResetLift;
    lastFlipAngle_ = state.FlipAngle;
}

void FuzzRun::CheckAtRest() {
    const DeviceState& state = core_.State();
    const AnimationPace& pace = core_.Pace();
    Require(!pace.IsRunning() && !pace.IsPaused(), "an animation runs, or is paused, at rest");
    Require(!core_.InputWaits(), "input waits at rest");
    Require(!state.Busy, "the device is busy at rest");
    Require(state.FlipAngle == 0, "the device is not face-on at rest");
    Require(state.ResetLift == 0, "the clearing bar is raised at rest");

    if (const PixelBuffer& whole = checks_.ComposedWhole(state); shown_ != whole) {
        FailInvariant("the picture composed from the changed areas differs from the state "
                      "composed whole, first at " +
                      FirstDifference(shown_, whole) + " (after: " + lastInput_ + ")");
    }

    std::optional<std::string> number = std::string();
    for (int column = PictureChecks::Windows - 1; column >= 0; --column) {
        const std::optional<int> content =
            checks_.WindowContent(shown_, state.AdditionSide, column);
        Require(content.has_value(),
                "window " + std::to_string(column) + " shows neither a digit nor an arrow");
        if (AtRest(state)) {
            // Nothing moving and nothing held: the windows show what the device holds.
            Require(*content == PictureChecks::ContentFor(state.SliderValue[column]),
                    "window " + std::to_string(column) + " shows " + std::to_string(*content) +
                        " for the value " + std::to_string(state.SliderValue[column]));
        }
        if (*content >= PictureChecks::AboveF) {
            number.reset();
        } else if (number && (!number->empty() || *content != 0)) {
            *number += "0123456789ABCDEF"[*content];
        }
    }
    if (number && number->empty()) {
        *number = "0";
    }
    if (AtRest(state)) {
        for (int column = 0; column < DeviceState::ColumnCount; ++column) {
            Require(state.SliderOffset[column] == 0,
                    "slider " + std::to_string(column) + " is displaced with nothing moving it");
        }
    }
    const std::optional<std::string> copied = CopyNow();
    Require(copied == number, "a copy gives " + copied.value_or("nothing") +
                                  " where the windows show " + number.value_or("an arrow"));
    const std::string description = std::string(FaceName(state.AdditionSide)) + ", " +
                                    number.value_or("a window shows an arrow");
    Require(core_.Description() == description,
            "the device is described as \"" + core_.Description() +
                "\" where the picture shows \"" + description + "\"");
    Require(!AtRest(state) || described_ == description,
            "a screen reader was told \"" + described_ + "\" where the picture shows \"" +
                description + "\"");
    if (verbose_) {
        const std::string note = core_.Pace().Note();
        std::fprintf(stderr, "  at rest after %d frames: %s%s\n", frames_, description.c_str(),
                     note.empty() ? "" : (" (" + note + ")").c_str());
    }
}

// What a close leaves once the animation it came during has finished: no
// animation running or paused, no stroke under way.
void FuzzRun::CheckClosed() {
    const AnimationPace& pace = core_.Pace();
    Require(!pace.IsRunning() && !pace.IsPaused(),
            "an animation runs, or is paused, after the close");
    Require(!core_.State().Busy, "the device is busy after the close");
}

void FuzzRun::Require(bool holds, const std::string& what) const {
    if (!holds) {
        FailInvariant(what + " (after: " + lastInput_ + ")");
    }
}
