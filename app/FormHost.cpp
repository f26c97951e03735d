// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormHost.h"

#include "AnimationKeys.h"
#include "TForm1.h"

#include <QCoreApplication>

void FormHost::Repaint() {
    form_.PB11Paint();
}

void FormHost::ProcessPendingMessages() {
    QCoreApplication::processEvents();
}

bool FormHost::WindowClosed() const {
    return form_.IsClosed();
}

void FormHost::HandleMessages(Input input, Wait wait) {
    const QEventLoop::ProcessEventsFlags flags =
        wait == Wait::ForMessages ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents;
    if (input == Input::Refused) {
        const AnimationKeys::Refusing refusing(form_.PaceKeys());
        QCoreApplication::processEvents(flags);
        return;
    }
    QCoreApplication::processEvents(flags);
}

void FormHost::PaintFrame(Frame frame) {
    if (frame == Frame::Seen) {
        Repaint();
    }
}
