#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the web page's icons again into web/icons/, with the program's own icon
# code (desktop/platform/WebIcons.cpp), for when the star changes on purpose.
# The web build has no toolkit and takes the kept files as they are; the
# test web_icons_tests holds them to what the icon code draws.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" run
tree="$root/build"
options=()
# A tree set up for the tests keeps them; a new one goes without.
[[ -f $tree/CMakeCache.txt ]] || options=(-DQUERSOLT_TESTS=OFF)
cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$tree" --target quersolt_web_icons
"$tree/desktop/platform/quersolt_web_icons" "$root/web/icons"
echo "The web page's icons are in $root/web/icons"
