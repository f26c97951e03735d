#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Quersolt and its web page and runs every test:
# once as built for use (the web page's tests with it), once built with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the
# test that caused it; then fuzzes the device's core for a fixed number of
# inputs (scripts/fuzz.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

"$root/scripts/build.sh"
# The web page, which tests/web/ drives in a headless browser.
"$root/scripts/web.sh" --build-only
# Twice as many tests as cores at once: the real-window tests spend most of
# their time waiting for the screen, and each runs on a display of its own.
jobs=$(($(nproc) * 2))
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

"$root/scripts/build.sh" sanitize
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp"
ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"

"$root/scripts/fuzz.sh"
