// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the desktop program's window through the scenarios of scenarios.json,
// the inputs the web page's tests give the page, and writes what the paint box
// shows after each scenario: `<name>.rgba`, 474 x 672 pixels of red, green,
// blue and 255, row by row, and `<name>.txt`, the device's description for a
// screen reader. The page's tests compare the page's canvas with these bytes.
//
//   web_desktop_pictures scenarios.json OUTPUT_FOLDER
#include "TForm1.h"
#include "TPaintBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <chrono>
#include <cstdio>

namespace {

// Stands for a text of 1,025 characters, longer than any paste is read.
const QString LongText = QStringLiteral("LONG");
constexpr int LongPasteLength = 1025;

QString PastedText(const QString& text) {
    return text == LongText ? QString(LongPasteLength, QLatin1Char('1')) : text;
}

void Paste(TForm1& form, const QString& text) {
    QGuiApplication::clipboard()->setText(PastedText(text));
    QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
}

void Step(TForm1& form, const QJsonObject& step) {
    const QJsonArray point = step.begin().value().toArray();
    const int x = point.at(0).toInt();
    const int y = point.at(1).toInt();
    const QString kind = step.begin().key();
    // A pointer comes to where it presses or lets go, as the browser's does.
    if (kind == QLatin1String("click") || kind == QLatin1String("press") ||
        kind == QLatin1String("release")) {
        form.PB11MouseMove({}, x, y);
    }
    if (kind == QLatin1String("click")) {
        form.PB11MouseDown(Qt::LeftButton, {}, x, y);
        form.PB11MouseUp(Qt::LeftButton, {}, x, y);
    } else if (kind == QLatin1String("press")) {
        form.PB11MouseDown(Qt::LeftButton, {}, x, y);
    } else if (kind == QLatin1String("move")) {
        form.PB11MouseMove({}, x, y);
    } else if (kind == QLatin1String("release")) {
        form.PB11MouseUp(Qt::LeftButton, {}, x, y);
    } else if (kind == QLatin1String("paste")) {
        Paste(form, step.value(kind).toString());
    } else if (kind == QLatin1String("automatic")) {
        form.CheckBox1->setChecked(step.value(kind).toBool());
    } else {
        std::fprintf(stderr, "unknown step %s\n", qPrintable(kind));
        std::exit(1);
    }
    QCoreApplication::processEvents();
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray RgbaBytes(const QImage& picture) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    for (int y = 0; y < rgba.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    }
    return bytes;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s scenarios.json OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    QFile listing(QString::fromLocal8Bit(argv[1]));
    if (!listing.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QJsonObject scenarios =
        QJsonDocument::fromJson(listing.readAll()).object().value("scenarios").toObject();
    const QDir output(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(output.path());
    for (auto scenario = scenarios.begin(); scenario != scenarios.end(); ++scenario) {
        // Unpaced: the frames and the result are the same at every pace.
        TForm1 form(nullptr, std::chrono::microseconds(0));
        form.show();
        QCoreApplication::processEvents();
        for (const QJsonValue step : scenario.value().toArray()) {
            Step(form, step.toObject());
        }
        const QString name = scenario.key();
        if (!Write(output.filePath(name + ".rgba"), RgbaBytes(form.PB11->Picture())) ||
            !Write(output.filePath(name + ".txt"), form.PB11->accessibleDescription().toUtf8())) {
            std::fprintf(stderr, "cannot write into %s\n", argv[2]);
            return 1;
        }
    }
    return 0;
}
