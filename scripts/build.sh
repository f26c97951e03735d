#!/usr/bin/env bash
# Configures and builds Quersolt, its tests and its benchmarks: in build/, or with
# the argument "sanitize" in build-sanitize/, instrumented with AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
case "${1:-}" in
"") tree="$root/build"; options=() ;;
sanitize) tree="$root/build-sanitize"; options=(-DQUERSOLT_SANITIZE=ON) ;;
*) echo "usage: $0 [sanitize]" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$tree"
