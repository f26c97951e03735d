// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardAndClipboard.h"
#include "AutomaticEntry.h"
#include "DeviceRig.h"

#include <gtest/gtest.h>

namespace {

// Follows a number from text to device and back. StrokesForText turns the text into strokes of a
// column and a digit, Paste plays them on the headless device as animated entries, and NumberShown
// reads the result from the state. KeyRig joins the keyboard to the recording host, and both work
// on one DeviceState, so a test can set that state first and look at the recorded frames
// afterwards. The remaining tests cover the face and Delete keys and when each request is refused.
struct TextCase {
    const char* text;
    // No value means the text is refused, while an empty list is a valid number with nothing to
    // enter: "0" gives the empty list, "" gives no value.
    std::optional<std::vector<Stroke>> strokes;
};

class ClipboardText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ClipboardText, StandsForTheseStrokesOrForNothing) {
    const TextCase c = GetParam();
    EXPECT_EQ(StrokesForText(std::string(c.text)), c.strokes) << '"' << c.text << '"';
}

using S = std::vector<Stroke>;
const std::nullopt_t Refused = std::nullopt;
INSTANTIATE_TEST_SUITE_P(
    Texts, ClipboardText,
    ::testing::Values(
        // From the rightmost column to the left, zero digits skipped.
        TextCase{"1A2B", S{{0, 11}, {1, 2}, {2, 10}, {3, 1}}},
        TextCase{"0x0F0F", S{{0, 15}, {2, 15}}}, TextCase{"0X1", S{{0, 1}}},
        TextCase{"#ff", S{{0, 15}, {1, 15}}}, TextCase{"  \tc0\n", S{{1, 12}}}, TextCase{"0", S{}},
        TextCase{"00000000", S{}},
        TextCase{"FFFFFFFF",
                 S{{0, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}, {6, 15}, {7, 15}}},
        // Refused.
        TextCase{"", Refused}, TextCase{"   ", Refused}, TextCase{"0x", Refused},
        TextCase{"#", Refused}, TextCase{"123456789", Refused}, TextCase{"hello", Refused},
        TextCase{"-5", Refused}, TextCase{"1 2", Refused}, TextCase{"0x-1", Refused},
        TextCase{"1A2G", Refused}, TextCase{"x12", Refused}, TextCase{"0x0x1", Refused},
        TextCase{"１２", Refused})); // full-width digits

// Up to the longest text a paste looks at, white space around a number is
// ignored; a longer text is refused, whatever it holds.
TEST(PastedTextLength, ALongerTextIsRefusedWhateverItHolds) {
    // The two digits bring the text to exactly LongestPastedText characters, so the newline added
    // below takes it one past the limit.
    std::string longest(LongestPastedText - 2, ' ');
    longest.append("1F");
    EXPECT_EQ(StrokesForText(longest), (S{{0, 15}, {1, 1}}));
    EXPECT_EQ(StrokesForText(longest + '\n'), Refused);
}

// The values run from column 0, the rightmost, so they read backwards against the number: {10, 3,
// 9, 2} shows 293A. Columns not listed keep their start values, and the list must not be longer
// than SliderValue.
DeviceState Showing(std::initializer_list<int> fromColumn0) {
    DeviceState state;
    ApplyStartValues(state);
    int c = 0;
    for (const int value : fromColumn0) {
        state.SliderValue[c++] = value;
    }
    return state;
}

// The windows belong to columns 0 to 8, so a 15 in column 8 is an F followed by eight zeros. When
// every column is 0, one zero is still written.
TEST(NumberShown, ReadsTheNineWindowsWithoutLeadingZeros) {
    EXPECT_EQ(NumberShown(Showing({})), std::string("0"));
    EXPECT_EQ(NumberShown(Showing({10, 3, 9, 2})), std::string("293A"));
    EXPECT_EQ(NumberShown(Showing({0, 0, 0, 0, 0, 0, 0, 0, 15})), std::string("F00000000"));
    // Column 9 has no window: what a carry left there is not shown.
    DeviceState beyond = Showing({1});
    beyond.SliderValue[9] = 1;
    EXPECT_EQ(NumberShown(beyond), std::string("1"));
}

