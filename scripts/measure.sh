#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures Quersolt as docs/measuring.md's table reports it, every figure beside an
# anchor measured in the same run: the picture benchmark (frames as multiples of
# a fill-and-copy baseline), then, in a virtual X display large enough for the
# window at factor 3, the time from start to the first frame on the screen and
# the peak resident memory (beside an empty window of the same size), the
# processor share of a ripple at factors 1 and 3 (beside a bare program
# repainting a strip the size of a moving column at every refresh), and the
# durations of a stroke and a ripple at each speed, as medians of several runs,
# each with its spread and the machine's load; the start and the peak memory at
# factor 3 too, and the ripple at speed 4. Then the start and the peak memory on
# weston, a Wayland compositor, beside the empty window there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
QT_QPA_PLATFORM=offscreen "$root/build/bench/picture_bench"
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1600x2200x24" \
    "$root/build/tests/window/measure_startup" "${1:-7}"
"$root/tests/window/on_desktop.sh" weston "$root/tests/window/measure_wayland.sh" \
    "$root/build/bin/quersolt" "$root/build/bench/empty_window" "${1:-7}"
