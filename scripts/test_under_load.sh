#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the README's test command on fresh clones of the committed project,
# several times in a row, while the machine is busy with something else:
#   test_under_load.sh [build|loops|none] [RUNS]
#   build  another clone of the project configured and compiled over and over
#          with -j4 (the default)
#   loops  one busy loop per core
#   none   nothing beside: the idle figure
# Prints each run's time and result; exits non-zero if any run failed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
load="${1:-build}"
runs="${2:-3}"
case "$load" in
build | loops | none) ;;
*) echo "usage: $0 [build|loops|none] [RUNS]" >&2; exit 2 ;;
esac

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The packages first, so that the load does not slow the installation instead.
"$root/scripts/setup.sh"

set -m # each load in a process group of its own, to be stopped whole
case "$load" in
build)
    git clone -q "$root" "$work/load"
    (
        while :; do
            rm -rf "$work/load/build"
            cmake -S "$work/load" -B "$work/load/build" -G Ninja >/dev/null
            cmake --build "$work/load/build" -j4 >/dev/null 2>&1 || true
        done
    ) &
    pids+=($!)
    ;;
loops)
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        pids+=($!)
    done
    ;;
none) ;;
esac
set +m

failed=0
for run in $(seq "$runs"); do
    clone="$work/run$run"
    git clone -q "$root" "$clone"
    start=$(date +%s)
    if bash "$clone/.ci/run" >"$work/run$run.log" 2>&1; then
        result=passed
    else
        result=FAILED
        failed=1
        cp "$work/run$run.log" "$root/test_under_load_run$run.log"
    fi
    echo "run $run beside $load: $result in $(($(date +%s) - start)) s"
    rm -rf "$clone"
done
if ((failed)); then
    echo "the logs of failed runs are in $root/test_under_load_run*.log"
fi
exit "$failed"
