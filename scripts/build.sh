#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds Quersolt, its tests and its benchmarks: in build/, or with
# the argument "sanitize" in build-sanitize/, instrumented with AddressSanitizer
# and UndefinedBehaviorSanitizer. With the argument "run", only the program, in
# build/ (a build/ made for running has no tests until the first full build);
# with "package", only what its Debian package installs, in build/ as for "run".
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
targets=()
case "${1:-}" in
"") tree="$root/build"; options=(-DQUERSOLT_TESTS=ON) ;;
sanitize) tree="$root/build-sanitize"; options=(-DQUERSOLT_SANITIZE=ON -DQUERSOLT_TESTS=ON) ;;
run | package)
    tree="$root/build"
    targets=(--target quersolt)
    [[ $1 == package ]] && targets=(--target quersolt_package_files)
    options=()
    # A tree set up for the tests keeps them; a new one goes without.
    [[ -f $tree/CMakeCache.txt ]] || options=(-DQUERSOLT_TESTS=OFF)
    ;;
*) echo "usage: $0 [sanitize|run|package]" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$tree" "${targets[@]}"
