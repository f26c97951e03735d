// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's own work, for counting its instructions under callgrind
// (scripts/measure_instructions.sh). Each piece of work runs inside a function
// of its own, named Counted..., which callgrind is told to count alone
// (--collect-atstart=no --toggle-collect), so that starting the program, the
// first drawing of the backgrounds and the first finding of each text are not
// counted, but in the piece that counts just those. The program says how many
// frames the piece composed, so that the count can be given per frame.
//
//   core_instructions whole     whole frames at rest, as the picture benchmark
//                               composes them: the clearing bar moving by a pixel
//   core_instructions slide     slide frames: one column's slider moving by a few
//                               pixels, the rest of the picture kept
//   core_instructions squeezed  whole frames squeezed while turning over
//   core_instructions ripple    a carry rippling through every column (all F,
//                               then 1 added by a click), through the core's own
//                               entry, its frames recorded by a front end of this
//                               program's own
//   core_instructions first     the first picture: the core made, started and
//                               painted once, as a front end does when its
//                               window or page is first shown, with the first
//                               drawing of the background and the first finding
//                               of each text (one frame)
//
// Without callgrind it runs as quickly as it can and counts nothing.
#include "DeviceCore.h"
#include "DeviceFrontEnd.h"
#include "DeviceInput.h"
#include "DevicePicture.h"
#include "DeviceState.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Width = DeviceCore::PictureWidth;
constexpr int Height = DeviceCore::PictureHeight;

// Frames composed before counting, so that the backgrounds are drawn and the
// texts found.
constexpr int WarmUpFrames = 4;
// Whole frames counted: the clearing bar up and down by a pixel, half each.
constexpr int WholeFrames = 10;
// A slide frame moves the slider by this many pixels, and the slider runs
// through this many pixels before it starts again, as in the picture benchmark.
constexpr int SlideStep = 3;
constexpr int SlideReach = 60;
constexpr int SlideColumn = 4;
constexpr int SlideFrames = SlideReach / SlideStep;
// The squeeze's angle, about halfway through a turning over.
constexpr int SqueezeAngle = 48;

// The ripple's input, as the table of scenarios has it: every window at F,
// then a click on column 0's slider, one step below its notch 0.
constexpr const char* AllF = "FFFFFFFF";
constexpr int AddOneX = 402;
constexpr int AddOneY = 487;

DeviceState AtRest() {
    DeviceState state;
    ApplyStartValues(state);
    return state;
}

// A front end that keeps nothing but the count of the frames it is given and
// of the pixels they changed, and what it would tell a screen reader.
class FrameRecorder : public DeviceFrontEnd {
public:
    void Present(const Canvas&, const std::vector<PixelArea>& changed) override {
        ++frames;
        for (const PixelArea& area : changed) {
            changedPixels += long(area.Width()) * area.Height();
        }
    }
    void HandleEvents(Wait) override {}
    void HoldUntil(Clock::time_point) override {}
    void ShowTitle(const std::string&) override {}
    void Describe(const std::string& text) override { description = text; }
    void ShowPointer(PointerShape) override {}
    void Refuse() override { ++refusals; }
    void PutOnClipboard(const std::string&) override {}

    int frames = 0;
    long changedPixels = 0;
    int refusals = 0;
    std::string description;
};

// A checksum of the picture, so that the compiler cannot leave composing out
// and so that two builds can be seen to have drawn the same.
unsigned long Checksum(const Canvas& picture) {
    const PixelBuffer& image = picture.Image();
    unsigned long sum = 0;
    const PixelValue* pixels = image.Data();
    const std::size_t count = image.SizeInBytes() / sizeof(PixelValue);
    for (std::size_t i = 0; i < count; ++i) {
        sum = sum * 31 + pixels[i];
    }
    return sum;
}

void ComposeWhole(DevicePainter& painter, DeviceState& state) {
    state.ResetLift = state.ResetLift == 0 ? 1 : 0;
    painter.Paint(state, Width, Height);
}

