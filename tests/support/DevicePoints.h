// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Arithmetic.h"
#include "DeviceGeometry.h"

#include "TestGeometry.h"

// Where a person presses on the standard 474 x 672 device at rest.
namespace DevicePoints {

inline const DeviceGeometry Standard = MakeDeviceGeometry(474, 672);
// The same geometry under the short name the tests write their points with.
inline const DeviceGeometry& G = Standard;

inline constexpr TestPoint ClearingBar(237, 30);
inline constexpr TestPoint Knob(236, 558);        // on the sign's horizontal bar
inline constexpr TestPoint KnobUpright(236, 550); // where only the plus has its upright
inline constexpr TestPoint FacePlate(100, 100);   // no code colour

// On column c's scale level with digit d: in notch d, a few rows above the point
// d steps over the main slot's bottom.
inline TestPoint Digit(int column, int digit) {
    return TestPoint(Standard.MainSlotLeft(column) + 3,
                  Round(Standard.MainSlotBottom - digit * Standard.StepHeight) - 4);
}

} // namespace DevicePoints
