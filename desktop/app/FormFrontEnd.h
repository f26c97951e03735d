// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceFrontEnd.h"

#include <QImage>

class TForm1;

// The desktop window as the device's platform: pictures go to the paint box,
// the window's messages are the toolkit's event loop, a frame is held by
// sleeping, and the title, the description, the pointer, the beep and the
// clipboard are the window's and the toolkit's.
class FormFrontEnd : public DeviceFrontEnd {
public:
    explicit FormFrontEnd(TForm1& form) : form_(form) {}

    void Present(const Canvas& picture, const std::vector<PixelArea>& changed) override;
    void HandleEvents(Wait wait) override;
    void HoldUntil(Clock::time_point time) override;
    std::chrono::microseconds RefreshInterval() const override;
    bool Closed() const override;

    void ShowTitle(const std::string& title) override;
    void Describe(const std::string& description) override;
    void ShowPointer(PointerShape shape) override;
    void Refuse() override;
    void PutOnClipboard(const std::string& text) override;
    void HandleOwn(int token) override;

private:
    TForm1& form_;
    QImage shown_; // the core's picture, its pixels not copied
};
