#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Has appstreamcli check an installed tree as a software centre finds it:
#   validate_tree.sh ROOT
# One finding is kept, and reported without failing the check: the project has
# no home page yet (packaging/CMakeLists.txt names none rather than an invented
# one), which AppStream 1.0 (Debian 13) reports as the warning
# url-homepage-missing. It is lowered to information with the validator's own
# option; AppStream 0.16 (Debian 12) asks for no home page and knows no such
# tag, and refuses the option.
set -euo pipefail
root="$1"
options=(--no-net)
kept=(--override=url-homepage-missing=info)
answer="$(appstreamcli validate-tree "${options[@]}" "${kept[@]}" "$root" 2>&1 || true)"
if [[ $answer != *"is not recognized"* ]]; then
    options+=("${kept[@]}")
fi
appstreamcli validate-tree "${options[@]}" "$root"
