#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures the web page in headless Chromium, each figure beside an anchor in
the same run (scripts/measure_web.sh):

- from navigation to the first picture on the canvas, the median of seven,
  against a page that only puts one full picture on a canvas, by turns;
- the main thread's busy time (Chromium's TaskDuration) while a carry ripples
  through eight columns, as a share of the time it takes, against a page that
  puts a ready strip of a moving column on a canvas at every animation frame
  for as long; and the tasks longer than 50 ms (the browser's long tasks)
  meanwhile, beside the strip's;
- what the page transfers, compressed with gzip -9, against the desktop
  program's binary, as built and compressed alike;
- and Lighthouse's four scores (performance, accessibility, best practices,
  SEO) in its mobile setting, on the page served from this machine, in
  Debian's Chromium."""

import gzip
import json
import os
import pathlib
import statistics
import subprocess
import sys
import time

import page_support as support
from page_player import Page
from engines import Chromium

RUNS = 7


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


def ripple_share(driver, address):
    """Busy share of the main thread during an eight-column ripple, its length,
    and the long tasks meanwhile."""
    page = Page(Chromium(driver), address)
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


# Lighthouse's own Chromium: headless, and what a machine with no graphics and
# no sandbox for it needs, as for the tests (page_support.py).
LIGHTHOUSE_CHROMIUM_FLAGS = ("--headless=new --no-sandbox --disable-gpu --disable-dev-shm-usage"
                             " --no-first-run --disable-background-networking")
LIGHTHOUSE_CATEGORIES = ("performance", "accessibility", "best-practices", "seo")


def lighthouse_scores(lighthouse, address):
    """Lighthouse's scores, 0 to 1, in its mobile setting (its default)."""
    report = subprocess.run(
        [lighthouse, address, "--output=json", "--output-path=stdout", "--quiet",
         f"--chrome-flags={LIGHTHOUSE_CHROMIUM_FLAGS}",
         "--only-categories=" + ",".join(LIGHTHOUSE_CATEGORIES)],
        env={**os.environ, "CHROME_PATH": support.CHROMIUM},
        check=True, capture_output=True, text=True).stdout
    categories = json.loads(report)["categories"]
    below = [(audit["id"], audit["score"]) for audit in json.loads(report)["audits"].values()
             if audit.get("score") is not None and audit["score"] < 1
             and audit.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings")]
    return {name: categories[name]["score"] for name in LIGHTHOUSE_CATEGORIES}, below


def gzip_size(paths):
    return sum(len(gzip.compress(pathlib.Path(p).read_bytes(), 9)) for p in paths)


def main():
    tree, binary, lighthouse = (pathlib.Path(argument) for argument in sys.argv[1:4])
    page, anchors = tree / "page", tree / "anchors"
    built = (page / "quersolt-core.wasm").exists()
    rows = []
    with support.chromium() as driver, support.serving(tree) as address:
        ours, theirs = [], []
        for _ in range(RUNS):
            if built:
                ours.append(first_picture_ms(driver, address + "page/"))
            theirs.append(first_picture_ms(driver, address + "anchors/one-picture.html"))
        anchor = statistics.median(theirs)
        if built:
            mine = statistics.median(ours)
            rows.append(("navigation to the first picture (median of 7)", f"{mine:.0f} ms",
                         f"one picture, {anchor:.0f} ms", f"{mine / anchor:.2f} x"))
        else:
            rows.append(("navigation to the first picture", "(no core)",
                         f"one picture, {anchor:.0f} ms", ""))
        if built:
            share, seconds, ripple_long = ripple_share(driver, address + "page/")
        else:
            share, seconds, ripple_long = None, 7.4, None
        strip, strip_long = strip_share(driver, address + "anchors/strip.html", seconds)
        rows.append(("main thread busy during an eight-column ripple",
                     f"{share:.1%}" if share is not None else "(no core)",
                     f"strip, {strip:.1%}", f"{share / strip:.2f} x" if share else ""))
        rows.append(("tasks over 50 ms during the ripple",
                     f"{ripple_long}" if ripple_long is not None else "(no core)",
                     f"strip, {strip_long}", ""))
        errors = support.console_errors(driver)
        scores, below = lighthouse_scores(lighthouse, address + "page/") if built else ({}, [])
    files = sorted(path for path in page.rglob("*") if path.is_file())
    size = gzip_size(files)
    desktop = binary.stat().st_size
    desktop_gz = gzip_size([binary])
    rows.append(("what the page transfers, gzip -9, every file of the folder (" + ", ".join(
                     f.relative_to(page).as_posix() for f in files) + ")",
                 f"{size / 1024:.0f} KiB",
                 f"desktop binary {desktop / 1024:.0f} KiB, gzip -9 {desktop_gz / 1024:.0f} KiB",
                 f"{size / desktop_gz:.2f} x"))
    print("| figure | measured | anchor, same run | ratio |")
    print("|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()
    print("| Lighthouse, mobile | " + " | ".join(LIGHTHOUSE_CATEGORIES) + " |")
    print("|---|" + "---|" * len(LIGHTHOUSE_CATEGORIES))
    print("| score | " + " | ".join(f"{scores.get(name, 0):.2f}" for name in LIGHTHOUSE_CATEGORIES)
          + " |")
    for audit, score in below:
        print(f"below 1: {audit} ({score})")
    if errors:
        print("console errors:", *errors, sep="\n", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
