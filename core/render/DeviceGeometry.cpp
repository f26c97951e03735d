// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceGeometry.h"

#include "Arithmetic.h"

#include <cstdlib>

namespace {

// The proportions of the pocket device, each the nearest value of Real.
template <typename Real> struct Proportions {
    static constexpr Real BodyAspect = Real(16) / Real(23);    // width : height of the body
    static constexpr Real UpperRail = Real(69) / Real(430);    // upper rail down the face
    static constexpr Real LowerRail = Real(341) / Real(430);   // lower rail down the face
    static constexpr Real WindowBand = Real(3) / Real(17);     // digit windows between the rails
    static constexpr Real ColumnsAcross = Real(8.5);           // eight columns and a narrow ninth
    static constexpr Real GreyBandLeft = Real(34) / Real(10);  // grey band, in pitches from
    static constexpr Real GreyBandRight = Real(64) / Real(10); // the face plate's left edge
};

constexpr int BodyInset = 24;        // from the body's edge to the face plate's
constexpr int SlotAreaMargin = 10;   // below the slots, above the lower rail
constexpr int HalfStepsPerSlot = 33; // a main slot holds 16.5 steps
constexpr int LastColumn = 8;
constexpr int LastColumnNarrowing = 8; // column 8's cell is this much narrower on the left

} // namespace

template <typename Real> DeviceGeometry DeriveDeviceGeometry(int width, int height) {
    using P = Proportions<Real>;
    DeviceGeometry g;
    g.BodyHeight = height - 50;
    g.BodyWidth = Round(Real(g.BodyHeight) * P::BodyAspect);
    g.BodyLeft = (width - g.BodyWidth) / 2;
    g.BodyTop = DeviceGeometry::BodyTopY;
    g.FaceLeft = g.BodyLeft + BodyInset;
    g.FaceRight = g.BodyLeft + g.BodyWidth - BodyInset;
    g.BodyCentreX = g.BodyLeft + g.BodyWidth / 2;

    g.RailSpan = g.BodyHeight - 2 * BodyInset;
    g.UpperRail = Round(Real(g.RailSpan) * P::UpperRail) + BodyInset;
    g.LowerRail = Round(Real(g.RailSpan) * P::LowerRail) + BodyInset;
    g.KnobRoom = std::abs(g.LowerRail - g.BodyHeight + BodyInset);
    g.KnobCentre = g.LowerRail + g.KnobRoom / 3;
    g.LabelCentre = g.LowerRail + (2 * g.KnobRoom) / 3;
    g.SlotAreaHeight = g.LowerRail - g.UpperRail;
    g.WindowBand = Round(Real(g.SlotAreaHeight) * P::WindowBand);
    g.FaceWidth = g.BodyWidth - 2 * BodyInset;
    g.ColumnPitch = Round(Real(g.FaceWidth) / P::ColumnsAcross);
    g.KnobRadius = g.KnobRoom / 6;
    g.PlateCentreY = g.BodyTop + (2 * g.UpperRail) / 3;

    g.GreyBandLeft = Round(Real(g.FaceLeft) + P::GreyBandLeft * Real(g.ColumnPitch));
    g.GreyBandRight = Round(Real(g.FaceLeft) + P::GreyBandRight * Real(g.ColumnPitch));

    g.RailY = g.BodyTop + g.UpperRail;
    const int slotLength = g.SlotAreaHeight - SlotAreaMargin - g.WindowBand;
    g.HalfStep = double(slotLength) / HalfStepsPerSlot;
    g.StepHeight = 2 * g.HalfStep;
    g.SlotTop = g.RailY + g.WindowBand;
    g.MainSlotBottom = g.RailY + g.SlotAreaHeight - SlotAreaMargin;
    g.CarrySlotBottom = Round(Real(g.SlotTop) + 3 * Real(g.HalfStep));
    g.BandLast = Round(g.HalfStep - 2);
    return g;
}

template DeviceGeometry DeriveDeviceGeometry<double>(int, int);
template DeviceGeometry DeriveDeviceGeometry<long double>(int, int);

DeviceGeometry MakeDeviceGeometry(int width, int height) {
    return DeriveDeviceGeometry<long double>(width, height);
}

std::int32_t DeviceGeometry::ColumnRight(int column) const {
    return FaceRight - column * ColumnPitch;
}

std::int32_t DeviceGeometry::ColumnLeft(int column) const {
    const std::int32_t left = ColumnRight(column) - ColumnPitch;
    return column == LastColumn ? left + LastColumnNarrowing : left;
}

std::int32_t DeviceGeometry::MainSlotLeft(int column) const {
    return ColumnLeft(column) + ColumnPitch / 3;
}

std::int32_t DeviceGeometry::MainSlotRight(int column) const {
    return MainSlotLeft(column) + ColumnPitch / 4;
}

// The carry slot lies left of the main slot, 4 pixels apart; the hook bridge joins
// them at the top.
std::int32_t DeviceGeometry::CarrySlotLeft(int column) const {
    return MainSlotLeft(column) - ColumnPitch / 4 - 4;
}

std::int32_t DeviceGeometry::CarrySlotRight(int column) const {
    return MainSlotLeft(column) - 4;
}

// The slider's stripe runs down the main slot's rightmost drawn column.
std::int32_t DeviceGeometry::StripeX(int column) const {
    return MainSlotRight(column) - 2;
}
