// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceState.h"

#include <functional>
#include <initializer_list>

// The device in chosen states: at rest, the values 0 to F on both faces, arrows,
// displaced sliders, the clearing bar raised, frames of a turning over.
namespace GalleryScenes {

constexpr int Width = 474;
constexpr int Height = 672;

struct Scene {
    const char* name;
    std::function<void(DeviceState&)> arrange;
};

inline void Values(DeviceState& s, std::initializer_list<int> fromColumn0) {
    int c = 0;
    for (const int v : fromColumn0) {
        s.SliderValue[c++] = v;
    }
}

inline const Scene Scenes[] = {
    {"rest", [](DeviceState&) {}},
    // The software centre's screenshot: 1A2B + 0F0F on the addition face.
    {"screenshot",
     [](DeviceState& s) {
         Values(s, {10, 3, 9, 2});
     }},
    {"values-0-to-8",
     [](DeviceState& s) {
         Values(s, {0, 1, 2, 3, 4, 5, 6, 7, 8});
     }},
    {"values-7-to-F",
     [](DeviceState& s) {
         Values(s, {7, 8, 9, 10, 11, 12, 13, 14, 15});
     }},
    {"subtraction-0-to-8",
     [](DeviceState& s) {
         s.AdditionSide = false;
         Values(s, {0, 1, 2, 3, 4, 5, 6, 7, 8});
     }},
    {"subtraction-7-to-F",
     [](DeviceState& s) {
         s.AdditionSide = false;
         Values(s, {7, 8, 9, 10, 11, 12, 13, 14, 15});
     }},
    {"arrows",
     [](DeviceState& s) {
         Values(s, {16, -1, 14, 1, 0, 0, 0, 0, 17});
         s.SliderOffset[2] = -53; // 14 shown 3 steps on: 17
     }},
    {"displaced",
     [](DeviceState& s) {
         Values(s, {9, 3, 0, 0, 0, 0, 0, 0, 5});
         s.SliderOffset[0] = 40;
         s.SliderOffset[1] = -70;
         s.SliderOffset[8] = 9;
     }},
    {"lift-30", [](DeviceState& s) { s.ResetLift = 30; }},
    {"lift-30-negative",
     [](DeviceState& s) {
         s.ResetLift = 30;
         s.SliderValue.fill(-6);
     }},
    {"flip-8", [](DeviceState& s) { s.FlipAngle = 8; }},
    {"flip-48", [](DeviceState& s) { s.FlipAngle = 48; }},
    {"flip-88", [](DeviceState& s) { s.FlipAngle = 88; }},
    {"flip-90", [](DeviceState& s) { s.FlipAngle = 90; }},
    {"flip-96", [](DeviceState& s) { s.FlipAngle = 96; }},
    {"flip-minus-82",
     [](DeviceState& s) {
         s.AdditionSide = false;
         s.FlipAngle = -82;
     }},
    {"flip-minus-34",
     [](DeviceState& s) {
         s.AdditionSide = false;
         s.FlipAngle = -34;
     }},
};

} // namespace GalleryScenes
