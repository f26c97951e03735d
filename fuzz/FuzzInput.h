// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceKey.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The fuzzer's bytes as the input a front end hands the device's core, in the
// order it arrives. Decoding knows nothing of the core beyond its kinds of
// input and the device's geometry (for where the pointer goes); applying the
// input to the core is FuzzRun's business, so that the decoding stays as it is
// whichever way the core comes to take its input.
//
// THE BYTE FORMAT
//
// Every byte string is valid; a record cut short by the end of the data ends
// the input there.
//
//   byte 0            the front end's options. Bit 0 is unused (it chose
//                     whether frames that show nothing new were composed,
//                     which the device now decides for every front end, and
//                     is kept so that the seeds read as before). Bit 1 set: a
//                     speed follows,
//                     a length byte and its bytes, as the command line's
//                     --speed gives it; the speed it names, if any, is set
//                     before the first input. Other bits are unused.
//   then records      each an opcode byte and its operands. The opcode's low
//                     three bits are the kind; the bits above are the kind's
//                     flags.
//
//   kind 0  press      where, a, b (three bytes: a point, below). Flag bit 0
//                      (opcode 0x08) clear: "Automatik verwenden" ticked; set:
//                      unticked (a drag by hand).
//   kind 1  move       where, a, b
//   kind 2  release    where, a, b
//   kind 3  key        one byte k: key k % 64 % 11 of (Other, the paste
//                      gesture, the copy gesture, Plus, Minus, Delete, [, ],
//                      P, Right, .), sent again by the keyboard's repeat when
//                      k & 0x40, with Ctrl, Alt or the logo key held when
//                      k >= 0x80. The paste gesture pastes the front end's
//                      clipboard: the text of the last paste record, or the
//                      last number copied; the copy gesture asks for a copy.
//   kind 4  paste      a length byte n. n < 0xf0: n bytes of text follow.
//                      n >= 0xf0, a long text: two bytes r (little-endian),
//                      then three parts, each a length byte and its bytes:
//                      head, chunk, tail; the text is head, the chunk
//                      repeated (r % 4096) + 1 times, and tail (no more than
//                      64 KiB in all). Texts are bytes: invalid UTF-8 is
//                      handed on as it is.
//   kind 5  copy       none: the number the windows show, asked at once,
//                      whatever animation runs (as the web page's copy event
//                      asks it; the copy key waits like the other keys).
//                      Flag bit 0 set: the window is closed instead; an
//                      animation running finishes at once, and nothing more
//                      arrives.
//   kind 6  wait       one byte w: the next w + 1 passes of message handling
//                      during an animation bring no input (an animation goes
//                      on meanwhile; at rest it does nothing); w = 0xff: no
//                      input arrives until the device has come to rest.
//   kind 7  click      where, a, b: a press and a release at the same point,
//                      flag bit 0 as for a press.
//
// A point (where, a, b) is biased towards the parts of the 474 x 672 picture
// that do something; the low three bits of `where` choose the part:
//
//   0  a notch of a main slot: column a % 8, across the slot by a / 8; the
//      notch of digit b % 17, a few rows above the step's line, moved by
//      -8 .. +7 rows by b / 17 (0, -1, +1, -2, ...)
//   1  a carry slot: column a % 8, across it by a / 8, rows from 4 above the
//      slots' top to 4 below the carry slot's bottom by b
//   2  a hook bridge: column a % 8, across by a / 8, down by b
//   3  anywhere along a main slot: column a % 8, across by a / 8, from 20
//      rows above the slots' top to 20 below the main slot's bottom, by b
//   4  the clearing bar and its posts: across by a, down by b
//   5  the turning knob: a 19 x 19 square around its centre, by a and b
//   6  anywhere in the picture: a and b scaled to its width and height
//   7  outside the picture: above, right, below or left of it (bits 3 and 4
//      of `where`), 1 + 64 x a pixels away, along the edge by b
//
// Each input (a click is two: the release arrives after the press) arrives at
// the next pass of message handling, so that it reaches the device in the
// middle of a stroke, a carry, a clearing or a turning over; with none running,
// once the input before it has been handled.
struct FuzzInput {
    enum class Kind { PointerDown, PointerMove, PointerUp, Key, Paste, Copy, Wait, Close };

    Kind What = Kind::Wait;
    int X = 0;
    int Y = 0;
    bool AutomaticMode = true; // PointerDown: "Automatik verwenden" ticked
    DeviceKey Key;             // Key
    enum class Gesture { None, Paste, Copy };
    Gesture KeyGesture = Gesture::None; // Key: the platform's paste or copy gesture
    std::string Text;                   // Paste
    int Passes = 0;                     // Wait: passes without input, or UntilRest
    static constexpr int UntilRest = -1;
};

struct FuzzInputs {
    std::optional<std::string> SpeedText; // the command line's --speed
    std::vector<FuzzInput> Inputs;
};

FuzzInputs DecodeFuzzInput(std::span<const std::uint8_t> bytes);

// One line per input, for reading a corpus file or a crash (FUZZ_VERBOSE=1).
std::string Describe(const FuzzInput& input);

// The picture's size the points are meant for.
inline constexpr int FuzzPictureWidth = 474;
inline constexpr int FuzzPictureHeight = 672;
