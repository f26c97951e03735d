// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopScale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct ScaleCase {
    double desktop;
    QSize available;
    int expected;
};

class WholeFactor : public ::testing::TestWithParam<ScaleCase> {};

// Rounded to whole numbers, halves up, never below 1, and lowered until the
// 474 x 700 window fits the screen's available area.
TEST_P(WholeFactor, IsRoundedAndCappedByTheScreen) {
    const ScaleCase c = GetParam();
    EXPECT_EQ(DesktopScale::WholeFactor(c.desktop, QSize(474, 700), c.available), c.expected)
        << c.desktop << " on " << c.available.width() << "x" << c.available.height();
}

const QSize Large(3840, 2160 * 2);
INSTANTIATE_TEST_SUITE_P(
    Desktops, WholeFactor,
    ::testing::Values(ScaleCase{1.0, Large, 1}, ScaleCase{1.25, Large, 1},
                      ScaleCase{1.49, Large, 1}, ScaleCase{1.5, Large, 2}, ScaleCase{2.0, Large, 2},
                      ScaleCase{3.0, Large, 3}, ScaleCase{0.5, Large, 1},
                      // 2 x 700 = 1400 rows do not fit 1080: back to 1.
                      ScaleCase{2.0, QSize(1920, 1040), 1},
                      // 3 x 700 = 2100 do not fit 2048, 2 x 700 do.
                      ScaleCase{3.0, QSize(2560, 2048), 2},
                      // Exactly the window's size fits.
                      ScaleCase{2.0, QSize(948, 1400), 2}, ScaleCase{2.0, QSize(947, 1400), 1},
                      // A screen too small even at 1 keeps 1.
                      ScaleCase{1.0, QSize(400, 600), 1},
                      // Absurd factors: as large as fits (4320 / 700: 6), or 1.
                      ScaleCase{1e308, Large, 6}, ScaleCase{HUGE_VAL, Large, 6},
                      ScaleCase{1e308, QSize(1 << 30, 1 << 30), 64}, ScaleCase{NAN, Large, 1},
                      ScaleCase{-HUGE_VAL, Large, 1}));

TEST(DesktopFactor, TheToolkitsVariablesAreReadOnceAndTakenOut) {
    qputenv("QT_SCREEN_SCALE_FACTORS", "HDMI-1=2;DP-2=1");
    qputenv("QT_SCALE_FACTOR", "1.5");
    EXPECT_EQ(DesktopScale::TakeFactorFromEnvironment(), 3.0);
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    EXPECT_EQ(DesktopScale::TakeFactorFromEnvironment(), std::nullopt);

    qputenv("QT_SCREEN_SCALE_FACTORS", "not a number");
    EXPECT_EQ(DesktopScale::TakeFactorFromEnvironment(), std::nullopt);
}

TEST(DesktopFactor, AnAskedFactorWinsOverTheScreensDotsPerInch) {
    EXPECT_EQ(DesktopScale::DesktopFactor(2.0, nullptr), 2.0);
    EXPECT_EQ(DesktopScale::DesktopFactor(std::nullopt, nullptr), 1.0);
}

} // namespace
