// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the scenario table (Scenarios.h).
#include "Scenarios.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

// A text of 1,025 characters, longer than any paste takes, and one of a
// mebibyte, longer than any paste reads.
constexpr int LongText = 1025;
// 1,048,576 characters; each is the digit 1, one byte in UTF-8, so the text is still a mebibyte
// once the player has converted it to a std::string.
constexpr int HugeText = 1024 * 1024;

// Ends the process with status 1. Being noreturn, it lets KeyNamed finish on a call to it without
// returning a key.
[[noreturn]] void Refuse(const char* what, const QString& name) {
    std::fprintf(stderr, "scenarios: %s %s\n", what, qPrintable(name));
    std::exit(1);
}

// Only the exact words LONG and HUGE are replaced; any other text, the empty one included, is
// pasted as written.
QString PastedText(const QString& text) {
    if (text == QLatin1String("LONG")) {
        return QString(LongText, QLatin1Char('1'));
    }
    if (text == QLatin1String("HUGE")) {
        return QString(HugeText, QLatin1Char('1'));
    }
    return text;
}

// The browser's names of the keys the scenarios use.
struct KeyName {
    const char* name;
    DeviceKeyCode code;
};
// The match is by exact case, "p" but not "P". A scenario that uses another key needs a row here
// first, or KeyNamed ends the process.
constexpr KeyName KeyNames[] = {
    {"+", DeviceKeyCode::Plus},
    {"-", DeviceKeyCode::Minus},
    {"Delete", DeviceKeyCode::Delete},
    {"p", DeviceKeyCode::P},
};

DeviceKeyCode KeyNamed(const QString& name) {
    for (const KeyName& key : KeyNames) {
        if (name == QLatin1String(key.name)) {
            return key.code;
        }
    }
    Refuse("unknown key", name);
}

// [237, 30] becomes QPoint(237, 30). Qt's conversions yield 0 for a missing or non-numeric
// coordinate, so such a point reads as 0 there and is not refused.
QPoint PointOf(const QJsonValue& value) {
    const QJsonArray point = value.toArray();
    return QPoint(point.at(0).toInt(), point.at(1).toInt());
}

// {"key": "+", "between": [100, 100], "repeats": 3} becomes a press of plus, a click at (100, 100)
// and three repeats. Without "repeats" the count is 0; without "key" the empty name is refused.
ScenarioStep HeldStep(const QJsonObject& held) {
    ScenarioStep step;
    step.kind = ScenarioStep::Kind::Held;
    step.key = KeyNamed(held.value(QLatin1String("key")).toString());
    step.at = PointOf(held.value(QLatin1String("between")));
    step.repeats = held.value(QLatin1String("repeats")).toInt();
    return step;
}

// A step is written as an object with one member, its name the kind and its value the argument:
// {"click": [237, 30]} gives a Click at (237, 30). Only the first member is read.
ScenarioStep StepOf(const QJsonObject& written) {
    using Kind = ScenarioStep::Kind;
    const QString kind = written.begin().key();
    const QJsonValue value = written.begin().value();
    const auto pointer = [&](Kind pointerKind) {
        ScenarioStep step;
        step.kind = pointerKind;
        step.at = PointOf(value);
        return step;
    };
    if (kind == QLatin1String("click")) {
        return pointer(Kind::Click);
    }
    if (kind == QLatin1String("press")) {
        return pointer(Kind::Press);
    }
    if (kind == QLatin1String("move")) {
        return pointer(Kind::Move);
    }
    if (kind == QLatin1String("release")) {
        return pointer(Kind::Release);
    }
    ScenarioStep step;
    if (kind == QLatin1String("cancel")) {
        step.kind = Kind::Cancel;
    } else if (kind == QLatin1String("paste")) {
        step.kind = Kind::Paste;
        step.text = PastedText(value.toString());
    } else if (kind == QLatin1String("automatic")) {
        step.kind = Kind::Automatic;
        step.ticked = value.toBool();
    } else if (kind == QLatin1String("key") || kind == QLatin1String("ctrl_key")) {
        step.kind = kind == QLatin1String("key") ? Kind::Key : Kind::CtrlKey;
        step.key = KeyNamed(value.toString());
    } else if (kind == QLatin1String("held")) {
        // Replaces the whole step, so HeldStep has to set the kind itself.
        step = HeldStep(value.toObject());
    } else {
        Refuse("unknown step", kind);
    }
    return step;
}

QJsonObject TableAt(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Refuse("cannot read", path);
    }
    QJsonParseError error{};
    const QJsonDocument table = QJsonDocument::fromJson(file.readAll(), &error);
    // A failed parse gives a null document, so this one test catches both malformed JSON and a
    // table whose top level is an array.
    if (!table.isObject()) {
        Refuse("not a table of scenarios:", path + QLatin1String(": ") + error.errorString());
    }
    return table.object();
}

} // namespace

QList<Scenario> ReadScenarios(const QString& path) {
    const QJsonObject table = TableAt(path);
    // A missing "not_on" or "desktop" yields an empty object at each stage, and then no scenario
    // is barred from the desktop.
    const QJsonObject notOnDesktop =
        table.value(QLatin1String("not_on")).toObject().value(QLatin1String("desktop")).toObject();
    QList<Scenario> scenarios;
    // The object's own order is lost in parsing: the names' order instead, the
    // same for every player.
    const QJsonObject written = table.value(QLatin1String("scenarios")).toObject();
    for (auto each = written.begin(); each != written.end(); ++each) {
        // A name absent from notOnDesktop gives an undefined value, whose toString() is empty: the
        // mark of a scenario the desktop can play.
        Scenario scenario{each.key(), {}, notOnDesktop.value(each.key()).toString()};
        for (const QJsonValue step : each.value().toArray()) {
            scenario.steps << StepOf(step.toObject());
        }
        scenarios << scenario;
    }
    // The loop above looks reasons up by scenario name only, so an entry left behind by a renamed
    // or misspelt scenario would go unnoticed without this check.
    for (auto each = notOnDesktop.begin(); each != notOnDesktop.end(); ++each) {
        if (!written.contains(each.key())) {
            Refuse("not_on names no scenario:", each.key());
        }
    }
    return scenarios;
}
