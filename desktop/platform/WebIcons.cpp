// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebIcons.h"

#include "ProgramIcon.h"

namespace {

// The sizes the web app manifest names (web/manifest.webmanifest): 192 and 512
// for installing, 512 for a home screen that cuts the icon to its own shape.
constexpr int ManifestSmall = 192;
constexpr int ManifestLarge = 512;
// The size an iPhone or iPad asks for as its home screen's icon; it rounds
// the corners itself and shows a transparent ground black, so it gets the
// opaque, padded star.
constexpr int TouchIconSize = 180;
// The tab's icon, for the browsers that show no SVG there.
constexpr int TabIconSize = 32;

WebIcon Png(const char* file, const QImage& picture) {
    return {QString::fromLatin1(file), picture, {}};
}

} // namespace

std::vector<WebIcon> DrawWebIcons() {
    return {
        Png("quersolt-192.png", DrawThemeIcon(ManifestSmall)),
        Png("quersolt-512.png", DrawThemeIcon(ManifestLarge)),
        Png("quersolt-maskable-512.png", DrawMaskableIcon(ManifestLarge)),
        Png("apple-touch-icon.png", DrawMaskableIcon(TouchIconSize)),
        Png("quersolt-32.png", DrawThemeIcon(TabIconSize)),
        {QStringLiteral("quersolt.svg"), {}, ProgramIconSvg().toUtf8()},
    };
}
