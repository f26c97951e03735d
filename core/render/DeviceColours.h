// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

// The colours of the device's body and sliders. The reserved colours by which
// presses are routed are in HitColours.h; none of these equals one of them.
namespace DeviceColours {

inline constexpr Colour Body = RGB(204, 204, 204);      // body, knob ring, lettering
inline constexpr Colour Bevel = RGB(185, 185, 185);     // the step inside the body's edge
inline constexpr Colour FacePlate = RGB(102, 102, 102); // the dark face and the label's ground
inline constexpr Colour GreyBand = RGB(155, 155, 155);  // behind columns 4, 3 and 2
inline constexpr Colour BrandPlate = RGB(51, 51, 51);   // the "TAVIMOR" plate and knob centre
inline constexpr Colour Lettering = RGB(204, 204, 204); // brand and face label text
inline constexpr Colour KnobRing = RGB(204, 204, 204);
inline constexpr Colour KnobCentre = RGB(51, 51, 51);
inline constexpr Colour WindowGrey = RGB(204, 204, 204); // digit windows
inline constexpr Colour BandGrey = RGB(240, 240, 240);   // slider bands at rest
inline constexpr Colour CarryRed = RGB(255, 0, 0); // bands in the carry or borrow range, arrows
inline constexpr Colour Stripe = Colours::White;   // the slider's stripe outside that range
inline constexpr Colour Digit = Colours::Black;
inline constexpr Colour ScaleOnBand = Colours::Black; // scales of columns 2, 3 and 4
inline constexpr Colour ScaleOnFace = Colours::White; // scales of the other columns

} // namespace DeviceColours
