// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceInput.h"
#include "DeviceKey.h"
#include "X11ClipboardRead.h"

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

// The text an X11 owner gave, as a paste; no text at all is an empty paste,
// as from the toolkit.
inline DeviceInput PasteOf(const X11ClipboardRead::Text& text) {
    switch (text.kind) {
    case X11ClipboardRead::Text::Kind::Read:
        return DeviceInput::Pasted(text.bytes);
    case X11ClipboardRead::Text::Kind::TooLong:
        return DeviceInput::PastedTooLong();
    case X11ClipboardRead::Text::Kind::Nothing:
        break;
    }
    return DeviceInput::Pasted({});
}

// The clipboard's text as the toolkit reads it, as the bytes the owner offers
// (UTF-8), not as the toolkit's text: that would first build a UTF-16 copy of
// all of it. The formats are asked for only where the owner offers them, since
// each asks the owner for all of the text: the MIME type a Wayland or X11 owner
// may offer, else, for an X11 owner's plain text, its selection target
// UTF8_STRING by name (the toolkit turns text/plain from that target into its
// UTF-16 text first), and the plain text as the toolkit has it only where
// neither answers. The paste keeps no more of the bytes than the device reads.
inline DeviceInput PastedThroughToolkit(const QClipboard& clipboard) {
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

// The clipboard's text as a paste. On the toolkit's X11 platform a text longer
// than the device reads is refused before it is copied or converted: it is
// read by the selection protocol itself, up to a byte more than the device
// reads (X11ClipboardRead.h), where the toolkit would take in all of it. The
// program's own copy is the toolkit's to hand over. On Wayland the toolkit
// reads the compositor's data offer whole and has no public interface to the
// offer (Qt 6.4) through which less could be read: there, and on any other
// platform, the text is read through the toolkit.
inline DeviceInput PastedFrom(const QClipboard& clipboard) {
    if (X11ClipboardRead::Available() && !clipboard.ownsClipboard()) {
        return PasteOf(X11ClipboardRead::Read(LongestPastedBytes));
    }
    return PastedThroughToolkit(clipboard);
}
