#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures the web page in headless Chromium, each figure beside an anchor in
the same run, by turns (page, anchor, page, anchor...), the median of RUNS
with the spread (lowest to highest) and the machine's load average beside it
(scripts/measure_web.sh):

- from navigation to the first picture on the canvas, against a page that only
  puts one full picture on a canvas;
- the main thread's busy time (Chromium's TaskDuration) while a carry ripples
  through eight columns, as a share of the time it takes, against a page that
  puts a ready strip of a moving column on a canvas at every animation frame
  for as long; and the tasks longer than 50 ms (the browser's long tasks)
  meanwhile, beside the strip's;
- both at the browser's pixel ratio 1 and 3 (the page then draws at factor
  3), and the ripple also at the device's speed 4, where frames come faster
  than the screen refreshes;
- the main thread's tasks while the page loads, from Chromium's own trace, with
  the processor slowed fourfold as Lighthouse's mobile setting slows it: how
  many take over 50 ms and the longest, beside the one-picture page;
- the page's memory (the JavaScript heap after a forced collection, and the
  WebAssembly memory) after 1,000 random inputs (clicks, drags, keys, pastes)
  and a refused 100 MB paste, against its memory after the start;
- what the page transfers, compressed with gzip -9, against the desktop
  program's binary, as built and compressed alike;
- and Lighthouse's four scores (performance, accessibility, best practices,
  SEO) in its mobile setting, with its total blocking time and long tasks, on
  the page served from this machine, in Debian's Chromium."""

import contextlib
import gzip
import json
import os
import pathlib
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

import page_support as support
from page_player import Page
from engines import Chromium

RUNS = 5
# Lighthouse's mobile setting slows the processor fourfold, and counts a task
# over 50 ms as one that blocks.
SLOWDOWN = 4
LONG_TASK_MS = 50
# The device's keys that work a number (the pace's keys are left out: a pause
# would hold the device, and its slowest speed would make the run long).
NUMBER_KEYS = ("+", "-", "Delete", ".", "1", "a")
RANDOM_INPUTS = 1000
REFUSED_PASTE_BYTES = 100 * 1024 * 1024
# The device in picture pixels, where presses and drags land.
DEVICE_WIDTH, DEVICE_HEIGHT = 474, 672


def load_average():
    """The machine's load average over the last minute."""
    return float(pathlib.Path("/proc/loadavg").read_text().split()[0])


class Figure:
    """Runs of one figure, page and anchor by turns, with the load meanwhile."""

    def __init__(self):
        self.page, self.anchor, self.loads = [], [], []

    def turn(self, measure_page, measure_anchor):
        self.loads.append(load_average())
        self.page.append(measure_page())
        self.anchor.append(measure_anchor())
        self.loads.append(load_average())

    def ratio(self):
        return statistics.median(self.page) / statistics.median(self.anchor)

    def row(self, what, unit, anchor_name, scale=1):
        def spread(values):
            return f"{min(values) * scale:{unit}} to {max(values) * scale:{unit}}"
        ratios = [page / anchor for page, anchor in zip(self.page, self.anchor)]
        return (what,
                f"{statistics.median(self.page) * scale:{unit}} ({spread(self.page)})",
                f"{anchor_name}, {statistics.median(self.anchor) * scale:{unit}}"
                f" ({spread(self.anchor)})",
                f"{self.ratio():.2f} x (turns {min(ratios):.2f} to {max(ratios):.2f})",
                f"{min(self.loads):.1f} to {max(self.loads):.1f}")


def first_picture_ms(driver, address):
    driver.get(address)
    return support.wait_until(driver, lambda d: d.execute_script(
        "const mark = performance.getEntriesByName('first-picture')[0];"
        "return mark ? mark.startTime : null;"), "the first picture")


def task_seconds(driver):
    metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metrics if m["name"] == "TaskDuration")


def watch_long_tasks(driver):
    driver.execute_script("window.LongTasks = 0; window.LongTaskObserver = new PerformanceObserver("
                          "list => { window.LongTasks += list.getEntries().length; });"
                          "window.LongTaskObserver.observe({entryTypes: ['longtask']});")


