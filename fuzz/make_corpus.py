#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the fuzzer's seed corpus, fuzz/corpus/, in the byte format that
fuzz/FuzzInput.h describes: each seed a short input that reaches one of the
device's animations, so that the fuzzer starts from them rather than from
nothing. Run it again after a change of the byte format:

    python3 fuzz/make_corpus.py

`FUZZ_VERBOSE=1 build-fuzz/device_fuzzer fuzz/corpus/NAME` shows what a seed
does: each input, and the device at rest after it.
"""

import pathlib

# Opcodes (the kind in the low three bits, flag bit 0 above them).
PRESS, MOVE, RELEASE, KEY, PASTE, COPY, WAIT, CLICK = range(8)
BY_HAND = 0x08  # a press or click with "Automatik verwenden" unticked
CLOSE = COPY | 0x08  # the window closed

# Where a point is (the low three bits of `where`).
NOTCH, CARRY_SLOT, HOOK, ALONG_SLOT, CLEARING_BAR, KNOB, ANYWHERE, OUTSIDE = range(8)

# The device's keys (DeviceKeyCode), and the bit for Ctrl held.
OTHER, KEY_PASTE, KEY_COPY, PLUS, MINUS, DELETE, SLOWER, FASTER, P, RIGHT, PERIOD = range(11)
CTRL = 0x80

# The options byte: skip the frames that show nothing new; a speed follows.
WEB_PAGE = 0x01
SPEED = 0x02


def speed(text):
    """The options byte's speed, as the command line's --speed gives it."""
    return [len(text), *text.encode()]


def notch(column, digit):
    """Column's notch of the digit, in its middle (a = column, b = digit)."""
    return [NOTCH, column + 8 * 5, digit]


def along_slot(column, fraction):
    """A point on column's main slot, fraction 0 (above it) .. 1 (below it)."""
    return [ALONG_SLOT, column + 8 * 5, round(255 * fraction)]


def carry_slot(column, row):
    """Column's carry slot, `row` pixels below 4 above the slots' top."""
    return [CARRY_SLOT, column + 8 * 5, row]


def knob():
    return [KNOB, 9, 9]  # the centre of the sign


def clearing_bar():
    return [CLEARING_BAR, 128, 5]


def paste(text):
    data = text.encode("utf-8", "surrogateescape") if isinstance(text, str) else text
    assert len(data) < 0xF0
    return [PASTE, len(data), *data]


def long_paste(head, chunk, repeats, tail):
    """head + chunk * repeats + tail, for texts longer than a record holds."""
    r = repeats - 1
    return [PASTE, 0xF0, r & 0xFF, r >> 8,
            len(head), *head, len(chunk), *chunk, len(tail), *tail]


REST = [WAIT, 0xFF]  # nothing arrives until the device has come to rest

SEEDS = {
    # F into column 0, then 1: a stroke that carries into column 1.
    "carry": [0, CLICK, *notch(0, 15), *REST, CLICK, *notch(0, 1)],
    # At half speed (--speed 0.5), FFFF pasted, then a 1 that ripples through
    # four columns, with the pace keys on the way: slower, pause, two single
    # frames, faster, resume.
    "ripple-paced": [SPEED, *speed("0.5"), PASTE, 4, *b"FFFF", *REST, CLICK, *notch(0, 1), WAIT, 40,
                     KEY, SLOWER, KEY, P, KEY, RIGHT, KEY, PERIOD, KEY, FASTER, KEY, P],
    # A stroke of 9 cleared by a press on the clearing bar in its middle,
    # then the Delete key clearing the device at rest.
    "clearing": [0, CLICK, *notch(2, 9), WAIT, 3, PRESS, *clearing_bar(),
                 RELEASE, *clearing_bar(), *REST, PASTE, 3, *b"ABC", *REST, KEY, DELETE,
                 *REST, COPY],
    # The knob turns the device over; a 1 taken away from zero borrows all
    # the way to the left; the plus key turns it back, the minus key over
    # again, and a click on the knob during the turning waits for its end.
    "turning": [WEB_PAGE, CLICK, *knob(), *REST, CLICK, *notch(0, 1), *REST, KEY, PLUS,
                *REST, KEY, MINUS, CLICK, *knob(), *REST, KEY, CTRL | KEY_COPY],
    # Pastes: a number taken; refused ones: invalid UTF-8 (also by the paste
    # key, which pastes the clipboard's last text), a text of 1,030
    # characters; and a 7 with white space around it, 1,024 characters in all
    # (1,026 bytes), taken.
    "paste": [0, *paste(" 0x1A2b\n"), *REST, *paste(b"\xff\xfe1\xc3"), KEY, CTRL | KEY_PASTE,
              *REST, *long_paste(b"", b" ", 1028, b"1F"),
              *long_paste(b"\xe3\x80\x80", b"\t", 1020, b"#7\n")],
    # A drag by hand: from notch 15 of column 0 down to notch 0, adding F;
    # then from notch 2 up to the top, over the hook into the carry slot, and
    # down it: 2 added by hand, carrying into column 1.
    "drag": [0, PRESS | BY_HAND, *notch(0, 15), MOVE, *notch(0, 8), MOVE, *notch(0, 0),
             RELEASE, *notch(0, 0),
             PRESS | BY_HAND, *notch(0, 2), MOVE, *along_slot(0, 0.3), MOVE, *along_slot(0, 0.07),
             MOVE, *carry_slot(0, 6), MOVE, *carry_slot(0, 16), MOVE, *carry_slot(0, 26),
             RELEASE, *carry_slot(0, 26), COPY],
    # A stroke paused, then the window closed while it waits: the stroke
    # finishes at once.
    "close": [0, CLICK, *notch(3, 7), KEY, P, WAIT, 2, CLOSE],
}


def main():
    folder = pathlib.Path(__file__).resolve().parent / "corpus"
    folder.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (folder / name).write_bytes(bytes(data))


if __name__ == "__main__":
    main()
