// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Headless Firefox for the page's tests, driven through WebDriver BiDi by
// puppeteer-core: the hands of the Python tests (engines.py), which say what to
// do one request a line on standard input and read each answer as a line on
// standard output. The tests decide everything; this only does as told.
//
//   node driver.js FIREFOX NODE_MODULES
//
// Requests, as JSON:
//   {"load": ADDRESS}                          opens the address
//   {"script": BODY, "args": [...]}            runs a function body that reads
//                                              `arguments` and returns a value
//   {"pointer": [[KIND, X, Y], ...]}           moves the mouse to each place in
//                                              the viewport, and presses
//                                              ("press") or releases ("release")
//                                              it there, or only moves ("move")
//   {"errors": true}                           the console's errors and the
//                                              page's uncaught errors since the
//                                              last such request
// Each answer is {"value": ...} or {"error": TEXT}. The driver ends, closing
// the browser, when its input ends.
"use strict";

const readline = require("readline");

const [firefox, modules] = process.argv.slice(2);
const puppeteer = require(require.resolve("puppeteer-core", { paths: [modules] }));

// The viewport at a device pixel ratio of 1, tall enough for the device and
// its checkbox.
const Viewport = { width: 800, height: 900, deviceScaleFactor: 1 };

const errors = [];

function RunBody(body, args) {
  return new Function(body).apply(null, args);
}

async function Pointer(page, moves) {
  for (const [kind, x, y] of moves) {
    await page.mouse.move(x, y);
    if (kind === "press") {
      await page.mouse.down();
    } else if (kind === "release") {
      await page.mouse.up();
    }
  }
  return null;
}

async function Answer(page, request) {
  if ("load" in request) {
    await page.goto(request.load);
    return null;
  }
  if ("script" in request) {
    return page.evaluate(RunBody, request.script, request.args || []);
  }
  if ("pointer" in request) {
    return Pointer(page, request.pointer);
  }
  if ("errors" in request) {
    return errors.splice(0);
  }
  throw new Error("unknown request " + JSON.stringify(request));
}

async function Main() {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: firefox,
    headless: true,
    defaultViewport: Viewport,
  });
  const page = await browser.newPage();
  page.on("console", (message) => {
    if (message.type() === "error") {
      errors.push(message.text());
    }
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  const lines = readline.createInterface({ input: process.stdin });
  for await (const line of lines) {
    let answer;
    try {
      answer = { value: await Answer(page, JSON.parse(line)) };
    } catch (error) {
      answer = { error: String(error && error.stack ? error.stack : error) };
    }
    process.stdout.write(JSON.stringify(answer) + "\n");
  }
  await browser.close();
}

Main().catch((error) => {
  process.stderr.write(String(error && error.stack ? error.stack : error) + "\n");
  process.exit(1);
});
