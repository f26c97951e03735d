#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the program's start on a Wayland compositor beside the empty Qt
# window (bench/EmptyWindow.cpp), by turns: the time from the start to the
# first frame the window hands the compositor (the first commit of its toplevel
# surface with a buffer attached, as the client's own protocol log tells it),
# and the peak resident memory (VmHWM) a second and a half later, at rest.
# Run on a compositor's desktop:
#   tests/window/on_desktop.sh weston tests/window/measure_wayland.sh PROGRAM EMPTY_WINDOW [RUNS]
# The protocol log stamps each message with the wall clock's microseconds,
# modulo 2^32, in milliseconds; the start is taken on the same clock.
set -euo pipefail
program="$1"
empty="$2"
runs="${3:-7}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

stamp_ms() {
    local microseconds
    microseconds="$(date +%s%6N)"
    echo "$(((microseconds % 4294967296) / 1000))"
}

# The stamp of the first commit of the toplevel's surface after a buffer was
# attached to it, or nothing yet.
first_frame_stamp() {
    local log="$1" surface
    surface="$(sed -n 's/.*get_xdg_surface(new id xdg_surface[@#][0-9]*, \(wl_surface[@#][0-9]*\)).*/\1/p' \
        "$log" | head -n 1)"
    [[ -n $surface ]] || return 0
    awk -v surface="$surface" '
        index($0, "-> " surface ".attach(wl_buffer") { attached = 1 }
        attached && index($0, "-> " surface ".commit()") {
            gsub(/[\[\]]/, "", $1); print int($1); exit
        }' "$log"
}

# Starts one program, prints "MILLISECONDS_TO_FIRST_FRAME PEAK_KIB".
measure_one() {
    local binary="$1" log="$work/protocol.log" start frame pid
    : >"$log"
    start="$(stamp_ms)"
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$binary" 2>"$log" &
    pid=$!
    frame=""
    for _ in $(seq 3000); do
        frame="$(first_frame_stamp "$log")"
        [[ -n $frame ]] && break
        sleep 0.01
    done
    sleep 1.5
    local peak
    peak="$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [[ -n $frame ]] || { echo "no first frame from $binary" >&2; exit 1; }
    echo "$(((frame - start + 4294967) % 4294967)) $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
spread() { sort -n | awk 'NR == 1 { least = $1 } { most = $1 } END { print least " to " most }'; }

load_before="$(cut -d' ' -f1 /proc/loadavg)"
for ((run = 1; run <= runs; ++run)); do
    read -r ms kib < <(measure_one "$program")
    read -r anchor_ms anchor_kib < <(measure_one "$empty")
    echo "run $run: first frame after $ms ms (empty window $anchor_ms ms), peak resident $kib KiB (empty window $anchor_kib KiB)"
    echo "$ms $kib $anchor_ms $anchor_kib" >>"$work/runs"
done
load_after="$(cut -d' ' -f1 /proc/loadavg)"
column() { awk -v c="$1" '{ print $c }' "$work/runs"; }
ms="$(column 1 | median)"
anchor_ms="$(column 3 | median)"
kib="$(column 2 | median)"
anchor_kib="$(column 4 | median)"
echo "wayland, median of $runs runs: first frame $ms ms after the start ($(column 1 | spread)), $(awk -v a="$ms" -v b="$anchor_ms" 'BEGIN { printf "%.2f", a / b }') x the empty window's $anchor_ms ms ($(column 3 | spread)); load $load_before to $load_after"
echo "wayland, median of $runs runs: peak resident memory $(awk -v k="$kib" 'BEGIN { printf "%.1f", k / 1024 }') MiB, $(awk -v a="$kib" -v b="$anchor_kib" 'BEGIN { printf "%.2f", a / b }') x the empty window's $(awk -v k="$anchor_kib" 'BEGIN { printf "%.1f", k / 1024 }') MiB"
