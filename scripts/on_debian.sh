#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on Debian 12 (bookworm) or Debian 13 (trixie), in a throw-away
# system that starts with Debian's base alone:
#   on_debian.sh 12|13 [COMMAND [ARGUMENTS...]]   (by default: bash scripts/test.sh)
# The command runs as root in a fresh copy of this source tree (the files git
# knows of, and any not ignored) at /srv/quersolt inside, so whatever it needs
# beyond the base it must install itself, as on a fresh machine: the test
# command does, through scripts/setup.sh.
#
# Each release's base is made once with debootstrap (minbase) in
# QUERSOLT_DEBIAN/debian12 or debian13 (by default /var/cache/quersolt), from the
# archive this machine's apt is set up to use, and kept. It is brought up to
# date before a run (QUERSOLT_DEBIAN_UPGRADE=no skips that), unless another run
# is using it. A run never writes to it: the system the command sees is an
# overlay whose lower layer is the base and whose upper layer is the run's own,
# thrown away with the source copy and its build folders when the command ends.
# Only the downloaded packages outlive a run, in the release's archives/ folder,
# so that the next run installs the same packages without fetching them again.
#
# Everything mounted for the command (the overlay, /proc, /sys, /dev, a /tmp and
# /run of its own) is mounted in a mount namespace of this script's own: it is
# gone when the command ends, however it ends, and never seen outside. What the
# command leaves running is ended with it. Runs side by side each have their
# own upper layer.
#
# Needs root (or sudo), overlayfs, debootstrap and Debian's archive keyring
# (installed when missing).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

usage() {
    echo "usage: $0 12|13 [COMMAND [ARGUMENTS...]]" >&2
    exit 2
}
(($# >= 1)) || usage
release="$1"
shift
case "$release" in
12) suite=bookworm ;;
13) suite=trixie ;;
*) usage ;;
esac
if [[ $(id -u) -ne 0 ]]; then
    exec sudo --preserve-env=QUERSOLT_DEBIAN,QUERSOLT_DEBIAN_UPGRADE "$0" "$release" "$@"
fi
if (($# == 0)); then
    set -- bash scripts/test.sh
fi

home="${QUERSOLT_DEBIAN:-/var/cache/quersolt}/debian$release"
# The pristine system, renamed into place only once it is whole.
base="$home/base"
# The packages runs have downloaded, kept between them.
archives="$home/archives"
# Each run's upper layer, overlay work folder, mount point and source copy.
runs="$home/runs"
# Held shared by every run, exclusively while the base is made or upgraded.
base_lock="$home/base.lock"
# Held shared while a run takes packages from the archives, exclusively while
# one adds its downloads there.
archives_lock="$home/archives.lock"
# Held while a run is set up or leftovers of ended runs are removed.
runs_lock="$home/runs.lock"
# The screen-reader tour's lock, shared with the machine's own (only one Orca
# may run at a time, as it replaces any other).
orca_lock=/tmp/quersolt-orca.lock
# Where the source copy appears inside.
folder=/srv/quersolt
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

say() { echo "on_debian $release: $*" >&2; }
fail() {
    say "$*"
    exit 1
}

# The tools to make the base, on this machine.
need_tools() {
    local missing=()
    command -v debootstrap >/dev/null || missing+=(debootstrap)
    [[ -f $keyring ]] || missing+=(debian-archive-keyring)
    if ((${#missing[@]} > 0)); then
        say "installing ${missing[*]}"
        "$root/scripts/wait_for_locks.sh" 600 /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock \
            /var/lib/apt/lists/lock
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -qq
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
    fi
}

# Prints each archive this machine's apt reads packages from, one line each:
# URI SUITE COMPONENTS..., from the one-line lists and the deb822 files alike.
machine_sources() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $file ]] || continue
        sed -e 's/#.*//' "$file" | awk '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                line = $i
                for (i++; i <= NF; i++) line = line " " $i
                print line
            }'
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        grep -v '^#' "$file" | awk '
            function flush(   u, s, nu, ns, uris, suites) {
                if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
                    nu = split(field["uris"], uris, " ")
                    ns = split(field["suites"], suites, " ")
                    for (u = 1; u <= nu; u++)
                        for (s = 1; s <= ns; s++)
                            print uris[u], suites[s], field["components"]
                }
                delete field
                types = ""; enabled = ""; name = ""
            }
            /^[ \t]*$/ { flush(); next }
            /^[ \t]/ { sub(/^[ \t]+/, ""); field[name] = field[name] " " $0; next }
            {
                name = tolower($0); sub(/:.*/, "", name)
                value = $0; sub(/^[^:]*:[ \t]*/, "", value)
                field[name] = value
                if (name == "types") types = value
                if (name == "enabled") enabled = value
            }
            END { flush() }'
    done
}

