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
// copy of all of it, however long. The formats are asked for only where the
// owner offers them, since each asks the owner for all of the text: the MIME
// type a Wayland or X11 owner may offer, else, for an X11 owner's plain text,
// its selection target UTF8_STRING by name (the toolkit turns text/plain from
// that target into its UTF-16 text first), and the plain text as the toolkit
// has it only where neither answers. The paste keeps no more of the bytes than
// the device reads.
inline DeviceInput PastedFrom(const QClipboard& clipboard) {
    const QMimeData* data = clipboard.mimeData();
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    const QString plain = QStringLiteral("text/plain");
    QByteArray bytes;
    if (data != nullptr && data->hasFormat(utf8)) {
        bytes = data->data(utf8);
    } else if (data != nullptr && data->hasFormat(plain)) {
        bytes = data->data(QStringLiteral("UTF8_STRING"));
        if (bytes.isNull()) {
            bytes = data->data(plain);
        }
    }
    return DeviceInput::Pasted(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