def long_tasks(driver):
    # Entries not yet handed to the observer's callback are taken too.
    return driver.execute_script(
        "return window.LongTasks + window.LongTaskObserver.takeRecords().length")


def set_speed_4(page):
    """From speed 1, the pace's faster key twice: 2, then 4."""
    for _ in range(2):
        page.step({"key": "]"})
    support.wait_until(page.engine.driver, lambda d: "speed 4" in d.title, "speed 4")


def ripple_share(driver, address, speed_4=False):
    """Busy share of the main thread during an eight-column ripple, its length,
    and the long tasks meanwhile."""
    page = Page(Chromium(driver), address)
    if speed_4:
        set_speed_4(page)
    page.step({"paste": "FFFFFFFF"})
    watch_long_tasks(driver)
    driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
    busy, start = task_seconds(driver), time.monotonic()
    page.step({"click": [402, 487]})
    wall = time.monotonic() - start
    return (task_seconds(driver) - busy) / wall, wall, long_tasks(driver)


def strip_share(driver, address, seconds):
    driver.get(address)
    support.wait_until(driver, lambda d: d.execute_script("return window.StripFrames() > 0"),
                       "the strip's first frame")
    watch_long_tasks(driver)
    driver.execute_cdp_cmd("Performance.enable", {"timeDomain": "threadTicks"})
    busy, start = task_seconds(driver), time.monotonic()
    frames = driver.execute_script("return window.StripFrames()")
    # As long as the ripple took, counted in the strip's own frames.
    wanted = frames + int(seconds * 60)
    support.wait_until(driver, lambda d: d.execute_script("return window.StripFrames()") >= wanted,
                       "the strip's frames")
    share = (task_seconds(driver) - busy) / (time.monotonic() - start)
    return share, long_tasks(driver)


def ripple_rows(driver, address, label, speed_4=False):
    """The ripple's busy share beside the strip's, by turns, and the long tasks
    of both."""
    figure, long_page, long_strip = Figure(), [], []
    for _ in range(RUNS):
        measured = {}

        def page():
            share, seconds, long = ripple_share(driver, address + "page/", speed_4)
            measured["seconds"] = seconds
            long_page.append(long)
            return share

        def strip():
            share, long = strip_share(driver, address + "anchors/strip.html", measured["seconds"])
            long_strip.append(long)
            return share

        figure.turn(page, strip)
    return [figure.row(f"main thread busy during an eight-column ripple, {label}", ".1%", "strip",),
            (f"tasks over 50 ms during the ripple, {label}", f"{max(long_page)} at most",
             f"strip, {max(long_strip)} at most", "", "")]


def first_picture_row(driver, address, label):
    figure = Figure()
    for _ in range(RUNS):
        figure.turn(lambda: first_picture_ms(driver, address + "page/"),
                    lambda: first_picture_ms(driver, address + "anchors/one-picture.html"))
    return figure.row(f"navigation to the first picture, {label}", ".0f", "one picture")


