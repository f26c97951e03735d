#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page in one browser engine, given each row of scenarios.json: its canvas
must hold the core's picture after the same input byte for byte, at a device
pixel ratio of 1, and its description the core's. A row the engine cannot be
given is listed under "not_on" with the engine's name and the reason, and
named in the output.

  scenario_test.py --engine chromium|firefox|webkit --tree BUILD_WEB
                   --pictures FOLDER --scenarios scenarios.json
                   [--node-modules FOLDER]   (Firefox's driver, npm ci'd)"""

import argparse
import json
import pathlib
import sys
import unittest

import engines
import page_support as support
from page_player import Page

WIDTH, HEIGHT = 474, 672
# The device has come to rest before the canvas is looked at, so the picture
# is there at the first look; the bound is only for a browser slow to read it
# back on a busy machine.
PICTURE_SECONDS = 60
ARGUMENTS = None


def scenario_table():
    return json.loads(ARGUMENTS.scenarios.read_text())


class ScenarioTest(unittest.TestCase):
    def setUp(self):
        table = scenario_table()
        self.scenarios = table["scenarios"]
        self.not_here = table.get("not_on", {}).get(ARGUMENTS.engine, {})

    def test_rows_left_out_are_rows_of_the_table(self):
        self.assertLessEqual(set(self.not_here), set(self.scenarios))

    def test_pictures_equal_the_cores_after_the_same_input(self):
        for name, reason in self.not_here.items():
            print(f"not on {ARGUMENTS.engine}: {name}: {reason}", file=sys.stderr)
        with engines.started(ARGUMENTS.engine, ARGUMENTS.node_modules) as engine, \
                support.serving(ARGUMENTS.tree / "page") as address:
            for name, steps in self.scenarios.items():
                if name in self.not_here:
                    continue
                with self.subTest(scenario=name):
                    self.play(engine, address, name, steps)
            self.assertEqual(engine.console_errors(), [], "the page logged errors")

    def play(self, engine, address, name, steps):
        page = Page(engine, address)
        self.assertEqual(engine.script("return window.devicePixelRatio"), 1)
        page.play(steps)
        want = (ARGUMENTS.pictures / f"{name}.rgba").read_bytes()
        last = {}

        def shows_the_picture(engine):
            last["width"], last["height"], last["bytes"] = support.canvas_bytes(engine.script)
            return last["bytes"] == want

        try:
            support.wait_until(engine, shows_the_picture, f"{name}'s picture",
                               seconds=PICTURE_SECONDS)
        except Exception:
            count, first = support.pixels_unlike(last["bytes"], want, WIDTH)
            self.fail(f"{name}: a canvas of {last['width']} x {last['height']},"
                      f" {count} pixels unlike the core's, the first at {first}")
        self.assertEqual((last["width"], last["height"]), (WIDTH, HEIGHT))
        self.assertEqual(page.description(), (ARGUMENTS.pictures / f"{name}.txt").read_text())


def main():
    global ARGUMENTS
    parser = argparse.ArgumentParser()
    parser.add_argument("--engine", choices=engines.NAMES, required=True)
    parser.add_argument("--tree", type=pathlib.Path, required=True)
    parser.add_argument("--pictures", type=pathlib.Path, required=True)
    parser.add_argument("--scenarios", type=pathlib.Path, required=True)
    parser.add_argument("--node-modules", type=pathlib.Path)
    ARGUMENTS, rest = parser.parse_known_args()
    if not (ARGUMENTS.tree / "page" / "quersolt-core.wasm").exists():
        print(f"no page in {ARGUMENTS.tree / 'page'}: build it with"
              " scripts/web.sh --build-only", file=sys.stderr)
        return 1
    program = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
