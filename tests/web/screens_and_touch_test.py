#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's script (web/quersolt.js) on phones and tablets, in headless
Chromium's emulation of their screens and touch, the test playing the device's
core (standin/quersolt-core.js): the device at the largest whole factor that
fits the screen, a rotation, a second finger during a drag, a long press, and
the touch bar that gives what the keys give."""

import pathlib
import sys
import unittest

from selenium.webdriver.common.by import By

import page_support as support
import script_test
from script_test import KEY, MOVE, PASTE, PRESS, RELEASE

WIDTH, HEIGHT, PANEL = 474, 672, 28

# (what, CSS width, CSS height, pixel ratio, factor, whether the device and
# its checkbox fit without scrolling)
SCREENS = (
    ("phone, portrait", 390, 844, 3, 2, True),
    ("phone, landscape", 844, 390, 3, 1, True),
    ("small phone, portrait", 360, 640, 2, 1, True),
    ("small phone, landscape", 640, 360, 2, 1, True),
    ("tablet, portrait", 768, 1024, 2, 2, True),
    ("tablet, landscape", 1024, 768, 2, 2, True),
    ("desktop at a browser zoom of 300 %", 800, 500, 3, 2, True),
    ("desktop window smaller than the device", 400, 600, 1, 1, False),
)

# The page's layout, as the test reads it.
LAYOUT = """
    const canvas = document.getElementById("device");
    const box = canvas.getBoundingClientRect();
    const panel = document.getElementById("panel").getBoundingClientRect();
    const check = document.getElementById("automatic").getBoundingClientRect();
    return {factor: canvas.width / 474, width: box.width, panelWidth: panel.width,
            panelHeight: panel.height, right: Math.max(box.right, panel.right, check.right),
            bottom: Math.max(panel.bottom, check.bottom), viewWidth: window.innerWidth,
            viewHeight: window.innerHeight,
            scrollWidth: document.scrollingElement.scrollWidth};
