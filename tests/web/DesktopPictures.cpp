// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the scenarios of scenarios.json, the inputs every front end is given
// alike, on the device's core alone (a front end of the test's own) and on the
// desktop program's window, and writes what the core shows after each:
// `<name>.rgba`, 474 x 672 pixels of red, green, blue and 255, row by row, and
// `<name>.txt`, the device's description for a screen reader. The window must
// show the very same bytes and description, or the program fails; the page's
// tests compare the page's canvas with them. A scenario the window cannot be
// given (listed under "not_on", "desktop", with the reason) is played on the
// core alone.
//
//   web_desktop_pictures scenarios.json OUTPUT_FOLDER
#include "DeviceCore.h"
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
#include <QKeyEvent>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Stand for a text of 1,025 characters, longer than any paste takes, and one of
// a mebibyte, longer than any paste reads.
QString PastedText(const QString& text) {
    if (text == QLatin1String("LONG")) {
        return QString(1025, QLatin1Char('1'));
    }
    if (text == QLatin1String("HUGE")) {
        return QString(1024 * 1024, QLatin1Char('1'));
    }
    return text;
}

// The browser's names of the keys the scenarios use.
struct KeyName {
    const char* name;
    Qt::Key qt;
    DeviceKeyCode device;
};
constexpr KeyName KeyNames[] = {
    {"+", Qt::Key_Plus, DeviceKeyCode::Plus},
    {"-", Qt::Key_Minus, DeviceKeyCode::Minus},
    {"Delete", Qt::Key_Delete, DeviceKeyCode::Delete},
    {"p", Qt::Key_P, DeviceKeyCode::P},
};

const KeyName& KeyNamed(const QString& name) {
    for (const KeyName& key : KeyNames) {
        if (name == QLatin1String(key.name)) {
            return key;
        }
    }
    std::fprintf(stderr, "unknown key %s\n", qPrintable(name));
    std::exit(1);
}

QPoint PointOf(const QJsonValue& value) {
    const QJsonArray point = value.toArray();
    return QPoint(point.at(0).toInt(), point.at(1).toInt());
}

struct Shown {
    QByteArray rgba;
    QString description;
};

QByteArray RgbaBytes(const QImage& picture) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    for (int y = 0; y < rgba.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    }
    return bytes;
}

// The core alone, with a front end that keeps the last picture and
// description.
class CorePlayer : public DeviceFrontEnd {
public:
    void Play(const QJsonArray& steps) {
        core_.Start();
        core_.Paint();
        for (const QJsonValue step : steps) {
            Step(step.toObject());
        }
    }
    Shown Result() const {
        const PixelBuffer& image = core_.Picture()->Image();
        const QImage picture(reinterpret_cast<const uchar*>(image.Data()), image.Width(),
                             image.Height(), image.BytesPerLine(), QImage::Format_RGB32);
        return {RgbaBytes(picture), QString::fromStdString(description_)};
    }

    void Present(const Canvas&, const std::vector<PixelArea>&) override {}
    void HandleEvents(Wait) override {}
    void HoldUntil(Clock::time_point) override {}
    void ShowTitle(const std::string&) override {}
    void Describe(const std::string& description) override { description_ = description; }
    void ShowPointer(PointerShape) override {}
    void Refuse() override {}
    void PutOnClipboard(const std::string&) override {}

private:
    void Pointer(DeviceInput::Kind kind, QPoint at) {
        core_.Take(DeviceInput::Pointer(kind, at.x(), at.y()));
    }
    void Step(const QJsonObject& step) {
        const QString kind = step.begin().key();
        const QJsonValue value = step.begin().value();
        using Kind = DeviceInput::Kind;
        if (kind == QLatin1String("click")) {
            Pointer(Kind::PointerMove, PointOf(value));
            Pointer(Kind::PointerDown, PointOf(value));
            Pointer(Kind::PointerUp, PointOf(value));
        } else if (kind == QLatin1String("press")) {
            Pointer(Kind::PointerMove, PointOf(value));
            Pointer(Kind::PointerDown, PointOf(value));
        } else if (kind == QLatin1String("move")) {
            Pointer(Kind::PointerMove, PointOf(value));
        } else if (kind == QLatin1String("release")) {
            Pointer(Kind::PointerMove, PointOf(value));
            Pointer(Kind::PointerUp, PointOf(value));
        } else if (kind == QLatin1String("cancel")) {
            Pointer(Kind::PointerCancel, {});
        } else if (kind == QLatin1String("paste")) {
            core_.Take(DeviceInput::Pasted(PastedText(value.toString()).toStdString()));
        } else if (kind == QLatin1String("automatic")) {
            core_.Take(DeviceInput::Checkbox(value.toBool()));
        } else if (kind == QLatin1String("key") || kind == QLatin1String("ctrl_key")) {
            const bool commanding = kind == QLatin1String("ctrl_key");
            core_.Take(DeviceInput::OfKey({KeyNamed(value.toString()).device, commanding}));
        } else if (kind == QLatin1String("held")) {
            const DeviceKeyCode code = KeyNamed(value[QLatin1String("key")].toString()).device;
            core_.Take(DeviceInput::OfKey({code, false, false}));
            const QPoint between = PointOf(value[QLatin1String("between")]);
            Pointer(Kind::PointerMove, between);
            Pointer(Kind::PointerDown, between);
            Pointer(Kind::PointerUp, between);
            for (int repeat = 0; repeat < value[QLatin1String("repeats")].toInt(); ++repeat) {
                core_.Take(DeviceInput::OfKey({code, false, true}));
            }
        } else {
            std::fprintf(stderr, "unknown step %s\n", qPrintable(kind));
            std::exit(1);
        }
    }

