#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Waits while another program holds one of the given lock files:
#   wait_for_locks.sh SECONDS LOCK...
# setup.sh waits so for the package manager's locks before `apt-get update`,
# which gives up at once on the package lists' lock (DPkg::Lock::Timeout covers
# dpkg's locks only): the daily update holds it for minutes after a boot.
# Says so in one line when it waits; fails after SECONDS with the lock still held.
#
# apt and dpkg lock with fcntl(), which `flock` neither sees nor waits for;
# the kernel's table of locks (/proc/locks) lists both kinds, by device and
# inode, for every user.
set -euo pipefail
bound="$1"
shift

# The holder's process id when the file is locked, else nothing.
holder() {
    [[ -e $1 ]] || return 0
    local device inode
    read -r device inode < <(stat -L -c '%d %i' "$1")
    # /proc/locks names a file as MAJOR:MINOR:INODE, the device's numbers in hex.
    local id
    id="$(printf '%02x:%02x:%s' $(((device >> 8) & 0xfff)) \
        $(((device & 0xff) | ((device >> 12) & 0xfff00))) "$inode")"
    awk -v id="$id" '{ for (i = 1; i < NF; i++) if ($i == id) { print $(i - 1); exit } }' /proc/locks
}

# Whole tenths of a second, for the bound.
tenths=$((bound * 10))
said=""
for ((waited = 0; ; waited++)); do
    held=""
    for lock in "$@"; do
        pid="$(holder "$lock")"
        if [[ -n $pid ]]; then
            held="$lock (process $pid)"
            break
        fi
    done
    [[ -z $held ]] && exit 0
    if [[ -z $said ]]; then
        echo "Another program holds the package manager's lock $held: waiting up to $bound s for it."
        said=yes
    fi
    if ((waited >= tenths)); then
        echo "The package manager's lock $held is still held after $bound s; try again later." >&2
        exit 1
    fi
    sleep 0.1
done
