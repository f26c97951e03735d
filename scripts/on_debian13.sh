#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on Debian 13 (trixie), in a system of its own beside this one:
#   on_debian13.sh [COMMAND [ARGUMENTS...]]      (by default: bash scripts/test.sh)
# The command runs as root, in a copy of this source tree (the files git knows
# of, and any not ignored), at /srv/quersolt/<the tree's own path> inside. The
# copy keeps its build folders between runs, so a second run builds only what
# changed.
#
# The system is made once with debootstrap, from Debian's archive, in
# QUERSOLT_DEBIAN13 (by default /var/cache/quersolt/debian13), and brought up to
# date at each run (QUERSOLT_DEBIAN13_UPGRADE=no skips that); the packages the
# project needs are installed in it by its own scripts/setup.sh, as on a fresh
# machine. Everything mounted for the command (/proc, /sys, /dev with /dev/pts
# and /dev/shm, a /tmp and /run of its own) is mounted in a mount namespace of
# this script's own: it is gone when the command ends, however it ends, and
# never seen outside. Runs side by side share the system (each from its own
# tree); one that upgrades it waits for the others to finish.
#
# Needs root (or sudo), debootstrap and Debian's archive keyring.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ $(id -u) -ne 0 ]]; then
    exec sudo --preserve-env=QUERSOLT_DEBIAN13,QUERSOLT_DEBIAN13_UPGRADE "$0" "$@"
