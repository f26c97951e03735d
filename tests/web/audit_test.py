#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page audited in headless Chromium: axe-core (tests/web/audit, installed
by scripts/setup.sh) finds no violation of any impact, with the device at rest
and in the middle of an animation; and every text a person or a screen reader
meets is marked with its own language."""

import argparse
import pathlib
import sys
import unittest

import page_support as support
import engines
from page_player import Page

AXE = pathlib.Path(__file__).resolve().parent / "audit" / "node_modules" / "axe-core" / "axe.min.js"
TREE = None
# A ripple through eight columns: all F, then 1 added in the last column.
ALL_F = "FFFFFFFF"
ADD_ONE = [402, 487]
PAUSED = "Tavimor-Quersolt (paused)"

# Each text, where it is, and the language it is in.
TEXTS = (
    ("the page's title", "title", "en"),
    ("the heading", "h1", "en"),
    ("the device's name", "#device", "en"),
    ("the device's description", "#device-description", "en"),
    ("the checkbox's caption", "label[for=automatic]", "de"),
    ("the words for a device that did not load", "#failure", "en"),
)


def violations(driver):
    """axe-core's violations on the page as it is: rule, impact, the elements."""
    driver.execute_script(AXE.read_text())
    found = driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        axe.run(document).then(
            (results) => done(results.violations.map((rule) =>
                [rule.id, rule.impact, rule.nodes.map((node) => node.target.join(" "))])),
            (error) => done([["axe did not run", String(error), []]]));""")
    return [tuple(rule) for rule in found]


class AuditTest(unittest.TestCase):
    def setUp(self):
        with_browser = support.chromium()
        self.driver = with_browser.__enter__()
        self.addCleanup(with_browser.__exit__, None, None, None)
        with_server = support.serving(TREE / "page")
        self.address = with_server.__enter__()
        self.addCleanup(with_server.__exit__, None, None, None)
        self.addCleanup(lambda: self.assertEqual(support.console_errors(self.driver), []))

    def test_no_violations_at_rest(self):
        Page(engines.Chromium(self.driver), self.address)
        self.assertEqual(violations(self.driver), [])

    def test_no_violations_in_the_middle_of_a_ripple(self):
        page = Page(engines.Chromium(self.driver), self.address)
        page.step({"paste": ALL_F})
        shown = self.driver.execute_script("return window.QuersoltPage.PicturesShown()")
        page.pointer(("press", *ADD_ONE), ("release", *ADD_ONE))
        # Once the ripple has shown a picture of its own, the pause key holds
        # it where it is for as long as the audit takes.
        support.wait_until(self.driver, lambda d: d.execute_script(
            "return window.QuersoltPage.Busy() && window.QuersoltPage.PicturesShown() > arguments[0]",
            shown), "the ripple to move")
        page.key_events(("p", False, False))
        support.wait_until(self.driver, lambda d: d.title == PAUSED, "the pause")
        self.assertEqual(violations(self.driver), [])
        self.assertTrue(self.driver.execute_script("return window.QuersoltPage.Busy()"))
        page.key_events(("p", False, False))
        support.wait_until(self.driver, lambda d: not d.execute_script(
            "return window.QuersoltPage.Busy()"), "the ripple to end")

    def test_every_text_is_marked_with_its_language(self):
        Page(engines.Chromium(self.driver), self.address)
        for what, selector, language in TEXTS:
            with self.subTest(what):
                marked = self.driver.execute_script(
                    "return document.querySelector(arguments[0]).closest('[lang]').lang", selector)
                self.assertEqual(marked, language)


def main():
    global TREE
    parser = argparse.ArgumentParser()
    parser.add_argument("--tree", type=pathlib.Path, required=True)
    arguments, rest = parser.parse_known_args()
    TREE = arguments.tree
    if not AXE.exists():
        print(f"no {AXE}: scripts/setup.sh installs it", file=sys.stderr)
        return 1
    program = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
