// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sums and differences entered as automatic strokes, checked column by column
// against the arithmetic: every value a carry or a borrow can land on, and
// ripples of every length.
#include "AnimationHost.h"
#include "ArithmeticOracle.h"
#include "AutomaticEntry.h"
#include "DevicePicture.h"
#include "DeviceState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Number = ArithmeticOracle::Number;

// Frames cost nothing here: only the sums are looked at.
class SilentHost : public AnimationHost {
public:
    SilentHost() : AnimationHost(std::chrono::microseconds(0)) {}
    void Repaint() override {}
    void ProcessMessages(Wait) override {}
};

struct Sum {
    std::string name;
    bool additionSide;
    Number start;   // what the columns hold, as one number (0 .. 16^15 - 1)
    Number operand; // entered digit by digit from column 0, up to 8 digits
    int column15 = 0;
};

void PrintTo(const Sum& sum, std::ostream* out) {
    *out << sum.name;
}

std::string Operation(const Sum& sum) {
    return ArithmeticOracle::Hex(sum.start) + (sum.additionSide ? " + " : " - ") +
           ArithmeticOracle::Hex(sum.operand);
}

class Sums : public ::testing::TestWithParam<Sum> {};

TEST_P(Sums, AgreeWithTheArithmeticInEveryColumn) {
    const Sum& sum = GetParam();
    DeviceState state;
    ApplyStartValues(state);
    DevicePainter().Paint(state, 474, 672); // the slot limits and the step height
    state.AdditionSide = sum.additionSide;
    for (int c = 0; c < 15; ++c) {
        state.SliderValue[c] = int((sum.start >> (4 * c)) & 15);
    }
    state.SliderValue[15] = sum.column15;
    ArithmeticOracle oracle(state);

    SilentHost host;
    for (int column = 0; column < 8; ++column) {
        const int digit = int((sum.operand >> (4 * column)) & 15);
        if (digit != 0) {
            AutomaticEntry(state, host, column, digit);
            oracle.Stroke(sum.additionSide, column, digit);
        }
    }
    EXPECT_EQ(oracle.ColumnsUnlike(state), "") << Operation(sum) << " came out wrong";
}

std::vector<Sum> SumsToCheck() {
    std::vector<Sum> sums = {
        // A carry landing on 0, on E and on F.
        {"CarryLandsOnZero", true, 0x09, 0x7},
        {"CarryLandsOnE", true, 0xE9, 0x7},
        {"CarryLandsOnF", true, 0xF9, 0x7},
        {"CarryLandsOnEWithFBeyond", true, 0xFE9, 0x7},
        // A borrow landing on 0, on E, on F and on 1.
        {"BorrowLandsOnZero", false, 0x105, 0x7},
        {"BorrowLandsOnE", false, 0xE5, 0x7},
        {"BorrowLandsOnF", false, 0xF5, 0x7},
        {"BorrowLandsOnOne", false, 0x15, 0x7},
        // No carry at F exactly, a carry at 16 exactly; no borrow at 0 exactly.
        {"FifteenStays", true, 0x18, 0x7},
        {"SixteenCarries", true, 0x19, 0x7},
        {"ZeroStays", false, 0x17, 0x7},
        // Several digits, carries and borrows in between.
        {"TwoNumbersAdded", true, 0x1A2B, 0x0F0F},
        {"TwoNumbersSubtracted", false, 0x293A, 0x1A2B},
        {"LargestPlusLargest", true, 0xFFFFFFFF, 0xFFFFFFFF},
        {"BelowZeroBorrowsIntoHiddenColumns", false, 0x12345678, 0x87654321},
        {"HalfWayDown", false, 0x80000000, 0x1},
        // Column 15 keeps what passes it, above F or below 0.
        {"CarryStopsInColumnFifteen", true, 0xFFFFFFFFFFFFFFF, 0x1, 15},
        {"BorrowStopsInColumnFifteen", false, 0x0, 0x1},
    };
    // Ripples of every length, through the windows and beyond them: k columns of
    // F above the stroke's column carry k times; k columns of 0 borrow k times.
    for (int k = 1; k <= 14; ++k) {
        const Number fs = (Number(1) << (4 * (k + 1))) - 1; // k + 1 digits of F
        sums.push_back({"CarryRipplesThrough" + std::to_string(k), true, fs, 0x1});
        sums.push_back(
            {"BorrowRipplesThrough" + std::to_string(k), false, Number(1) << (4 * (k + 1)), 0x1});
        // The ripple ends on E: the column beyond holds E, not F.
        const Number endsOnE = (Number(0xE) << (4 * (k + 1))) | fs;
        if (k < 14) {
            sums.push_back({"CarryRippleEndsOnE" + std::to_string(k), true, endsOnE, 0x1});
        }
    }
    return sums;
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, Sums, ::testing::ValuesIn(SumsToCheck()),
                         [](const auto& info) { return info.param.name; });

TEST(ArithmeticOracle, WorksInDigitsAsTheDeviceDoes) {
    ArithmeticOracle oracle;
    oracle.Stroke(false, 0, 1);
    for (int c = 0; c < 15; ++c) {
        EXPECT_EQ(oracle.Column(c), 15) << c;
    }
    EXPECT_EQ(oracle.Column(15), -1);
    oracle.Clear();
    oracle.Stroke(true, 3, 2);
    EXPECT_EQ(oracle.Column(3), 2);
    EXPECT_EQ(ArithmeticOracle::Hex(oracle.Value()), "0x2000");
}

} // namespace
