#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the web page in headless Chromium beside its anchors, in one run
# (tests/web/measure_web.py says which), and prints the table rows of docs/measuring.md.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" run
"$root/scripts/web.sh" --build-only
cd "$root/tests/web"
exec /usr/bin/python3 measure_web.py "$root/build-web" "$root/build/bin/quersolt"
