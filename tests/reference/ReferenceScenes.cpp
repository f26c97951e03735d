// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceScenes.h"

#include "AnimationHost.h"
#include "AutomaticEntry.h"
#include "Clearing.h"
#include "DeviceGeometry.h"
#include "DevicePicture.h"
#include "DeviceState.h"
#include "GalleryScenes.h"
#include "PointerRouting.h"
#include "TurningOver.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Draws a fixed set of named pictures and hands each to the sink. Still scenes set up a
// DeviceState and compose it once. Moving scenes use a Rig, whose SceneHost composes a picture at
// every Repaint, so the frames come out while the device's own animation or pointer code runs.
// Pictures are matched by name, and a frame's name holds its number, so names must be unique and a
// scene must repaint equally often in every run.
constexpr int Width = GalleryScenes::Width;
constexpr int Height = GalleryScenes::Height;
constexpr int BlockScale = 2;

StoredPicture Stored(std::string name, const PixelBuffer& image) {
    // Copies the pixels, so the stored picture does not depend on the canvas, which the host
    // paints anew for the next frame.
    return StoredPicture{std::move(name), image.Width(), image.Height(),
                         std::vector<std::uint32_t>(image.Data(),
                                                    image.Data() + image.Width() * image.Height())};
}

StoredPicture Stored(std::string name, const Canvas& canvas) {
    return Stored(std::move(name), canvas.Image());
}

// Every picture pixel as a block of scale x scale, as the paint box shows it.
StoredPicture Blocks(std::string name, const Canvas& picture, int scale) {
    PixelBuffer blocks;
    RepeatPixels(picture.Image(), picture.Image().Area(), scale, blocks);
    return Stored(std::move(name), blocks);
}

// Composes every frame as the window would and hands each one on, named by the
// scene and its number; frames are not held.
class SceneHost : public AnimationHost {
public:
    // Keeps references to the state and the sink; both must outlive the host.
    SceneHost(DeviceState& state, const PictureSink& sink)
        : AnimationHost(std::chrono::microseconds(0)), state_(state), sink_(sink) {}

    // Called once the scene is arranged: repaints before the first Begin have no scene name and
    // are not handed on. Numbering restarts at 0, so the first frame of a clearing is
    // "clearing/0".
    void Begin(std::string scene) {
        scene_ = std::move(scene);
        frame_ = 0;
    }
    void Repaint() override {
        // Composed even without a scene name, because ColourAt reads the latest picture; it needs
        // at least one Repaint before it.
        picture_ = &painter_.Paint(state_, Width, Height);
        if (!scene_.empty()) {
            sink_(Stored(scene_ + "/" + std::to_string(frame_++), *picture_));
        }
    }
    void ProcessMessages(Wait) override {}
    std::optional<Colour> ColourAt(int x, int y) const { return picture_->Pixel(x, y); }

protected:
    void HoldFrame(std::chrono::microseconds) override {}

private:
    DeviceState& state_;
    const PictureSink& sink_;
    DevicePainter painter_;
    const Canvas* picture_ = nullptr;
    std::string scene_;
    int frame_ = 0;
};

// Start values and a first frame are in place once this is built, so ColourAt can be used at once.
// That frame has no scene name and does not reach the sink.
struct Rig {
    explicit Rig(const PictureSink& sink) : Host(State, sink) {
        ApplyStartValues(State);
        Host.Repaint();
    }
    void SetValues(std::initializer_list<int> fromColumn0) {
        GalleryScenes::Values(State, fromColumn0);
        Host.Repaint();
    }

    // The order matters: Host and Routing are built on State, and Routing on Host as well.
    DeviceState State;
    SceneHost Host;
    PointerRouting Routing{State, Host};
};

void Gallery(const PictureSink& sink) {
    TextCache text;
    for (const GalleryScenes::Scene& scene : GalleryScenes::Scenes) {
        DeviceState state;
        ApplyStartValues(state);
        scene.arrange(state);
        sink(Stored(std::string("gallery/") + scene.name,
                    ComposeDevicePicture(state, Width, Height, text)));
    }
}

void TurningOver(const PictureSink& sink) {
    Rig rig(sink);
    rig.SetValues({10, 3, 9, 2, 0, 0, 0, 0, 1});
    rig.Host.Begin("turning-over/to-subtraction");
    FlipDevice(rig.State, rig.Host);
    // Goes on from the state the first turning left, and so turns the device back.
    rig.Host.Begin("turning-over/to-addition");
    FlipDevice(rig.State, rig.Host);
}

void Clearing(const PictureSink& sink) {
    Rig rig(sink);
    rig.SetValues({10, 3, 9, 2, 15, 7, 1, 12, 4});
    rig.State.SliderValue[11] = 6; // beyond the windows, cleared too
    rig.Host.Begin("clearing");
    ResetDevice(rig.State, rig.Host);
}

