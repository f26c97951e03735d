#pragma once

#include "Colour.h"

#include <ostream>

// Test failures name colours the way the device does.
inline void PrintTo(const Colour& c, std::ostream* out) {
    *out << "RGB(" << int(c.Red) << ", " << int(c.Green) << ", " << int(c.Blue) << ")";
}
