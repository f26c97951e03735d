// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The build the WebAssembly came from. The zeros are a place holder: once the
// page is built, stamp_build.py writes the build's name over them, in this
// file's bytes in the WebAssembly as in the page's other stamped files, so the
// page can tell that its script and its WebAssembly are of one build.
extern "C" const char* web_build() {
    static const char Stamp[] = "quersolt-build:0000000000000000";
    return Stamp;
}
