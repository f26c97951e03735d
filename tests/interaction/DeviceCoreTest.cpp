// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The device behind its one interface, driven as a front end drives it, with
// the test framework alone.
#include "DeviceCore.h"

#include "AnimationHost.h"
#include "DevicePoints.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// Drives a DeviceCore through pointer, key and paste calls and checks its state, its text and the
// frames it asks for. ImmediateHost composes and counts a frame at each Repaint and holds none, so
// an animation runs through without waiting. CoreRig joins host and core, starts the core and
// shows one frame before a test acts; the first test does without it to see the moment before the
// start.
constexpr int Width = 474;
constexpr int Height = 672;

// A front end that shows every frame at once and has no other messages.
class ImmediateHost : public AnimationHost {
public:
    ImmediateHost() : AnimationHost(std::chrono::microseconds(0)) {}
    void Repaint() override {
        Core->Compose(Width, Height);
        ++Frames;
    }
    void ProcessMessages(Wait) override {}

    // Set after construction, since the core takes the host in its own constructor; Repaint needs
    // it, so it must be set before the first frame.
    DeviceCore* Core = nullptr;
    int Frames = 0;

protected:
    void HoldFrame(std::chrono::microseconds) override {}
};

class NoteClipboard : public DeviceClipboard {
public:
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
    std::string text;
};

struct CoreRig {
    CoreRig() {
        host.Core = &core;
        core.Start();
        host.Repaint();
    }
    // Declared before the core, so that it exists when the core is built on it and is destroyed
    // after it.
    ImmediateHost host;
    DeviceCore core{host};
};

TEST(DeviceCore, HoldsZerosUntilStartedAndStartingComposesNothing) {
    ImmediateHost host;
    DeviceCore core{host};
    host.Core = &core;
    EXPECT_EQ(core.State(), DeviceState{});
    core.Start();
    DeviceState start;
    ApplyStartValues(start);
    EXPECT_EQ(core.State(), start);
    EXPECT_EQ(host.Frames, 0);
}

TEST(DeviceCore, APressOnTheKnobTurnsTheDeviceOver) {
    CoreRig rig;
    // The rig has already shown a frame, so the test counts from here and not from zero.
    const int before = rig.host.Frames;
    rig.core.PointerDown(DevicePoints::Knob.x(), DevicePoints::Knob.y(), true);
    rig.core.PointerUp(DevicePoints::Knob.x(), DevicePoints::Knob.y());
    EXPECT_FALSE(rig.core.State().AdditionSide);
    EXPECT_GT(rig.host.Frames - before, 20) << "the turning over is animated";
    EXPECT_EQ(rig.core.Description(), "Subtraktion, 0");
}

TEST(DeviceCore, APastedNumberIsCopiedBack) {
    CoreRig rig;
    // The blanks, the 0x, the lower case and the line end are accepted and do not come back: Copy
    // gives the bare digits in capitals.
    ASSERT_TRUE(rig.core.Paste(" 0x1a2b\n"));
    EXPECT_EQ(rig.core.Copy(), std::string("1A2B"));
    NoteClipboard clipboard;
    EXPECT_EQ(rig.core.Key({DeviceKeyCode::Copy, true}, clipboard), DeviceCore::KeyAnswer::Done);
    EXPECT_EQ(clipboard.text, "1A2B");
    // G is no hexadecimal digit, so the key is known but its text is refused; the Other key gets a
    // different answer.
    clipboard.text = "G";
    EXPECT_EQ(rig.core.Key({DeviceKeyCode::Paste, true}, clipboard),
              DeviceCore::KeyAnswer::Refused);
    EXPECT_EQ(rig.core.Key({DeviceKeyCode::Other, false}, clipboard),
              DeviceCore::KeyAnswer::NotTheDevices);
}

TEST(DeviceCore, TheDeleteKeyClearsAndTheBracketsSetThePace) {
    CoreRig rig;
    NoteClipboard clipboard;
    ASSERT_TRUE(rig.core.Paste("FF"));
    EXPECT_EQ(rig.core.Key({DeviceKeyCode::Delete, false}, clipboard), DeviceCore::KeyAnswer::Done);
    EXPECT_EQ(rig.core.Copy(), std::string("0"));
    EXPECT_EQ(rig.core.Key({DeviceKeyCode::BracketLeft, false}, clipboard),
              DeviceCore::KeyAnswer::Done);
    EXPECT_EQ(rig.host.Pace().Note(), "speed 1/2");
}

} // namespace
