# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser engines the page's tests run in, each behind the same few
calls, so that one player of the scenarios (page_player.py) serves them all:
open an address, run a script in the page, move and press the mouse, read the
device's description and the console's errors.

- Chromium (Blink): headless, through chromedriver and selenium; its touch
  input (the DevTools protocol) can cancel a touch, and its accessibility
  tree gives the device's description as a screen reader gets it.
- Firefox ESR (Gecko): headless, through WebDriver BiDi, by puppeteer-core in
  node (firefox/driver.js), which this side talks to one JSON line at a time.
- WebKitGTK (WebKit): WebKitWebDriver and its MiniBrowser on the X display
  the test command starts, through selenium."""

import contextlib
import inspect
import json
import pathlib
import subprocess

from selenium import webdriver
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.webkitgtk.service import Service as WebKitGTKService

import page_support as support

FIREFOX = "/usr/bin/firefox-esr"
NODE = "/usr/bin/node"
FIREFOX_DRIVER = pathlib.Path(__file__).with_name("firefox") / "driver.js"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
NAMES = ("chromium", "firefox", "webkit")

# The device's description as the page hands it to a screen reader: the text
# of the element the device's aria-describedby names.
DESCRIPTION = """
    const device = document.getElementById("device");
    const text = document.getElementById(device.getAttribute("aria-describedby"));
    return text ? text.textContent : null;"""


class SeleniumEngine:
    """An engine selenium drives through a WebDriver server."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, address):
        self.driver.get(address)

    def script(self, body, *args):
        return self.driver.execute_script(body, *args)

    def pointer(self, moves):
        """The mouse to each (kind, x, y) in the viewport in turn: pressed there
        ("press"), released ("release"), or only moved ("move")."""
        actions = ActionBuilder(self.driver, duration=0)
        for kind, x, y in moves:
            actions.pointer_action.move_to_location(round(x), round(y))
            if kind == "press":
                actions.pointer_action.pointer_down()
            elif kind == "release":
                actions.pointer_action.pointer_up()
        actions.perform()

    def description(self):
        return self.script(DESCRIPTION)


class Chromium(SeleniumEngine):
    name = "chromium"

    def touch(self, kind, x=0, y=0):
        """A finger on the page, through the browser's own touch input: the
        browser makes its pointer events, and the pointercancel of a cancelled
        touch."""
        points = [] if kind in ("touchEnd", "touchCancel") else [{"x": x, "y": y}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": kind, "touchPoints": points})

    def description(self):
        node = support.accessible_node(self.driver, "Slide adder")
        return node["description"] if node else None

    def console_errors(self, allowed=()):
        return support.console_errors(self.driver, allowed)


# WebKitGTK's driver has no console log to read: the page's errors, and the
# console's, are kept in the page from the moment it has loaded. An error
# before that keeps the device from showing its first picture, which every
# test waits for.
KEEP_ERRORS = """
    window.QuersoltErrors = [];
    const keep = (text) => window.QuersoltErrors.push(String(text));
    window.addEventListener("error", (event) => keep(event.message));
    window.addEventListener("unhandledrejection", (event) => keep(event.reason));
    const error = console.error;
    console.error = function () { keep(Array.from(arguments).join(" ")); error.apply(console, arguments); };"""
KEPT_ERRORS = "return (window.QuersoltErrors || []).splice(0);"


class WebKit(SeleniumEngine):
    name = "webkit"

    def open(self, address):
        super().open(address)
        self.script(KEEP_ERRORS)

    def console_errors(self, allowed=()):
        return [text for text in self.script(KEPT_ERRORS)
                if not any(known in text for known in allowed)]


class Firefox:
    """Firefox, driven by firefox/driver.js in node: a request a line on its
    standard input, an answer a line on its standard output."""

    name = "firefox"

    def __init__(self, process):
        self.process = process

    def ask(self, request):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("Firefox's driver ended: see its output above")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"Firefox's driver: {answer['error']}")
        return answer.get("value")

    def open(self, address):
        self.ask({"load": address})

    def script(self, body, *args):
        return self.ask({"script": body, "args": list(args)})

    def pointer(self, moves):
        self.ask({"pointer": [list(move) for move in moves]})

    def description(self):
        return self.script(DESCRIPTION)

    def console_errors(self, allowed=()):
        return [text for text in self.ask({"errors": True})
                if not any(known in text for known in allowed)]


@contextlib.contextmanager
def firefox(node_modules):
    process = subprocess.Popen([NODE, str(FIREFOX_DRIVER), FIREFOX, str(node_modules)],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        yield Firefox(process)
    finally:
        # The driver closes the browser once its input ends.
        process.stdin.close()
        try:
            process.wait(support.WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


@contextlib.contextmanager
def webkit():
    """MiniBrowser, the engine's own browser, at a device pixel ratio of 1 on
    the X display in DISPLAY (GDK_SCALE=1, as the test command sets)."""
    options = webdriver.WebKitGTKOptions()
    # Selenium 4.8 (Debian 12) takes the driver's path; later ones (Debian 13)
    # only a service that names it.
    if "service" in inspect.signature(webdriver.WebKitGTK.__init__).parameters:
        driver = webdriver.WebKitGTK(service=WebKitGTKService(executable_path=WEBKIT_DRIVER),
                                     options=options)
    else:
        driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
    try:
        # Room for the device and its checkbox.
        driver.set_window_rect(0, 0, 800, 900)
        yield WebKit(driver)
    finally:
        driver.quit()


@contextlib.contextmanager
def started(name, node_modules=None):
    """The engine named `name` (one of NAMES), started, and stopped afterwards."""
    if name == "chromium":
        with support.chromium() as driver:
            yield Chromium(driver)
    elif name == "firefox":
        with firefox(node_modules) as engine:
            yield engine
    elif name == "webkit":
        with webkit() as engine:
            yield engine
    else:
        raise ValueError(f"no engine {name}: one of {', '.join(NAMES)}")
