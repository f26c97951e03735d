// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's window: the device's state, its picture and its pointer, key
// and clipboard handling, run against the browser. It is to the page what
// TForm1 is to the desktop program, and no more: the page's script
// (quersolt.js) queues the browser's events, and the calls below hand them to
// the device's core and show the picture it composes.
//
// The device's animations are plain loops that show a frame and let the window
// handle what has come meanwhile (AnimationHost). In the browser the loop must
// not hold the page: each frame's hold hands control back to the browser
// (Asyncify unwinds the loop's stack and winds it up again when the hold is
// over), so the page keeps painting and taking input while the device moves.

#include "AnimationHost.h"
#include "DevicePicture.h"
#include "DeviceState.h"
#include "HitColours.h"
#include "KeyboardAndClipboard.h"
#include "PointerRouting.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int PictureWidth = 474;
constexpr int PictureHeight = 672;
constexpr const char* Caption = "Tavimor-Quersolt";

// How long each animation frame stays on the screen at the device's own pace,
// as on the desktop.
constexpr std::chrono::milliseconds OwnPaceFrameHold{5};

// The kinds of input the page's script queues, as it numbers them.
enum class InputKind {
    None = 0,
    Press = 1,
    Move = 2,
    Release = 3,
    Key = 4,
    Paste = 5,
    Automatic = 6
};

struct PageInput {
    InputKind kind = InputKind::None;
    int a = 0;
    int b = 0;
    std::string text;
};

// clang-format off
// The next input's kind (0: none) and point; its text comes by the next two.
EM_JS(int, TakeInputFromPage, (int paceOnly, int* point), {
    const input = window.QuersoltGlue.Take(paceOnly !== 0);
    if (input === null) {
        return 0;
    }
    HEAP32[point >> 2] = input.a | 0;
    HEAP32[(point >> 2) + 1] = input.b | 0;
    return input.kind;
});
EM_JS(int, TakenTextLength, (), {
    return lengthBytesUTF8(window.QuersoltGlue.TakenText());
});
EM_JS(void, CopyTakenText, (char* buffer, int size), {
    stringToUTF8(window.QuersoltGlue.TakenText(), buffer, size);
});
EM_ASYNC_JS(void, WaitForInputFromPage, (), {
    await window.QuersoltGlue.WaitForInput();
});
EM_JS(void, PresentOnPage, (const std::uint8_t* pixels, int x, int y, int width, int height), {
    window.QuersoltGlue.Present(pixels, x, y, width, height);
});
EM_JS(void, SetPageTitle, (const char* title), {
    window.QuersoltGlue.SetTitle(UTF8ToString(title));
});
EM_JS(void, DescribeOnPage, (const char* text), {
    window.QuersoltGlue.Describe(UTF8ToString(text));
});
EM_JS(void, ShowHandOnPage, (int hand), {
    window.QuersoltGlue.ShowHand(hand !== 0);
});
// clang-format on

std::optional<PageInput> TakeInput(bool paceOnly) {
    int point[2] = {};
    const int kind = TakeInputFromPage(paceOnly ? 1 : 0, point);
    if (kind == 0) {
        return std::nullopt;
    }
    PageInput input{static_cast<InputKind>(kind), point[0], point[1], {}};
    std::vector<char> text(std::size_t(TakenTextLength()) + 1);
    CopyTakenText(text.data(), int(text.size()));
    input.text = text.data();
    return input;
}

PaceCommand PaceCommandForKey(const std::string& key) {
    if (key == "[") {
        return PaceCommand::Slower;
    }
    if (key == "]") {
        return PaceCommand::Faster;
    }
    if (key == "p" || key == "P") {
        return PaceCommand::PauseOrResume;
    }
    if (key == "ArrowRight" || key == ".") {
        return PaceCommand::NextFrame;
    }
    return PaceCommand::None;
}

class WebPage;

// The browser as the host of the device's animations.
class PageHost : public AnimationHost {
public:
    explicit PageHost(WebPage& page) : AnimationHost(OwnPaceFrameHold), page_(page) {}

    void Repaint() override;
    // Between the frames of an automatic entry: everything that has come.
    void ProcessPendingMessages() override;

protected:
    void PaintFrame(Frame frame) override {
        if (frame == Frame::Seen) {
            Repaint();
        }
    }
    // The browser paints and takes input while the frame is held.
    void HoldFrame(std::chrono::microseconds hold) override;
    void HandleMessages(Input input, Wait wait) override;

private:
    WebPage& page_;
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

class WebPage {
public:
    WebPage() {
        host_.Pace().OnNoteChanged = [this] { ShowPaceInTitle(); };
    }

    void Start() {
        ApplyStartValues(state_);
        Paint();
        DescribeDeviceAtRest();
    }

    // Composes the device and hands the parts that changed to the page.
    void Paint() {
        const Canvas& picture = painter_.Paint(state_, PictureWidth, PictureHeight);
        colours_ = &picture;
        if (!shown_) {
            shown_ = true;
            Present(picture, picture.Image().Area());
            return;
        }
        for (const PixelArea& area : painter_.ChangedArea()) {
            Present(picture, area.Intersected(picture.Image().Area()));
        }
    }

    // Handles the queued input, or with `paceOnly` just the pace keys, until
    // none is left; says how many it handled.
    int HandleInput(bool paceOnly) {
        int handled = 0;
        while (const std::optional<PageInput> input = TakeInput(paceOnly)) {
            Handle(*input);
            ++handled;
        }
        return handled;
    }

