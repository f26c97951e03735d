// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetUpBanner.h"

#include "FontTables.h"
#include "InstalledPackages.h"
#include "LoadedLibraries.h"

#include <QFileInfo>
#include <QRawFont>
#include <QtGlobal>

namespace {

// Any size reads a font's tables.
constexpr qreal TablePixelSize = 12;

std::string Line(const QString& what, const QString& file) {
    const InstalledPackage package = PackageOwning(file);
    return QStringLiteral("//   %1: %2 %3\n")
        .arg(what, package.Name, package.Version)
        .toStdString();
}

// The toolkit's version as the library drawing says, not as this tool was built against.
std::string ToolkitLine() {
    return Line(QStringLiteral("Qt %1").arg(QLatin1String(qVersion())),
                LoadedLibraryFile(QStringLiteral("libQt6Gui.so")));
}

// Debian's toolkit draws glyphs through the system's FreeType, the one this process loaded.
std::string FreeTypeLine() {
    return Line(QStringLiteral("FreeType"), LoadedLibraryFile(QStringLiteral("libfreetype.so")));
}

std::string FontLine(const ExpectedFont& font) {
    const QString file = QString::fromLatin1(font.File);
    const QRawFont raw(file, TablePixelSize);
    return Line(QStringLiteral("%1, %2 (%3)")
                    .arg(QLatin1String(font.Family), FontVersion(raw), QFileInfo(file).fileName()),
                file);
}

} // namespace

std::string SetUpBanner(const std::vector<const ExpectedFont*>& fonts) {
    std::string banner = "// Drawn with these, from the Debian packages named; they draw this file "
                         "again byte for byte:\n";
    banner += ToolkitLine();
    banner += FreeTypeLine();
    for (const ExpectedFont* font : fonts) {
        banner += FontLine(*font);
    }
    return banner;
}
