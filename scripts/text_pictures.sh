#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the device's lettering again from the installed fonts (Liberation Sans
# for "Arial", Standard Symbols PS for "Symbol") into core/canvas/TextPictureData.cpp.
# Run it only when the lettering changes on purpose; the reference pictures
# (tests/reference) hold the result.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target make_text_pictures
QT_QPA_PLATFORM=offscreen "$root/build/tools/text-pictures/make_text_pictures" \
    "$root/core/canvas/TextPictureData.cpp"
