// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormFrontEnd.h"

#include "PictureImage.h"
#include "TForm1.h"
#include "TPaintBox.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <thread>

// The paint box shows the core's own picture, which the core keeps until it
// composes the next: no copy of its pixels, and one image of them for as long
// as the core draws into the same buffer.
void FormFrontEnd::Present(const Canvas& picture, const std::vector<PixelArea>& changed) {
    const PixelBuffer& pixels = picture.Image();
    if (shown_.constBits() != reinterpret_cast<const uchar*>(pixels.Data()) ||
        shown_.width() != pixels.Width() || shown_.height() != pixels.Height() ||
        shown_.bytesPerLine() != pixels.BytesPerLine()) {
        shown_ = ImageOf(pixels);
    }
    form_.PB11->PresentInPlace(shown_, BoundsOf(changed));
}

void FormFrontEnd::HandleEvents(Wait wait) {
    QCoreApplication::processEvents(wait == Wait::ForEvents ? QEventLoop::WaitForMoreEvents
                                                            : QEventLoop::AllEvents);
}

// The toolkit's own timers wait too: nothing but the frame on the screen moves.
void FormFrontEnd::HoldUntil(Clock::time_point time) {
    std::this_thread::sleep_until(time);
}

// The refresh of the screen the window is on, as the window system reports it
// (X11's RandR mode, a Wayland output's mode); unknown, every frame is shown.
std::chrono::microseconds FormFrontEnd::RefreshInterval() const {
    const QScreen* screen = form_.screen();
    const qreal hertz = screen != nullptr ? screen->refreshRate() : 0;
    constexpr double MicrosecondsPerSecond = 1e6;
    return hertz > 0 ? std::chrono::microseconds(std::lround(MicrosecondsPerSecond / hertz))
                     : std::chrono::microseconds{};
}

bool FormFrontEnd::Closed() const {
    return form_.IsClosed();
}

void FormFrontEnd::ShowTitle(const std::string& title) {
    form_.ShowTitle(QString::fromStdString(title));
}

void FormFrontEnd::Describe(const std::string& description) {
    form_.DescribeDevice(QString::fromStdString(description));
}

void FormFrontEnd::ShowPointer(PointerShape shape) {
    form_.PB11->ShowHandPointer(shape == PointerShape::Hand);
}

void FormFrontEnd::Refuse() {
    form_.RefuseKey();
}

void FormFrontEnd::PutOnClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void FormFrontEnd::HandleOwn(int token) {
    form_.HandOnHeld(token);
}
