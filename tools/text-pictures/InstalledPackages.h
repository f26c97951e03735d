// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which Debian package installed a file, and in which version, as dpkg's
// database says.
#pragma once

#include <QString>

struct InstalledPackage {
    QString Name; // without the architecture: "libfreetype6"
    QString Version;
};

// Throws std::runtime_error when dpkg knows no package for the file.
InstalledPackage PackageOwning(const QString& file);