"""


class ScreensAndTouchTest(script_test.ScriptPage):
    def layout(self, driver):
        return driver.execute_script(LAYOUT)

    def assertFits(self, layout, fits):
        inside = (layout["right"] <= layout["viewWidth"] + 0.5
                  and layout["bottom"] <= layout["viewHeight"] + 0.5
                  and layout["scrollWidth"] <= layout["viewWidth"])
        self.assertEqual(inside, fits, layout)

    def test_the_device_fits_every_screen_at_the_largest_whole_factor(self):
        driver = self.open()
        for what, width, height, ratio, factor, fits in SCREENS:
            with self.subTest(screen=what):
                # A phone's browser would rather zoom out than let the page
                # scroll sideways; a desktop's window scrolls.
                mobile = what.startswith(("phone", "small phone", "tablet"))
                support.emulate_screen(driver, width, height, ratio, mobile)
                self.load_again(driver)
                layout = self.layout(driver)
                self.assertEqual(layout["factor"], factor, layout)
                # One canvas pixel to one device pixel; the panel and its
                # checkbox grow with the device.
                self.assertAlmostEqual(layout["width"], WIDTH * factor / ratio, delta=0.5)
                self.assertAlmostEqual(layout["panelWidth"], layout["width"], delta=0.5)
                self.assertAlmostEqual(layout["panelHeight"], PANEL * factor / ratio, delta=0.5)
                self.assertFits(layout, fits)
                canvas_width, canvas_height, pixels = support.canvas_bytes(driver.execute_script)
                self.assertEqual((canvas_width, canvas_height), (WIDTH * factor, HEIGHT * factor))
                self.assertBlocks(pixels, canvas_width, factor)

    def test_a_rotation_is_followed_at_once(self):
        driver = self.open(screen=(390, 844, 3), touch=True)
        for width, height, factor in ((844, 390, 1), (390, 844, 2)):
            support.emulate_screen(driver, width, height, 3)
            support.wait_until(driver, lambda d: d.execute_script(
                "return document.getElementById('device').width") == WIDTH * factor,
                f"the canvas at factor {factor} after turning the screen to {width} x {height}")
            self.assertFits(self.layout(driver), True)
            _, _, pixels = support.canvas_bytes(driver.execute_script)
            self.assertBlocks(pixels, WIDTH * factor, factor)

    def touches(self, driver, *events):
        """The browser's own touch input: (kind, {finger: (x, y)}) each, with
        the fingers on the screen, or for touchEnd the fingers lifted."""
        for kind, fingers in events:
            points = [{"x": x, "y": y, "id": finger} for finger, (x, y) in fingers.items()]
            driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                   {"type": kind, "touchPoints": points})

    def test_a_second_finger_is_ignored_while_a_drag_is_held(self):
        driver = self.open(touch=True)
        self.touches(driver,
                     ("touchStart", {1: (402, 384)}),
                     ("touchMove", {1: (402, 420)}),
                     ("touchStart", {1: (402, 420), 2: (100, 100)}),
                     ("touchMove", {1: (402, 420), 2: (120, 300)}),
                     ("touchEnd", {2: (120, 300)}),
                     ("touchMove", {1: (402, 450)}),
                     ("touchEnd", {1: (402, 450)}))
        taken = self.taken(driver, 4)
        self.assertEqual(taken, [[PRESS, 402, 384, ""], [MOVE, 402, 420, ""],
                                 [MOVE, 402, 450, ""], [RELEASE, 402, 450, ""]])

    def test_another_pointers_cancel_leaves_the_drag_held(self):
        driver = self.open(touch=True)
        self.touches(driver, ("touchStart", {1: (402, 384)}))
        self.taken(driver, 1)
        driver.execute_script("""
            document.getElementById("device").dispatchEvent(
                new PointerEvent("pointercancel", {pointerId: 99, bubbles: true}));""")
        self.touches(driver, ("touchEnd", {1: (402, 384)}))
        self.assertEqual(self.taken(driver, 2), [[PRESS, 402, 384, ""], [RELEASE, 402, 384, ""]])

    def test_a_long_press_selects_nothing_and_opens_no_menu(self):
        driver = self.open(screen=(390, 844, 3), touch=True)
        style = driver.execute_script("""
            const style = getComputedStyle(document.getElementById("device"));
            const menu = new MouseEvent("contextmenu", {bubbles: true, cancelable: true});
            document.getElementById("device").dispatchEvent(menu);
            return [style.userSelect, style.webkitUserSelect, menu.defaultPrevented,
                    getComputedStyle(document.getElementById("device-description")).userSelect];""")
        self.assertEqual(style, ["none", "none", True, "none"])

    def test_the_touch_bar_gives_what_the_keys_give(self):
        driver = self.open(screen=(390, 844, 3), touch=True)
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.address.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        keys = [("[", "Langsamer"), ("]", "Schneller"), ("p", "Pause"),
                ("ArrowRight", "Ein Bild weiter")]
        for key, caption in keys:
            button = driver.find_element(By.CSS_SELECTOR, f'#touch-bar button[data-key="{key}"]')
            self.assertEqual(button.text, caption)
            button.click()
        self.assertEqual(self.taken(driver, len(keys)), [[KEY, 0, 0, key] for key, _ in keys])
        for text, want in ((" 0x1F ", [PASTE, 0, 0, " 0x1F "]), ("1" * 5000, [PASTE, 1, 0, ""])):
            self.put_on_clipboard(driver, text)
            count = len(driver.execute_script("return window.TakenInput"))
            driver.find_element(By.ID, "touch-paste").click()
            self.assertEqual(self.taken(driver, count + 1)[-1], want)
        self.put_on_clipboard(driver, "")
        driver.find_element(By.ID, "touch-copy").click()
        support.wait_until(driver, lambda d: d.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0])") == "293A",
            "the copied number on the clipboard")

    def put_on_clipboard(self, driver, text):
        self.assertEqual(driver.execute_async_script(
            "const done = arguments[1];"
            " navigator.clipboard.writeText(arguments[0]).then(() => done('written'), done)",
            text), "written")

    def test_every_touch_bar_caption_fits_its_button_on_every_touch_screen(self):
        driver = self.open(touch=True)
        for what, width, height, ratio, _, _ in SCREENS:
            if not what.startswith(("phone", "small phone", "tablet")):
                continue
            with self.subTest(screen=what):
                support.emulate_screen(driver, width, height, ratio, True)
                self.load_again(driver)
                spills = driver.execute_script("""
                    const device = document.getElementById("device").getBoundingClientRect();
                    return [...document.querySelectorAll("#touch-bar button")]
                        .filter(b => b.scrollWidth > b.clientWidth
                                     || b.getBoundingClientRect().right > device.right + 0.5)
                        .map(b => b.textContent);""")
                self.assertEqual(spills, [])

    def test_the_touch_bar_is_only_where_the_pointer_is_a_finger(self):
        for touch in (True, False):
            with self.subTest(touch=touch):
                driver = self.open(touch=touch)
                self.assertEqual(driver.find_element(By.ID, "touch-bar").is_displayed(), touch)


if __name__ == "__main__":
    script_test.PAGE = pathlib.Path(sys.argv.pop(1))
    unittest.main(verbosity=2)
