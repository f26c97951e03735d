// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the scenarios of scenarios.json, the inputs every front end is given
// alike, on the device's core alone (tests/scenarios/CorePlayer.h), and writes
// what it shows after each: `<name>.rgba`, 474 x 672 pixels of red, green, blue
// and 255, row by row, and `<name>.txt`, the device's description for a
// screen reader. The page's tests compare the page's canvas and description
// with them; the desktop program plays the same scenarios in its real window
// (tests/window/ScenarioTour.cpp).
//
//   web_desktop_pictures scenarios.json OUTPUT_FOLDER
#include "CorePlayer.h"
#include "Scenarios.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

QByteArray RgbaBytes(const QImage& picture) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    for (int y = 0; y < rgba.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    }
    return bytes;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s scenarios.json OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(output.path());
    for (const Scenario& scenario : ReadScenarios(QString::fromLocal8Bit(argv[1]))) {
        const CoreShows shown = CorePlayer::AfterEachStep(scenario).constLast();
        if (!Write(output.filePath(scenario.name + QLatin1String(".rgba")),
                   RgbaBytes(shown.picture)) ||
            !Write(output.filePath(scenario.name + QLatin1String(".txt")),
                   shown.description.toUtf8())) {
            std::fprintf(stderr, "cannot write into %s\n", argv[2]);
            return 1;
        }
        std::printf("%s: %s\n", qPrintable(scenario.name), qPrintable(shown.description));
    }
    return 0;
}
