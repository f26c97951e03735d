#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a scratch prefix and checks what a desktop needs: the
# program, its desktop entry naming it and its icon, the icon at every size
# (the 64 x 64 one the window's own), the software centre's entry and its
# screenshot, and the manual page.
set -euo pipefail
build="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
prefix="$root/usr"

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
[[ -x "$prefix/bin/quersolt" ]] || fail "no program in bin/"
desktop="$prefix/share/applications/quersolt.desktop"
[[ -f "$desktop" ]] || fail "no desktop entry"
grep -qx 'Name=Quersolt' "$desktop" || fail "desktop entry not named Quersolt"
grep -qx 'Exec=quersolt' "$desktop" || fail "desktop entry does not start quersolt"
grep -qx 'Icon=quersolt' "$desktop" || fail "desktop entry names no icon"
grep -qx 'StartupWMClass=Quersolt' "$desktop" || fail "window class does not match"
for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quersolt.png"
    [[ -f "$icon" ]] || fail "no ${size}x${size} icon"
    # Width and height: bytes 16..23 of a PNG's header.
    [[ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" == " $size $size" ]] ||
        fail "the ${size}x${size} icon has another size"
done
# The 64 x 64 icon is the window's own: palette-based (colour type 3).
header="$(od -An -tu1 -j24 -N2 "$prefix/share/icons/hicolor/64x64/apps/quersolt.png" | tr -s ' ')"
[[ "$header" == " 8 3" ]] || fail "64 x 64 icon is not a palette PNG: $header"
grep -q '<polygon' "$prefix/share/icons/hicolor/scalable/apps/quersolt.svg" || fail "no scalable icon"
metainfo="$(ls "$prefix"/share/metainfo/*.metainfo.xml 2>/dev/null || true)"
[[ -n "$metainfo" && -f "$metainfo" ]] || fail "no software centre entry"
# Software centres find the entry by its file name: its id's.
id="$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")"
[[ "$(basename "$metainfo")" == "$id.metainfo.xml" ]] ||
    fail "the software centre entry $(basename "$metainfo") is not named by its id $id"
grep -q '<launchable type="desktop-id">quersolt.desktop</launchable>' "$metainfo" ||
    fail "the software centre entry does not launch the desktop entry"
[[ -f "$prefix/share/quersolt/screenshot.png" ]] || fail "no screenshot installed"
[[ -f "$prefix/share/man/man1/quersolt.1.gz" ]] || fail "no manual page"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
"$(dirname "${BASH_SOURCE[0]}")/validate_tree.sh" "$root" || fail "appstreamcli validate-tree"
echo "installed: program, desktop entry, icons at every size, software centre entry"
