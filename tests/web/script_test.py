#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page's script (web/quersolt.js) in headless Chromium, the test playing
the device's core (standin/quersolt-core.js): the canvas's size and blocks at
whole and fractional pixel ratios, the keyboard's focus ring, a press's picture
pixel, the pointer held outside the picture during a drag, the device's keys
and the ones it leaves to the browser, paste and copy, the checkbox. Every test
fails on an error in the browser's console."""

import pathlib
import shutil
import sys
import tempfile
import unittest

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_support as support

PAGE = None
HERE = pathlib.Path(__file__).parent
PRESS, MOVE, RELEASE, KEY, PASTE, AUTOMATIC, CANCEL = 1, 2, 3, 4, 5, 6, 7
REPEAT, COMMANDING = 1, 2


class ScriptPage(unittest.TestCase):
    """The page with the stand-in core, in a fresh browser for each test."""

    def setUp(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="quersolt-script-"))
        self.addCleanup(shutil.rmtree, folder, True)
        # The page as built, with the stand-in for the core's script.
        shutil.copytree(PAGE, folder, dirs_exist_ok=True)
        shutil.copy(HERE / "standin" / "quersolt-core.js", folder)
        self.folder = folder

    def open(self, scale=None, screen=None, touch=False):
        """The page in a fresh browser; `screen` (width, height, ratio) emulates
        a phone's or a tablet's, `touch` a screen whose pointer is a finger."""
        driver = self.enterContext(support.chromium(scale))
        address = self.enterContext(support.serving(self.folder))
        if screen is not None:
            support.emulate_screen(driver, *screen)
        if touch:
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                   {"enabled": True, "maxTouchPoints": 5})
        self.address = address
        self.load_again(driver)
        self.addCleanup(lambda: self.assertEqual(support.console_errors(driver), []))
        return driver

    def load_again(self, driver):
        driver.get(self.address)
        support.wait_until(driver, lambda d: d.execute_script(
            "return document.body.dataset.state === 'ready'"), "the page to start")

    def enterContext(self, manager):
        value = manager.__enter__()
        self.addCleanup(manager.__exit__, None, None, None)
        return value

    def taken(self, driver, count):
        return support.wait_until(driver, lambda d: d.execute_script(
            "return window.TakenInput.length >= arguments[0] && window.TakenInput", count),
            f"{count} inputs")

    def assertBlocks(self, pixels, width, factor):
        """Each canvas pixel is the picture pixel of its block (the stand-in's
        picture numbers its pixels)."""
        for x, y in ((0, 0), (300, 261), (473, 671), (257, 513)):
            for dx, dy in ((0, 0), (factor - 1, factor - 1)):
                i = 4 * ((y * factor + dy) * width + x * factor + dx)
                self.assertEqual(tuple(pixels[i:i + 4]),
                                 (x & 255, y & 255, ((x >> 8) << 4) | (y >> 8), 255),
                                 (factor, x, y))



