// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's glue (web/WebMain.cpp) compiled natively against the device's
// core, with the test as the page: a queue of input as the page's script keeps
// it, handed out in the order it came, and the browser's turn at every frame's
// hold, where input arrives while the device moves. What it guards is the order
// of input: the pace keys act during a clearing, everything else waits for it,
// and a press on the clearing bar during an automatic entry clears in full
// before the entry goes on.
#include "WebMain.cpp"

#include "Arithmetic.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

struct QueuedInput {
    InputKind kind;
    int a = 0;
    int b = 0;
    std::string text;
};

// The page, as the test plays it.
struct TestPage {
    std::deque<QueuedInput> queue;
    std::string takenText;
    std::string title;
    std::string description;
    // Called at every turn the glue gives the browser.
    std::function<void()> browser;
    // What the device showed, frame by frame: its clearing bar and columns 0, 1.
    struct Frame {
        int resetLift;
        int column0;
        int column1;
    };
    std::vector<Frame> frames;
    std::vector<std::pair<std::string, int>> titles; // with the bar's lift then

    void Click(int x, int y) {
        queue.push_back({InputKind::Press, x, y, {}});
        queue.push_back({InputKind::Release, x, y, {}});
    }
};

TestPage* page = nullptr;

int TakeInputFromPage(int* point) {
    if (page->queue.empty()) {
        return 0;
    }
    const QueuedInput taken = page->queue.front();
    page->queue.pop_front();
    point[0] = taken.a;
    point[1] = taken.b;
    page->takenText = taken.text;
    return int(taken.kind);
}

int TakenTextLength() {
    return int(page->takenText.size());
}

void CopyTakenText(char* buffer, int size) {
    page->takenText.copy(buffer, std::size_t(size - 1));
    buffer[std::min<std::size_t>(page->takenText.size(), std::size_t(size - 1))] = '\0';
}

void WaitForInputFromPage() {
    page->browser();
}

void WaitForAnimationFrame(double, double) {
    page->browser();
}

void PresentOnPage(const std::uint8_t*, int, int, int, int) {
    const DeviceState& state = Page().State();
    page->frames.push_back({state.ResetLift, state.SliderValue[0], state.SliderValue[1]});
}

void SetPageTitle(const char* title) {
    page->title = title;
    page->titles.emplace_back(title, Page().State().ResetLift);
}

void DescribeOnPage(const char* text) {
    page->description = text;
}

void ShowHandOnPage(int) {}

} // namespace

extern "C" void emscripten_sleep(unsigned) {
    page->browser();
}

namespace {

// The standard device's points (tests/support/DevicePoints.h).
constexpr int ClearingBarX = 237, ClearingBarY = 30;
int DigitX(int column) {
    return 402 - 45 * column;
}
int DigitY(int digit) {
    return Round(509 - digit * (578.0 / 33)) - 4;
}

class WebGlue : public ::testing::Test {
protected:
    void SetUp() override {
        page = &page_;
        page_.browser = [] {};
        static bool started = false;
        if (!started) {
            web_start();
            web_paint();
            started = true;
        }
        // Every test starts from a cleared device at the device's own pace.
        page_.Click(ClearingBarX, ClearingBarY);
        web_run();
        Page().Pace().SetSpeed(AnimationSpeed());
        page_.frames.clear();
        page_.titles.clear();
    }
    void TearDown() override { page = nullptr; }

