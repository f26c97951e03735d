// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which file the dynamic linker loaded for a shared library of this process.
#pragma once

#include <QString>

// The file, all links followed, of the loaded library whose name begins with
// the given one ("libfreetype.so"); throws std::runtime_error when none is loaded.
QString LoadedLibraryFile(const QString& name);