# Sets archive, security and components from this machine's apt sources: the
# Debian mirror it reads its own release from, and its security archive. The
# same addresses serve every release, with the suite's name changed.
read_machine_sources() {
    local codename uri source_suite rest
    # shellcheck disable=SC1091
    codename="$(. /etc/os-release && [[ ${ID:-} == debian ]] && echo "${VERSION_CODENAME:-}")" ||
        fail "this machine is not Debian (/etc/os-release), so its apt sources name no Debian archive"
    [[ -n $codename ]] || fail "this machine's Debian release has no code name in /etc/os-release"
    local names="$codename|stable|oldstable|testing|unstable|sid"
    archive="" security="" components=""
    while read -r uri source_suite rest; do
        if [[ -z $archive && $source_suite =~ ^($names)(-updates)?$ ]]; then
            archive="$uri" components="$rest"
        elif [[ -z $security && $source_suite =~ ^($names)(-security|/updates)$ ]]; then
            security="$uri"
        fi
    done < <(machine_sources)
    [[ -n $archive ]] || fail "found no source of Debian's own packages for $codename in this machine's" \
        "apt sources (/etc/apt/sources.list, /etc/apt/sources.list.d/*.list and *.sources)"
    [[ -n $components ]] || components=main
    if [[ -z $security ]]; then
        say "this machine's apt sources name no security archive: Debian $release goes without one"
    fi
}

# The base's apt sources, in deb822 form: the machine's mirror and security
# archive, for this release's suites.
write_sources() {
    local system="$1"
    rm -f "$system/etc/apt/sources.list"
    {
        printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: %s\n' \
            "$archive" "$suite" "$suite" "$components"
        if [[ -n $security ]]; then
            printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: %s\n' \
                "$security" "$suite" "$components"
        fi
    } >"$system/etc/apt/sources.list.d/debian.sources"
}