// A window has a digit only for 0 to 15. The values just outside, -1 after a borrow and 16 after a
// carry, leave the whole number unreadable, even if they stand in a single column.
TEST(NumberShown, IsNothingWhileAWindowShowsAnArrow) {
    EXPECT_EQ(NumberShown(Showing({0, 0, 0, -1})), std::nullopt);
    EXPECT_EQ(NumberShown(Showing({16})), std::nullopt);
}

TEST(DeviceDescription, NamesTheFaceAndTheNumber) {
    DeviceState state = Showing({10, 3, 9, 2});
    EXPECT_EQ(DeviceDescription(state), std::string("Addition, 293A"));
    state.AdditionSide = false;
    EXPECT_EQ(DeviceDescription(state), std::string("Subtraktion, 293A"));
}

// The device headless, with the keyboard on top.
struct KeyRig : DeviceRig {
    // The columns in motion, in the order the frames showed them moving.
    std::vector<int> ColumnsMoved() const {
        // A column is compared only with the last one listed, so its successive frames count once,
        // but it is listed again if another column moved in between. Columns moving together over
        // several frames would alternate here, so a plain {0, 1, 2, 3} also shows that they move
        // one after the other.
        std::vector<int> order;
        for (const DeviceState& frame : Host.Frames) {
            for (int c = 0; c < 16; ++c) {
                if (frame.SliderOffset[c] != 0 && (order.empty() || order.back() != c)) {
                    order.push_back(c);
                }
            }
        }
        return order;
    }
    // The base class is built before this member, so State and Host already exist when they are
    // handed over.
    KeyboardAndClipboard Keys{State, Host};
};

