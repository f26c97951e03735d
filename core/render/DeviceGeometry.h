// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The layout of the slide adder, derived afresh from the paint box's size at
// every paint: the body keeps an aspect of 16 : 23 and fills the height less 50
// pixels, the clearing bar sits in the 40 pixels above it, and the nine digit
// columns are counted leftwards from the face plate's right edge.
//
// Every value is a signed 32-bit integer except HalfStep and StepHeight. The
// numbers in the comments are those of the standard 474 x 672 paint box.
// Offsets ("...Rail", "...Centre") are measured downwards from BodyTop; all
// other positions are paint-box coordinates.
struct DeviceGeometry {
    static constexpr int BodyTopY = 40; // room for the clearing bar above the body

    // Body and face plate.
    std::int32_t BodyHeight = 0;  // 622
    std::int32_t BodyWidth = 0;   // 433
    std::int32_t BodyLeft = 0;    // 20
    std::int32_t BodyTop = 0;     // 40
    std::int32_t FaceLeft = 0;    // 44
    std::int32_t FaceRight = 0;   // 429, right edge of column 0
    std::int32_t BodyCentreX = 0; // 236: brand plate, knob and label centre line
    std::int32_t FaceWidth = 0;   // 385
    std::int32_t ColumnPitch = 0; // 45

    // Vertical layout of the face plate.
    std::int32_t RailSpan = 0;       // 574
    std::int32_t UpperRail = 0;      // 116
    std::int32_t LowerRail = 0;      // 479; the drawn rail lies 4 pixels lower
    std::int32_t SlotAreaHeight = 0; // 363, between the rails
    std::int32_t WindowBand = 0;     // 64, the digit windows under the upper rail
    std::int32_t KnobRoom = 0;       // 119, below the lower rail
    std::int32_t KnobCentre = 0;     // 518
    std::int32_t LabelCentre = 0;    // 558
    std::int32_t KnobRadius = 0;     // 19
    std::int32_t PlateCentreY = 0;   // 117, the brand plate's centre

    // Slots and slider steps.
    std::int32_t RailY = 0;           // 156
    double HalfStep = 0.0;            // 289/33
    double StepHeight = 0.0;          // 578/33, one unit of a digit
    std::int32_t SlotTop = 0;         // 220
    std::int32_t MainSlotBottom = 0;  // 509; the main slot is 33 half-steps long
    std::int32_t CarrySlotBottom = 0; // 246, 1.5 steps below SlotTop
    std::int32_t BandLast = 0;        // 7: a slider band is BandLast + 1 rows high

    // The grey band behind columns 4, 3 and 2, measured from the face plate's left.
    std::int32_t GreyBandLeft = 0;  // 197
    std::int32_t GreyBandRight = 0; // 332

    // Column c runs from ColumnLeft(c) to ColumnRight(c); c = 0 is the rightmost.
    std::int32_t ColumnRight(int column) const;
    std::int32_t ColumnLeft(int column) const; // column 8's cell is 8 pixels narrower
    std::int32_t MainSlotLeft(int column) const;
    std::int32_t MainSlotRight(int column) const;
    std::int32_t CarrySlotLeft(int column) const;
    std::int32_t CarrySlotRight(int column) const;
    std::int32_t StripeX(int column) const;
};

// The layout for a paint box of the given size, with the device's exact
// arithmetic: the fractions 16/23, 69/430, 341/430 and 3/17 are taken at
// extended precision, rounding goes to the nearest integer with ties to even.
DeviceGeometry MakeDeviceGeometry(int width, int height);

// The same layout with the fractions taken in the given real type. Double and
// long double agree on every integer for heights 150 to 1999; the tests show it.
template <typename Real> DeviceGeometry DeriveDeviceGeometry(int width, int height);