# Ends what the command left running (a daemon that forked away, say): every
# process in this mount namespace but the shell that set it up.
# shellcheck disable=SC2317 # run in the namespace's own shell
end_leftovers() {
    local namespace process
    namespace="$(readlink "/proc/$$/ns/mnt")"
    for process in /proc/[0-9]*; do
        if [[ ${process#/proc/} != "$$" && $(readlink "$process/ns/mnt" 2>/dev/null) == "$namespace" ]]; then
            kill -9 "${process#/proc/}" 2>/dev/null || true
        fi
    done
}

# Mounts, in the mount namespace it runs in, what a running system needs in
# SYSTEM (an overlay over LOWER first, when LOWER is given, and SOURCE at
# FOLDER inside, when given) and runs the command there as root. Whatever the
# command leaves running is ended with it, however it ends.
# Arguments: SYSTEM LOWER UPPER WORK SOURCE FOLDER ORCA_LOCK COMMAND...
# shellcheck disable=SC2317 # run in the namespace's own shell
enter_system() {
    local system="$1" lower="$2" upper="$3" work="$4" source="$5" folder="$6" orca_lock="$7"
    shift 7
    trap end_leftovers EXIT
    if [[ -n $lower ]]; then
        mount -t overlay overlay -o "lowerdir=$lower,upperdir=$upper,workdir=$work" "$system"
        # The throw-away system is never read again after the command, so its
        # package manager need not wait for each file to reach the disk.
        echo force-unsafe-io >"$system/etc/dpkg/dpkg.cfg.d/quersolt-throw-away"
    fi
    mount -t proc proc "$system/proc"
    mount --rbind /sys "$system/sys"
    mount --make-rslave "$system/sys"
    mount --rbind /dev "$system/dev"
    mount --make-rslave "$system/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$system/tmp"
    mount -t tmpfs -o mode=755 tmpfs "$system/run"
    mkdir -p "$system/run/user"
    mkdir -m 700 "$system/run/user/0"
    mkdir -p "$system/run/lock"
    touch "$orca_lock" "$system$orca_lock"
    mount --bind "$orca_lock" "$system$orca_lock"
    if [[ -n $source ]]; then
        mkdir -p "$system$folder"
        mount --bind "$source" "$system$folder"
    fi
    cp -L /etc/resolv.conf "$system/etc/resolv.conf"
    # The certificate authorities this machine trusts beyond Debian's own (a
    # network whose proxy inspects TLS has one): Debian's ca-certificates adds
    # them to the system's bundle once the command installs it, and node, whose
    # npm fetches the tests' modules, is told to trust that bundle too.
    local trust=()
    if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
        mkdir -p "$system/usr/local/share/ca-certificates"
        cp -L /usr/local/share/ca-certificates/*.crt "$system/usr/local/share/ca-certificates/"
        trust=(NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt)
        if [[ -x $system/usr/sbin/update-ca-certificates ]]; then
            chroot "$system" /usr/sbin/update-ca-certificates >/dev/null
        fi
    fi
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    chroot "$system" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        XDG_RUNTIME_DIR=/run/user/0 "${trust[@]}" \
        /bin/bash -c 'cd "$1" && shift && exec "$@"' bash "$folder" "$@"
}

# Runs enter_system in a mount namespace of its own, with the same arguments.
in_namespace() {
    unshare --mount --propagation private -- \
        bash -euo pipefail -c "$(declare -f end_leftovers enter_system)"'; enter_system "$@"' bash "$@"
}

# Runs a command in the base itself, as when making or upgrading it.
in_base() {
    in_namespace "$base" "" "" "" "" / "$orca_lock" "$@"
}

# Makes the base from nothing, in a folder beside it that is renamed only once
# it is whole.
make_base() {
    local fresh="$base.new" log="$home/debootstrap.log"
    say "making Debian $release's base in $base with debootstrap from $archive (a few minutes)"
    rm -rf "$fresh"
    debootstrap --variant=minbase --keyring="$keyring" "$suite" "$fresh" "$archive" >"$log" 2>&1 || {
        tail -20 "$log" >&2
        fail "debootstrap failed (whole log: $log)"
    }
    # Services whose packages are installed are not started inside.
    printf '#!/bin/sh\nexit 101\n' >"$fresh/usr/sbin/policy-rc.d"
    chmod 755 "$fresh/usr/sbin/policy-rc.d"
    # The names every Debian machine gives itself, which debootstrap leaves
    # out: a browser's driver, for one, is reached at localhost.
    [[ -e $fresh/etc/hosts ]] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' \
        >"$fresh/etc/hosts"
    # Downloaded packages stay where apt put them, to be kept for the next run.
    printf 'APT::Keep-Downloaded-Packages "true";\nBinary::apt::APT::Keep-Downloaded-Packages "true";\n' \
        >"$fresh/etc/apt/apt.conf.d/50quersolt-keep-packages"
    write_sources "$fresh"
    rm -rf "$base"
    mv "$fresh" "$base"
}

upgrade_base() {
    say "bringing Debian $release's base up to date"
    write_sources "$base"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o Dpkg::Options::=--force-confold)
    in_base dpkg --configure -a {base_fd}>&-
    in_base "${apt[@]}" update -qq {base_fd}>&-
    in_base "${apt[@]}" -y -qq dist-upgrade >/dev/null {base_fd}>&-
    in_base apt-get clean {base_fd}>&-
}

# Removes what runs that ended without cleaning up (killed, say) left behind.
remove_leftovers() {
    local lock left_fd
    for lock in "$runs"/*.lock; do
        [[ -e $lock ]] || continue
        exec {left_fd}<"$lock"
        if flock --nonblock "$left_fd"; then
            rm -rf "${lock%.lock}" "$lock"
        fi
        exec {left_fd}<&-
    done
}

# Links the packages kept from earlier runs into the run's upper layer, where
# apt finds them as downloaded already.
seed_archives() {
    local into="$run/upper/var/cache/apt/archives"
    mkdir -p "$into"
    flock --shared "$archives_fd"
    find "$archives" -maxdepth 1 -name '*.deb' -exec ln -t "$into" {} +
    flock --unlock "$archives_fd"
}

# Keeps the packages the run downloaded, and of each package the newest
# version only.
keep_archives() {
    local deb name key version
    local -A newest=()
    flock "$archives_fd"
    for deb in "$run/upper/var/cache/apt/archives/"*.deb; do
        [[ -e $deb && ! -e $archives/${deb##*/} ]] || continue
        ln "$deb" "$archives/"
    done
    # Names are PACKAGE_VERSION_ARCHITECTURE.deb, an epoch's colon written %3a.
    for deb in "$archives/"*.deb; do
        [[ -e $deb ]] || continue
        name="${deb##*/}"
        key="${name%%_*}_${name##*_}"
        version="${name#*_}"
        version="${version%_*}"
        version="${version//%3a/:}"
        if [[ -z ${newest[$key]:-} ]]; then
            newest[$key]="$version $deb"
        elif dpkg --compare-versions "$version" gt "${newest[$key]%% *}"; then
            rm -f "${newest[$key]#* }"
            newest[$key]="$version $deb"
        else
            rm -f "$deb"
        fi
    done
    flock --unlock "$archives_fd"
}

