#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages Quersolt needs:
#   setup.sh run      what building and running the program needs
#   setup.sh package  that, and what making its Debian package needs
#   setup.sh web      what building the web page and serving it needs
#   setup.sh fuzz     what building and running the fuzzer of the device's core needs
#   setup.sh [test]   all that, and what the tests, benchmarks and package checks need,
#                     with the npm packages the web page's tests run (tests/web/audit,
#                     tests/web/firefox)
#   setup.sh lighthouse  the npm packages scripts/measure_web.sh runs (tests/web/lighthouse)
#   setup.sh measure  the tools scripts/measure_instructions.sh counts with (valgrind)
# Nothing is installed when every package is already present, so a second run
# costs one dpkg query per package. While another program holds the package manager's lock
# (an unattended upgrade on a freshly booted machine, say), apt waits for it.
set -euo pipefail

purpose="${1:-test}"
case "$purpose" in
run | package | web | fuzz | test | lighthouse | measure) ;;
*) echo "usage: $0 [run|package|web|fuzz|test|lighthouse|measure]" >&2; exit 2 ;;
esac

# One list, by purpose: the first group serves running the program, the second
# making its package, the third the web page, the fourth the fuzzer, the fifth
# counting the core's instructions, the last only the tests.
run_packages=(
    # compiler and build
    g++ cmake ninja-build
    # the toolkit (widgets, the X11 platform plugin comes with it), its Wayland
    # platform plugin, and the XCB headers for noticing a destroyed window
    qt6-base-dev qt6-wayland libxcb1-dev
    # telling a Wayland compositor what the toolkit does not: the client library,
    # the protocols, and the toolkit's native interface that hands over its objects
    libwayland-dev wayland-protocols qt6-base-private-dev pkg-config
    # key symbols' names, for the keys a screen reader is told of
    libxkbcommon-dev
    # the faces the picture and the controls are drawn in: Liberation Sans stands in
    # for Arial, DejaVu Sans for Verdana, Standard Symbols PS for Symbol
    fontconfig fonts-liberation fonts-dejavu-core fonts-urw-base35
)
package_packages=(
    # the package's dependencies, found from the binary (dpkg-shlibdeps)
    dpkg-dev
)
web_packages=(
    # the compiler to WebAssembly, the build, and the server of the built folder
    emscripten cmake ninja-build python3
)
# The fuzzer (scripts/fuzz.sh) is built with clang's libFuzzer, in the version
# the release makes its own: 14 on Debian 12, 19 on Debian 13; on any other
# release, the version its own clang package stands for.
fuzz_clang_version() {
    local release
    release="$(. /etc/os-release && echo "${VERSION_ID:-}")"
    case "$release" in
    12) echo 14 ;;
    13) echo 19 ;;
    *) apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1 ;;
    esac
}
fuzz_packages=()
if [[ $purpose == fuzz || $purpose == test ]]; then
    clang_version="$(fuzz_clang_version)"
    if [[ -z $clang_version ]]; then
        echo "setup.sh: no clang version known for this release (its clang package names none)" >&2
        exit 1
    fi
    fuzz_packages=(
        # the compiler, its sanitizers' and libFuzzer's run-time libraries, and the build
        "clang-$clang_version" "libclang-rt-$clang_version-dev" "libfuzzer-$clang_version-dev"
        cmake ninja-build
    )
fi
measure_packages=(
    # callgrind, which counts the instructions the core spends, and
    # callgrind_annotate, which says where they go
    valgrind
)
test_packages=(
    # the web page's tests: a headless browser, its driver, and the Python
    # binding that drives it
    chromium chromium-driver python3-selenium
    # and the page's scenarios in the other engines: Firefox ESR, driven by
    # puppeteer-core on node (installed with npm below), and
    # WebKitGTK's WebDriver server with its browser, on Xvfb (below)
    firefox-esr nodejs webkit2gtk-driver
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # the real-window tests: a virtual X server, a way to click in it, and Xlib
    # to close the window as a window manager would
    xvfb xauth xdotool libx11-dev
    # the desktops the real-window tour runs on: window managers (xfwm4 gives
    # the window the whole screen when it imposes a full screen), Wayland
    # compositors (sway draws title bars on request), and the tools to set
    # Xft.dpi and to wait for a display
    openbox xfwm4 weston mutter sway x11-xserver-utils x11-utils
    # the X clipboard, for the real-window test of copy and paste
    xclip
    # the screen reader test: Orca on the accessibility bus, and its speech
    # service, whose voice goes to ALSA's null device
    orca at-spi2-core speech-dispatcher speech-dispatcher-espeak-ng libglib2.0-bin
    # the Debian package's checks: lintian, the desktop entry's and the
    # software centre entry's validators
    lintian desktop-file-utils appstream
    # every file's licence, checked against the REUSE conventions
    reuse
    # the test of the wait for the package manager's locks, which holds one as
    # apt does (fcntl)
    python3
)

packages=("${run_packages[@]}")
case "$purpose" in
package) packages+=("${package_packages[@]}") ;;
web) packages=("${web_packages[@]}") ;;
fuzz) packages=("${fuzz_packages[@]}") ;;
lighthouse) packages=() ;;
measure) packages=("${measure_packages[@]}") ;;
test) packages+=("${package_packages[@]}" "${web_packages[@]}" "${fuzz_packages[@]}" "${test_packages[@]}") ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
        missing+=("$package")
    fi
done
# The page's tests install axe-core, and its measurement Lighthouse, with npm: Debian's, unless a node of
# another origin (NodeSource's, say, which brings its own npm) is there.
if [[ $purpose == test || $purpose == lighthouse ]] && ! command -v npm >/dev/null; then
    missing+=(npm)
fi

# The npm packages of a folder, at the versions its lockfile names; nothing is
# fetched while what is installed already answers to its package.json.
install_node_modules() {
    local folder="$1"
    if ! npm ls --prefix "$folder" --all >/dev/null 2>&1; then
        npm ci --prefix "$folder" --ignore-scripts --no-audit --no-fund
    fi
}
install_test_node_modules() {
    local tests
    tests="$(dirname "${BASH_SOURCE[0]}")/../tests/web"
    case "$purpose" in
    test)
        install_node_modules "$tests/audit"
        install_node_modules "$tests/firefox"
        ;;
    lighthouse) install_node_modules "$tests/lighthouse" ;;
    esac
}

if ((${#missing[@]} == 0)); then
    install_test_node_modules
    exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi

# How long to wait for another program's lock on the package lists and the
# package database before giving up, in seconds. `apt-get update` gives up at
# once on the lists' lock (DPkg::Lock::Timeout covers dpkg's locks only), so
# the wait for it comes first, here; apt waits for dpkg's itself.
lock_wait=600
lock_files=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock)
"$(dirname "${BASH_SOURCE[0]}")/wait_for_locks.sh" "$lock_wait" "${lock_files[@]}"
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o "DPkg::Lock::Timeout=$lock_wait")
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq "${missing[@]}"
install_test_node_modules
