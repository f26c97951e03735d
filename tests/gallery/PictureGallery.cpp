// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes PNG pictures of the device in chosen states, for a person to look at
// without running the program:  picture_gallery FOLDER
#include "DevicePicture.h"
#include "DeviceState.h"
#include "TextCache.h"
#include "GalleryScenes.h"
#include "PictureImage.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    TextCache text;
    for (const GalleryScenes::Scene& scene : GalleryScenes::Scenes) {
        DeviceState state;
        ApplyStartValues(state);
        scene.arrange(state);
        const Canvas picture = ComposeDevicePicture(state, GalleryScenes::Width, GalleryScenes::Height, text);
        const QString path = QDir(folder).filePath(QString::fromLatin1(scene.name) + ".png");
        if (!ImageOf(picture.Image()).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