    std::string NumberToCopy() const {
        if (state_.Busy) {
            return {};
        }
        const std::optional<QString> number = NumberShown(state_);
        return number ? number->toStdString() : std::string();
    }

    AnimationPace& Pace() { return host_.Pace(); }
    const DeviceState& State() const { return state_; }

private:
    void Handle(const PageInput& input) {
        switch (input.kind) {
        case InputKind::Press:
            routing_.MouseDown(ColourAt(input.a, input.b), input.a, input.b, automatic_);
            DescribeDeviceAtRest();
            return;
        case InputKind::Move: {
            const std::optional<Colour> colour = ColourAt(input.a, input.b);
            ShowHandOnPage(PointerShapeFor(colour) == PointerShape::Hand ? 1 : 0);
            routing_.MouseMove(colour, input.a, input.b);
            return;
        }
        case InputKind::Release:
            routing_.MouseUp(input.a, input.b);
            DescribeDeviceAtRest();
            return;
        case InputKind::Key:
            HandleKey(input.text);
            DescribeDeviceAtRest();
            return;
        case InputKind::Paste:
            keys_.Paste(QString::fromStdString(input.text));
            DescribeDeviceAtRest();
            return;
        case InputKind::Automatic:
            automatic_ = input.a != 0;
            return;
        case InputKind::None:
            return;
        }
    }

    void HandleKey(const std::string& key) {
        if (const PaceCommand pace = PaceCommandForKey(key); pace != PaceCommand::None) {
            host_.Pace().Perform(pace);
            return;
        }
        if (key == "+") {
            keys_.ShowFace(true);
        } else if (key == "-") {
            keys_.ShowFace(false);
        } else if (key == "Delete") {
            keys_.Clear();
        }
    }

    // The colour of the picture shown at a point; none outside it.
    std::optional<Colour> ColourAt(int x, int y) const {
        return colours_ != nullptr ? colours_->Pixel(x, y) : std::nullopt;
    }

    // The page takes its pixels red, green, blue, alpha in memory order.
    void Present(const Canvas& picture, const PixelArea& area) {
        if (area.IsEmpty()) {
            return;
        }
        rgba_.resize(std::size_t(area.Width()) * area.Height() * 4);
        std::uint8_t* out = rgba_.data();
        for (int y = area.Top; y < area.Bottom; ++y) {
            const PixelValue* row = picture.Image().Row(y);
            for (int x = area.Left; x < area.Right; ++x) {
                const Colour colour = FromPixel(row[x]);
                *out++ = std::uint8_t(colour.Red);
                *out++ = std::uint8_t(colour.Green);
                *out++ = std::uint8_t(colour.Blue);
                *out++ = 255;
            }
        }
        PresentOnPage(rgba_.data(), area.Left, area.Top, area.Width(), area.Height());
    }

    void ShowPaceInTitle() {
        const std::string note = host_.Pace().Note().toStdString();
        const std::string title = note.empty() ? Caption : std::string(Caption) + " (" + note + ")";
        SetPageTitle(title.c_str());
    }

    void DescribeDeviceAtRest() {
        if (state_.Busy || state_.DraggingMain || state_.DraggingCarry) {
            return;
        }
        const std::string description = DeviceDescription(state_).toStdString();
        if (description != described_) {
            described_ = description;
            DescribeOnPage(description.c_str());
        }
    }

    DeviceState state_;
    DevicePainter painter_;
    PageHost host_{*this};
    PointerRouting routing_{state_, host_};
    KeyboardAndClipboard keys_{state_, host_};
    const Canvas* colours_ = nullptr;
    bool automatic_ = true; // "Automatik verwenden" is ticked at start
    bool shown_ = false;
    std::vector<std::uint8_t> rgba_;
    std::string described_;
};

void PageHost::Repaint() {
    page_.Paint();
}

void PageHost::ProcessPendingMessages() {
    page_.HandleInput(false);
}

void PageHost::HoldFrame(std::chrono::microseconds hold) {
    using namespace std::chrono;
    const auto due = lastFrame_ + hold;
    const auto now = steady_clock::now();
    const auto left = due > now ? ceil<milliseconds>(due - now) : milliseconds(0);
    // Back to the browser once a frame at least, whatever the hold.
    emscripten_sleep(unsigned(left.count()));
    lastFrame_ = steady_clock::now();
}

// While the clearing or the turning over runs, or an animation is paused, the
// pace keys act; every other input waits in the page's queue, in order.
void PageHost::HandleMessages(Input input, Wait wait) {
    const bool paceOnly = input == Input::Refused;
    if (page_.HandleInput(paceOnly) == 0 && wait == Wait::ForMessages) {
        WaitForInputFromPage();
        page_.HandleInput(paceOnly);
    }
}

WebPage& Page() {
    static WebPage page;
    return page;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_start() {
    Page().Start();
    SetPageTitle(Caption);
}

// Handles the page's queued input; returns once the queue is empty and the
// device has come to rest.
EMSCRIPTEN_KEEPALIVE void web_run() {
    Page().HandleInput(false);
}

// The number in the windows for a copy; empty when there is none to copy.
EMSCRIPTEN_KEEPALIVE const char* web_copy() {
    static std::string number;
    number = Page().NumberToCopy();
    return number.c_str();
}
}
