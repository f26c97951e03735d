// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window and the device tell a screen reader (DeviceAccessibility.h).
#include "DeviceAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QWidget>

namespace {

// Left to itself the toolkit exposes a plain widget as a filler, the window
// included: screen readers then neither announce it as a window nor present
// the device as something to work. The window and the device are known by
// their classes' names: the desktop code needs nothing else of them.
QAccessibleInterface* InterfaceFor(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (className == QLatin1String("TForm1")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("TPaintBox")) {
        return new QAccessibleWidget(widget, QAccessible::Canvas);
    }
    return nullptr;
}

// Where the toolkit publishes an object on the accessibility bus.
QString PathOf(QAccessibleInterface* interface) {
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(interface));
}

// An AT-SPI property change of the widget's object: the property's name, two
// unused numbers, the new value, and no further properties. Sent on the
// toolkit's own connection, so that the screen reader finds the object it
// names; nothing is sent while nobody listens.
void SendPropertyChange(QWidget& widget, const QString& property, const QString& value) {
    QDBusConnection bus = DeviceAccessibility::Bus();
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&widget);
    if (!QAccessible::isActive() || !bus.isConnected() || interface == nullptr) {
        return;
    }
    QDBusMessage change =
        QDBusMessage::createSignal(PathOf(interface), QStringLiteral("org.a11y.atspi.Event.Object"),
                                   QStringLiteral("PropertyChange"));
    change << property << 0 << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariantMap();
    bus.send(change);
}

} // namespace

namespace DeviceAccessibility {

void Install() {
    QAccessible::installFactory(InterfaceFor);
}

QDBusConnection Bus() {
    return QDBusConnection(QStringLiteral("a11y"));
}

void Describe(QWidget& widget, const QString& description) {
    widget.setAccessibleDescription(description);
    SendPropertyChange(widget, QStringLiteral("accessible-description"), description);
}

void Renamed(QWidget& window, const QString& name) {
    SendPropertyChange(window, QStringLiteral("accessible-name"), name);
}

} // namespace DeviceAccessibility
