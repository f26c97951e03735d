// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include "TForm1.h"
#include "TPaintBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

// Left to itself the toolkit exposes a plain widget as a filler, the window
// included: screen readers then neither announce it as a window nor present
// the device as something to work.
QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TForm1*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    if (auto* box = qobject_cast<TPaintBox*>(object)) {
        return new QAccessibleWidget(box, QAccessible::Canvas);
    }
    return nullptr;
}

// The toolkit's connection to the accessibility bus, by the name it gives it;
// not connected while no screen reader or other client listens.
QDBusConnection AccessibilityBus() {
    return QDBusConnection(QStringLiteral("a11y"));
}

// Where the toolkit publishes an object on that bus.
QString PathOf(QAccessibleInterface* interface) {
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(interface));
}

} // namespace

namespace Accessibility {

void Install() {
    QAccessible::installFactory(InterfaceFor);
}

} // namespace Accessibility

namespace Accessibility {

void Describe(QWidget& widget, const QString& description) {
    widget.setAccessibleDescription(description);
    QDBusConnection bus = AccessibilityBus();
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&widget);
    if (!QAccessible::isActive() || !bus.isConnected() || interface == nullptr) {
        return;
    }
    // An AT-SPI property change: its name, two unused numbers, the new value,
    // and no further properties.
    QDBusMessage change =
        QDBusMessage::createSignal(PathOf(interface), QStringLiteral("org.a11y.atspi.Event.Object"),
                                   QStringLiteral("PropertyChange"));
    change << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(description)) << QVariantMap();
    bus.send(change);
}

} // namespace Accessibility
