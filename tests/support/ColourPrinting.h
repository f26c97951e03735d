// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <ostream>

// Test failures name colours the way the device does.
inline void PrintTo(const Colour& c, std::ostream* out) {
    *out << "RGB(" << int(c.Red) << ", " << int(c.Green) << ", " << int(c.Blue) << ")";
}
