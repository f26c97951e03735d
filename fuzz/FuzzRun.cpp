// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzRun.h"

#include "AnimationPace.h"
#include "AnimationSpeed.h"
#include "Canvas.h"
#include "DeviceState.h"

#include <cstdio>
#include <utility>

void FuzzHost::Repaint() {
    run_.Repaint();
}

void FuzzHost::ProcessMessages(Wait wait) {
    run_.ProcessMessages(wait);
}

bool FuzzHost::WindowClosed() const {
    return run_.WindowClosed();
}

namespace {

// What a clearing or a turning over does not hold back: the keys of the pace,
// and the window's own business (the close; the web page's copy event).
bool ActsDuringAHold(const FuzzInput& input) {
    switch (input.What) {
    case FuzzInput::Kind::Key:
        return PaceCommandFor(input.Key) != PaceCommand::None;
    case FuzzInput::Kind::Copy:
    case FuzzInput::Kind::Close:
        return true;
    case FuzzInput::Kind::PointerDown:
    case FuzzInput::Kind::PointerMove:
    case FuzzInput::Kind::PointerUp:
    case FuzzInput::Kind::Paste:
    case FuzzInput::Kind::Wait:
        break;
    }
    return false;
}

const char* FaceName(bool additionSide) {
    return additionSide ? "Addition" : "Subtraktion";
}

} // namespace

FuzzRun::FuzzRun(PictureChecks& checks, FuzzInputs inputs, bool verbose)
    : checks_(checks), verbose_(verbose), arriving_(std::make_move_iterator(inputs.Inputs.begin()),
                                                    std::make_move_iterator(inputs.Inputs.end())),
      host_(*this, inputs.SkipUnseenFrames) {
    if (!inputs.SpeedText) {
        return;
    }
    // As the command line sets it: a text that names none of the speeds is
    // refused, and one that does names it again as the speed writes itself.
    if (const std::optional<AnimationSpeed> speed = AnimationSpeed::FromText(*inputs.SpeedText)) {
        Require(AnimationSpeed::FromText(speed->Text()) == speed,
                "the speed " + speed->Text() + " is not read back from its own text");
        host_.Pace().SetSpeed(*speed);
    }
}

