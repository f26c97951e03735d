// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two fonts the lettering is drawn from, as Debian installs them, and the
// check that the toolkit draws each text with one of them and with nothing else:
// a substitute family, a fallback font for a missing character or another file
// of the same family would draw other pixels.
#pragma once

#include <QFont>
#include <QString>

struct ExpectedFont {
    const char* Requested; // the face the device names
    const char* Family;    // the family that must answer for it
    const char* File;      // the font file that family must come from
};

// The font expected to answer for a face the device names; throws
// std::runtime_error for a face with none.
const ExpectedFont& ExpectedFontFor(const QString& requested);

// Throws std::runtime_error, saying what answered instead, unless every glyph
// of the text is drawn from the font expected for the font's family.
void CheckDrawnFonts(const QFont& font, const QString& text);