    TestPage page_;
};

TEST_F(WebGlue, InputDuringAClearingWaitsForItButThePaceKeysAct) {
    page_.Click(ClearingBarX, ClearingBarY);
    bool given = false;
    page_.browser = [this, &given] {
        if (!given && Page().State().ResetLift == 10) {
            given = true;
            page_.Click(DigitX(0), DigitY(5));
            page_.queue.push_back({InputKind::Key, 0, 0, "["});
        }
    };
    web_run();
    ASSERT_TRUE(given);
    // The slower pace was taken while the bar was up ...
    ASSERT_FALSE(page_.titles.empty());
    EXPECT_EQ(page_.titles.front().first, "Tavimor-Quersolt (speed 1/2)");
    EXPECT_GT(page_.titles.front().second, 0);
    // ... and the digit was entered after the clearing, never during it.
    for (const TestPage::Frame& frame : page_.frames) {
        EXPECT_TRUE(frame.resetLift == 0 || frame.column0 <= 0);
    }
    EXPECT_EQ(Page().State().SliderValue[0], 5);
    EXPECT_EQ(page_.description, "Addition, 5");
    EXPECT_TRUE(page_.queue.empty());
}

// A clearing pressed during the first slide of an addition with carry: the
// device is cleared in full, then the entry applies its change to the cleared
// values: column 0 at 7 - 16, column 1 at 1.
TEST_F(WebGlue, ClearingDuringAnEntryClearsAndTheEntryGoesOn) {
    page_.Click(DigitX(0), DigitY(9));
    web_run();
    ASSERT_EQ(Page().State().SliderValue[0], 9);
    page_.frames.clear();
    page_.Click(DigitX(0), DigitY(7));
    bool given = false;
    page_.browser = [this, &given] {
        if (!given && Page().State().SliderOffset[0] > 40) {
            given = true;
            page_.Click(ClearingBarX, ClearingBarY);
        }
    };
    web_run();
    ASSERT_TRUE(given);
    int highest = 0;
    for (const TestPage::Frame& frame : page_.frames) {
        highest = std::max(highest, frame.resetLift);
    }
    EXPECT_EQ(highest, 30);
    EXPECT_EQ(Page().State().SliderValue[0], 7 - 16);
    EXPECT_EQ(Page().State().SliderValue[1], 1);
    EXPECT_FALSE(Page().State().Busy);
}

TEST_F(WebGlue, PastesAreTheCoresToRefuse) {
    for (const std::string& text : {std::string(1025, '1'), std::string("29G3"), std::string()}) {
        page_.queue.push_back({InputKind::Paste, 0, 0, text});
        web_run();
        EXPECT_EQ(page_.description, "Addition, 0") << text.size();
    }
    // A text the page found too long comes without it.
    page_.queue.push_back({InputKind::Paste, 1, 0, {}});
    web_run();
    EXPECT_EQ(page_.description, "Addition, 0");
    EXPECT_EQ(web_longest_paste(), 4096);
    page_.queue.push_back({InputKind::Paste, 0, 0, " 0x293a "});
    web_run();
    EXPECT_EQ(page_.description, "Addition, 293A");
    EXPECT_STREQ(web_copy(), "293A");
}

// The page's keys and pointer as the device's: a key with Ctrl, Alt or the
// logo key is none of the device's, a repeat of Delete clears nothing more,
// and a cancelled drag ends where the pointer last was.
TEST_F(WebGlue, KeysAndACancelledDragAsTheDevicesInput) {
    constexpr int Repeat = 1, Commanding = 2;
    EXPECT_EQ(web_is_devices_key("Delete", 0), 1);
    EXPECT_EQ(web_is_devices_key("Delete", Commanding), 0);
    EXPECT_EQ(web_is_devices_key("Tab", 0), 0);
    EXPECT_EQ(web_is_devices_key("ArrowRight", Repeat), 1);

    page_.queue.push_back({InputKind::Automatic, 0, 0, {}});
    page_.queue.push_back({InputKind::Press, DigitX(0), DigitY(7), {}});
    page_.queue.push_back({InputKind::Move, DigitX(0), 450, {}});
    page_.queue.push_back({InputKind::Move, DigitX(0), 640, {}});
    page_.queue.push_back({InputKind::Cancel, 0, 0, {}});
    web_run();
    EXPECT_EQ(page_.description, "Addition, 7");
    EXPECT_FALSE(Page().State().DraggingMain);
    page_.queue.push_back({InputKind::Automatic, 1, 0, {}});
    page_.queue.push_back({InputKind::Key, Repeat, 0, "Delete"});
    web_run();
    EXPECT_EQ(page_.description, "Addition, 7") << "a repeat cleared";
    page_.queue.push_back({InputKind::Key, Commanding, 0, "Delete"});
    web_run();
    EXPECT_EQ(page_.description, "Addition, 7") << "Ctrl+Delete cleared";
    page_.queue.push_back({InputKind::Key, 0, 0, "Delete"});
    web_run();
    EXPECT_EQ(page_.description, "Addition, 0");
}

} // namespace
