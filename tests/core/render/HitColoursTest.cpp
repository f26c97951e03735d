// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HitColours.h"
#include "ColourPrinting.h"
#include "DeviceGeometry.h"
#include "DevicePoints.h"
#include "PictureFixture.h"

#include "TestGeometry.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace HitColours;

using DevicePoints::G;

// Where each reserved colour may appear, as boxes of inclusive pixel ranges.
TestBox Box(int x1, int y1, int x2, int y2) {
    return TestBox(TestPoint(x1, y1), TestPoint(x2, y2));
}

bool Inside(const std::vector<TestBox>& boxes, int x, int y) {
    for (const TestBox& box : boxes) {
        if (box.contains(x, y)) {
            return true;
        }
    }
    return false;
}

// A reserved colour and the boxes it may appear in.
struct Reservation {
    Colour colour;
    std::string name;
    std::vector<TestBox> allowed;
};

std::vector<Reservation> Reservations(int lift) {
    std::vector<Reservation> reservations = {
        {ResetBarColour,
         "clearing bar colour",
         {Box(30, 26 - lift, 443, 35 - lift), Box(30, 32 - lift, 37, 39),
          Box(436, 32 - lift, 443, 39)}},
        {FlipKnobColour, "knob colour", {Box(227, 556, 245, 560), Box(234, 549, 238, 567)}},
    };
    for (int c = FirstHitColumn; c <= LastHitColumn; ++c) {
        const bool hasSlots = c <= 7;
        const std::vector<TestBox> main =
            hasSlots
                ? std::vector<TestBox>{Box(G.MainSlotLeft(c), G.SlotTop, G.MainSlotRight(c) - 2,
                                           G.MainSlotBottom),
                                       Box(G.CarrySlotLeft(c), G.SlotTop, G.MainSlotLeft(c) - 1,
                                           G.SlotTop + G.ColumnPitch / 4 - 2)}
                : std::vector<TestBox>{};
        const std::vector<TestBox> carry =
            hasSlots ? std::vector<TestBox>{Box(G.CarrySlotLeft(c), G.SlotTop,
                                                G.CarrySlotRight(c) - 2, G.CarrySlotBottom - 2)}
                     : std::vector<TestBox>{};
        reservations.push_back(
            {MainSlotColour(c), "main slot colour of column " + std::to_string(c), main});
        reservations.push_back(
            {CarrySlotColour(c), "carry slot colour of column " + std::to_string(c), carry});
    }
    return reservations;
}

// Checks every pixel of the picture: each one in a reserved colour must lie on
// the part that colour names. Returns a description of the first stray pixel.
// A pixel in the colour of its left neighbour, found in no reserved colour, is
// passed over: the picture is mostly long runs of one colour, and the sanitizer
// build pays dearly for a look through every reservation at every pixel.
std::string FirstStrayPixel(const Canvas& picture, int lift) {
    const std::vector<Reservation> reservations = Reservations(lift);
    for (int y = 0; y < picture.Height(); ++y) {
        bool leftUnreserved = false;
        Colour left{};
        for (int x = 0; x < picture.Width(); ++x) {
            const Colour colour = *picture.Pixel(x, y);
            if (leftUnreserved && colour == left) {
                continue;
            }
            left = colour;
            leftUnreserved = true;
            for (const Reservation& reserved : reservations) {
                if (colour != reserved.colour) {
                    continue;
                }
                leftUnreserved = false;
                if (!Inside(reserved.allowed, x, y)) {
                    return reserved.name + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                           ")";
                }
            }
        }
    }
    return {};
}

struct Scene {
    std::string name;
    std::function<void(DeviceState&)> arrange;
};

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

// The states in which presses are handled: every value on both faces, displaced
// sliders, out-of-range arrows and the frames of the clearing.
std::vector<Scene> Scenes() {
    std::vector<Scene> scenes;
    for (const bool addition : {true, false}) {
        for (int value = 0; value <= 15; ++value) {
            scenes.push_back({std::string(addition ? "Addition" : "Subtraction") + "Value" +
                                  std::to_string(value),
                              [=](DeviceState& s) {
                                  s.AdditionSide = addition;
                                  s.SliderValue.fill(value);
                                  s.SliderValue[(value + 3) % 9] = 15 - value;
                              }});
        }
    }
    for (const int offset : {-300, -130, -47, -9, 5, 17, 88, 150, 290}) {
        scenes.push_back({"Displaced" + std::to_string(offset + 1000), [=](DeviceState& s) {
                              for (int c = 0; c <= 8; ++c) {
                                  s.SliderValue[c] = (c * 5) % 16;
                                  s.SliderOffset[c] = offset + 3 * c;
                              }
                          }});
    }
    scenes.push_back(
        {"Arrows", [](DeviceState& s) { s.SliderValue = {16, -1, 17, -6, 30, -20, 16, -1, 16}; }});
    scenes.push_back({"ArrowsSubtraction", [](DeviceState& s) {
                          s.AdditionSide = false;
                          s.SliderValue = {16, -1, 17, -6, 30, -20, 16, -1, -1};
                      }});
    for (int lift = 0; lift <= 30; lift += 3) {
        scenes.push_back({"Lift" + std::to_string(lift), [=](DeviceState& s) {
                              s.ResetLift = lift;
                              s.SliderValue.fill(lift >= 20 ? -(lift - 18) / 2 : 9 - lift / 2);
                          }});
    }
    return scenes;
}

class ReservedColours : public PictureTest, public ::testing::WithParamInterface<Scene> {};

TEST_P(ReservedColours, AppearOnlyOnThePartsTheyName) {
    DeviceState state = StartState();
    GetParam().arrange(state);
    const Canvas picture = Compose(state);
    EXPECT_EQ(FirstStrayPixel(picture, state.ResetLift), "");
}

INSTANTIATE_TEST_SUITE_P(States, ReservedColours, ::testing::ValuesIn(Scenes()),
                         [](const auto& info) { return info.param.name; });

// The other direction: the hit colours are really there, where a press must
// find them.
TEST_F(PictureTest, HitColoursCoverTheirParts) {
    DeviceState state = StartState();
    const Canvas picture = Compose(state);
    EXPECT_EQ(picture.Pixel(237, 30), ResetBarColour);
    EXPECT_EQ(picture.Pixel(236, 558), FlipKnobColour);
    for (int c = 0; c <= 7; ++c) {
        EXPECT_EQ(picture.Pixel(G.MainSlotLeft(c) + 4, 500), MainSlotColour(c)) << c;
        EXPECT_EQ(picture.Pixel(G.CarrySlotRight(c) + 1, 225), MainSlotColour(c)) << c;
        EXPECT_EQ(picture.Pixel(G.CarrySlotLeft(c) + 4, 224), CarrySlotColour(c)) << c;
    }
}

} // namespace
