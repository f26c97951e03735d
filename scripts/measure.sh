#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures Quersolt as the README's table reports it: the picture benchmark
# (frames as multiples of a fill-and-copy baseline), then, in a virtual X
# display, the time from start to the first frame on the screen and the peak
# resident memory, as medians of several runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
QT_QPA_PLATFORM=offscreen "$root/build/bench/picture_bench"
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    "$root/build/tests/window/measure_startup" "${1:-7}"
