#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop needs: the
# program, its .desktop entry naming it and its icon, and the icon itself.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
[[ -x "$prefix/bin/quersolt" ]] || fail "no program in bin/"
desktop="$prefix/share/applications/quersolt.desktop"
[[ -f "$desktop" ]] || fail "no desktop entry"
grep -qx 'Name=Quersolt' "$desktop" || fail "desktop entry not named Quersolt"
grep -qx 'Exec=quersolt' "$desktop" || fail "desktop entry does not start quersolt"
grep -qx 'Icon=quersolt' "$desktop" || fail "desktop entry names no icon"
grep -qx 'StartupWMClass=Quersolt' "$desktop" || fail "window class does not match"
icon="$prefix/share/icons/hicolor/64x64/apps/quersolt.png"
[[ -f "$icon" ]] || fail "no icon in the hicolor theme"
# A PNG, 64 x 64, palette-based (colour type 3): bytes 16..25 of the header.
header="$(od -An -tu1 -j16 -N10 "$icon" | tr -s ' ')"
[[ "$header" == " 0 0 0 64 0 0 0 64 8 3" ]] || fail "icon is not a 64 x 64 palette PNG: $header"
echo "installed: program, desktop entry and 64 x 64 icon"
