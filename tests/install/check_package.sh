#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build tree, has lintian check it (no
# errors and no warnings) and checks that it pins the toolkit it was built
# against, unpacks it into a scratch folder, has appstreamcli check the tree
# as a software centre finds it, and starts the program found there under
# Xvfb, which must show its first frame.
#   check_package.sh BUILD WINDOW_TESTS
set -euo pipefail
build="$1"
window_tests="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/cpack" >/dev/null)
deb="$(ls "$scratch"/cpack/quersolt_*_amd64.deb)"
echo "built $(basename "$deb")"

report="$(lintian "$deb" 2>/dev/null || true)"
[[ -n "$report" ]] && echo "$report"
if grep -q '^[EW]:' <<<"$report"; then
    echo "FAIL: lintian reports errors or warnings"
    exit 1
fi

# The toolkit's private interface is used: the exact toolkit built against,
# as the package of the core library the program links provides it
# (qt6-base-abi on Debian 12, qt6-base-private-abi on Debian 13), is a
# dependency.
core="$(ldd "$build/bin/quersolt" | sed -n 's|.*libQt6Core\.so[^ ]* => \([^ ]*\).*|\1|p')"
core_package="$(dpkg-query --search "$(realpath "$core")" | sed 's/:.*//')"
abi="$(dpkg-query -W -f='${Provides}' "$core_package" | grep -o 'qt6-base\(-private\)\?-abi (= [^)]*)' || true)"
depends="$(dpkg-deb -f "$deb" Depends)"
[[ -n $abi && ", $depends," == *", $abi,"* ]] || {
    echo "FAIL: the package does not depend on $abi: $depends"
    exit 1
}

dpkg -x "$deb" "$scratch/root"
# The software centre's entry as installed: its file named by its id, and
# everything it refers to present.
"$(dirname "${BASH_SOURCE[0]}")/validate_tree.sh" "$scratch/root" || {
    echo "FAIL: appstreamcli validate-tree on the unpacked package"
    exit 1
}
program="$scratch/root/usr/bin/quersolt"
[[ -x "$program" ]] || { echo "FAIL: no usr/bin/quersolt in the package"; exit 1; }
QUERSOLT_PROGRAM="$program" QT_QPA_PLATFORM=xcb \
    "$(dirname "${BASH_SOURCE[0]}")/../window/on_desktop.sh" bare \
    "$window_tests" --gtest_filter=Tour.ShowsTheDeviceAtZeroWithAutomaticModeTicked
