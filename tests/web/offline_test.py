#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page as an installed, offline application, in headless Chromium: after
one visit it opens and works with the server gone; the next visit after a new
build runs the new build whole, and a host holding files of two builds (a copy
half done) never gets a page to run them together; Chromium finds the page
installable, its manifest asking for a window of its own.

Which build the HTML, the core's script and the WebAssembly of a running page
came from, each says itself: the HTML in a meta element, the core's script in
Module.build, the WebAssembly through web_build(); stamp_build.py writes the
build's name into all three."""

import argparse
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

import page_support as support
import engines
from page_player import Page

STAMP_TOOL = pathlib.Path(__file__).resolve().parents[2] / "web" / "stamp_build.py"
TREE = None
# Where on the device a click enters 5 on the addition face, and what the
# device then says of itself.
DIGIT_FIVE = [402, 417]
AFTER_FIVE = "Addition, 5"


def build_name(folder):
    return json.loads((folder / "build.json").read_text())["build"]


def copy_of(folder):
    copy = pathlib.Path(tempfile.mkdtemp(prefix="quersolt-build-"))
    shutil.copytree(folder, copy, dirs_exist_ok=True)
    return copy


def another_build(folder):
    """A copy of the page with one file changed, named and stamped as a build
    of its own, as the page's build does."""
    other = copy_of(folder)
    with open(other / "quersolt.js", "a") as script:
        script.write("\n// Another build.\n")
    subprocess.run([sys.executable, "-B", str(STAMP_TOOL), str(other)], check=True)
    return other


def stamps(driver):
    """The builds the running page's HTML, core script and WebAssembly came from."""
    return driver.execute_script("""
        return [document.querySelector('meta[name="quersolt-build"]').content,
                window.Module.build,
                window.Module.ccall("web_build", "string", [], [])];""")


def worker_state(driver):
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.getRegistration().then(
            (registration) => done(registration && registration.active
                                   ? registration.active.state : null),
            (error) => done(String(error)));""")


class OfflineTest(unittest.TestCase):
    def setUp(self):
        self.folder = copy_of(TREE / "page")
        self.addCleanup(shutil.rmtree, self.folder, True)
        with_browser = support.chromium()
        self.driver = with_browser.__enter__()
        self.addCleanup(with_browser.__exit__, None, None, None)
        self.addCleanup(lambda: self.assertEqual(support.console_errors(self.driver), []))

    def visit(self, address):
        """Opens the page, and waits until its worker has kept the page's files."""
        page = Page(engines.Chromium(self.driver), address)
        support.wait_until(self.driver, lambda d: worker_state(d) == "activated",
                           "the service worker to keep the page")
        return page

    def assert_runs_build(self, folder):
        self.assertEqual(stamps(self.driver), ["quersolt-build:" + build_name(folder)] * 3)

    def test_opens_and_works_with_no_network(self):
        with support.serving(self.folder) as address:
            self.visit(address)
            online = support.canvas_bytes(self.driver.execute_script)
        # The server is gone: the page comes from what the worker kept.
        page = Page(engines.Chromium(self.driver), address)
        self.assertEqual(support.canvas_bytes(self.driver.execute_script), online)
        page.step({"click": DIGIT_FIVE})
        self.assertEqual(page.description(), AFTER_FIVE)
        self.assert_runs_build(self.folder)

    def test_the_next_visit_runs_a_new_build_whole(self):
        other = another_build(self.folder)
        self.addCleanup(shutil.rmtree, other, True)
        self.assertNotEqual(build_name(other), build_name(self.folder))
        first = copy_of(self.folder)
        self.addCleanup(shutil.rmtree, first, True)
        with support.serving(self.folder) as address:
            self.visit(address)
            self.assert_runs_build(first)
            shutil.copytree(other, self.folder, dirs_exist_ok=True)
            page = Page(engines.Chromium(self.driver), address)
            self.assert_runs_build(other)
            page.step({"click": DIGIT_FIVE})
            self.assertEqual(page.description(), AFTER_FIVE)

    def test_a_half_copied_build_is_never_run_mixed(self):
        other = another_build(self.folder)
        self.addCleanup(shutil.rmtree, other, True)
        first = copy_of(self.folder)
        self.addCleanup(shutil.rmtree, first, True)
        with support.serving(self.folder) as address:
            self.visit(address)
            # The new build's list and WebAssembly are on the host, the rest
            # is still the old build's: the page runs the old build whole.
            for name in ("build.json", "quersolt-core.wasm"):
                shutil.copy(other / name, self.folder / name)
            Page(engines.Chromium(self.driver), address)
            self.assert_runs_build(first)

    def test_chromium_finds_it_installable_as_an_application_of_its_own(self):
        with support.serving(self.folder) as address:
            self.visit(address)
            errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            self.assertEqual(errors["installabilityErrors"], [])
            manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest["errors"], [])
            parsed = json.loads(manifest["data"])
            self.assertEqual((parsed["name"], parsed["short_name"], parsed["display"]),
                             ("Tavimor-Quersolt", "Quersolt", "standalone"))


def main():
    global TREE
    parser = argparse.ArgumentParser()
    parser.add_argument("--tree", type=pathlib.Path, required=True)
    arguments, rest = parser.parse_known_args()
    TREE = arguments.tree
    program = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
