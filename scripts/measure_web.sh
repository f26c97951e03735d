#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the web page in headless Chromium beside its anchors, in one run, by
# turns (tests/web/measure_web.py says which), and prints the table rows of
# docs/measuring.md with their spread and the load, then Lighthouse's four
# scores with its total blocking time and long tasks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/setup.sh" lighthouse
# Lighthouse 12 runs on node 18.16 or later (Debian 12's own node is 18.13).
if ! node -e 'const [a, b] = process.versions.node.split(".").map(Number);
              process.exit(a > 18 || (a === 18 && b >= 16) ? 0 : 1)'; then
    echo "measure_web.sh: Lighthouse needs node 18.16 or later; this is node $(node --version)" >&2
    exit 1
fi
"$root/scripts/build.sh" run
"$root/scripts/web.sh" --build-only
cd "$root/tests/web"
exec /usr/bin/python3 measure_web.py "$root/build-web" "$root/build/bin/quersolt" \
    "$root/tests/web/lighthouse/node_modules/.bin/lighthouse"
