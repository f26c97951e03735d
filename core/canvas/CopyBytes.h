// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstring>

// Copies pixels between two separate pictures. A plain memcpy: the areas never
// overlap, and unlike a copy that allows for overlap (what std::copy becomes),
// it keeps its full speed in the sanitizer build, where each frame's whole-picture
// copies would otherwise cost more than drawing the frame.
inline void CopyBytes(void* to, const void* from, std::size_t bytes) {
    std::memcpy(to, from, bytes);
}
