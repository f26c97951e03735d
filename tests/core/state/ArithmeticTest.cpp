// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arithmetic.h"

#include <gtest/gtest.h>

namespace {

// Checks that Round takes a value halfway between two whole numbers to the even one: 2.5 gives 2,
// 3.5 gives 4 and -1.5 gives -2.
struct RoundCase {
    double value;
    int expected;
};

class RoundToEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToEven, TiesGoToTheEvenNeighbour) {
    EXPECT_EQ(Round(GetParam().value), GetParam().expected);
    // Widening a double is exact, so a tie such as 2.5 is still a tie here and must round alike.
    EXPECT_EQ(Round(static_cast<long double>(GetParam().value)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundToEven,
                         ::testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                           RoundCase{3.5, 4}, RoundCase{-0.5, 0},
                                           RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                                           RoundCase{2.4999, 2}, RoundCase{2.5001, 3},
                                           RoundCase{-7.6, -8}));

} // namespace
