#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The web page in headless Chromium: its picture at pixel ratios 2, 3 and 1.5
as blocks of the core's; its controls and what it tells a screen reader; its
keys and title; the order of input during animations; a refused paste; a page
whose WebAssembly cannot load. Every test fails on an error in the browser's
console. (The scenarios, in every engine: scenario_test.py.)"""

import argparse
import contextlib
import pathlib
import shutil
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By

import engines
import page_support as support
from page_player import Page

WIDTH, HEIGHT = 474, 672
TREE = PICTURES = None


def page_folder():
    return TREE / "page"


class PageTest(unittest.TestCase):
    allowed_errors = ()

    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.driver = self.stack.enter_context(support.chromium())
        self.engine = engines.Chromium(self.driver)
        self.address = self.stack.enter_context(support.serving(page_folder()))

    def tearDown(self):
        try:
            errors = support.console_errors(self.driver, self.allowed_errors)
            self.assertEqual(errors, [], "the page logged errors")
        finally:
            self.stack.close()

    def load(self):
        return Page(self.engine, self.address)


class FailureTest(unittest.TestCase):
    """A page whose device cannot load says so in words."""

    def broken_page(self, break_it):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="quersolt-page-"))
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copytree(page_folder(), folder, dirs_exist_ok=True)
        break_it(folder)
        return folder

    def failure_text(self, folder):
        with support.chromium() as driver, support.serving(folder) as address:
            driver.get(address)
            support.wait_until(driver, lambda d: d.find_element(By.ID, "failure").is_displayed(),
                               "the page to say that the device could not load")
            self.assertFalse(driver.find_element(By.ID, "device").is_displayed())
            return driver.find_element(By.ID, "failure").text

    def test_missing_core_is_said_in_words(self):
        folder = self.broken_page(lambda f: [(f / n).unlink(missing_ok=True)
                                             for n in ("quersolt-core.js", "quersolt-core.wasm")])
        self.assertIn("could not be loaded", self.failure_text(folder))

    def test_broken_webassembly_is_said_in_words(self):
        folder = self.broken_page(
            lambda f: (f / "quersolt-core.wasm").write_bytes(b"not WebAssembly"))
        self.assertIn("did not start", self.failure_text(folder))


class DeviceTest(PageTest):
    def test_controls_and_device_as_a_screen_reader_meets_them(self):
        page = self.load()
        box = support.accessible_node(self.driver, "Automatik verwenden")
        self.assertEqual(box["role"], "checkbox")
        self.assertEqual(box["properties"].get("checked"), "true")
        device = support.accessible_node(self.driver, "Slide adder")
        self.assertEqual(device["role"], "application")
        self.assertEqual(device["description"], "Addition, 0")
        self.assertEqual(self.driver.title, "Tavimor-Quersolt")
        page.step({"paste": "293A"})
        self.assertEqual(page.description(), "Addition, 293A")

    def test_pace_keys_show_in_the_title(self):
        self.load()
        for key, title in (("[", "Tavimor-Quersolt (speed 1/2)"),
                           ("]", "Tavimor-Quersolt"),
                           ("]", "Tavimor-Quersolt (speed 2)")):
            self.driver.find_element(By.ID, "device").send_keys(key)
            support.wait_until(self.driver, lambda d: d.title == title, title)

    def test_input_during_a_clearing_waits_for_it(self):
        page = self.load()
        page.step({"paste": "293A"})
        before = page.taken()
        # Both queued at once: the press on the digit comes while the bar moves.
        page.pointer(("press", 237, 30), ("release", 237, 30),
                     ("press", 402, 417), ("release", 402, 417))
        page.settle(before + 3)
        self.assertEqual(page.description(), "Addition, 5")

    def test_clearing_during_an_entry_clears_and_the_entry_goes_on(self):
        page = self.load()
        page.step({"paste": "FFFFFFFF"})
        # Every picture the core presents is looked at as it comes: the carry's
        # arrow stands in column 1's window for a frame or two only, which a
        # look from outside now and then can miss.
        self.driver.execute_script("""
            window.QuersoltCarrySeen = false;
            const glue = window.QuersoltGlue;
            const present = glue.Present;
            const context = document.getElementById("device").getContext("2d");
            glue.Present = function () {
                present.apply(glue, arguments);
                const data = context.getImageData(354, 178, 24, 24).data;
                for (let i = 0; i < data.length; i += 4) {
                    if (data[i] === 255 && data[i + 1] === 0 && data[i + 2] === 0) {
                        window.QuersoltCarrySeen = true;
                    }
                }
            };""")
        page.pointer(("press", 402, 487), ("release", 402, 487))
        # The carry has reached column 1 once its window has shown the red arrow.
        support.wait_until(self.driver, lambda d: d.execute_script(
            "return window.QuersoltCarrySeen"), "the carry to ripple into column 1")
        before = page.taken()
        page.pointer(("press", 237, 30), ("release", 237, 30))
        page.settle(before + 1)
        # Cleared in full; the column sliding then came to 0 and the one on its
        # left took the carry, on the cleared values: one 1 and zeros. (A core
        # that kept the browser until the ripple ended would take the press
        # only afterwards, and leave 0.)
        self.assertRegex(page.description(), r"^Addition, 10+$")

    def test_long_and_malformed_pastes_are_refused(self):
        page = self.load()
        for text in ("LONG", "29G3", "", "123456789"):
            page.step({"paste": text})
            self.assertEqual(page.description(), "Addition, 0")

    def test_whole_factor_draws_each_pixel_as_a_block(self):
        want = (PICTURES / "start.rgba").read_bytes()
        for scale, factor in ((2, 2), (1.5, 1), (3, 3)):
            with self.subTest(scale=scale), support.chromium(scale) as driver:
                Page(engines.Chromium(driver), self.address)
                width, height, got = support.canvas_bytes(driver.execute_script)
                self.assertEqual((width, height), (WIDTH * factor, HEIGHT * factor))
                blocks = bytearray()
                for y in range(HEIGHT):
                    row = b"".join(want[4 * (y * WIDTH + x):4 * (y * WIDTH + x) + 4] * factor
                                   for x in range(WIDTH))
                    blocks += row * factor
                count, first = support.pixels_unlike(got, bytes(blocks), WIDTH * factor)
                self.assertEqual(count, 0, f"at {scale}: {count} pixels differ, first at {first}")
                self.assertEqual(support.console_errors(driver), [])


def main():
    global TREE, PICTURES
    parser = argparse.ArgumentParser()
    parser.add_argument("--tree", type=pathlib.Path, required=True)
    parser.add_argument("--pictures", type=pathlib.Path, required=True)
    arguments, rest = parser.parse_known_args()
    TREE, PICTURES = arguments.tree, arguments.pictures
    missing = [name for name in ("index.html", "quersolt-core.wasm")
               if not (page_folder() / name).exists()]
    if missing:
        print(f"no {', '.join(missing)} in {page_folder()}: build it with"
              " scripts/web.sh --build-only", file=sys.stderr)
        return 1
    program = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
