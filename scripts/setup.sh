#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quersolt need.
# Nothing is installed when every package is already present, so a second run
# costs one dpkg query per package.
set -euo pipefail

packages=(
    # compiler and build
    g++ cmake ninja-build
    # the toolkit (widgets, the X11 platform plugin comes with it), its Wayland
    # platform plugin, and the XCB headers for noticing a destroyed window
    qt6-base-dev qt6-wayland libxcb1-dev
    # the faces the picture and the controls are drawn in: Liberation Sans stands in
    # for Arial, DejaVu Sans for Verdana, Standard Symbols PS for Symbol
    fontconfig fonts-liberation fonts-dejavu-core fonts-urw-base35
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # the real-window tests: a virtual X server, a way to click in it, and Xlib
    # to close the window as a window manager would
    xvfb xauth xdotool libx11-dev
    # the desktops the real-window tour runs on: a window manager, a Wayland
    # compositor, and the tools to set Xft.dpi and to wait for a display
    openbox weston x11-xserver-utils x11-utils
    # the X clipboard, for the real-window test of copy and paste
    xclip
    # the Debian package and its checks: dependencies from the binary, lintian,
    # the desktop entry's and the software centre entry's validators
    dpkg-dev lintian desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
