// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The web page's icons kept in web/icons/ are what the program's icon code
// draws now, pixel for pixel: a changed star that was not written again
// (scripts/web_icons.sh) fails here.
#include "WebIcons.h"
#include "ProgramIcon.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Two checks share this setup: one reads each kept file back and compares it with the matching
// entry of DrawWebIcons, the other reads no file and scans a freshly drawn maskable icon pixel by
// pixel.
const QString KeptIcons = QStringLiteral(QUERSOLT_WEB_ICONS);

QByteArray Kept(const QString& file) {
    QFile kept(KeptIcons + QLatin1Char('/') + file);
    // A missing or unreadable file comes back empty, just as an empty one does; the caller's
    // assertion turns either into a failure.
    return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
}

TEST(WebIcons, KeptFilesAreWhatTheIconCodeDraws) {
    for (const WebIcon& icon : DrawWebIcons()) {
        SCOPED_TRACE(icon.file.toStdString());
        const QByteArray kept = Kept(icon.file);
        ASSERT_FALSE(kept.isEmpty()) << "no such file in " << KeptIcons.toStdString();
        // A null picture marks an entry made of text, which must match byte for byte.
        if (icon.picture.isNull()) {
            EXPECT_EQ(kept, icon.text);
            continue;
        }
        // Decoding first compares pixels, not PNG compression. Both sides take one format because
        // QImage equality also depends on the format.
        const QImage keptPicture =
            QImage::fromData(kept, "PNG").convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(keptPicture, icon.picture.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(WebIcons, MaskableIconIsOpaqueWithTheStarInsideTheSafeZone) {
    constexpr int Size = 512;
    const QImage icon = DrawMaskableIcon(Size).convertToFormat(QImage::Format_ARGB32);
    const double safeRadius = 0.4 * Size;
    // The corner is about 361 pixels from the centre, well outside the radius of 204.8, so it
    // gives the background colour.
    const QRgb ground = icon.pixel(0, 0);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            ASSERT_EQ(qAlpha(icon.pixel(x, y)), 255) << x << "," << y;
            // Measured from the pixel's centre: x = 0 gives -255.5 and x = 511 gives 255.5, so the
            // circle lies evenly.
            const double dx = x + 0.5 - Size / 2.0;
            const double dy = y + 0.5 - Size / 2.0;
            if (dx * dx + dy * dy > safeRadius * safeRadius) {
                ASSERT_EQ(icon.pixel(x, y), ground)
                    << "star outside the safe zone at " << x << "," << y;
            }
        }
    }
    // Without this, a plain square with no star would pass the loop.
    EXPECT_NE(icon.pixel(Size / 2, Size / 2), ground) << "no star in the middle";
}

} // namespace
