#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# setup.sh's wait for the package manager's locks (scripts/wait_for_locks.sh),
# on a lock file of this test's own: held as apt holds the package lists'
# (fcntl) and as `flock` holds a file, it must wait, saying so in one line,
# until the lock is given back, and give up after its bound.
#   check_setup_lock.sh WAIT_FOR_LOCKS
set -euo pipefail
wait_for_locks="$1"
work="$(mktemp -d)"
holder=""
release() {
    touch "$work/release"
    [[ -n $holder ]] && wait "$holder" 2>/dev/null || true
    holder=""
}
trap 'release; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
lock="$work/lock"
touch "$lock"

# Holds the lock the given way, in the background, until "$work/release"
# appears; returns once it is held.
hold() {
    rm -f "$work/held" "$work/release"
    case "$1" in
    fcntl)
        python3 -c 'import fcntl, os, sys, time
lock = open(sys.argv[1], "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
while not os.path.exists(sys.argv[3]):
    time.sleep(0.05)' "$lock" "$work/held" "$work/release" </dev/null >/dev/null 2>&1 &
        ;;
    flock)
        flock "$lock" sh -c 'touch "$1"; while [ ! -e "$2" ]; do sleep 0.05; done' sh \
            "$work/held" "$work/release" </dev/null >/dev/null 2>&1 &
        ;;
    esac
    holder=$!
    for _ in $(seq 600); do
        [[ -e $work/held ]] && return
        sleep 0.1
    done
    fail "the $1 lock was never taken"
}

# A free lock: on at once, without a word.
output="$("$wait_for_locks" 60 "$work/absent" "$lock")" || fail "refused a free lock"
[[ -z $output ]] || fail "said something about a free lock: $output"

# Each pass has files of its own: the waiter's first line, the sign that it has
# found the lock held, is looked for in a file no earlier pass wrote.
for kind in fcntl flock; do
    hold "$kind"
    out="$work/out-$kind"
    ended="$work/ended-$kind"
    ("$wait_for_locks" 60 "$lock" >"$out" 2>&1; echo $? >"$ended") &
    waiter=$!
    for _ in $(seq 600); do
        [[ -s $out || -e $ended ]] && break
        sleep 0.1
    done
    [[ -s $out ]] || fail "said nothing while the $kind lock was held"
    [[ ! -e $ended ]] || fail "went on while the $kind lock was held: $(cat "$out")"
    release
    wait "$waiter"
    [[ $(cat "$ended") == 0 ]] || fail "gave up on the $kind lock: $(cat "$out")"
    [[ $(wc -l <"$out") -eq 1 ]] && grep -q "waiting up to 60 s" "$out" ||
        fail "said other than one line while waiting for the $kind lock: $(cat "$out")"
done

# Held beyond the bound: it gives up, and says so.
hold flock
status=0
"$wait_for_locks" 1 "$lock" >"$work/out-bound" 2>"$work/err-bound" || status=$?
((status == 1)) || fail "ended with $status for a lock held beyond the bound"
grep -q "still held after 1 s" "$work/err-bound" ||
    fail "did not say it gave up: $(cat "$work/err-bound")"
echo "the lock waits hold"
