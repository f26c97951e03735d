// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationPace.h"

#include <QKeyEvent>
#include <QStringList>

void AnimationPace::SetSpeed(AnimationSpeed speed) {
    // The note is taken before the change, so that choosing the speed already set notifies nobody.
    const QString before = Note();
    speed_ = speed;
    NoteMayHaveChanged(before);
}

bool AnimationPace::Slower() {
    // At the slowest speed there is no further step: the speed stays as it is and the false result
    // tells the caller that the command was refused.
    const std::optional<AnimationSpeed> slower = speed_.Slower();
    if (slower) {
        SetSpeed(*slower);
    }
    return slower.has_value();
}

bool AnimationPace::Faster() {
    const std::optional<AnimationSpeed> faster = speed_.Faster();
    if (faster) {
        SetSpeed(*faster);
    }
    return faster.has_value();
}

bool AnimationPace::PauseOrResume() {
    // Only a running animation can be paused, so a pause cannot be set in advance for the next
    // one.
    if (!IsRunning()) {
        return false;
    }
    const QString before = Note();
    paused_ = !paused_;
    // Frames asked for but not yet shown are dropped, or they would be let through at the next
    // pause.
    framesAsked_ = 0;
    NoteMayHaveChanged(before);
    return true;
}

bool AnimationPace::NextFrame() {
    if (!paused_) {
        return false;
    }
    // Requests add up: three made before a frame is shown let three frames through, each taken off
    // again by FrameShown.
    ++framesAsked_;
    return true;
}

AnimationPace::Input AnimationPace::InputMeanwhile() const {
    // Animations nest, and the innermost one, at the back, decides how input is treated. With none
    // running, input is handled.
    return running_.empty() ? Input::Handled : running_.back();
}

void AnimationPace::FrameShown() {
    if (paused_ && framesAsked_ > 0) {
        --framesAsked_;
    }
}

QString AnimationPace::Note() const {
    // One step below the own pace and paused, this gives "speed 1/2, paused"; at the own pace and
    // not paused it is empty.
    QStringList parts;
    if (!speed_.IsOwnPace()) {
        parts << QStringLiteral("speed ") + speed_.Text();
    }
    if (paused_) {
        parts << QStringLiteral("paused");
    }
    return parts.join(QStringLiteral(", "));
}

void AnimationPace::Started(Input input) {
    // Each start needs exactly one matching Ended, which takes the last entry off and must not
    // find the list empty.
    running_.push_back(input);
}

// The pause belongs to the animation: once the last one running has ended, the
// device takes input as usual and the next animation runs.
void AnimationPace::Ended() {
    // Read before the entry is removed, since afterwards the answer comes from the animation
    // around it.
    const Input before = InputMeanwhile();
    running_.pop_back();
    if (running_.empty() && paused_) {
        const QString note = Note();
        paused_ = false;
        framesAsked_ = 0;
        NoteMayHaveChanged(note);
    }
    // Only the step from held to handled input counts: an inner held animation ending inside
    // another held one calls nothing. The call comes last, when the pause and the list are already
    // up to date.
    if (before == Input::Held && InputMeanwhile() == Input::Handled && OnHoldEnded) {
        OnHoldEnded();
    }
}

void AnimationPace::NoteMayHaveChanged(const QString& before) {
    if (Note() != before && OnNoteChanged) {
        OnNoteChanged();
    }
}

PaceCommand PaceCommandFor(const QKeyEvent& key) {
    // With Ctrl, Alt or the logo key held these are other commands, or none.
    constexpr Qt::KeyboardModifiers Commanding =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Shift is not among these modifiers, so a key pressed with it goes on to the switch.
    if ((key.modifiers() & Commanding) != 0) {
        return PaceCommand::None;
    }
    switch (key.key()) {
    case Qt::Key_BracketLeft:
        return PaceCommand::Slower;
    case Qt::Key_BracketRight:
        return PaceCommand::Faster;
    case Qt::Key_P:
        return PaceCommand::PauseOrResume;
    case Qt::Key_Right:
    case Qt::Key_Period:
        return PaceCommand::NextFrame;
    default:
        return PaceCommand::None;
    }
}

bool AnimationPace::Perform(PaceCommand command) {
    // False means refused or no command; DeviceCore::Key turns it into its Refused answer.
    switch (command) {
    case PaceCommand::Slower:
        return Slower();
    case PaceCommand::Faster:
        return Faster();
    case PaceCommand::PauseOrResume:
        return PauseOrResume();
    case PaceCommand::NextFrame:
        return NextFrame();
    case PaceCommand::None:
        break;
    }
    return false;
}
