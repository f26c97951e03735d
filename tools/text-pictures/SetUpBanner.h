// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The comment lines the lettering's data file opens with, naming the set-up that
// drew it: the toolkit, the FreeType library it draws glyphs with, and each font
// file with the version the font gives itself, each with the Debian package that
// installed it. The same set-up draws the same file again, byte for byte.
#pragma once

#include "ExpectedFonts.h"

#include <string>
#include <vector>

// Throws std::runtime_error when a piece of the set-up cannot be named.
std::string SetUpBanner(const std::vector<const ExpectedFont*>& fonts);
