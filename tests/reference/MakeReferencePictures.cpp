// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the pictures the device's look is held to:
//   make_reference_pictures FILE
// A developer's tool, run when the look changes on purpose. The paint box's
// pictures are taken from the window's own paint box, at scale 2 and zoomed
// from 1 to 2, so that they hold what the screen shows.
#include "ReferenceScenes.h"
#include "TPaintBox.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int Scale = 2;

QImage AsImage(const StoredPicture& picture) {
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.Height; ++y) {
        std::memcpy(image.scanLine(y), picture.Pixels.data() + std::size_t(y) * picture.Width,
                    std::size_t(picture.Width) * 4);
    }
    return image;
}

StoredPicture FromImage(const std::string& name, const QImage& grabbed) {
    const QImage image = grabbed.convertToFormat(QImage::Format_RGB32);
    StoredPicture picture{name, image.width(), image.height(), {}};
    picture.Pixels.resize(std::size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        std::memcpy(picture.Pixels.data() + std::size_t(y) * image.width(), image.constScanLine(y),
                    std::size_t(image.width()) * 4);
    }
    return picture;
}

// The paint box showing the picture (given as its blocks), grabbed as the
// window system would get it.
StoredPicture PaintBoxPicture(const StoredPicture& blocks) {
    StoredPicture picture{blocks.Name, blocks.Width / Scale, blocks.Height / Scale, {}};
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            picture.Pixels.push_back(blocks.Pixels[std::size_t(y * Scale) * blocks.Width + x * Scale]);
        }
    }
    const bool zoomed = blocks.Name.find("zoom") != std::string::npos;
    TPaintBox box(nullptr, zoomed ? 1 : Scale);
    box.resize(picture.Width, picture.Height);
    box.Present(AsImage(picture));
    if (zoomed) {
        box.SetScale(Scale);
    }
    box.resize(picture.Width * Scale, picture.Height * Scale);
    const StoredPicture grabbed = FromImage(blocks.Name, box.grab().toImage());
    const long long differing = DifferingPixels(grabbed, blocks);
    if (differing != 0) {
        std::fprintf(stderr, "%s: the paint box differs from plain blocks in %lld pixels\n",
                     blocks.Name.c_str(), differing);
    }
    return grabbed;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    PictureWriter writer;
    int count = 0;
    DrawReferenceScenes([&](StoredPicture picture) {
        if (picture.Name.rfind("paint-box/", 0) == 0) {
            picture = PaintBoxPicture(picture);
        }
        writer.Add(std::move(picture));
        ++count;
    });
    if (!writer.Save(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%d pictures written to %s\n", count, argv[1]);
    return 0;
}