# Copies this tree's files as git lists them (or all of them, build folders
# excepted, where git is not at hand) into the run's source folder.
copy_source() {
    local into="$run/source"
    mkdir -p "$into"
    if git -C "$root" rev-parse --show-toplevel >/dev/null 2>&1; then
        git -C "$root" ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do [[ -e $root/$file ]] && printf '%s\0' "$file"; done |
            tar -C "$root" --null -T - -cf - | tar -C "$into" --no-same-owner -xf -
    else
        tar -C "$root" --exclude-tag-all=CMakeCache.txt --exclude=.git -cf - . |
            tar -C "$into" --no-same-owner -xf -
    fi
}

# Removes the Debian 13 system that this script's forerunner kept whole where
# the release's folder now is, under the lock it took.
remove_forerunners_system() {
    local old_fd
    [[ -e $home/.quersolt-made ]] || return 0
    exec {old_fd}>"$home.lock"
    flock "$old_fd"
    if [[ -e $home/.quersolt-made ]]; then
        say "removing the system an earlier version of this script kept in $home"
        rm -rf "$home"
    fi
    rm -f "$home.lock"
    exec {old_fd}>&-
}

read_machine_sources
remove_forerunners_system
mkdir -p "$home" "$archives" "$runs"

# The base: made when missing, else brought up to date when no other run is
# using it (it is their lower layer), then held shared for the whole run.
exec {base_fd}>"$base_lock"
if [[ ! -d $base ]]; then
    flock "$base_fd"
    if [[ ! -d $base ]]; then
        need_tools
        make_base
        upgrade_base
    fi
elif [[ ${QUERSOLT_DEBIAN_UPGRADE:-yes} != no ]]; then
    if flock --nonblock "$base_fd"; then
        upgrade_base
    else
        say "not bringing the base up to date: another run is using it"
    fi
fi
flock --shared "$base_fd"

# This run's folder, removed when the run ends however it ends (a run that was
# killed leaves it to the next one).
exec {runs_fd}>"$runs_lock"
flock "$runs_fd"
remove_leftovers
run_lock="$(mktemp "$runs/XXXXXX.lock")"
run="${run_lock%.lock}"
exec {run_fd}>"$run_lock"
flock "$run_fd"
mkdir -p "$run/upper" "$run/work" "$run/system"
exec {runs_fd}>&-
trap 'rm -rf "$run" "$run_lock"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

exec {archives_fd}>"$archives_lock"
seed_archives
copy_source

say "running in a fresh Debian $release ($folder): $*"
status=0
# The locks stay with this script, which waits for the command: nothing the
# command leaves behind holds them.
in_namespace "$run/system" "$base" "$run/upper" "$run/work" "$run/source" "$folder" "$orca_lock" \
    "$@" {base_fd}>&- {run_fd}>&- {archives_fd}>&- || status=$?
keep_archives
exit "$status"