fi
if (($# == 0)); then
    set -- bash scripts/test.sh
fi

system="${QUERSOLT_DEBIAN13:-/var/cache/quersolt/debian13}"
archive=http://deb.debian.org/debian
suite=trixie
# Written last when the system is made: a folder without it is an interrupted start.
made="$system/.quersolt-made"
# Held shared by every run, exclusively while the system is made or upgraded.
system_lock="$system.lock"
# The screen-reader tour's lock, shared with the machine's own (only one Orca
# may run at a time, as it replaces any other).
orca_lock=/tmp/quersolt-orca.lock

say() { echo "on_debian13: $*" >&2; }

# The tools to make the system, on this machine.
need_tools() {
    local missing=()
    command -v debootstrap >/dev/null || missing+=(debootstrap)
    [[ -f /usr/share/keyrings/debian-archive-keyring.gpg ]] || missing+=(debian-archive-keyring)
    if ((${#missing[@]} > 0)); then
        say "installing ${missing[*]}"
        "$root/scripts/wait_for_locks.sh" 600 /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock \
            /var/lib/apt/lists/lock
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
    fi
}

# Runs a command in the system, with its own /proc, /sys, /dev, /tmp and /run,
# all in a mount namespace that ends with it. Arguments: the folder to work in
# inside, then the command.
in_system() {
    local folder="$1"
    shift
    unshare --mount --propagation private -- bash -euo pipefail -c '
        system="$1" folder="$2" orca_lock="$3"
        shift 3
        mount -t proc proc "$system/proc"
        mount --rbind /sys "$system/sys"
        mount --make-rslave "$system/sys"
        mount --rbind /dev "$system/dev"
        mount --make-rslave "$system/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$system/tmp"
        mount -t tmpfs -o mode=755 tmpfs "$system/run"
        mkdir -p -m 700 "$system/run/user/0"
        mkdir -p "$system/run/lock"
        touch "$orca_lock" "$system$orca_lock"
        mount --bind "$orca_lock" "$system$orca_lock"
        cp -L /etc/resolv.conf "$system/etc/resolv.conf"
        status=0
        chroot "$system" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            XDG_RUNTIME_DIR=/run/user/0 \
            /bin/bash -c "cd \"\$1\" && shift && exec \"\$@\"" bash "$folder" "$@" || status=$?
        # What the command left running (a daemon that forked away, say) ends
        # with it: every other process in this mount namespace.
        namespace="$(readlink /proc/$$/ns/mnt)"
        for process in /proc/[0-9]*; do
            [[ ${process#/proc/} != "$$" && $(readlink "$process/ns/mnt" 2>/dev/null) == "$namespace" ]] &&
                kill -9 "${process#/proc/}" 2>/dev/null
        done
        exit "$status"
    ' bash "$system" "$folder" "$orca_lock" "$@"
}

# Makes the system from nothing, in a folder beside it that is renamed only
# once it is whole.
make_system() {
    local fresh="$system.new"
    say "making Debian 13 in $system with debootstrap from $archive (a few minutes)"
    rm -rf "$fresh"
    debootstrap --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
        "$suite" "$fresh" "$archive" >"$system.debootstrap.log" 2>&1 || {
        tail -20 "$system.debootstrap.log" >&2
        say "debootstrap failed (whole log: $system.debootstrap.log)"
        return 1
    }
    # Services whose packages are installed are not started inside.
    printf '#!/bin/sh\nexit 101\n' >"$fresh/usr/sbin/policy-rc.d"
    chmod 755 "$fresh/usr/sbin/policy-rc.d"
    printf 'deb %s %s main\ndeb %s %s-updates main\ndeb http://deb.debian.org/debian-security %s-security main\n' \
        "$archive" "$suite" "$archive" "$suite" "$suite" >"$fresh/etc/apt/sources.list"
    rm -rf "$system"
    mv "$fresh" "$system"
    date -u +%FT%TZ >"$made"
}

upgrade_system() {
    say "bringing Debian 13 up to date"
    in_system / env DEBIAN_FRONTEND=noninteractive apt-get update -qq {system_fd}>&-
    in_system / env DEBIAN_FRONTEND=noninteractive apt-get -o Dpkg::Options::=--force-confold \
        -y -qq dist-upgrade >/dev/null {system_fd}>&-
    in_system / apt-get clean {system_fd}>&-
}

mkdir -p "$(dirname "$system")"
exec {system_fd}>"$system_lock"
if [[ ! -f $made || ${QUERSOLT_DEBIAN13_UPGRADE:-yes} != no ]]; then
    flock "$system_fd"
    if [[ ! -f $made ]]; then
        need_tools
        make_system
    fi
    if [[ ${QUERSOLT_DEBIAN13_UPGRADE:-yes} != no ]]; then
        upgrade_system
    fi
fi
flock --shared "$system_fd"

# The copy of this tree: its files as git lists them (or all of them, build
# folders excepted, where git is not at hand). The build folders inside are
# kept, so a file is replaced only when its content changed, and then with the
# time of copying: the build sees it newer than anything it built before, even
# a file changed here before that build ran. A file gone here goes there too.
# One run at a time per tree.
copy="/srv/quersolt$root"
mkdir -p "$system$copy"
exec {copy_fd}>"$system$copy.lock"
flock "$copy_fd"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
if git -C "$root" rev-parse --show-toplevel >/dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [[ -e $root/$file ]] && printf '%s\0' "$file"; done |
        tar -C "$root" --null -T - -cf - | tar -C "$stage" -xf -
else
    tar -C "$root" --exclude-tag-all=CMakeCache.txt --exclude=.git -cf - . | tar -C "$stage" -xf -
fi
(cd "$system$copy" && find . \( -path ./build -o -path ./build-sanitize \) -prune -o -type f -print0) |
    while IFS= read -r -d '' file; do
        [[ -e $stage/$file ]] || rm -f "$system$copy/$file"
    done
(cd "$stage" && find . -type f -print0) |
    while IFS= read -r -d '' file; do
        if ! cmp -s "$stage/$file" "$system$copy/$file"; then
            mkdir -p "$(dirname "$system$copy/$file")"
            cp --preserve=mode "$stage/$file" "$system$copy/$file"
        fi
    done

say "running in Debian 13 ($copy): $*"
# The locks stay with this script, which waits for the command: nothing the
# command leaves behind holds them.
in_system "$copy" "$@" {system_fd}>&- {copy_fd}>&-
