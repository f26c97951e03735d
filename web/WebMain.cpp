// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page as the device's platform (DeviceFrontEnd): it hands the page's
// queued input to the core (DeviceCore::Take), puts the core's pictures on the
// page, and answers the calls the page's script makes. The page's script
// (quersolt.js) queues the browser's events; everything the device does with
// them is the core's.
//
// The device's animations are plain loops that show a frame and give the
// platform its turn in between. In the browser the loop must
// not hold the page: each frame's hold hands control back to the browser
// (Asyncify unwinds the loop's stack and winds it up again when the hold is
// over), so the page keeps painting and taking input while the device moves.

#include "DeviceCore.h"
#include "DeviceFrontEnd.h"
#include "DeviceInput.h"
#include "DeviceKey.h"
#include "DeviceKeys.h"
#include "PointerRouting.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The kinds of input the page's script queues, as it numbers them.
enum class InputKind {
    None = 0,
    Press = 1,
    Move = 2,
    Release = 3,
    Key = 4,
    Paste = 5,
    Automatic = 6,
    Cancel = 7,
};

// A key's modifiers, as the page's script packs them.
constexpr int RepeatFlag = 1;
constexpr int CommandingFlag = 2; // Ctrl, Alt or the logo key

struct PageInput {
    InputKind kind = InputKind::None;
    int a = 0;
    int b = 0;
    std::string text;
};

