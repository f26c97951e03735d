// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the web page's icons into a folder:   quersolt_web_icons FOLDER
// (scripts/web_icons.sh writes them into web/icons/, where the page's build
// takes them from).
#include "WebIcons.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool Write(const QString& path, const WebIcon& icon) {
    if (!icon.picture.isNull()) {
        return icon.picture.save(path, "PNG");
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(icon.text) == icon.text.size();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (const WebIcon& icon : DrawWebIcons()) {
        const QString path = folder + QLatin1Char('/') + icon.file;
        if (!Write(path, icon)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