void Ripples(const PictureSink& sink) {
    Rig carry(sink);
    // Eight columns of F and a 0 above them: FFFFFFFF + 1 = 100000000, so the carry passes through
    // every column up to the ninth.
    carry.SetValues({15, 15, 15, 15, 15, 15, 15, 15, 0});
    carry.Host.Begin("ripple/carry");
    AutomaticEntry(carry.State, carry.Host, 0, 1);

    Rig borrow(sink);
    // Set before SetValues, whose repaint then already shows this face. The sum is the carry's
    // reverse: 100000000 - 1 = FFFFFFFF.
    borrow.State.AdditionSide = false;
    borrow.SetValues({0, 0, 0, 0, 0, 0, 0, 0, 1});
    borrow.Host.Begin("ripple/borrow");
    AutomaticEntry(borrow.State, borrow.Host, 0, 1);
}

// A hand that moves the pointer two pixels at a time, as a person's would.
void DragOverTheHook(const PictureSink& sink, bool additionSide, int column, int digit,
                     std::initializer_list<int> values, const std::string& name) {
    constexpr int HookHeight = 224; // level with the hook bridge
    constexpr int CarrySlotDepth = 260;
    Rig rig(sink);
    rig.State.AdditionSide = additionSide;
    rig.SetValues(values);
    const DeviceGeometry g = MakeDeviceGeometry(Width, Height);
    int x = g.MainSlotLeft(column) + 3;
    // Heights grow downwards, so a higher digit lies further up, one StepHeight each. The 0.5
    // rounds to the nearest pixel before the shift of 4.
    int y = int(g.MainSlotBottom - digit * g.StepHeight + 0.5) - 4;
    rig.Host.Begin(name);
    rig.Routing.MouseDown(rig.Host.ColourAt(x, y), x, y, false);
    const auto moveTo = [&](int toX, int toY) {
        // Each axis moves by at most 2 and the last step is cut short, so the target is met
        // exactly and the loop ends: 5 right and 2 up takes three moves, (2, -2), (2, 0), (1, 0).
        while (x != toX || y != toY) {
            x += std::clamp(toX - x, -2, 2);
            y += std::clamp(toY - y, -2, 2);
            // The colour is read afresh at each move, from the latest frame, since an earlier move
            // may have changed the picture under the pointer.
            rig.Routing.MouseMove(rig.Host.ColourAt(x, y), x, y);
        }
    };
    moveTo(x, HookHeight);
    moveTo(g.CarrySlotLeft(column) + 4, HookHeight);
    moveTo(g.CarrySlotLeft(column) + 4, CarrySlotDepth);
    rig.Routing.MouseUp(x, y);
}

void Displaced(const PictureSink& sink) {
    TextCache text;
    const int offsets[] = {40, -70, 9, -3, 25, -48, 61, -17, 33};
    for (const bool additionSide : {true, false}) {
        DeviceState state;
        ApplyStartValues(state);
        state.AdditionSide = additionSide;
        for (int c = 0; c <= 8; ++c) {
            // Gives 3, 8, 13, 2, 7, 12, 1, 6, 11 for columns 0 to 8, a different digit in each.
            state.SliderValue[c] = (c * 5 + 3) % 16;
            state.SliderOffset[c] = offsets[c];
        }
        sink(Stored(std::string("displaced/") + (additionSide ? "addition" : "subtraction"),
                    ComposeDevicePicture(state, Width, Height, text)));
    }
}

void Arrows(const PictureSink& sink) {
    TextCache text;
    for (const bool additionSide : {true, false}) {
        DeviceState state;
        ApplyStartValues(state);
        state.AdditionSide = additionSide;
        // 16 and -1 lie just outside the digits 0 to F, the others beyond them further out; 0 and
        // 15 are the last values inside.
        GalleryScenes::Values(state, {16, -1, 17, -2, 31, -16, 0, 15, 20});
        sink(Stored(std::string("arrows/") + (additionSide ? "addition" : "subtraction"),
                    ComposeDevicePicture(state, Width, Height, text)));
    }
}

void PaintBoxBlocks(const PictureSink& sink) {
    TextCache text;
    DeviceState state;
    ApplyStartValues(state);
    // Column 0 is the lowest digit, so this reads 293A, the sum of 1A2B and 0F0F.
    GalleryScenes::Values(state, {10, 3, 9, 2});
    const Canvas picture = ComposeDevicePicture(state, Width, Height, text);
    // Both hold the same 948 x 1344 pixels. The names matter: the tool that writes the stored
    // pictures goes by "paint-box/" and "zoom" to choose how it sets up the paint box.
    sink(Blocks("paint-box/scale-2", picture, BlockScale));
    sink(Blocks("paint-box/zoom-2", picture, BlockScale));
}

} // namespace

// Frames of one scene follow each other directly, which keeps the stored file small, as each
// picture is stored against the one before it of its size.
void DrawReferenceScenes(const PictureSink& sink) {
    Gallery(sink);
    TurningOver(sink);
    Clearing(sink);
    Ripples(sink);
    DragOverTheHook(sink, true, 2, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0}, "drag-over-hook/addition");
    // Column 4 holds 2 and column 5 holds 3, so taking 5 from column 4 calls for a borrow: 32 - 5
    // = 2D in hexadecimal.
    DragOverTheHook(sink, false, 4, 5, {0, 0, 0, 0, 2, 3, 0, 0, 0}, "drag-over-hook/subtraction");
    Displaced(sink);
    Arrows(sink);
    PaintBoxBlocks(sink);
}
