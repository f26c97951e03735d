#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures how soon a key acts on the screen, on openbox in a virtual X display:
# once with the Orca screen reader listening for keys, once without (the median
# and the worst of KEYS keys each, 20 unless told).   measure_keys.sh [KEYS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build.sh"
for desktop in orca openbox; do
    echo "== $desktop"
    QT_QPA_PLATFORM=xcb "$root/tests/window/on_desktop.sh" "$desktop" \
        "$root/build/tests/window/measure_keys" "${1:-20}"
done
