// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for emscripten's header when the web page's glue (web/WebMain.cpp)
// is compiled into a native test: each function the glue writes in JavaScript
// becomes a plain declaration that the test defines as the page, and a sleep
// is where the test lets the "browser" act.
#pragma once

#define EM_JS(ret, name, params, ...) ret name params;
#define EM_ASYNC_JS(ret, name, params, ...) ret name params;
#define EMSCRIPTEN_KEEPALIVE

extern "C" void emscripten_sleep(unsigned milliseconds);
