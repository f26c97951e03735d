// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceKey.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QString>

#include <string>

// The toolkit's keys as the device's: the platform's own paste and copy
// gestures, and the keys the device answers; every other key is Other.
inline DeviceKey DeviceKeyOf(const QKeyEvent& event) {
    const bool commanding =
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (event.matches(QKeySequence::Paste)) {
        return {DeviceKeyCode::Paste, commanding};
    }
    if (event.matches(QKeySequence::Copy)) {
        return {DeviceKeyCode::Copy, commanding};
    }
    switch (event.key()) {
    case Qt::Key_Plus:
        return {DeviceKeyCode::Plus, commanding};
    case Qt::Key_Minus:
        return {DeviceKeyCode::Minus, commanding};
    case Qt::Key_Delete:
        return {DeviceKeyCode::Delete, commanding};
    case Qt::Key_BracketLeft:
        return {DeviceKeyCode::BracketLeft, commanding};
    case Qt::Key_BracketRight:
        return {DeviceKeyCode::BracketRight, commanding};
    case Qt::Key_P:
        return {DeviceKeyCode::P, commanding};
    case Qt::Key_Right:
        return {DeviceKeyCode::Right, commanding};
    case Qt::Key_Period:
        return {DeviceKeyCode::Period, commanding};
    default:
        return {DeviceKeyCode::Other, commanding};
    }
}

// The desktop's clipboard, as the device asks for it.
class ToolkitClipboard : public DeviceClipboard {
public:
    explicit ToolkitClipboard(QClipboard& clipboard) : clipboard_(clipboard) {}
    std::string Text() const override { return clipboard_.text().toStdString(); }
    void SetText(const std::string& text) override {
        clipboard_.setText(QString::fromStdString(text));
    }

private:
    QClipboard& clipboard_;
};
