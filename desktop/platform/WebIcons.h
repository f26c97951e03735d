// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// The web page's icons, all drawn from the program's star (ProgramIcon.h): the
// PNG files a browser installs the page with, a home screen's maskable one, the
// iPhone's touch icon, the tab's icon, and the star as SVG. The web build has no
// toolkit, so these are written once into web/icons/ and kept there
// (scripts/web_icons.sh); a test holds the kept files to these pictures.
struct WebIcon {
    QString file;    // its name in web/icons/
    QImage picture;  // a PNG file's picture; null for the SVG
    QByteArray text; // the SVG's text; empty for a PNG file
};

std::vector<WebIcon> DrawWebIcons();