    DeviceCore core_{*this, std::chrono::microseconds(0)};
    std::string description_;
};

void SendKey(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QApplication::sendEvent(form.PB11, &press);
}

// The desktop window, given the scenario's input through its paint box and
// its keys.
void FormStep(TForm1& form, const QJsonObject& step) {
    const QString kind = step.begin().key();
    const QJsonValue value = step.begin().value();
    const QPoint at = PointOf(value);
    // A pointer comes to where it presses or lets go, as the browser's does.
    if (kind == QLatin1String("click") || kind == QLatin1String("press") ||
        kind == QLatin1String("release")) {
        form.PB11MouseMove({}, at.x(), at.y());
    }
    if (kind == QLatin1String("click")) {
        form.PB11MouseDown(Qt::LeftButton, {}, at.x(), at.y());
        form.PB11MouseUp(Qt::LeftButton, {}, at.x(), at.y());
    } else if (kind == QLatin1String("press")) {
        form.PB11MouseDown(Qt::LeftButton, {}, at.x(), at.y());
    } else if (kind == QLatin1String("move")) {
        form.PB11MouseMove({}, at.x(), at.y());
    } else if (kind == QLatin1String("release")) {
        form.PB11MouseUp(Qt::LeftButton, {}, at.x(), at.y());
    } else if (kind == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(PastedText(value.toString()));
        QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    } else if (kind == QLatin1String("automatic")) {
        form.CheckBox1->setChecked(value.toBool());
    } else if (kind == QLatin1String("key") || kind == QLatin1String("ctrl_key")) {
        const Qt::KeyboardModifiers modifiers =
            kind == QLatin1String("ctrl_key") ? Qt::ControlModifier : Qt::NoModifier;
        SendKey(form, KeyNamed(value.toString()).qt, modifiers, false);
    } else if (kind == QLatin1String("held")) {
        const Qt::Key key = KeyNamed(value[QLatin1String("key")].toString()).qt;
        SendKey(form, key, Qt::NoModifier, false);
        const QPoint between = PointOf(value[QLatin1String("between")]);
        form.PB11MouseMove({}, between.x(), between.y());
        form.PB11MouseDown(Qt::LeftButton, {}, between.x(), between.y());
        form.PB11MouseUp(Qt::LeftButton, {}, between.x(), between.y());
        for (int repeat = 0; repeat < value[QLatin1String("repeats")].toInt(); ++repeat) {
            SendKey(form, key, Qt::NoModifier, true);
        }
    } else {
        std::fprintf(stderr, "the window cannot be given the step %s\n", qPrintable(kind));
        std::exit(1);
    }
    QCoreApplication::processEvents();
}

Shown PlayOnForm(const QJsonArray& steps) {
    // Unpaced: the frames and the result are the same at every pace.
    TForm1 form(nullptr, std::chrono::microseconds(0));
    form.show();
    QCoreApplication::processEvents();
    for (const QJsonValue step : steps) {
        FormStep(form, step.toObject());
    }
    return {RgbaBytes(form.PB11->Picture()), form.PB11->accessibleDescription()};
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
    const QJsonObject table = QJsonDocument::fromJson(listing.readAll()).object();
    const QJsonObject scenarios = table.value(QLatin1String("scenarios")).toObject();
    const QJsonObject notOnDesktop =
        table.value(QLatin1String("not_on")).toObject().value(QLatin1String("desktop")).toObject();
    const QDir output(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(output.path());
    int unlike = 0;
    for (auto scenario = scenarios.begin(); scenario != scenarios.end(); ++scenario) {
        const QString name = scenario.key();
        CorePlayer core;
        core.Play(scenario.value().toArray());
        const Shown shown = core.Result();
        if (!Write(output.filePath(name + ".rgba"), shown.rgba) ||
            !Write(output.filePath(name + ".txt"), shown.description.toUtf8())) {
            std::fprintf(stderr, "cannot write into %s\n", argv[2]);
            return 1;
        }
        if (notOnDesktop.contains(name)) {
            std::printf("%s: the core alone (%s)\n", qPrintable(name),
                        qPrintable(notOnDesktop.value(name).toString()));
            continue;
        }
        const Shown form = PlayOnForm(scenario.value().toArray());
        if (form.rgba != shown.rgba || form.description != shown.description) {
            std::fprintf(stderr, "%s: the window shows %s, the core %s%s\n", qPrintable(name),
                         qPrintable(form.description), qPrintable(shown.description),
                         form.rgba != shown.rgba ? ", and other pixels" : "");
            ++unlike;
            continue;
        }
        std::printf("%s: %s\n", qPrintable(name), qPrintable(shown.description));
    }
    return unlike == 0 ? 0 : 1;
}
