// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How keys from the keyboard are offered to a screen reader.
#pragma once

class QKeyEvent;

namespace ScreenReaderKeys {

// Tells screen readers of a key on its way to the window, as the
// accessibility registry's device events, without waiting for an answer: Orca
// echoes typed keys and runs its own commands from them.
void TellOfKey(const QKeyEvent& key);

} // namespace ScreenReaderKeys