TEST(Paste, AddsStrokeByStrokeFromTheRightOnTheAdditionFace) {
    KeyRig rig;
    ASSERT_TRUE(rig.Keys.Paste(std::string("1A2B")));
    EXPECT_EQ(NumberShown(rig.State), std::string("1A2B"));
    EXPECT_EQ(rig.ColumnsMoved(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(rig.State.Busy);

    // Only the frames are forgotten; the device keeps 1A2B, and the next paste adds to it.
    rig.Host.Frames.clear();
    ASSERT_TRUE(rig.Keys.Paste(std::string("0x0F0F")));
    EXPECT_EQ(NumberShown(rig.State), std::string("293A"));
    // B + F carries into column 1; 1A + F carries into column 3.
    EXPECT_EQ(rig.ColumnsMoved(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(Paste, SubtractsOnTheSubtractionFaceWithBorrows) {
    KeyRig rig;
    rig.State.AdditionSide = false;
    rig.State.SliderValue[0] = 5;
    rig.State.SliderValue[1] = 3;
    ASSERT_TRUE(rig.Keys.Paste(std::string("#17")));
    // 35 - 17 = 1E: column 0 borrows from column 1, then 1 is taken from it.
    EXPECT_EQ(NumberShown(rig.State), std::string("1E"));
    // Column 1 moves for the borrow and again for its own stroke, but with no other column in
    // between it is listed once.
    EXPECT_EQ(rig.ColumnsMoved(), (std::vector<int>{0, 1}));
}

// F pasted onto 1: the stroke carries, exactly as a click level with F would.
TEST(Paste, AStrokeCarriesAsAClickWould) {
    KeyRig pasted;
    pasted.State.SliderValue[0] = 1;
    ASSERT_TRUE(pasted.Keys.Paste(std::string("F")));

    KeyRig clicked;
    clicked.State.SliderValue[0] = 1;
    AutomaticEntry(clicked.State, clicked.Host, 0, 15);
    // The checksum lists are compared whole, so this closing repaint is needed to match the last
    // picture Paste records.
    clicked.Host.Repaint();
    clicked.State.Busy = false;

    EXPECT_EQ(pasted.State.SliderValue, clicked.State.SliderValue);
    EXPECT_EQ(NumberShown(pasted.State), std::string("10"));
    // Both lists begin with the picture painted by the rig's constructor, which clears Frames but
    // not Checksums.
    EXPECT_EQ(pasted.Host.Checksums, clicked.Host.Checksums) << "not the same animation";
}

TEST(Paste, WorksWhateverTheAutomaticMode) {
    KeyRig rig;
    // The flag is passed on only by Press, to the pointer routing; Keys is built from the state
    // and host alone.
    rig.Automatic = false;
    ASSERT_TRUE(rig.Keys.Paste(std::string("7")));
    EXPECT_EQ(rig.State.SliderValue[0], 7);
}

TEST(Paste, IsRefusedWhileBusyOrDraggingAndForTextThatIsNoNumber) {
    KeyRig rig;
    rig.State.SliderValue[2] = 4;
    // Taken with all flags down, so each flag raised below must be lowered again before the states
    // are compared.
    const DeviceState before = rig.State;

    EXPECT_FALSE(rig.Keys.Paste(std::string("hello")));
    EXPECT_FALSE(rig.Keys.Paste(std::string("-1")));
    rig.State.Busy = true;
    EXPECT_FALSE(rig.Keys.Paste(std::string("1")));
    rig.State.Busy = false;
    rig.State.DraggingMain = true;
    EXPECT_FALSE(rig.Keys.Paste(std::string("1")));
    rig.State.DraggingMain = false;
    rig.State.DraggingCarry = true;
    EXPECT_FALSE(rig.Keys.Paste(std::string("1")));
    rig.State.DraggingCarry = false;

    EXPECT_EQ(rig.State, before);
    EXPECT_EQ(rig.Repaints(), 0);
}

// A second paste, a face key or Delete arriving while a paste animates: refused,
// and the first paste ends as it would have.
TEST(Paste, KeysArrivingMidPasteAreRefused) {
    KeyRig rig;
    std::vector<bool> answers;
    // This runs inside the outer Paste, from the host's message handling, so the three calls
    // arrive while the first stroke's animation is still on the stack.
    rig.Host.BetweenFrames = [&](int pass) {
        if (pass == 3) {
            answers.push_back(rig.Keys.Paste(std::string("1")));
            answers.push_back(rig.Keys.ShowFace(false));
            answers.push_back(rig.Keys.Clear());
        }
    };
    ASSERT_TRUE(rig.Keys.Paste(std::string("25")));
    // Three answers also prove that pass 3 was reached; had it not been, the list would be empty.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(NumberShown(rig.State), std::string("25"));
    EXPECT_TRUE(rig.State.AdditionSide);
}

TEST(FaceKeys, TurnOverOnlyWhenTheFaceChanges) {
    KeyRig rig;
    // True means the wanted face is showing, not that anything moved.
    EXPECT_TRUE(rig.Keys.ShowFace(true));
    EXPECT_EQ(rig.Repaints(), 0) << "the addition face shows already";
    EXPECT_TRUE(rig.Keys.ShowFace(false));
    EXPECT_FALSE(rig.State.AdditionSide);
    EXPECT_EQ(rig.Repaints(), 25) << "the turning over's frames";
    EXPECT_TRUE(rig.Keys.ShowFace(true));
    EXPECT_TRUE(rig.State.AdditionSide);
}

TEST(DeleteKey, ClearsWithTheClearingAnimation) {
    KeyRig rig;
    rig.State.SliderValue[5] = 9;
    EXPECT_TRUE(rig.Keys.Clear());
    EXPECT_EQ(rig.State.SliderValue[5], 0);
    EXPECT_EQ(rig.Repaints(), 63);
    rig.State.Busy = true;
    // The value is set again so that a clearing that ran in spite of Busy would show up as 0.
    rig.State.SliderValue[5] = 9;
    EXPECT_FALSE(rig.Keys.Clear());
    EXPECT_EQ(rig.State.SliderValue[5], 9);
}

} // namespace
