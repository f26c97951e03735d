// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

#include <optional>

class QScreen;

// How large the window is drawn on the desktop at hand. The device picture is
// composed at its own size and shown with every pixel an N x N block, so the
// factor is always whole: the picture rules and the hit colours stay exactly
// as they are, and a pointer position maps back to one picture pixel.
//
// The toolkit's own scaling is switched off, because it keeps fractional factors
// (1.25 would blur every edge of the device); the program scales by itself.
namespace DesktopScale {

// Dots per inch of a desktop at scale 1.
inline constexpr double StandardDpi = 96.0;
// The largest factor considered: the 474 x 700 window at 64 times is wider and
// taller than any screen made.
inline constexpr double MaxFactor = 64.0;

// The factor the user's environment asks for through the toolkit's variables
// (QT_SCREEN_SCALE_FACTORS, QT_SCALE_FACTOR). Reads them and takes them out of
// the environment, so that the toolkit does not apply them a second time.
// Call before the application object exists.
std::optional<double> TakeFactorFromEnvironment();

// The desktop's own factor: the asked-for factor when there is one, otherwise the
// screen's logical dots per inch (Xft.dpi on X11) over the standard 96.
double DesktopFactor(std::optional<double> asked, const QScreen* screen);

// The desktop factor rounded to a whole number (1.25 gives 1, 1.5 and 2 give 2),
// never below 1 (nor for a factor that is not a number), never above MaxFactor,
// and lowered until a window of `window` pixels scaled by it
// fits within `available`.
int WholeFactor(double desktopFactor, QSize window, QSize available);

} // namespace DesktopScale
