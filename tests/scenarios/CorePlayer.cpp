// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The device's core playing the scenarios alone (CorePlayer.h).
#include "CorePlayer.h"

#include <chrono>

// Start and Paint run in the body, not the initialiser list, because the core reports back through
// Describe and Refuse, and the members those write, description_ and refusals_, are declared after
// core_ and so constructed after it.
CorePlayer::CorePlayer() : core_(*this, std::chrono::microseconds(0)) {
    core_.Start();
    core_.Paint();
}

QList<CoreShows> CorePlayer::AfterEachStep(const Scenario& scenario) {
    // A new player for each call, so the refusal count starts at 0 and no drag or entry carries
    // over from another scenario.
    CorePlayer player;
    QList<CoreShows> shown;
    for (const ScenarioStep& step : scenario.steps) {
        shown << player.Play(step);
    }
    // The list is never empty, so a caller may take constLast() without a check.
    if (shown.isEmpty()) {
        shown << player.Shows();
    }
    return shown;
}

CoreShows CorePlayer::Shows() const {
    const PixelBuffer& image = core_.Picture()->Image();
    // This QImage only wraps the core's pixels and owns nothing; the row length is passed because
    // it need not be width times 4.
    const QImage picture(reinterpret_cast<const uchar*>(image.Data()), image.Width(),
                         image.Height(), image.BytesPerLine(), QImage::Format_RGB32);
    // A copy: the core draws its next frame into the same buffer.
    return {picture.copy(), QString::fromStdString(description_), refusals_};
}

void CorePlayer::Pointer(DeviceInput::Kind kind, QPoint at) {
    core_.Take(DeviceInput::Pointer(kind, at.x(), at.y()));
}

// A pointer comes to where it presses or lets go, as a mouse does.
void CorePlayer::Click(QPoint at) {
    Pointer(DeviceInput::Kind::PointerMove, at);
    Pointer(DeviceInput::Kind::PointerDown, at);
    Pointer(DeviceInput::Kind::PointerUp, at);
}

// The key's press, the click given meanwhile, then the keyboard's repeats.
void CorePlayer::Held(const ScenarioStep& step) {
    // The fields are the key, Ctrl and whether this is a repeat: false for the first press, true
    // for those in the loop below.
    core_.Take(DeviceInput::OfKey({step.key, false, false}));
    Click(step.at);
    for (int repeat = 0; repeat < step.repeats; ++repeat) {
        core_.Take(DeviceInput::OfKey({step.key, false, true}));
    }
}

CoreShows CorePlayer::Play(const ScenarioStep& step) {
    using Kind = DeviceInput::Kind;
    switch (step.kind) {
    case ScenarioStep::Kind::Click:
        Click(step.at);
        break;
    case ScenarioStep::Kind::Press:
        // The pointer stays down after this step, so later Move and Release steps continue the
        // same drag.
        Pointer(Kind::PointerMove, step.at);
        Pointer(Kind::PointerDown, step.at);
        break;
    case ScenarioStep::Kind::Move:
        Pointer(Kind::PointerMove, step.at);
        break;
    case ScenarioStep::Kind::Release:
        Pointer(Kind::PointerMove, step.at);
        Pointer(Kind::PointerUp, step.at);
        break;
    case ScenarioStep::Kind::Cancel:
        core_.Take(DeviceInput::Pointer(Kind::PointerCancel, 0, 0));
        break;
    case ScenarioStep::Kind::Paste:
        core_.Take(DeviceInput::Pasted(step.text.toStdString()));
        break;
    case ScenarioStep::Kind::Automatic:
        core_.Take(DeviceInput::Checkbox(step.ticked));
        break;
    case ScenarioStep::Kind::Key:
    case ScenarioStep::Kind::CtrlKey:
        // Key and CtrlKey differ only in the second field: false for Key, true for CtrlKey.
        core_.Take(DeviceInput::OfKey({step.key, step.kind == ScenarioStep::Kind::CtrlKey}));
        break;
    case ScenarioStep::Kind::Held:
        Held(step);
        break;
    }
    return Shows();
}