// clang-format off
// The next input's kind (0: none) and numbers; its text comes by the next two.
EM_JS(int, TakeInputFromPage, (int* numbers), {
    const input = window.QuersoltGlue.Take();
    if (input === null) {
        return 0;
    }
    HEAP32[numbers >> 2] = input.a | 0;
    HEAP32[(numbers >> 2) + 1] = input.b | 0;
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
// Returns in the browser's animation frame nearest `milliseconds` from now, the
// next one at the soonest; the screen refreshes every `refresh` milliseconds.
EM_ASYNC_JS(void, WaitForAnimationFrame, (double milliseconds, double refresh), {
    await window.QuersoltGlue.AnimationFrameNear(milliseconds, refresh);
});
// The whole picture, red, green, blue, alpha, row by row; the area given has
// changed.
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
    int numbers[2] = {};
    const int kind = TakeInputFromPage(numbers);
    if (kind == 0) {
        return std::nullopt;
    }
    PageInput input{static_cast<InputKind>(kind), numbers[0], numbers[1], {}};
    // A paste's text is no longer than a paste reads: the page has checked.
    std::vector<char> text(std::size_t(TakenTextLength()) + 1);
    CopyTakenText(text.data(), int(text.size()));
    input.text = text.data();
    return input;
}

// The browser's names of the keys (KeyboardEvent.key) as the device's; the
// clipboard's gestures come as the browser's copy and paste.
DeviceKey DeviceKeyFor(const std::string& name, int flags) {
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
    DeviceKey key{DeviceKeyCode::Other, (flags & CommandingFlag) != 0, (flags & RepeatFlag) != 0};
    for (const Name& each : names) {
        if (name == each.browser) {
            key.Code = each.device;
        }
    }
    return key;
}

// The page's input as the device's.
DeviceInput DeviceInputFor(const PageInput& input) {
    switch (input.kind) {
    case InputKind::Press:
        return DeviceInput::Pointer(DeviceInput::Kind::PointerDown, input.a, input.b);
    case InputKind::Move:
        return DeviceInput::Pointer(DeviceInput::Kind::PointerMove, input.a, input.b);
    case InputKind::Release:
        return DeviceInput::Pointer(DeviceInput::Kind::PointerUp, input.a, input.b);
    case InputKind::Cancel:
        return DeviceInput::Pointer(DeviceInput::Kind::PointerCancel, 0, 0);
    case InputKind::Key:
        return DeviceInput::OfKey(DeviceKeyFor(input.text, input.a));
    case InputKind::Paste:
        return input.a != 0 ? DeviceInput::PastedTooLong() : DeviceInput::Pasted(input.text);
    case InputKind::Automatic:
    case InputKind::None:
        break;
    }
    return DeviceInput::Checkbox(input.a != 0);
}

// The browser as the device's platform.
class WebPage : public DeviceFrontEnd {
public:
    void Start() { core_.Start(); }
    void Paint() { core_.Paint(); }

    // Hands the page's queued input to the device, in the order it came.
    bool HandleInput() {
        bool handled = false;
        while (std::optional<PageInput> input = TakeInput()) {
            if (input->kind != InputKind::None) {
                core_.Take(DeviceInputFor(*input));
            }
            handled = true;
        }
        return handled;
    }

    // The number in the windows for the browser's copy event, which must be
    // answered at once; empty when the device refuses it.
    std::string NumberToCopy() {
        copied_.clear();
        core_.Take(DeviceInput::CopyAsked());
        return copied_;
    }

    bool IsDevicesKey(const std::string& name, int flags) const {
        return ::IsDevicesKey(DeviceKeyFor(name, flags));
    }

    // The page takes its pixels red, green, blue, alpha in memory order, from
    // one picture of its own kept here: only the changed areas are converted,
    // and the page reads them where they are, with no copy in between.
    void Present(const Canvas& picture, const std::vector<PixelArea>& changed) override {
        const PixelBuffer& image = picture.Image();
        if (rgbaWidth_ != image.Width() || rgbaHeight_ != image.Height()) {
            rgbaWidth_ = image.Width();
            rgbaHeight_ = image.Height();
            rgba_.assign(std::size_t(rgbaWidth_) * rgbaHeight_, 0);
        }
        for (const PixelArea& each : changed) {
            const PixelArea area = each.Intersected(image.Area());
            if (area.IsEmpty()) {
                continue;
            }
            for (int y = area.Top; y < area.Bottom; ++y) {
                const PixelValue* row = image.Row(y);
                std::uint32_t* out = rgba_.data() + std::ptrdiff_t(y) * rgbaWidth_;
                for (int x = area.Left; x < area.Right; ++x) {
                    out[x] = PageOrder(row[x]);
                }
            }
            PresentOnPage(reinterpret_cast<const std::uint8_t*>(rgba_.data()), area.Left, area.Top,
                          area.Width(), area.Height());
        }
    }
    // While an animation is paused the device waits here for the next input,
    // and the browser runs meanwhile.
    void HandleEvents(Wait wait) override {
        if (!HandleInput() && wait == Wait::ForEvents) {
            WaitForInputFromPage();
            HandleInput();
        }
    }
    // The browser paints and takes input while the frame is held: back to it
    // once a frame at least, whatever the hold. Once the screen's refresh is
    // known the frame is composed in the animation frame that shows it, so
    // that the browser runs one task for each picture.
    void HoldUntil(Clock::time_point time) override {
        using namespace std::chrono;
        const auto now = Clock::now();
        if (refresh_.count() > 0) {
            using Milliseconds = duration<double, std::milli>;
            WaitForAnimationFrame(Milliseconds(time - now).count(), Milliseconds(refresh_).count());
            return;
        }
        const auto left = time > now ? ceil<milliseconds>(time - now) : milliseconds(0);
        emscripten_sleep(unsigned(left.count()));
    }
    std::chrono::microseconds RefreshInterval() const override { return refresh_; }
    void SetRefreshInterval(std::chrono::microseconds refresh) { refresh_ = refresh; }
    void ShowTitle(const std::string& title) override { SetPageTitle(title.c_str()); }
    void Describe(const std::string& description) override { DescribeOnPage(description.c_str()); }
    void ShowPointer(PointerShape shape) override {
        ShowHandOnPage(shape == PointerShape::Hand ? 1 : 0);
    }
    // The page has no system beep to give: a refusal changes nothing and is
    // silent.
    void Refuse() override {}
    void PutOnClipboard(const std::string& text) override { copied_ = text; }

    const DeviceState& State() const { return core_.State(); }
    AnimationPace& Pace() { return core_.Pace(); }

private:
    // A pixel 0xffRRGGBB as the page's red, green, blue, alpha in memory
    // order: the red and blue bytes change places.
    static std::uint32_t PageOrder(PixelValue pixel) {
        constexpr std::uint32_t Opaque = 0xff000000u;
        constexpr std::uint32_t Green = 0x0000ff00u;
        constexpr std::uint32_t Low = 0xffu;
        constexpr int RedShift = 16;
        return Opaque | (pixel & Green) | ((pixel >> RedShift) & Low) | ((pixel & Low) << RedShift);
    }

    DeviceCore core_{*this};
    // The whole picture in the page's order, row by row.
    std::vector<std::uint32_t> rgba_;
    int rgbaWidth_ = 0;
    int rgbaHeight_ = 0;
    std::string copied_;
    // How often the browser shows a new picture, as the page measured it; until
    // then every frame is shown.
    std::chrono::microseconds refresh_{};
};

WebPage& Page() {
    static WebPage page;
    return page;
}

} // namespace

extern "C" {

// The device at rest, before its first picture: the page calls the two in
// tasks of their own, so that neither holds the browser long.
EMSCRIPTEN_KEEPALIVE void web_start() {
    Page().Start();
}

// The first picture.
EMSCRIPTEN_KEEPALIVE void web_paint() {
    Page().Paint();
}

// How often the screen refreshes, in microseconds, as the page measured it
// from the browser's animation frames.
EMSCRIPTEN_KEEPALIVE void web_set_refresh(int microseconds) {
    Page().SetRefreshInterval(std::chrono::microseconds(std::max(microseconds, 0)));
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

// Whether the device answers a key (the page then keeps the browser from acting
// on it); `flags` as the page packs them.
EMSCRIPTEN_KEEPALIVE int web_is_devices_key(const char* name, int flags) {
    return Page().IsDevicesKey(name, flags) ? 1 : 0;
}

// The longest text a paste reads, in bytes: the page refuses a longer one before
// it copies it into the device's memory.
EMSCRIPTEN_KEEPALIVE int web_longest_paste() {
    return int(LongestPastedBytes);
}
}
