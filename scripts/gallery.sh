#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Quersolt and writes PNG pictures of the device in chosen states (at
# rest, values 0..F on both faces, arrows, displaced sliders, the raised clearing
# bar, frames of a turning over) into the folder given, gallery/ by default.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
QT_QPA_PLATFORM=offscreen "$root/build/tests/gallery/picture_gallery" "${1:-gallery}"
