#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the web page into build-web/page/ (a folder
# of static files: the HTML, the script, the WebAssembly), and serves it on
# 127.0.0.1, port 8000 unless told, until stopped (Ctrl+C).
#
#   web.sh [--port N]      build and serve
#   web.sh --build-only    build, and say where the folder is
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

port=8000
serve=1
while (($# > 0)); do
    case "$1" in
    --port)
        [[ $# -ge 2 && $2 =~ ^[0-9]+$ && $2 -ge 1 && $2 -le 65535 ]] || {
            echo "usage: $0 [--port N] [--build-only]" >&2
            exit 2
        }
        port=$2
        shift 2
        ;;
    --build-only) serve=0; shift ;;
    *) echo "usage: $0 [--port N] [--build-only]" >&2; exit 2 ;;
    esac
done

"$root/scripts/setup.sh" web

# Debian's emscripten runs its JavaScript tools with node; Debian's own node
# finds their modules (acorn) in /usr/share/nodejs by itself, another node only
# when told.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
tree="$root/build-web"
emcmake cmake -S "$root/web" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tree"
page="$tree/page"
if ((serve == 0)); then
    echo "The page is in $page"
    exit 0
fi

# The address is said once the port is bound, so that whoever waits for the
# line finds the page there.
exec python3 - "$page" "$port" <<'SERVE'
import functools, http.server, sys
page, port = sys.argv[1], int(sys.argv[2])
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=page)
handler.func.extensions_map[".wasm"] = "application/wasm"
handler.func.extensions_map[".webmanifest"] = "application/manifest+json"
with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
    print(f"Serving {page} at http://127.0.0.1:{port}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
SERVE
