// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Canvas.h"
#include "DevicePicture.h"
#include "DeviceState.h"
#include "TextCache.h"

#include <gtest/gtest.h>

// Composes pictures of the standard 474 x 672 paint box. The text cache is shared
// by all tests of a suite, as the program shares it by all frames.
class PictureTest : public ::testing::Test {
protected:
    static constexpr int Width = 474;
    static constexpr int Height = 672;

    static DeviceState StartState() {
        DeviceState state;
        ApplyStartValues(state);
        return state;
    }

    Canvas Compose(DeviceState& state) { return ComposeDevicePicture(state, Width, Height, text_); }
    Canvas Compose(const DeviceState& state) {
        DeviceState copy = state;
        return Compose(copy);
    }

private:
    static inline TextCache text_;
};
