// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopScale.h"

#include <QByteArray>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// One entry of QT_SCREEN_SCALE_FACTORS: "2" or "HDMI-1=2". The first screen's
// factor stands for the desktop's: the window opens on the primary screen.
std::optional<double> FirstScreenFactor(const QByteArray& list) {
    const QByteArray first = list.split(';').value(0);
    const QByteArray value = first.contains('=') ? first.mid(first.indexOf('=') + 1) : first;
    bool ok = false;
    const double factor = value.trimmed().toDouble(&ok);
    return ok && factor > 0 ? std::optional<double>(factor) : std::nullopt;
}

std::optional<double> PositiveNumber(const QByteArray& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok && number > 0 ? std::optional<double>(number) : std::nullopt;
}

} // namespace

namespace DesktopScale {

std::optional<double> TakeFactorFromEnvironment() {
    std::optional<double> screens = FirstScreenFactor(qgetenv("QT_SCREEN_SCALE_FACTORS"));
    std::optional<double> global = PositiveNumber(qgetenv("QT_SCALE_FACTOR"));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCALE_FACTOR");
    if (!screens && !global) {
        return std::nullopt;
    }
    return screens.value_or(1.0) * global.value_or(1.0);
}

double DesktopFactor(std::optional<double> asked, const QScreen* screen) {
    if (asked) {
        return *asked;
    }
    if (screen == nullptr) {
        return 1.0;
    }
    return screen->logicalDotsPerInch() / StandardDpi;
}

int WholeFactor(double desktopFactor, QSize window, QSize available) {
    // No screen holds the window at a larger factor; clamping first keeps an
    // absurd factor (1e308, infinity, not a number) out of the conversion to
    // int, where it would be undefined.
    const double sane = desktopFactor >= 1.0 ? std::min(desktopFactor, MaxFactor) : 1.0;
    // Halves round up: a desktop at 1.5 is meant to look larger than one at 1.
    int factor = int(std::floor(sane + 0.5));
    while (factor > 1 && (window.width() * factor > available.width() ||
                          window.height() * factor > available.height())) {
        --factor;
    }
    return factor;
}

} // namespace DesktopScale