@contextlib.contextmanager
def traced_chromium():
    """Headless Chromium as support.chromium() starts it, recording its own
    trace of every thread's tasks into its performance log."""
    profile = tempfile.mkdtemp(prefix="quersolt-trace-")
    options = webdriver.ChromeOptions()
    options.binary_location = support.CHROMIUM
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync",
                 f"--user-data-dir={profile}", "--window-size=800,900"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    options.add_experimental_option("perfLoggingPrefs", {
        "enableNetwork": False, "enablePage": False,
        "traceCategories": "toplevel,v8.wasm,blink.user_timing,devtools.timeline,"
                           "disabled-by-default-devtools.timeline"})
    driver = webdriver.Chrome(service=Service(support.CHROMEDRIVER), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def trace_events(driver):
    return [json.loads(entry["message"])["message"]["params"]
            for entry in driver.get_log("performance")
            if json.loads(entry["message"])["message"]["method"] == "Tracing.dataCollected"]


def load_tasks_ms(driver, address):
    """The renderer's main-thread tasks from navigation until a second after
    the first picture (and the leaving of the page), slowed fourfold, in ms;
    and what the longest did (its longest steps)."""
    driver.get("about:blank")
    trace_events(driver)
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": SLOWDOWN})
    try:
        first_picture_ms(driver, address)
        time.sleep(1)
        # Leaving the page hands its renderer's trace over.
        driver.get("about:blank")
    finally:
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
    events = trace_events(driver)
    mains = {(e["pid"], e["tid"]) for e in events
             if e.get("ph") == "M" and e.get("name") == "thread_name"
             and e["args"]["name"] == "CrRendererMain"}
    # Every task of a renderer's main thread from the navigation until a
    # second after the first picture.
    start = min(e["ts"] for e in events if e.get("name") == "navigationStart")
    end = max(e["ts"] for e in events if e.get("name") == "first-picture") + 1e6
    tasks = [e for e in events if e.get("name") == "RunTask" and e.get("ph") == "X"
             and (e["pid"], e["tid"]) in mains and start <= e["ts"] + e.get("dur", 0)
             and e["ts"] <= end]
    longest = max(tasks, key=lambda e: e.get("dur", 0))
    inner = sorted((e for e in events if (e["pid"], e["tid"]) == (longest["pid"], longest["tid"])
                    and e.get("ph") == "X" and e["name"] not in ("RunTask", "ThreadControllerImpl::RunTask")
                    and longest["ts"] <= e["ts"] < longest["ts"] + longest["dur"]),
                   key=lambda e: -e.get("dur", 0))
    steps = collections_of(inner)
    return [e.get("dur", 0) / 1000 for e in tasks], steps


def collections_of(events):
    """The kinds of step in a task, each with its total time in ms, longest first."""
    totals = {}
    for event in events:
        totals[event["name"]] = totals.get(event["name"], 0) + event.get("dur", 0) / 1000
    return sorted(totals.items(), key=lambda item: -item[1])[:8]


def load_task_rows(address):
    """Tasks over 50 ms while the page loads, and its longest, slowed fourfold,
    by turns with the one-picture page."""
    counts, longest, loads = ([], []), ([], []), []
    with traced_chromium() as driver:
        for _ in range(RUNS):
            loads.append(load_average())
            for which, path in enumerate(("page/", "anchors/one-picture.html")):
                tasks, steps = load_tasks_ms(driver, address + path)
                counts[which].append(sum(1 for task in tasks if task > LONG_TASK_MS))
                longest[which].append(max(tasks))
                if which == 0:
                    page_steps = steps
            loads.append(load_average())
    load = f"{min(loads):.1f} to {max(loads):.1f}"
    rows = [("tasks over 50 ms while the page loads, processor slowed 4 x",
             f"{statistics.median(counts[0]):.0f} ({min(counts[0])} to {max(counts[0])})",
             f"one picture, {statistics.median(counts[1]):.0f}"
             f" ({min(counts[1])} to {max(counts[1])})", "", load),
            ("the longest task while the page loads, processor slowed 4 x",
             f"{statistics.median(longest[0]):.0f} ms ({min(longest[0]):.0f} to"
             f" {max(longest[0]):.0f})",
             f"one picture, {statistics.median(longest[1]):.0f} ms ({min(longest[1]):.0f} to"
             f" {max(longest[1]):.0f})",
             f"{statistics.median(longest[0]) / statistics.median(longest[1]):.2f} x", load)]
    return rows, page_steps


# Random input on the device, as the browser fires it in the page: a press, a
# drag or a click (pointer events on the canvas; a right button's, which takes
# no capture of a pointer the browser does not know), a key, or a paste.
RANDOM_INPUT = """
    const device = document.getElementById("device");
    const box = device.getBoundingClientRect();
    function Point(x, y) {
        return {clientX: box.left + x * box.width / 474, clientY: box.top + y * box.height / 672,
                pointerId: 1, button: 2, bubbles: true, cancelable: true};
    }
    for (const [kind, x, y, text] of arguments[0]) {
        if (kind === "click" || kind === "drag") {
            device.dispatchEvent(new PointerEvent("pointerdown", Point(x, y)));
            if (kind === "drag") {
                device.dispatchEvent(new PointerEvent("pointermove", Point(x, y + 30)));
                device.dispatchEvent(new PointerEvent("pointermove", Point(x, y + 60)));
            }
            device.dispatchEvent(new PointerEvent("pointerup", Point(x, y + (kind === "drag" ? 60 : 0))));
        } else if (kind === "key") {
            device.dispatchEvent(new KeyboardEvent("keydown", {key: text, bubbles: true,
                                                               cancelable: true}));
        } else {
            const paste = new ClipboardEvent("paste", {clipboardData: new DataTransfer(),
                                                        bubbles: true});
            paste.clipboardData.setData("text/plain", kind === "huge" ? "1".repeat(x) : text);
            device.dispatchEvent(paste);
        }
    }"""


def random_inputs(count, chooser):
    inputs = []
    for _ in range(count):
        kind = chooser.choice(("click", "click", "drag", "key", "paste"))
        x, y = chooser.randrange(DEVICE_WIDTH), chooser.randrange(DEVICE_HEIGHT)
        text = (chooser.choice(NUMBER_KEYS) if kind == "key"
                else "".join(chooser.choice("0123456789ABCDEF") for _ in range(chooser.randrange(1, 9))))
        inputs.append([kind, x, y, text])
    return inputs


def memory_bytes(driver):
    """The JavaScript heap after a forced collection, and the WebAssembly memory."""
    driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    heap = driver.execute_cdp_cmd("Runtime.getHeapUsage", {})["usedSize"]
    wasm = driver.execute_script("return Module.HEAPU8.buffer.byteLength")
    return heap, wasm


def settle(driver, what):
    support.wait_until(driver, lambda d: d.execute_script(
        "return !window.QuersoltPage.Busy()"), what)


def memory_row(driver, address):
    """The page's memory after random input and a refused 100 MB paste, against
    its memory after the start."""
    # At speed 4, so that the animations the input brings take less long.
    set_speed_4(Page(Chromium(driver), address + "page/"))
    settle(driver, "the start")
    driver.execute_cdp_cmd("HeapProfiler.enable", {})
    start_heap, start_wasm = memory_bytes(driver)
    chooser = random.Random(1)
    inputs = random_inputs(RANDOM_INPUTS, chooser)
    began = time.monotonic()
    for first in range(0, len(inputs), 50):
        driver.execute_script(RANDOM_INPUT, inputs[first:first + 50])
        settle(driver, "the device to rest after random input")
    driver.execute_script(RANDOM_INPUT, [["huge", REFUSED_PASTE_BYTES, 0, ""]])
    settle(driver, "the device to rest after the refused paste")
    seconds = time.monotonic() - began
    end_heap, end_wasm = memory_bytes(driver)
    before, after = start_heap + start_wasm, end_heap + end_wasm
    mib = 1024 * 1024
    return ("memory: JavaScript heap (after a forced collection) and WebAssembly memory,"
            f" after {RANDOM_INPUTS} random inputs and a refused 100 MB paste ({seconds:.0f} s)",
            f"{after / mib:.2f} MiB (heap {end_heap / mib:.2f}, WebAssembly {end_wasm / mib:.2f})",
            f"after the start, {before / mib:.2f} MiB (heap {start_heap / mib:.2f},"
            f" WebAssembly {start_wasm / mib:.2f})",
            f"{after / before:.2f} x", f"{load_average():.1f}")


# Lighthouse's own Chromium: headless, and what a machine with no graphics and
# no sandbox for it needs, as for the tests (page_support.py).
LIGHTHOUSE_CHROMIUM_FLAGS = ("--headless=new --no-sandbox --disable-gpu --disable-dev-shm-usage"
                             " --no-first-run --disable-background-networking")
LIGHTHOUSE_CATEGORIES = ("performance", "accessibility", "best-practices", "seo")


def lighthouse_scores(lighthouse, address):
    """Lighthouse's scores, 0 to 1, in its mobile setting (its default); the
    audits below 1; its total blocking time and its long tasks (ms)."""
    report = json.loads(subprocess.run(
        [lighthouse, address, "--output=json", "--output-path=stdout", "--quiet",
         f"--chrome-flags={LIGHTHOUSE_CHROMIUM_FLAGS}",
         "--only-categories=" + ",".join(LIGHTHOUSE_CATEGORIES)],
        env={**os.environ, "CHROME_PATH": support.CHROMIUM},
        check=True, capture_output=True, text=True).stdout)
    audits = report["audits"]
    below = [(audit["id"], audit["score"]) for audit in audits.values()
             if audit.get("score") is not None and audit["score"] < 1
             and audit.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings")]
    blocking = audits["total-blocking-time"]["numericValue"]
    tasks = [item["duration"] for item in
             (audits.get("long-tasks", {}).get("details") or {}).get("items", [])]
    scores = {name: report["categories"][name]["score"] for name in LIGHTHOUSE_CATEGORIES}
    return scores, below, blocking, tasks


def gzip_size(paths):
    return sum(len(gzip.compress(pathlib.Path(p).read_bytes(), 9)) for p in paths)


def main():
    tree, binary, lighthouse = (pathlib.Path(argument) for argument in sys.argv[1:4])
    page = tree / "page"
    rows = []
    with support.serving(tree) as address:
        for ratio, label in ((1, "pixel ratio 1"), (3, "pixel ratio 3 (factor 3)")):
            with support.chromium(None if ratio == 1 else ratio) as driver:
                rows.append(first_picture_row(driver, address, label))
                rows += ripple_rows(driver, address, label)
                if ratio == 1:
                    rows += ripple_rows(driver, address, label + ", speed 4", speed_4=True)
                errors = support.console_errors(driver)
                if errors:
                    print("console errors:", *errors, sep="\n", file=sys.stderr)
                    return 1
        load_rows, steps = load_task_rows(address)
        rows += load_rows
        with support.chromium() as driver:
            rows.append(memory_row(driver, address))
            errors = support.console_errors(driver)
        scores, below, blocking, tasks = lighthouse_scores(lighthouse, address + "page/")
    files = sorted(path for path in page.rglob("*") if path.is_file())
    size = gzip_size(files)
    desktop = binary.stat().st_size
    desktop_gz = gzip_size([binary])
    rows.append(("what the page transfers, gzip -9, every file of the folder (" + ", ".join(
                     f.relative_to(page).as_posix() for f in files) + ")",
                 f"{size / 1024:.0f} KiB",
                 f"desktop binary {desktop / 1024:.0f} KiB, gzip -9 {desktop_gz / 1024:.0f} KiB",
                 f"{size / desktop_gz:.2f} x", ""))
    print(f"| figure (median of {RUNS}, lowest to highest) | measured | anchor, same run | ratio |"
          " load |")
    print("|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()
    print("The longest task while the page loads, slowed 4 x, by the steps in it (ms):",
          ", ".join(f"{name} {ms:.0f}" for name, ms in steps))
    print()
    print("| Lighthouse, mobile | " + " | ".join(LIGHTHOUSE_CATEGORIES) + " |")
    print("|---|" + "---|" * len(LIGHTHOUSE_CATEGORIES))
    print("| score | " + " | ".join(f"{scores.get(name, 0):.2f}" for name in LIGHTHOUSE_CATEGORIES)
          + " |")
    print(f"total blocking time {blocking:.0f} ms; long tasks (ms): "
          + (", ".join(f"{ms:.0f}" for ms in tasks) or "none"))
    for audit, score in below:
        print(f"below 1: {audit} ({score})")
    if errors:
        print("console errors:", *errors, sep="\n", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
