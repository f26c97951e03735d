// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The statuses the program exits with, as --help and the manual page's EXIT
// STATUS list them.
namespace ExitStatus {

// The window was closed, or --help or --version answered.
inline constexpr int Success = 0;
// --help or --version could not write its answer (standard output closed or full).
inline constexpr int OutputError = 1;
// The command line was not understood; nothing was opened.
inline constexpr int UsageError = 2;
// There is no display to open the window on, or the toolkit's platform asked
// for is not there (desktop/app/MissingDisplay.h).
inline constexpr int NoDisplay = 3;

} // namespace ExitStatus
