// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a font file says of itself, read from its tables through the toolkit:
// its version string, and whether two loaded fonts come from the same file.
#pragma once

#include <QRawFont>
#include <QString>

// The font's own version string (its name table's "Version ..." entry), or an
// empty string when the font has none.
QString FontVersion(const QRawFont& font);

// Whether two fonts have the same header and name tables: the header holds the
// checksum of the whole file, its revision and its dates, so two different
// files, or two versions of one, do not pass.
bool SameFontFile(const QRawFont& a, const QRawFont& b);
