#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Counts the instructions the device's core spends, with valgrind's callgrind, as
# docs/measuring.md's section "Instructions the core spends" reports them: a
# whole frame at rest, a slide frame of one moving column, a squeezed frame of a
# turning over, a whole ripple (all F, then 1 added) through the core's own
# entry, and the first picture (the core made, started and painted once), each
# counted alone (bench/CoreInstructions.cpp). A count is the same in
# every run, however busy the machine. Prints each count, per frame, and where
# the instructions go: the functions with the largest inclusive counts.
#   measure_instructions.sh [PROGRAM]
# PROGRAM: a core_instructions built elsewhere (another checkout's build/bench/),
# counted instead of this tree's, which is then not built.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-}"
# The functions shown for each piece, by inclusive count.
shown=18

"$root/scripts/setup.sh" measure
if [[ -z $program ]]; then
    "$root/scripts/setup.sh"
    "$root/scripts/build.sh"
    program="$root/build/bench/core_instructions"
fi
program="$(realpath "$program")"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

# Only the functions named Counted... are counted, with all they call.
count() {
    local piece="$1"
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*Counted*' \
        --callgrind-out-file="$folder/$piece.out" "$program" "$piece" >"$folder/$piece.txt" \
        2>"$folder/$piece.log"
}

# The heaviest functions by inclusive count, below the program's own frame:
# paths shortened to the source tree's, the binary's name left off, and a
# function named once (callgrind also lists the part of a function inlined
# from another file, and a function's cost again without the calls that
# entered it from outside the count).
heaviest() {
    local piece="$1"
    callgrind_annotate --inclusive=yes --auto=no "$folder/$piece.out" 2>/dev/null |
        sed -n '/file:function/,$p' | sed '1,2d' |
        grep -v -e 'libc-start\|libc_start_call_main\|(below main)\|ld-linux\|CoreInstructions.cpp' |
        grep -E '^ *[0-9]' |
        sed -e "s| \[[^]]*\]\$||" -e "s|$root/||g" -e 's|/usr/include/c++/[0-9]*/||' |
        awk -v shown="$shown" '{ name = $0; sub(/^ *[0-9,]+ +\([^)]*\) +/, "", name)
                                 sub(/^[^:]*:/, "", name)
                                 if (!seen[name]++ && ++listed <= shown) print }' |
        cut -c1-160
}

echo "Instructions the core spends (callgrind, $(valgrind --version)), $(date -u +%F):"
echo
printf '%-10s %14s %7s %14s\n' piece instructions frames "per frame"
for piece in whole slide squeezed ripple first; do
    count "$piece"
    total="$(sed -n 's/^totals: *//p' "$folder/$piece.out")"
    frames="$(sed -n 's/^frames //p' "$folder/$piece.txt")"
    printf '%-10s %14s %7s %14s\n' "$piece" "$total" "$frames" "$((total / frames))"
done
echo
echo "The ripple shows: $(sed -n 's/^shows //p' "$folder/ripple.txt")"
for piece in whole slide squeezed ripple first; do
    echo
    echo "Where the instructions of '$piece' go (inclusive, the heaviest $shown functions):"
    heaviest "$piece"
done
