// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleDescription.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QList>

#include <utility>

namespace {

// Looks up an accessible object by name over D-Bus and reads its description with blocking calls.
// Now() has Find walk the tree from the registry's root until the name matches, keeps that service
// and path in found_, and from then on only asks PropertyOf for the current text. All these calls
// go through bus_, a connection that Qt registers under this local name.
constexpr char BusName[] = "quersolt-accessibility-bus";
constexpr char Accessible[] = "org.a11y.atspi.Accessible";
// How far below an application the object may be: the window, its paint box.
constexpr int DeepestObject = 6;

// The accessibility bus, whose address the session bus gives.
QDBusConnection AccessibilityBus() {
    const QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
    return QDBusConnection::connectToBus(address.isValid() ? address.value() : QString(),
                                         QString::fromLatin1(BusName));
}

} // namespace

AccessibleDescription::AccessibleDescription(QString name)
    : name_(std::move(name)), bus_(AccessibilityBus()) {}

AccessibleDescription::~AccessibleDescription() {
    // This only gives up the name; bus_ still refers to the connection until the member itself is
    // destroyed.
    QDBusConnection::disconnectFromBus(QString::fromLatin1(BusName));
}

std::optional<QString> AccessibleDescription::Now() {
    // A failed search is repeated at the next call, a successful one never is.
    if (!found_) {
        found_ = Find({QStringLiteral("org.a11y.atspi.Registry"),
                       QStringLiteral("/org/a11y/atspi/accessible/root")},
                      0);
    }
    if (!found_) {
        return std::nullopt;
    }
    // A failed read gives an empty string here, so nullopt means only that the object was not
    // found.
    return PropertyOf(*found_, "Description");
}

// The object's children, as (service, path) pairs; then theirs, depth first.
std::optional<AccessibleDescription::Object> AccessibleDescription::Find(const Object& from,
                                                                         int depth) {
    // Depth 0 is the registry itself, never a match. Applications are at depth 1, so an object at
    // depth 7, six below its application, is still compared by name before the limit stops the
    // descent.
    if (depth > 0 && PropertyOf(from, "Name") == name_) {
        return from;
    }
    if (depth > DeepestObject) {
        return std::nullopt;
    }
    const QDBusMessage reply = bus_.call(QDBusMessage::createMethodCall(
        from.service, from.path, QString::fromLatin1(Accessible), QStringLiteral("GetChildren")));
    // An object that answers with an error counts as having no children, and the search goes on
    // with its siblings.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    QList<Object> children;
    // The reply is an array of structures, each a service name and an object path, and must be
    // unpacked in exactly that order.
    const auto list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        Object child;
        QDBusObjectPath path;
        list.beginStructure();
        list >> child.service >> path;
        list.endStructure();
        child.path = path.path();
        children.append(child);
    }
    list.endArray();
    for (const Object& child : children) {
        // The first match in depth-first order wins if several objects share the name.
        if (auto found = Find(child, depth + 1)) {
            return found;
        }
    }
    return std::nullopt;
}

QString AccessibleDescription::PropertyOf(const Object& object, const char* property) {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        object.service, object.path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    // Get takes the interface first, then the property, and wraps its answer in a variant.
    ask << QString::fromLatin1(Accessible) << QString::fromLatin1(property);
    const QDBusReply<QDBusVariant> reply = bus_.call(ask);
    return reply.isValid() ? reply.value().variant().toString() : QString();
}
