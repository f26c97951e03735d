// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Put into the core's script (quersolt-core.js) ahead of emscripten's own
// code: the build the script came from, a place holder that stamp_build.py
// fills in once the page is built (as BuildStamp.cpp for the WebAssembly).
Module["build"] = "quersolt-build:0000000000000000";
