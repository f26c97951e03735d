#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Quersolt and writes the pictures its look is held to into
# tests/reference/reference-pictures.tar.xz (or the archive given). Run it only
# when the look changes on purpose; the picture tests compare every picture with
# it. The archive holds one file, packed reproducibly.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target make_reference_pictures
archive="$(realpath -m "${1:-$root/tests/reference/reference-pictures.tar.xz}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$root/build/tests/reference/make_reference_pictures" \
    "$work/reference-pictures.qrp"
tar -C "$work" --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner \
    -cJf "$archive" reference-pictures.qrp
echo "$archive"
