// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's side of the slide adder: it turns the browser's events into the
// device's input and shows the picture the device composes. The device itself
// (its picture, its answers to presses, keys and pastes, its animations and
// their pace) is the core, compiled to WebAssembly (quersolt-core.js and
// quersolt-core.wasm); nothing here decides what the device does.
//
// Every input goes into one queue, in the order it came, and the core takes it
// from there: at once while the device rests, and between the frames of an
// animation; what waits during a clearing or a turning over, what a held key
// does and which keys are the device's, the core decides.
"use strict";

(function () {
  const PictureWidth = 474;
  const PictureHeight = 672;

  const canvas = document.getElementById("device");
  const description = document.getElementById("device-description");
  const automatic = document.getElementById("automatic");
  const failure = document.getElementById("failure");
  const form = document.getElementById("form");
  const panel = document.getElementById("panel");
  const touchBar = document.getElementById("touch-bar");
  const context = canvas.getContext("2d", { alpha: false });

  // Input kinds, as the core's glue reads them (WebMain.cpp).
  const Input = { Press: 1, Move: 2, Release: 3, Key: 4, Paste: 5, Automatic: 6, Cancel: 7 };
  // A key's flags, as the core's glue reads them.
  const KeyFlags = { Repeat: 1, Commanding: 2 };
  const queue = [];
  let wakeCore = null; // set while the core waits for input
  let coreRunning = false;
  let ready = false;
  let picturesShown = 0;
  let inputsTaken = 0;

  // The device with its panel, in picture pixels: what must fit the window.
  const FormHeight = PictureHeight + 28;

  // The factor each picture pixel is drawn at: the largest whole factor, at
  // most the device pixel ratio, at which the device and its panel fit the
  // window in both directions; 1 where not even that fits, and the page
  // scrolls. A phone's browser widens its layout to the page's content, so the window
  // is measured with the device and the touch bar out of the way: narrowed to
  // nothing for the moment, which keeps the focus where it is.
  function Factor() {
    for (const part of [form, touchBar]) {
      part.style.width = "0";
      part.style.overflow = "hidden";
    }
    const ratio = window.devicePixelRatio || 1;
    const fits = Math.min((window.innerWidth * ratio) / PictureWidth,
                          (window.innerHeight * ratio) / FormHeight);
    for (const part of [form, touchBar]) {
      part.style.width = part.style.overflow = "";
    }
    return Math.max(1, Math.min(Math.floor(ratio), Math.floor(fits)));
  }

  // The factor the canvas holds the picture at, since the window was last
  // measured.
  let factor = 1;

  // The canvas holds the picture at the factor, and is shown at one device
  // pixel per canvas pixel; the panel and the touch bar grow with it.
  function SizeCanvas() {
    factor = Factor();
    const ratio = window.devicePixelRatio || 1;
    if (canvas.width !== PictureWidth * factor) {
      canvas.width = PictureWidth * factor;
      canvas.height = PictureHeight * factor;
    }
    canvas.style.width = (PictureWidth * factor) / ratio + "px";
    canvas.style.height = (PictureHeight * factor) / ratio + "px";
    panel.style.zoom = String(factor / ratio);
    touchBar.style.width = (PictureWidth * factor) / ratio + "px";
  }

  // The whole picture at factor 1, as the core keeps it in its memory for the
  // page (WebMain.cpp), read there with no copy; so a change of factor redraws
  // it too. It goes onto the canvas with putImageData, byte for byte: no other
  // canvas to draw from, nothing scaled by the browser. The view is made anew
  // only when the core's memory has grown (its old buffer is then gone).
  let pictureAt = null; // where the core keeps it
  let picture = null;
  let picturePixels = null;
  function ViewPicture() {
    const buffer = Module.HEAPU8.buffer;
    if (picture !== null && picture.data.buffer === buffer &&
        picture.data.byteOffset === pictureAt) {
      return;
    }
    picture = new ImageData(
      new Uint8ClampedArray(buffer, pictureAt, PictureWidth * PictureHeight * 4),
      PictureWidth, PictureHeight);
    picturePixels = new Uint32Array(buffer, pictureAt, PictureWidth * PictureHeight);
  }

  // At a factor above 1, a band of the canvas's width and of BandRows picture
  // rows, into which each picture pixel is repeated as its block, band by
  // band: made once for each factor, whatever the area.
  const BandRows = 32;
  let band = null;
  let bandPixels = null;
  function BandFor(factor) {
    if (band === null || band.width !== PictureWidth * factor) {
      band = new ImageData(PictureWidth * factor, BandRows * factor);
      bandPixels = new Uint32Array(band.data.buffer);
    }
  }

  // Puts an area of the picture on the canvas, each pixel a factor x factor
  // block.
  function ShowPicture(x, y, width, height) {
    if (pictureAt === null) {
      return;
    }
    ViewPicture();
    if (factor === 1) {
      context.putImageData(picture, 0, 0, x, y, width, height);
      return;
    }
    BandFor(factor);
    const stride = PictureWidth * factor;
    for (let top = y; top < y + height; top += BandRows) {
      const rows = Math.min(BandRows, y + height - top);
      for (let row = 0; row < rows; ++row) {
        const from = (top + row) * PictureWidth + x;
        const line = row * factor * stride;
        let to = line;
        for (let column = 0; column < width; ++column) {
          const pixel = picturePixels[from + column];
          for (let copy = 0; copy < factor; ++copy) {
            bandPixels[to++] = pixel;
          }
        }
        for (let copy = 1; copy < factor; ++copy) {
          bandPixels.copyWithin(line + copy * stride, line, line + width * factor);
        }
      }
      context.putImageData(band, x * factor, top * factor, 0, 0, width * factor, rows * factor);
    }
  }

  // The area changed since the canvas was last drawn, shown once an animation
  // frame: frames the core composes faster than the screen shows them go onto
  // the canvas together, as the newest picture. The first change after a frame
  // is shown at once.
  const changed = { left: 0, top: 0, right: 0, bottom: 0 };
  let shownThisFrame = false;
  let changePending = false;
  function NoteChange(x, y, width, height) {
    if (!changePending) {
      changed.left = x;
      changed.top = y;
      changed.right = x + width;
      changed.bottom = y + height;
      changePending = true;
    } else {
      changed.left = Math.min(changed.left, x);
      changed.top = Math.min(changed.top, y);
      changed.right = Math.max(changed.right, x + width);
      changed.bottom = Math.max(changed.bottom, y + height);
    }
    if (!shownThisFrame) {
      ShowChanged();
      shownThisFrame = true;
      AskForAnimationFrame();
    }
  }
  function ShowChanged() {
    if (!changePending) {
      return;
    }
    changePending = false;
    ShowPicture(changed.left, changed.top, changed.right - changed.left,
                changed.bottom - changed.top);
    ++picturesShown;
    if (picturesShown === 1) {
      performance.mark("first-picture");
    }
  }

  // One callback at each of the browser's animation frames while anything
  // waits for one: the picture's change that waited is shown, then the core's
  // frame that waited for the screen's refresh is composed, in the same task.
  let frameAsked = false;
  let frameWaiters = [];
  function AskForAnimationFrame() {
    if (!frameAsked) {
      frameAsked = true;
      requestAnimationFrame(AnimationFrame);
    }
  }
  function AnimationFrame(time) {
    frameAsked = false;
    shownThisFrame = false;
    if (changePending) {
      ShowChanged();
      shownThisFrame = true;
      AskForAnimationFrame();
    }
    const waiters = frameWaiters;
    frameWaiters = [];
    for (const waiter of waiters) {
      waiter(time);
    }
  }
  function WaitForAnimationFrame(callback) {
    frameWaiters.push(callback);
    AskForAnimationFrame();
  }

  // Picture pixels under the pointer: the block it is in.
  function PicturePoint(event) {
    const box = canvas.getBoundingClientRect();
    return [Math.floor(((event.clientX - box.left) * PictureWidth) / box.width),
            Math.floor(((event.clientY - box.top) * PictureHeight) / box.height)];
  }

  function Enqueue(kind, a, b, text) {
    queue.push({ kind: kind, a: a, b: b, text: text });
    if (wakeCore !== null) {
      const wake = wakeCore;
      wakeCore = null;
      wake();
    }
    if (ready && !coreRunning) {
      RunCore();
    }
  }

  // Hands the queue to the core. While an animation runs the core stays in
  // this call, yielding to the browser between its frames.
  function RunCore() {
    coreRunning = true;
    const done = Module.ccall("web_run", null, [], [], { async: true });
    Promise.resolve(done).then(function () {
      coreRunning = false;
      if (queue.length > 0) {
        RunCore();
      }
    });
  }

  // A call into the core that answers at once, also while the core sleeps
  // between the frames of an animation: the exported function itself, for
  // emscripten's ccall takes any call made during such a sleep for the
  // sleeping call's own. A text goes in through memory of its own.
  function AskCore(name, text, number) {
    const ask = Module["_" + name];
    if (text === undefined) {
      return ask();
    }
    const size = Module.lengthBytesUTF8(text) + 1;
    const memory = Module._malloc(size);
    Module.stringToUTF8(text, memory, size);
    try {
      return ask(memory, number);
    } finally {
      Module._free(memory);
    }
  }

  // What the core's glue calls (WebMain.cpp).
  let taken = null;
  const glue = {
    // The next input, taken out of the queue; null when there is none.
    Take: function () {
      if (queue.length === 0) {
        return null;
      }
      ++inputsTaken;
      taken = queue.shift();
      return taken;
    },
    // The text of the input taken last: a key's name, a pasted text.
    TakenText: function () { return (taken && taken.text) || ""; },
    // Resolves once new input has come.
    WaitForInput: function () {
      return new Promise(function (resolve) { wakeCore = resolve; });
    },
    // Resolves in the animation frame nearest `milliseconds` from now, the
    // next one at the soonest: the screen shows nothing between its refreshes,
    // every `refresh` milliseconds. A longer wait sleeps until a refresh
    // before.
    AnimationFrameNear: function (milliseconds, refresh) {
      const due = performance.now() + milliseconds;
      return new Promise(function (resolve) {
        function Frame(time) {
          if (time + refresh / 2 >= due) {
            resolve();
          } else {
            WaitForAnimationFrame(Frame);
          }
        }
        const sleep = milliseconds - 2 * refresh;
        if (sleep > 0) {
          setTimeout(function () { WaitForAnimationFrame(Frame); }, sleep);
        } else {
          WaitForAnimationFrame(Frame);
        }
      });
    },
    // The whole picture at `pixels` in the core's memory; the area given has
    // changed.
    Present: function (pixels, x, y, width, height) {
      pictureAt = pixels;
      NoteChange(x, y, width, height);
    },
    SetTitle: function (title) { document.title = title; },
    Describe: function (text) { description.textContent = text; },
    ShowHand: function (hand) { canvas.style.cursor = hand ? "pointer" : "default"; },
  };
  window.QuersoltGlue = glue;
  // For the page's tests: how many pictures the core has shown, and whether it
  // is handling input or animating.
  window.QuersoltPage = {
    PicturesShown: function () { return picturesShown; },
    InputsTaken: function () { return inputsTaken; },
    Busy: function () { return coreRunning || queue.length > 0 || changePending; },
  };

  // The one pointer that works the device while it is pressed: a second
  // finger meanwhile is none of the device's, and the drag goes on.
  let heldPointer = null;
  function IsAnotherPointer(event) {
    return heldPointer !== null && event.pointerId !== heldPointer;
  }

  canvas.addEventListener("pointerdown", function (event) {
    event.preventDefault();
    if (IsAnotherPointer(event)) {
      return;
    }
    heldPointer = event.pointerId;
    canvas.focus({ preventScroll: true });
    // A left press (and a touch, or a pen's tip) holds the pointer until it is
    // released, so that moves and the release come from outside the picture too.
    if (event.button === 0) {
      canvas.setPointerCapture(event.pointerId);
    }
    const [x, y] = PicturePoint(event);
    Enqueue(Input.Press, x, y);
  });
  canvas.addEventListener("pointermove", function (event) {
    if (IsAnotherPointer(event)) {
      return;
    }
    const [x, y] = PicturePoint(event);
    Enqueue(Input.Move, x, y);
  });
  canvas.addEventListener("pointerup", function (event) {
    if (IsAnotherPointer(event)) {
      return;
    }
    heldPointer = null;
    const [x, y] = PicturePoint(event);
    Enqueue(Input.Release, x, y);
  });
  // The browser took the pointer away (a system gesture, a palm, a scroll it
  // took over): the core ends a drag where the pointer last was.
  canvas.addEventListener("pointercancel", function (event) {
    if (IsAnotherPointer(event)) {
      return;
    }
    heldPointer = null;
    Enqueue(Input.Cancel, 0, 0);
  });
  canvas.addEventListener("contextmenu", function (event) { event.preventDefault(); });

  automatic.addEventListener("change", function () {
    Enqueue(Input.Automatic, automatic.checked ? 1 : 0, 0);
  });

  // Wherever the focus is in the page, on the device or on the checkbox. The
  // core says which keys are the device's; the browser keeps the rest (Tab,
  // its zoom, its clipboard's keys).
  document.addEventListener("keydown", function (event) {
    if (!ready) {
      return;
    }
    const flags = (event.repeat ? KeyFlags.Repeat : 0) |
                  (event.ctrlKey || event.altKey || event.metaKey ? KeyFlags.Commanding : 0);
    if (!AskCore("web_is_devices_key", event.key, flags)) {
      return;
    }
    Enqueue(Input.Key, flags, 0, event.key);
    event.preventDefault();
  });

  // A pasted text. One longer than the core reads goes no further than its
  // length: each of its UTF-16 units is a byte at least.
  function EnqueuePaste(text) {
    if (text.length > AskCore("web_longest_paste")) {
      Enqueue(Input.Paste, 1, 0, "");
    } else {
      Enqueue(Input.Paste, 0, 0, text);
    }
  }
  // The number to copy, as the core answers at once: "" when it refuses.
  function NumberToCopy() {
    return Module.UTF8ToString(AskCore("web_copy"));
  }

  // Ctrl+V and Shift+Insert: the browser hands over the text without asking.
  document.addEventListener("paste", function (event) {
    event.preventDefault();
    if (ready) {
      EnqueuePaste(event.clipboardData ? event.clipboardData.getData("text/plain") : "");
    }
  });
  // Ctrl+C and Ctrl+Insert: a copy event must be answered at once, and the
  // core answers it at once: the number in the windows, or nothing.
  document.addEventListener("copy", function (event) {
    event.preventDefault();
    if (!ready) {
      return;
    }
    const number = NumberToCopy();
    if (number !== "") {
      event.clipboardData.setData("text/plain", number);
    }
  });

  // The touch bar, for a screen without a keyboard: what the keys give. Paste
  // and copy go through the browser's clipboard, which may ask the person
  // first; a refusal changes nothing.
  touchBar.addEventListener("click", function (event) {
    const button = event.target.closest("button");
    if (!ready || button === null) {
      return;
    }
    if (button.dataset.key) {
      Enqueue(Input.Key, 0, 0, button.dataset.key);
    } else if (button.id === "touch-paste") {
      navigator.clipboard.readText().then(EnqueuePaste, function () {});
    } else if (button.id === "touch-copy") {
      const number = NumberToCopy();
      if (number !== "") {
        navigator.clipboard.writeText(number).catch(function () {});
      }
    }
  });

  function Fail(text) {
    failure.textContent = text;
    failure.hidden = false;
    document.getElementById("form").hidden = true;
  }

  // A browser zoom, or a screen of another pixel ratio: the canvas at the new
  // factor, the picture shown again.
  function Resize() {
    SizeCanvas();
    ShowPicture(0, 0, PictureWidth, PictureHeight);
  }
  function WatchPixelRatio() {
    const ratio = window.matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    ratio.addEventListener("change", function () {
      Resize();
      WatchPixelRatio();
    }, { once: true });
  }
  window.addEventListener("resize", Resize);
  WatchPixelRatio();
  SizeCanvas();

  // How often the screen refreshes: the median gap between a few of the
  // browser's animation frames, told to the core, which then passes over the
  // frames of an animation that the next would replace before the screen
  // showed them.
  const RefreshSamples = 9;
  function MeasureRefresh() {
    const stamps = [];
    function Stamp(time) {
      stamps.push(time);
      if (stamps.length < RefreshSamples) {
        requestAnimationFrame(Stamp);
        return;
      }
      const gaps = stamps.slice(1).map(function (t, i) { return t - stamps[i]; });
      gaps.sort(function (a, b) { return a - b; });
      const gap = gaps[gaps.length >> 1];
      if (gap > 0) {
        Module._web_set_refresh(Math.round(gap * 1000));
      }
    }
    requestAnimationFrame(Stamp);
  }

  if (typeof WebAssembly !== "object") {
    Fail("This browser cannot run WebAssembly, which the slide adder needs.");
    return;
  }
  window.Module = {
    // The core starts, then draws its first picture, each in a task of its
    // own after the one that made the WebAssembly ready: the browser paints
    // and takes input in between.
    onRuntimeInitialized: function () {
      setTimeout(function () {
        Module.ccall("web_start", null, [], []);
        setTimeout(function () {
          Module.ccall("web_paint", null, [], []);
          MeasureRefresh();
          ready = true;
          document.body.dataset.state = "ready";
          if (queue.length > 0) {
            RunCore();
          }
        }, 0);
      }, 0);
    },
    onAbort: function () {
      Fail("The slide adder could not be loaded: its WebAssembly part did not start.");
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };
  const core = document.createElement("script");
  core.src = "quersolt-core.js";
  core.onerror = function () {
    Fail("The slide adder could not be loaded: quersolt-core.js is missing.");
  };
  document.body.appendChild(core);
})();
