# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the web page's tests and measurements share: a server for a folder of
static files on 127.0.0.1, headless Chromium driven by chromedriver, and the
browser's console, read after each test."""

import base64
import contextlib
import functools
import http.server
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# Generous: the machine the tests run on may be busy with builds.
WAIT_SECONDS = 120


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serving(folder):
    """Serves `folder` on a free port of 127.0.0.1; yields its address."""
    handler = functools.partial(_QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


@contextlib.contextmanager
def chromium(scale=None):
    """Headless Chromium with a fresh profile, its console kept for reading."""
    profile = tempfile.mkdtemp(prefix="quersolt-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                 "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync",
                 f"--user-data-dir={profile}", "--window-size=800,900"):
        options.add_argument(flag)
    if scale is not None:
        options.add_argument(f"--force-device-scale-factor={scale}")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def emulate_screen(driver, width, height, ratio, mobile=True):
    """A screen of the size in CSS pixels and the pixel ratio; `mobile`: a
    phone's or a tablet's browser, whose layout widens to the page's content."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": ratio,
                            "mobile": mobile})


def wait_until(driver, condition, what, seconds=WAIT_SECONDS):
    """Waits for a fresh sign; fails naming `what` when it never comes. The
    driver may be any object `condition` is asked about."""
    return WebDriverWait(driver, seconds, poll_frequency=0.05).until(
        condition, message=f"waited in vain for {what}")


def console_errors(driver, allowed=()):
    """The console's errors since the last call, but those naming an allowed text."""
    return [entry["message"] for entry in driver.get_log("browser")
            if entry["level"] == "SEVERE"
            and not any(text in entry["message"] for text in allowed)]


def canvas_bytes(run_script):
    """The device canvas's pixels, red, green, blue, alpha, row by row, read
    through `run_script` (a selenium driver's execute_script, an engine's
    script)."""
    encoded = run_script("""
        const canvas = document.getElementById("device");
        const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        let text = "";
        for (let i = 0; i < data.length; i += 0x8000) {
            text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
        }
        return [canvas.width, canvas.height, btoa(text)];
    """)
    return encoded[0], encoded[1], base64.b64decode(encoded[2])


def pixels_unlike(got, want, width):
    """How many pixels differ, and the first one's place."""
    count, first = 0, None
    for i in range(0, min(len(got), len(want)), 4):
        if got[i:i + 4] != want[i:i + 4]:
            count += 1
            if first is None:
                first = ((i // 4) % width, (i // 4) // width)
    return count, first


def accessible_node(driver, name):
    """The node of Chromium's accessibility tree named `name`: role, description."""
    tree = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})
    for node in tree["nodes"]:
        if node.get("ignored"):
            continue
        if node.get("name", {}).get("value") == name:
            return {"role": node.get("role", {}).get("value"),
                    "description": node.get("description", {}).get("value", ""),
                    "properties": {p["name"]: p["value"].get("value")
                                   for p in node.get("properties", [])}}
    return None
