// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's window around the device's core (DeviceCore): a main loop
// that hands the page's queued input to the core, the calls the page's script
// makes, and the host the device's animations run against. The page's script
// (quersolt.js) queues the browser's events; everything the device does with
// them is the core's.
//
// The device's animations are plain loops that show a frame and let the window
// handle what has come meanwhile (AnimationHost). In the browser the loop must
// not hold the page: each frame's hold hands control back to the browser
// (Asyncify unwinds the loop's stack and winds it up again when the hold is
// over), so the page keeps painting and taking input while the device moves.

#include "AnimationHost.h"
#include "DeviceCore.h"
#include "DeviceKey.h"
#include "PointerRouting.h"

#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <deque>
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
EM_JS(int, TakeInputFromPage, (int* point), {
    const input = window.QuersoltGlue.Take();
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

std::optional<PageInput> TakeInput() {
    int point[2] = {};
    const int kind = TakeInputFromPage(point);
    if (kind == 0) {
        return std::nullopt;
    }
    PageInput input{static_cast<InputKind>(kind), point[0], point[1], {}};
    std::vector<char> text(std::size_t(TakenTextLength()) + 1);
    CopyTakenText(text.data(), int(text.size()));
    input.text = text.data();
    return input;
}

// The browser's names of the keys the page hands on (KeyboardEvent.key) as the
// device's keys; the page's script hands on no key with Ctrl, Alt or the logo
// key held, and the clipboard's keys come as the browser's copy and paste.
DeviceKey DeviceKeyFor(const std::string& name) {
    struct Name {
        const char* browser;
        DeviceKeyCode device;
    };
    static constexpr Name names[] = {
        {"+", DeviceKeyCode::Plus},
        {"-", DeviceKeyCode::Minus},
        {"Delete", DeviceKeyCode::Delete},
        {"[", DeviceKeyCode::BracketLeft},
        {"]", DeviceKeyCode::BracketRight},
        {"p", DeviceKeyCode::P},
        {"P", DeviceKeyCode::P},
        {"ArrowRight", DeviceKeyCode::Right},
        {".", DeviceKeyCode::Period},
    };
    for (const Name& each : names) {
        if (name == each.browser) {
            return {each.device, false};
        }
    }
    return {};
}

// The browser's clipboard as the core sees it during one paste or copy event:
// the text the event brought, and the text the event is to carry away.
class EventClipboard : public DeviceClipboard {
public:
    explicit EventClipboard(std::string text = {}) : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

class WebPage;

// The browser as the host of the device's animations.
class PageHost : public AnimationHost {
public:
    explicit PageHost(WebPage& page) : AnimationHost(OwnPaceFrameHold), page_(page) {}

    void Repaint() override;
    void ProcessMessages(Wait wait) override;

protected:
    // An unseen frame would compose the very picture already on the canvas:
    // the sliders of columns 9 to 15 are nowhere drawn. Skipping it keeps a
    // ripple through those columns from holding the browser without a turn.
    void PaintFrame(Frame frame) override {
        if (frame == Frame::Seen) {
            Repaint();
        }
    }
    // The browser paints and takes input while the frame is held.
    void HoldFrame(std::chrono::microseconds hold) override;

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
        core_.Start();
        Paint();
        SetPageTitle(Caption);
        DescribeDeviceAtRest();
    }

    // Composes the device and hands the parts that changed to the page.
    void Paint() {
        shown_ = &core_.Compose(PictureWidth, PictureHeight);
        if (!presented_) {
            presented_ = true;
            Present(shown_->Image().Area());
            return;
        }
        for (const PixelArea& area : core_.ChangedArea()) {
            Present(area.Intersected(shown_->Image().Area()));
        }
    }

    // Hands the page's input to the core in the order it came, until none is
    // left, and says whether any was handled. While an animation holds input
    // (a clearing, a turning over) only the keys of the pace act; the rest is
    // kept, and handled first once the animation has ended.
    bool HandleInput() {
        bool handled = false;
        while (true) {
            const bool holding = host_.Pace().InputMeanwhile() == AnimationPace::Input::Held;
            if (!holding && !kept_.empty()) {
                const PageInput input = std::move(kept_.front());
                kept_.pop_front();
                Handle(input);
                handled = true;
                continue;
            }
            std::optional<PageInput> input = TakeInput();
            if (!input) {
                return handled;
            }
            if (holding && !IsPaceKey(*input)) {
                kept_.push_back(std::move(*input));
                continue;
            }
            Handle(*input);
            handled = true;
        }
    }

    // The number in the windows as the core copies it; empty when it refuses.
    std::string NumberToCopy() {
        EventClipboard clipboard;
        if (core_.Key({DeviceKeyCode::Copy, false}, clipboard) != DeviceCore::KeyAnswer::Done) {
            return {};
        }
        return clipboard.Text();
    }

    AnimationPace& Pace() { return host_.Pace(); }
    const DeviceState& State() const { return core_.State(); }

private:
    static bool IsPaceKey(const PageInput& input) {
        return input.kind == InputKind::Key &&
               PaceCommandFor(DeviceKeyFor(input.text)) != PaceCommand::None;
    }

    // A refused key or paste changes nothing and is silent: the page has no
    // system beep to give.
    void Handle(const PageInput& input) {
        switch (input.kind) {
        case InputKind::Press:
            core_.PointerDown(input.a, input.b, automatic_);
            break;
        case InputKind::Move:
            ShowHandOnPage(core_.PointerShapeAt(input.a, input.b) == PointerShape::Hand);
            core_.PointerMove(input.a, input.b);
            return;
        case InputKind::Release:
            core_.PointerUp(input.a, input.b);
            break;
        case InputKind::Key: {
            EventClipboard none;
            core_.Key(DeviceKeyFor(input.text), none);
            break;
        }
        case InputKind::Paste: {
            EventClipboard pasted(input.text);
            core_.Key({DeviceKeyCode::Paste, false}, pasted);
            break;
        }
        case InputKind::Automatic:
            automatic_ = input.a != 0;
            return;
        case InputKind::None:
            return;
        }
        DescribeDeviceAtRest();
    }

    // The page takes its pixels red, green, blue, alpha in memory order.
    void Present(const PixelArea& area) {
        if (area.IsEmpty()) {
            return;
        }
        rgba_.resize(std::size_t(area.Width()) * area.Height() * 4);
        std::uint8_t* out = rgba_.data();
        for (int y = area.Top; y < area.Bottom; ++y) {
            const PixelValue* row = shown_->Image().Row(y);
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
        const std::string note = host_.Pace().Note();
        const std::string title = note.empty() ? Caption : std::string(Caption) + " (" + note + ")";
        SetPageTitle(title.c_str());
    }

    // What a screen reader is told of the device, once it has come to rest.
    void DescribeDeviceAtRest() {
        if (!AtRest(core_.State())) {
            return;
        }
        const std::string description = core_.Description();
        if (description != described_) {
            described_ = description;
            DescribeOnPage(description.c_str());
        }
    }

    PageHost host_{*this};
    DeviceCore core_{host_};
    const Canvas* shown_ = nullptr;
    bool automatic_ = true; // "Automatik verwenden" is ticked at start
    bool presented_ = false;
    std::deque<PageInput> kept_;
    std::vector<std::uint8_t> rgba_;
    std::string described_;
};

void PageHost::Repaint() {
    page_.Paint();
}

// While an animation is paused the host waits here for the next input, and
// the browser runs meanwhile.
void PageHost::ProcessMessages(Wait wait) {
    if (!page_.HandleInput() && wait == Wait::ForMessages) {
        WaitForInputFromPage();
        page_.HandleInput();
    }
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

WebPage& Page() {
    static WebPage page;
    return page;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_start() {
    Page().Start();
}

// Handles the page's queued input; returns once the queue is empty and the
// device has come to rest.
EMSCRIPTEN_KEEPALIVE void web_run() {
    Page().HandleInput();
}

// The number in the windows for a copy; empty when there is none to copy.
EMSCRIPTEN_KEEPALIVE const char* web_copy() {
    static std::string number;
    number = Page().NumberToCopy();
    return number.c_str();
}
}
