// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icons into an hicolor icon theme folder, for installing
// beside the program:   quersolt_icon FOLDER
// FOLDER/NxN/apps/quersolt.png for every size a menu or a dock asks for, and
// FOLDER/scalable/apps/quersolt.svg; all drawn from one star.
#include "ProgramIcon.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

constexpr int ThemeSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int WindowIconSize = 64; // the window's own icon, 256 colours, serves here

bool Write(const QString& path, const QImage& image) {
    return QDir().mkpath(path.section(QLatin1Char('/'), 0, -2)) && image.save(path, "PNG");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const int size : ThemeSizes) {
        const QString path = QStringLiteral("%1/%2x%2/apps/quersolt.png").arg(folder).arg(size);
        const QImage icon = size == WindowIconSize ? DrawProgramIcon() : DrawThemeIcon(size);
        if (!Write(path, icon)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString svgPath = folder + QStringLiteral("/scalable/apps/quersolt.svg");
    QDir().mkpath(folder + QStringLiteral("/scalable/apps"));
    QFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly) || svg.write(ProgramIconSvg().toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svgPath));
        return 1;
    }
    return 0;
}
