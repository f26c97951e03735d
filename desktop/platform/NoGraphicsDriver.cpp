// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoGraphicsDriver.h"

#include <QByteArray>
#include <QtGlobal>

namespace NoGraphicsDriver {

void TellTheToolkit() {
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

} // namespace NoGraphicsDriver
