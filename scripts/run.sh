#!/usr/bin/env bash
# Installs what is missing, builds Quersolt and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" run
"$root/scripts/build.sh" run
exec "$root/build/bin/quersolt"
