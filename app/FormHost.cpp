// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormHost.h"

#include "TForm1.h"

#include <QCoreApplication>

// Runs the animation against the form: a seen frame calls its paint handler directly, an unseen
// one draws nothing, and ProcessMessages either handles pending events or sleeps until some
// arrive.
void FormHost::Repaint() {
    form_.PB11Paint();
}

void FormHost::ProcessMessages(Wait wait) {
    QCoreApplication::processEvents(wait == Wait::ForMessages ? QEventLoop::WaitForMoreEvents
                                                              : QEventLoop::AllEvents);
}

bool FormHost::WindowClosed() const {
    return form_.IsClosed();
}

void FormHost::PaintFrame(Frame frame) {
    if (frame == Frame::Seen) {
        Repaint();
    }
}