void FuzzRun::Run() {
    core_.Start();
    Repaint(); // the first paint, once the window or page is shown
    CheckAtRest();
    while (true) {
        if (frames_ >= FrameBudget) {
            arriving_.clear();
        }
        if (kept_.empty() && arriving_.empty()) {
            break;
        }
        // What a clearing or a turning over kept comes first, in its order.
        std::deque<FuzzInput>& from = kept_.empty() ? arriving_ : kept_;
        const FuzzInput input = std::move(from.front());
        from.pop_front();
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

void FuzzRun::ProcessMessages(AnimationHost::Wait wait) {
    if (closed_) {
        return; // a closed window handles nothing more
    }
    const bool holding = host_.Pace().InputMeanwhile() == AnimationPace::Input::Held;
    while (!holding && !kept_.empty()) {
        const FuzzInput input = std::move(kept_.front());
        kept_.pop_front();
        Apply(input);
    }
    if (std::optional<FuzzInput> input = NextArrival()) {
        if (holding && !ActsDuringAHold(*input)) {
            kept_.push_back(std::move(*input));
        } else {
            Apply(*input);
        }
        return;
    }
    if (wait == AnimationHost::Wait::ForMessages && !MoreToCome() && host_.Pace().IsPaused()) {
        // Paused, and nobody left to resume: a person would, sooner or later.
        host_.Pace().PauseOrResume();
    }
}

void FuzzRun::Apply(const FuzzInput& input) {
    ++depth_;
    if (verbose_) {
        std::fprintf(stderr, "%*s%s\n", 2 * depth_, "", Describe(input).c_str());
    }
    lastInput_ = Describe(input);
    switch (input.What) {
    case FuzzInput::Kind::PointerDown:
        core_.PointerDown(input.X, input.Y, input.AutomaticMode);
        break;
    case FuzzInput::Kind::PointerMove:
        // The front ends ask for the pointer's shape at every move.
        core_.PointerShapeAt(input.X, input.Y);
        core_.PointerMove(input.X, input.Y);
        break;
    case FuzzInput::Kind::PointerUp:
        core_.PointerUp(input.X, input.Y);
        break;
    case FuzzInput::Kind::Key: {
        const DeviceCore::KeyAnswer answer = core_.Key(input.Key, clipboard_);
        if (input.Key.Code == DeviceKeyCode::Copy && answer == DeviceCore::KeyAnswer::Done) {
            copiedAtRest_ = depth_ == 1;
        }
        break;
    }
    case FuzzInput::Kind::Paste:
        clipboard_.SetText(input.Text);
        core_.Paste(input.Text);
        break;
    case FuzzInput::Kind::Copy:
        // Asked at once, whatever runs, as the web page's copy event asks it.
        // At rest the copy is held to the windows (CheckAtRest); during a
        // stroke there is none to take.
        Require(!core_.State().Busy || !core_.Copy(), "a copy is given during a stroke");
        break;
    case FuzzInput::Kind::Close:
        closed_ = true;
        break;
    case FuzzInput::Kind::Wait:
        break;
    }
    --depth_;
}

void FuzzRun::Repaint() {
    const Canvas& picture = core_.Compose(FuzzPictureWidth, FuzzPictureHeight);
    ++frames_;
    const PixelBuffer& image = picture.Image();
    Require(image.Width() == FuzzPictureWidth && image.Height() == FuzzPictureHeight,
            "the picture has another size");
    for (const PixelArea& area : core_.ChangedArea()) {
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
    if (lastLift_ != 0 && state.ResetLift == 0) {
        const PixelBuffer& zero = checks_.ZeroPicture(faceBefore_);
        if (shown_ != zero) {
            FailInvariant("a clearing ended without the picture of zero on its face, first at " +
                          FirstDifference(shown_, zero) + " (after: " + lastInput_ + ")");
        }
    }
    if (lastFlipAngle_ != 0 && state.FlipAngle == 0) {
        Require(state.AdditionSide != faceBefore_, "a turning over ended on the face it began on");
    }
    lastLift_ = state.ResetLift;
    lastFlipAngle_ = state.FlipAngle;
}

void FuzzRun::CheckAtRest() {
    const DeviceState& state = core_.State();
    const AnimationPace& pace = host_.Pace();
    Require(!pace.IsRunning() && !pace.IsPaused(), "an animation runs, or is paused, at rest");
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
    Require(core_.Copy() == number, "a copy gives " + core_.Copy().value_or("nothing") +
                                        " where the windows show " + number.value_or("an arrow"));
    if (copiedAtRest_) {
        Require(number && clipboard_.Text() == *number,
                "the copy key put " + clipboard_.Text() +
                    " on the clipboard where the windows show " + number.value_or("an arrow"));
        copiedAtRest_ = false;
    }
    const std::string description = std::string(FaceName(state.AdditionSide)) + ", " +
                                    number.value_or("a window shows an arrow");
    Require(core_.Description() == description,
            "the device is described as \"" + core_.Description() +
                "\" where the picture shows \"" + description + "\"");
    if (verbose_) {
        const std::string note = host_.Pace().Note();
        std::fprintf(stderr, "  at rest after %d frames: %s%s\n", frames_, description.c_str(),
                     note.empty() ? "" : (" (" + note + ")").c_str());
    }
}

// What a close leaves once the animation it came during has finished: no
// animation running or paused, no stroke under way.
void FuzzRun::CheckClosed() {
    const AnimationPace& pace = host_.Pace();
    Require(!pace.IsRunning() && !pace.IsPaused(),
            "an animation runs, or is paused, after the close");
    Require(!core_.State().Busy, "the device is busy after the close");
}

void FuzzRun::Require(bool holds, const std::string& what) const {
    if (!holds) {
        FailInvariant(what + " (after: " + lastInput_ + ")");
    }
}
