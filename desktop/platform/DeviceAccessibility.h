// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window and the device tell a screen reader: their roles, the
// device's name, its face and number as its description, and the window's new
// name when its title changes.
#pragma once

#include <QDBusConnection>
#include <QString>

class QWidget;

// How a screen reader meets the program. The window is a frame named by its
// title. The device is the control that holds the keyboard focus (the keys act
// on it), a canvas named for what it is, whose description is its face and the
// number in its windows ("Addition, 293A"), renewed whenever it comes to rest:
// a screen reader speaks a change of the focused object's description. The
// checkbox follows it in the Tab order, announced with its state as usual.
namespace DeviceAccessibility {

// The device's own name, which a screen reader says before its description.
inline const QString DeviceName = QStringLiteral("Slide adder");

// Makes the toolkit expose the window and the device in their roles. Call once,
// after the application object exists.
void Install();

// Gives the widget a new description and tells screen readers of it, with the
// new text: the toolkit's own notice names the object instead of the text, and
// Orca, the screen reader of most Linux desktops, speaks only the text.
void Describe(QWidget& widget, const QString& description);

// Tells screen readers that the window is now named `name`, its new title, with
// the text, as Describe does: the toolkit says nothing of a new title, and its
// notice of a new name would name the window instead of the text. Orca speaks a
// new name of the active window as it comes. Call once the title is set.
void Renamed(QWidget& window, const QString& name);

// The toolkit's connection to the accessibility bus, by the name it gives it;
// not connected while no screen reader or other client listens.
QDBusConnection Bus();

} // namespace DeviceAccessibility
