#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# setup.sh's wait for the package manager's locks (scripts/wait_for_locks.sh),
# on a lock file of this test's own: held as apt holds the package lists'
# (fcntl) and as `flock` holds a file, it must wait with one line until the
# lock is given back, and give up after its bound.
#   check_setup_lock.sh WAIT_FOR_LOCKS
set -euo pipefail
wait_for_locks="$1"
work="$(mktemp -d)"
holders=()
cleanup() {
    for pid in "${holders[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
lock="$work/lock"
touch "$lock"

# Holds the lock the given way for some seconds, in the background; returns
# once it is held. "$work/released" appears just before it is given back.
hold() {
    local kind="$1" seconds="$2"
    rm -f "$work/held" "$work/released"
    case "$kind" in
    fcntl)
        python3 -c 'import fcntl, sys, time
lock = open(sys.argv[1], "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(float(sys.argv[4]))
open(sys.argv[3], "w").close()' "$lock" "$work/held" "$work/released" "$seconds" &
        ;;
    flock)
        flock "$lock" sh -c 'touch "$1"; sleep "$3"; touch "$2"' sh "$work/held" \
            "$work/released" "$seconds" &
        ;;
    esac
    holders+=($!)
    for _ in $(seq 600); do
        [[ -e $work/held ]] && return
        sleep 0.1
    done
    fail "the $kind lock was never taken"
}

# A free lock: on at once, without a word.
output="$("$wait_for_locks" 60 "$work/absent" "$lock")" || fail "refused a free lock"
[[ -z $output ]] || fail "said something about a free lock: $output"

for kind in fcntl flock; do
    hold "$kind" 1
    output="$("$wait_for_locks" 60 "$lock")" || fail "gave up on a $kind lock held for 1 s"
    [[ -e $work/released ]] || fail "went on while the $kind lock was still held"
    [[ $(wc -l <<<"$output") -eq 1 && $output == *"waiting up to 60 s"* ]] ||
        fail "said other than one line while waiting for a $kind lock: $output"
done

# Held beyond the bound: it gives up, and says so.
hold flock 60
status=0
"$wait_for_locks" 1 "$lock" >"$work/out" 2>"$work/err" || status=$?
((status == 1)) || fail "ended with $status for a lock held beyond the bound"
grep -q "still held after 1 s" "$work/err" || fail "did not say it gave up: $(cat "$work/err")"
echo "the lock waits hold"
