#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the device's lettering again from the installed fonts (Liberation Sans
# for "Arial", Standard Symbols PS for "Symbol") into core/canvas/TextPictureData.cpp,
# and says whether the file came out as it is committed:
#
#   bash scripts/text_pictures.sh
#
# The file is reproducible: on Debian 12 with the versions its opening lines
# name (the toolkit, FreeType, and the two font files, each with the Debian
# package that installed it), the tool writes the committed file again byte for
# byte, and this script ends with "same as committed" and status 0. With another
# version of any of them the pixels may differ; the script then ends with status
# 1 and leaves the new file for `git diff`. A fontconfig setting of your own
# (~/.config/fontconfig, FONTCONFIG_FILE) belongs to the set-up as well. The tool
# refuses to draw, and writes nothing, when a font other than those two would
# answer for "Arial" or "Symbol", or another file of the same family.
#
# A developer's check, run by hand: font and FreeType upgrades change the pixels,
# so the tests do not run it; they hold the device's picture to the reference
# pictures (tests/reference) instead. Run it too when the lettering changes on
# purpose, and commit the new file with the reference pictures it changes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
data="core/canvas/TextPictureData.cpp"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target make_text_pictures
QT_QPA_PLATFORM=offscreen "$root/build/tools/text-pictures/make_text_pictures" "$root/$data"
if git -C "$root" diff --quiet -- "$data"; then
    echo "$data: same as committed, byte for byte"
else
    echo "$data: differs from the committed file (git diff $data)" >&2
    exit 1
fi
