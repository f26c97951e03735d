// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QString>

#include <optional>

// What a screen reader reads of an accessible object, read as it reads it:
// over the accessibility bus (AT-SPI), from the registry's applications down
// to the object of the given name. Needs the desktop's session bus with the
// accessibility bus on (on_desktop.sh accessible).
class AccessibleDescription {
public:
    explicit AccessibleDescription(QString name);
    ~AccessibleDescription();
    AccessibleDescription(const AccessibleDescription&) = delete;
    AccessibleDescription& operator=(const AccessibleDescription&) = delete;

    // The object's description now; nothing while no application shows an
    // object of that name yet.
    std::optional<QString> Now();

private:
    struct Object {
        QString service;
        QString path;
    };
    std::optional<Object> Find(const Object& from, int depth);
    QString PropertyOf(const Object& object, const char* property);

    QString name_;
    QDBusConnection bus_;
    std::optional<Object> found_;
};
