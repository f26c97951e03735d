#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks every file of the source tree against the REUSE conventions:
#   check_licences.sh SOURCE
# In a git checkout, reuse lints the files git knows of (and any it does not
# ignore). Without git (a tree unpacked from an archive, or a machine without
# git installed) reuse would read every file below the tree, the build folders
# kept inside it included: it lints a copy without them (every folder holding a
# CMakeCache.txt), without the npm packages installed beside their lockfiles
# (node_modules, whose .gitignore pattern tar does not follow) and without what
# .gitignore names.
set -euo pipefail
source="$1"
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
    exec reuse --root "$source" lint
fi
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
tar -C "$source" --exclude-vcs --exclude-vcs-ignores --exclude-tag-all=CMakeCache.txt \
    --exclude=node_modules -cf - . |
    tar -C "$copy" -xf -
reuse --root "$copy" lint