__attribute__((noinline)) void CountedWholeFrames(DevicePainter& painter, DeviceState& state,
                                                  int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        ComposeWhole(painter, state);
    }
}

int WholeFramesOf(DeviceState state) {
    DevicePainter painter;
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        ComposeWhole(painter, state);
    }
    CountedWholeFrames(painter, state, WholeFrames);
    std::printf("checksum %lu\n", Checksum(painter.Paint(state, Width, Height)));
    return WholeFrames;
}

void ComposeSlide(DevicePainter& painter, DeviceState& state, int& offset) {
    offset = (offset + SlideStep) % SlideReach;
    state.SliderOffset[SlideColumn] = -offset;
    painter.Paint(state, Width, Height);
}

__attribute__((noinline)) void CountedSlideFrames(DevicePainter& painter, DeviceState& state,
                                                  int& offset, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        ComposeSlide(painter, state, offset);
    }
}

// As the picture benchmark's slide frame: every slider red, one of them moving.
int SlideFramesCounted() {
    DevicePainter painter;
    DeviceState state = AtRest();
    state.SliderValue.fill(15);
    painter.Paint(state, Width, Height);
    int offset = 0;
    for (int frame = 0; frame < SlideFrames; ++frame) {
        ComposeSlide(painter, state, offset);
    }
    CountedSlideFrames(painter, state, offset, SlideFrames);
    std::printf("checksum %lu\n", Checksum(painter.Paint(state, Width, Height)));
    return SlideFrames;
}

__attribute__((noinline)) void CountedRipple(DeviceCore& core) {
    core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerMove, AddOneX, AddOneY));
    core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerDown, AddOneX, AddOneY));
    core.Take(DeviceInput::Pointer(DeviceInput::Kind::PointerUp, AddOneX, AddOneY));
}

// Unpaced, as the scenario player runs the core: every frame is composed and
// presented, none is held.
int RippleFrames() {
    FrameRecorder frontEnd;
    DeviceCore core(frontEnd, std::chrono::microseconds(0));
    core.Start();
    core.Paint();
    core.Take(DeviceInput::Pasted(AllF));
    const int before = frontEnd.frames;
    const long changedBefore = frontEnd.changedPixels;
    CountedRipple(core);
    const int frames = frontEnd.frames - before;
    std::printf("shows \"%s\", %d refusals; %ld pixels changed over the ripple's frames\n",
                frontEnd.description.c_str(), frontEnd.refusals,
                frontEnd.changedPixels - changedBefore);
    std::printf("checksum %lu\n", Checksum(*core.Picture()));
    return frames;
}

// Made in place, so that only making it is counted, not taking it apart.
__attribute__((noinline)) void CountedFirstPicture(std::optional<DeviceCore>& core,
                                                   DeviceFrontEnd& frontEnd) {
    core.emplace(frontEnd);
    core->Start();
    core->Paint();
}

int FirstPicture() {
    FrameRecorder frontEnd;
    std::optional<DeviceCore> core;
    CountedFirstPicture(core, frontEnd);
    std::printf("shows \"%s\"\n", frontEnd.description.c_str());
    std::printf("checksum %lu\n", Checksum(*core->Picture()));
    return frontEnd.frames;
}

int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s whole|slide|squeezed|ripple|first\n", program);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        return Usage(argv[0]);
    }
    const std::string piece = argv[1];
    int frames = 0;
    if (piece == "whole") {
        frames = WholeFramesOf(AtRest());
    } else if (piece == "slide") {
        frames = SlideFramesCounted();
    } else if (piece == "squeezed") {
        DeviceState state = AtRest();
        state.FlipAngle = SqueezeAngle;
        frames = WholeFramesOf(state);
    } else if (piece == "ripple") {
        frames = RippleFrames();
    } else if (piece == "first") {
        frames = FirstPicture();
    } else {
        return Usage(argv[0]);
    }
    std::printf("frames %d\n", frames);
    return 0;
}