class ScriptTest(ScriptPage):
    def test_whole_and_fractional_ratios(self):
        for scale, factor, css_width in ((1, 1, 474), (2, 2, 474), (3, 3, 474), (1.5, 1, 316)):
            with self.subTest(scale=scale):
                driver = self.open(scale)
                width, height, pixels = support.canvas_bytes(driver.execute_script)
                self.assertEqual((width, height), (474 * factor, 672 * factor))
                box = driver.execute_script(
                    "return document.getElementById('device').getBoundingClientRect().width")
                self.assertAlmostEqual(box, css_width, delta=0.5)
                self.assertBlocks(pixels, width, factor)

    def test_a_new_pixel_ratio_redraws_at_its_factor(self):
        driver = self.open()
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 800, "height": 900, "deviceScaleFactor": 2,
                                "mobile": False})
        # Headless Chromium's emulated ratio tells the page of itself in no
        # event of its own: the resize it brings may come before the ratio has
        # changed, and no media query reports the change. So, once the page
        # sees the new ratio, it is handed the resize a browser zoom brings.
        support.wait_until(driver, lambda d: d.execute_script(
            "return window.devicePixelRatio === 2"), "the page to see the ratio 2")
        driver.execute_script("window.dispatchEvent(new Event('resize'))")
        support.wait_until(driver, lambda d: d.execute_script(
            "return document.getElementById('device').width === 948"), "the canvas at factor 2")
        width, _, pixels = support.canvas_bytes(driver.execute_script)
        for x, y in ((300, 261), (473, 671)):
            i = 4 * ((2 * y + 1) * width + 2 * x + 1)
            self.assertEqual(tuple(pixels[i:i + 4]),
                             (x & 255, y & 255, ((x >> 8) << 4) | (y >> 8), 255))

    def test_a_press_is_the_picture_pixel_under_it(self):
        for scale in (1, 2, 1.5):
            with self.subTest(scale=scale):
                driver = self.open(scale)
                css = 1 if scale != 1.5 else 1 / 1.5
                actions = ActionBuilder(driver, duration=0)
                actions.pointer_action.move_to_location(int(402 * css), int(347 * css))
                actions.pointer_action.pointer_down().pointer_up()
                actions.perform()
                taken = self.taken(driver, 2)
                presses = [t for t in taken if t[0] in (PRESS, RELEASE)]
                self.assertEqual(len(presses), 2)
                for kind, x, y, _ in presses:
                    self.assertLessEqual(abs(x - 402), 1, (scale, x))
                    self.assertLessEqual(abs(y - 347), 1, (scale, y))

    def test_the_keyboards_focus_rings_the_device_and_presses_go_through(self):
        # The ring lies over the canvas at every factor and takes no pointer;
        # the canvas has no outline of its own, which the browser would paint
        # again, with the page around it, at every frame of an animation.
        ring = """
            const canvas = document.getElementById("device");
            const ring = document.getElementById("device-ring");
            const box = canvas.getBoundingClientRect(), over = ring.getBoundingClientRect();
            const style = getComputedStyle(ring);
            return {canvas: [box.left, box.top, box.width, box.height],
                    ring: [over.left, over.top, over.width, over.height],
                    outline: [style.outlineStyle, style.outlineWidth, style.outlineColor,
                              style.outlineOffset],
                    canvasOutline: getComputedStyle(canvas).outlineStyle};"""
        for scale, css_width in ((1, 474), (1.5, 316)):
            with self.subTest(scale=scale):
                driver = self.open(scale)
                self.assertEqual(driver.execute_script(ring)["ring"], [0, 0, 0, 0],
                                 "a ring before the device has the keyboard's focus")
                driver.find_element(By.TAG_NAME, "body").send_keys(Keys.TAB)
                support.wait_until(driver, lambda d: d.execute_script(
                    "return document.activeElement.id === 'device'"), "Tab to the device")
                shown = driver.execute_script(ring)
                self.assertAlmostEqual(shown["canvas"][2], css_width, delta=0.5)
                for got, want in zip(shown["ring"], shown["canvas"]):
                    self.assertAlmostEqual(got, want, delta=0.01, msg=shown)
                # Dotted and black, a device pixel wide, just inside the canvas's
                # edge (the browser rounds a CSS pixel's width to device pixels).
                style, width, colour, offset = shown["outline"]
                self.assertEqual((style, colour), ("dotted", "rgb(0, 0, 0)"))
                self.assertAlmostEqual(float(width.removesuffix("px")) * scale, 1, delta=0.01)
                self.assertEqual(offset, "-" + width)
                self.assertEqual(shown["canvasOutline"], "none")
                before = driver.execute_script("return window.TakenInput.length")
                css = css_width / 474
                actions = ActionBuilder(driver, duration=0)
                actions.pointer_action.move_to_location(int(237 * css), int(336 * css))
                actions.pointer_action.pointer_down().pointer_up()
                actions.perform()
                presses = [t for t in self.taken(driver, before + 2)[before:] if t[0] == PRESS]
                self.assertEqual(len(presses), 1)
                self.assertLessEqual(abs(presses[0][1] - 237), 1, presses)
                self.assertLessEqual(abs(presses[0][2] - 336), 1, presses)

    def test_a_tap_is_a_press_and_a_release(self):
        driver = self.open()
        actions = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"),
                                duration=0)
        actions.pointer_action.move_to_location(236, 558).pointer_down().pointer_up()
        actions.perform()
        taken = self.taken(driver, 2)
        self.assertEqual([t for t in taken if t[0] != MOVE],
                         [[PRESS, 236, 558, ""], [RELEASE, 236, 558, ""]])

    def test_a_drag_holds_the_pointer_outside_the_picture(self):
        driver = self.open()
        actions = ActionBuilder(driver, duration=0)
        actions.pointer_action.move_to_location(402, 504).pointer_down()
        actions.pointer_action.move_to_location(560, 690)
        actions.pointer_action.pointer_up()
        actions.perform()
        taken = self.taken(driver, 3)
        self.assertIn([MOVE, 560, 690, ""], taken)
        self.assertEqual(taken[-1], [RELEASE, 560, 690, ""])

    def test_device_keys_are_taken_and_the_browsers_left_to_it(self):
        driver = self.open()
        device = driver.find_element(By.ID, "device")
        device.click()
        before = len(self.taken(driver, 2))
        device.send_keys("+", "-", Keys.DELETE, "[", "]", "p", Keys.ARROW_RIGHT, ".")
        taken = self.taken(driver, before + 8)[before:]
        self.assertEqual([t[3] for t in taken if t[0] == KEY],
                         ["+", "-", "Delete", "[", "]", "p", "ArrowRight", "."])
        # Ctrl+Plus is the browser's zoom: the page does not take it.
        prevented = driver.execute_script("""
            const key = new KeyboardEvent("keydown", {key: "+", ctrlKey: true,
                                                       bubbles: true, cancelable: true});
            document.getElementById("device").dispatchEvent(key);
            return key.defaultPrevented;""")
        self.assertFalse(prevented)

    def test_held_and_modified_keys_go_to_the_core_as_they_came(self):
        driver = self.open()
        before = driver.execute_script("return window.TakenInput.length")
        # P held down: the first press, then the keyboard's repeats; a held
        # Right; Delete with Ctrl, which is none of the device's. What a repeat
        # does is the core's to say: the page hands each on with its flag.
        prevented = driver.execute_script("""
            const prevented = [];
            for (const [key, repeat, ctrl] of [["p", false, false], ["p", true, false],
                                               ["ArrowRight", true, false],
                                               ["Delete", false, true]]) {
                const event = new KeyboardEvent("keydown", {key: key, repeat: repeat,
                    ctrlKey: ctrl, bubbles: true, cancelable: true});
                document.getElementById("device").dispatchEvent(event);
                prevented.push(event.defaultPrevented);
            }
            return prevented;""")
        self.assertEqual(prevented, [True, True, True, False])
        taken = self.taken(driver, before + 3)[before:]
        self.assertEqual([t for t in taken if t[0] == KEY],
                         [[KEY, 0, 0, "p"], [KEY, REPEAT, 0, "p"], [KEY, REPEAT, 0, "ArrowRight"]])

    def test_a_cancelled_pointer_is_handed_on(self):
        driver = self.open()
        before = driver.execute_script("return window.TakenInput.length")
        driver.execute_script("""
            document.getElementById("device").dispatchEvent(
                new PointerEvent("pointercancel", {pointerId: 1, bubbles: true}));""")
        self.assertEqual(self.taken(driver, before + 1)[-1], [CANCEL, 0, 0, ""])

    def test_paste_and_copy_through_the_browsers_events(self):
        driver = self.open()
        long_text = "1" * 5000
        driver.execute_script("""
            const data = new DataTransfer();
            data.setData("text/plain", arguments[0]);
            document.getElementById("device").dispatchEvent(
                new ClipboardEvent("paste", {clipboardData: data, bubbles: true}));""", long_text)
        taken = self.taken(driver, 1)
        # Longer than the core reads: only the mark of a text too long goes
        # into its memory, never the text.
        self.assertEqual(taken[-1], [PASTE, 1, 0, ""])
        driver.execute_script("""
            const data = new DataTransfer();
            data.setData("text/plain", arguments[0]);
            document.getElementById("device").dispatchEvent(
                new ClipboardEvent("paste", {clipboardData: data, bubbles: true}));""", " 0x1F ")
        self.assertEqual(self.taken(driver, 2)[-1], [PASTE, 0, 0, " 0x1F "])
        copied = driver.execute_script("""
            const data = new DataTransfer();
            document.getElementById("device").dispatchEvent(
                new ClipboardEvent("copy", {clipboardData: data, bubbles: true}));
            return data.getData("text/plain");""")
        self.assertEqual(copied, "293A")

    def test_the_checkbox_is_labelled_and_queued(self):
        driver = self.open()
        box = support.accessible_node(driver, "Automatik verwenden")
        self.assertEqual(box["role"], "checkbox")
        self.assertEqual(box["properties"].get("checked"), "true")
        device = support.accessible_node(driver, "Slide adder")
        self.assertEqual(device["role"], "application")
        self.assertEqual(device["description"], "Addition, 0")
        driver.find_element(By.CSS_SELECTOR, "label[for=automatic]").click()
        self.assertEqual(self.taken(driver, 1)[-1], [AUTOMATIC, 0, 0, ""])


if __name__ == "__main__":
    PAGE = pathlib.Path(sys.argv.pop(1))
    unittest.main(verbosity=2)
