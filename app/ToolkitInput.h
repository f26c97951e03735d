// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceInput.h"
#include "DeviceKey.h"

#include <QByteArray>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QString>

#include <string_view>

// The toolkit's keys as the device's: the keys the device answers, with the
// modifiers that make them none of its own and the keyboard's repeat; every
// other key is Other. The clipboard's gestures are the window's (TForm1).
inline DeviceKey DeviceKeyOf(const QKeyEvent& event) {
    const bool commanding =
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    const bool repeat = event.isAutoRepeat();
    switch (event.key()) {
    case Qt::Key_Plus:
        return {DeviceKeyCode::Plus, commanding, repeat};
    case Qt::Key_Minus:
        return {DeviceKeyCode::Minus, commanding, repeat};
    case Qt::Key_Delete:
        return {DeviceKeyCode::Delete, commanding, repeat};
    case Qt::Key_BracketLeft:
        return {DeviceKeyCode::BracketLeft, commanding, repeat};
    case Qt::Key_BracketRight:
        return {DeviceKeyCode::BracketRight, commanding, repeat};
    case Qt::Key_P:
        return {DeviceKeyCode::P, commanding, repeat};
    case Qt::Key_Right:
        return {DeviceKeyCode::Right, commanding, repeat};
    case Qt::Key_Period:
        return {DeviceKeyCode::Period, commanding, repeat};
    default:
        return {DeviceKeyCode::Other, commanding, repeat};
    }
}

inline DeviceInput::Button ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return DeviceInput::Button::Left;
    case Qt::MiddleButton:
        return DeviceInput::Button::Middle;
    case Qt::RightButton:
        return DeviceInput::Button::Right;
    default:
        return DeviceInput::Button::Other;
    }
}

// The clipboard's text as a paste, taken as the bytes the clipboard's owner
// offers (UTF-8), not as the toolkit's text: that would first build a UTF-16
// copy of all of it, however long. The paste keeps no more of the bytes than
// the device reads.
inline DeviceInput PastedFrom(const QClipboard& clipboard) {
    const QMimeData* data = clipboard.mimeData();
    if (data == nullptr) {
        return DeviceInput::Pasted({});
    }
    static const QString formats[] = {QStringLiteral("text/plain;charset=utf-8"),
                                      QStringLiteral("text/plain")};
    for (const QString& format : formats) {
        if (data->hasFormat(format)) {
            const QByteArray bytes = data->data(format);
            return DeviceInput::Pasted(std::string_view(bytes.constData(), bytes.size()));
        }
    }
    return DeviceInput::Pasted({});
}
