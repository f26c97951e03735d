// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the device's core for the test of the page's script (script_test.py):
// it shows a picture with a pattern the test knows, takes every input the
// script queues and keeps it in window.TakenInput, gives "293A" to copy, reads
// pastes of up to 4,096 bytes, and takes the device's keys without Ctrl, Alt or
// the logo key (flag 2).
"use strict";
(function () {
  const Width = 474, Height = 672;
  const module = window.Module;
  module.HEAPU8 = new Uint8Array(Width * Height * 4);
  // Every pixel tells its place: red and green the low bits of x and y, blue
  // the high bits of both.
  for (let y = 0; y < Height; ++y) {
    for (let x = 0; x < Width; ++x) {
      const i = 4 * (y * Width + x);
      module.HEAPU8[i] = x & 255;
      module.HEAPU8[i + 1] = y & 255;
      module.HEAPU8[i + 2] = ((x >> 8) << 4) | (y >> 8);
      module.HEAPU8[i + 3] = 255;
    }
  }
  const DeviceKeys = new Set(["+", "-", "Delete", "[", "]", "p", "P", "ArrowRight", "."]);
  window.TakenInput = [];
  module.ccall = function (name) {
    const glue = window.QuersoltGlue;
    if (name === "web_start") {
      glue.SetTitle("Tavimor-Quersolt");
      glue.Describe("Addition, 0");
      return undefined;
    }
    if (name === "web_paint") {
      glue.Present(0, 0, 0, Width, Height);
      return undefined;
    }
    if (name === "web_run") {
      for (let input = glue.Take(false); input !== null; input = glue.Take(false)) {
        window.TakenInput.push([input.kind, input.a, input.b, glue.TakenText()]);
      }
      return undefined;
    }
    throw new Error("no such call: " + name);
  };
  // The calls the page makes of the core's exported functions, with texts
  // kept in memory of the stand-in's own, by number.
  const texts = new Map();
  let nextText = 1;
  module._malloc = function () { return nextText++; };
  module._free = function (memory) { texts.delete(memory); };
  module.lengthBytesUTF8 = function (text) { return new TextEncoder().encode(text).length; };
  module.stringToUTF8 = function (text, memory) { texts.set(memory, text); };
  module.UTF8ToString = function (memory) { return texts.get(memory) || ""; };
  module._web_copy = function () {
    const memory = module._malloc();
    texts.set(memory, "293A");
    return memory;
  };
  module._web_longest_paste = function () { return 4096; };
  module._web_set_refresh = function () {};
  module._web_is_devices_key = function (memory, flags) {
    return DeviceKeys.has(texts.get(memory)) && (flags & 2) === 0 ? 1 : 0;
  };
  setTimeout(function () { module.onRuntimeInitialized(); }, 0);
})();
