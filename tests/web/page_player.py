# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page loaded in a browser engine (engines.py), and the input a person
gives it: the one player of the rows of scenarios.json for every engine.

The mouse is the engine's own input. Keys and pastes are the events the
browser fires for them, dispatched in the page: the same in every engine, and
the only way to give a key's repeat, which WebDriver's key actions never set."""

import page_support as support

# The device's inputs taken so far, and whether it is handling input or
# animating (quersolt.js).
TAKEN = "return window.QuersoltPage.InputsTaken()"
RESTING_AFTER = ("return window.QuersoltPage.InputsTaken() > arguments[0] &&"
                 " !window.QuersoltPage.Busy()")
READY = ("return document.body.dataset.state === 'ready' &&"
         " window.QuersoltPage.PicturesShown() > 0")
# The text goes into the event's own clipboard data: Firefox gives the event
# an empty copy of the data it is made with.
PASTE = """
    const paste = new ClipboardEvent("paste", {clipboardData: new DataTransfer(), bubbles: true});
    paste.clipboardData.setData("text/plain", arguments[0]);
    document.getElementById("device").dispatchEvent(paste);"""
KEY_EVENTS = """
    for (const [key, repeat, ctrl] of arguments[0]) {
        document.getElementById("device").dispatchEvent(new KeyboardEvent("keydown",
            {key: key, repeat: repeat, ctrlKey: ctrl, bubbles: true, cancelable: true}));
    }"""
CHECKBOX = """
    const box = document.getElementById("automatic");
    const place = box.getBoundingClientRect();
    return [box.checked, place.left + place.width / 2, place.top + place.height / 2];"""


def pasted_text(text):
    # Stand for a text longer than any paste takes, and one longer than any
    # paste reads (as the desktop's tool).
    return {"LONG": "1" * 1025, "HUGE": "1" * (1024 * 1024)}.get(text, text)


def uses_touch(steps):
    """Whether a row's presses and moves come from a finger: a row whose
    touch the browser cancels."""
    return any("cancel" in step for step in steps)


class Page:
    """The page in `engine`, loaded and showing its first picture."""

    def __init__(self, engine, address):
        self.engine = engine
        self.by_touch = False
        engine.open(address)
        self.wait_for(READY, "the first picture")

    def wait_for(self, script, what, *args):
        return support.wait_until(self.engine, lambda e: e.script(script, *args), what)

    def taken(self):
        return self.engine.script(TAKEN)

    def settle(self, before):
        """Waits until the input given since `before` has been taken and the
        device has come to rest."""
        self.wait_for(RESTING_AFTER, "the device to take the input and rest", before)

    def pointer(self, *moves):
        self.engine.pointer(moves)

    def paste(self, text):
        self.engine.script(PASTE, pasted_text(text))

    def key_events(self, *events):
        """Key presses as the browser fires them: (key, repeat, ctrl) each."""
        self.engine.script(KEY_EVENTS, [list(event) for event in events])

    def tick_automatic(self, ticked):
        checked, x, y = self.engine.script(CHECKBOX)
        if checked != ticked:
            self.pointer(("press", x, y), ("release", x, y))

    def play(self, steps):
        self.by_touch = uses_touch(steps)
        for step in steps:
            self.step(step)

    def step(self, step):
        (kind, value), = step.items()
        before = self.taken()
        if kind == "click":
            self.pointer(("press", *value), ("release", *value))
        elif kind == "press" and self.by_touch:
            self.engine.touch("touchStart", *value)
        elif kind == "move" and self.by_touch:
            self.engine.touch("touchMove", *value)
        elif kind == "cancel":
            self.engine.touch("touchCancel")
        elif kind in ("press", "move", "release"):
            self.pointer((kind, *value))
        elif kind == "key":
            self.key_events((value, False, False))
        elif kind == "ctrl_key":
            # None of the device's: nothing is taken, and the step after it
            # shows that nothing came of it.
            self.key_events((value, False, True))
            return
        elif kind == "held":
            self.key_events((value["key"], False, False))
            self.pointer(("press", *value["between"]), ("release", *value["between"]))
            self.key_events(*[(value["key"], True, False)] * value["repeats"])
        elif kind == "paste":
            self.paste(value)
        elif kind == "automatic":
            self.tick_automatic(value)
        else:
            raise ValueError(f"unknown step {kind}")
        self.settle(before)

    def description(self):
        return self.engine.description()
