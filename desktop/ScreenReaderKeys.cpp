// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How keys are offered to a screen reader (ScreenReaderKeys.h).
#include "ScreenReaderKeys.h"

#include "DeviceAccessibility.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QKeyEvent>

#include <xkbcommon/xkbcommon.h>

#include <array>

namespace {

// A key as the registry's device event controller takes it: pressed or
// released, the key symbol, the key code, the modifiers held, a time, and the
// key's text or, for a key without text, its symbol's name.
struct DeviceEvent {
    uint type = 0;
    int symbol = 0;
    int code = 0;
    int modifiers = 0;
    int timestamp = 0;
    QString text;
    bool isText = false;
};

QDBusArgument& operator<<(QDBusArgument& argument, const DeviceEvent& event) {
    argument.beginStructure();
    argument << event.type << event.symbol << event.code << event.modifiers << event.timestamp
             << event.text << event.isText;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DeviceEvent& event) {
    argument.beginStructure();
    argument >> event.type >> event.symbol >> event.code >> event.modifiers >> event.timestamp >>
        event.text >> event.isText;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(DeviceEvent)

namespace {

constexpr uint KeyPressed = 0;
constexpr uint KeyReleased = 1;

// The registry's modifier bits (those of X11) for the toolkit's modifiers.
constexpr int ShiftBit = 1 << 0;
constexpr int CapsLockBit = 1 << 1;
constexpr int ControlBit = 1 << 2;
constexpr int AltBit = 1 << 3;
constexpr int MetaBit = 1 << 4;
constexpr quint32 NativeCapsLock = 1 << 1;

int ModifiersOf(const QKeyEvent& key) {
    struct Held {
        Qt::KeyboardModifier modifier;
        int bit;
    };
    static constexpr std::array held{
        Held{Qt::ShiftModifier, ShiftBit}, Held{Qt::ControlModifier, ControlBit},
        Held{Qt::AltModifier, AltBit}, Held{Qt::MetaModifier, MetaBit}};
    int bits = (key.nativeModifiers() & NativeCapsLock) != 0 ? CapsLockBit : 0;
    for (const Held& each : held) {
        if ((key.modifiers() & each.modifier) != 0) {
            bits |= each.bit;
        }
    }
    return bits;
}

// A key that writes a visible character is named by it ("5", "-"); any other,
// a control character (Ctrl+V) included, by its symbol ("Delete", "Tab", "v").
QString NameOf(const QKeyEvent& key) {
    const QString text = key.text();
    if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
        return text;
    }
    std::array<char, 64> name{};
    if (xkb_keysym_get_name(key.nativeVirtualKey(), name.data(), name.size()) <= 0) {
        return text;
    }
    return QString::fromLatin1(name.data());
}

DeviceEvent DeviceEventFor(const QKeyEvent& key) {
    DeviceEvent event;
    event.type = key.type() == QEvent::KeyPress ? KeyPressed : KeyReleased;
    event.symbol = int(key.nativeVirtualKey());
    event.code = int(key.nativeScanCode());
    event.modifiers = ModifiersOf(key);
    event.timestamp = int(key.timestamp());
    event.text = NameOf(key);
    event.isText = !key.text().isEmpty() && key.text().at(0).isPrint();
    return event;
}

} // namespace

namespace ScreenReaderKeys {

void TellOfKey(const QKeyEvent& key) {
    static const QMetaType registered = qDBusRegisterMetaType<DeviceEvent>();
    Q_UNUSED(registered);
    QDBusConnection bus = DeviceAccessibility::Bus();
    if (!QAccessible::isActive() || !bus.isConnected()) {
        return;
    }
    QDBusMessage notice = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"),
        QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"),
        QStringLiteral("NotifyListenersAsync"));
    notice << QVariant::fromValue(DeviceEventFor(key));
    notice.setAutoStartService(false);
    bus.send(notice);
}

} // namespace ScreenReaderKeys
