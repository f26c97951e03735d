#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Names a build of the web page and lists its files for the service worker:

    stamp_build.py PAGE_FOLDER

The build's name is a hash over every file of the folder, each read with its
build stamp (the text "quersolt-build:" and 16 hexadecimal digits) set to
zeros, so that the name does not depend on itself. The name then goes into
every stamp: the page's HTML, the core's script and its WebAssembly each carry
one, and each says which build it came from. Last, build.json names the build
and lists every file the page needs with its SHA-256, as stamped; the service
worker (service-worker.js) keeps a build only when every file matches.

Run at every build (web/CMakeLists.txt); running it again on a folder it has
stamped changes nothing. The page's tests run it on a changed copy to make
another build."""

import hashlib
import json
import pathlib
import re
import sys

STAMP = re.compile(rb"quersolt-build:[0-9a-f]{16}")
UNSTAMPED = b"quersolt-build:" + b"0" * 16
LIST = "build.json"
# The worker itself is not among the files it keeps: the browser keeps it, and
# fetches it again to see whether it changed. Its text is in the build's name.
WORKER = "service-worker.js"
NAME_DIGITS = 16


def page_files(folder):
    return sorted(path for path in folder.rglob("*")
                  if path.is_file() and path.name != LIST)


def name_of(folder, files):
    """The build's name: a hash over every file's path and unstamped bytes."""
    whole = hashlib.sha256()
    for path in files:
        unstamped = STAMP.sub(UNSTAMPED, path.read_bytes())
        whole.update(path.relative_to(folder).as_posix().encode() + b"\n")
        whole.update(hashlib.sha256(unstamped).hexdigest().encode() + b"\n")
    return whole.hexdigest()[:NAME_DIGITS]


def stamp(files, name):
    stamped = b"quersolt-build:" + name.encode()
    for path in files:
        content = path.read_bytes()
        if STAMP.search(content):
            path.write_bytes(STAMP.sub(stamped, content))


def write_list(folder, files, name):
    kept = {path.relative_to(folder).as_posix(): hashlib.sha256(path.read_bytes()).hexdigest()
            for path in files if path.name != WORKER}
    text = json.dumps({"build": name, "files": kept}, indent=1, sort_keys=True) + "\n"
    (folder / LIST).write_text(text)


def main():
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} PAGE_FOLDER", file=sys.stderr)
        return 2
    folder = pathlib.Path(sys.argv[1])
    files = page_files(folder)
    name = name_of(folder, files)
    stamp(files, name)
    write_list(folder, files, name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
