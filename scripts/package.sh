#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Quersolt and writes its Debian package,
# quersolt_<version>_amd64.deb, into the folder given (the project's root by
# default). Only what the package needs is installed and built: no test tools,
# no tests. Install it with:   sudo apt install ./quersolt_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" package
"$root/scripts/build.sh" package
mkdir -p "${1:-$root}"
out="$(cd "${1:-$root}" && pwd)"
(cd "$root/build" && cpack -G DEB -B "$out/.cpack" >/dev/null)
mv "$out"/.cpack/quersolt_*.deb "$out/"
rm -rf "$out/.cpack"
ls "$out"/quersolt_*.deb
