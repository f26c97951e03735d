// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceCore.h"
#include "Scenarios.h"

#include <QImage>
#include <QList>
#include <QString>

#include <string>

// What the device shows once it has come to rest: its picture (474 x 672), its
// description for a screen reader, and how often it has refused an input so
// far (a front end beeps each time).
struct CoreShows {
    QImage picture;
    QString description;
    int refusals = 0;
};

// Plays scenarios on the device's core alone, a front end of the test's own:
// unpaced, so that every animation has run to its end when Take returns, and
// each step meets the device at rest. Every front end must show what this one
// does after the same input.
class CorePlayer : public DeviceFrontEnd {
public:
    CorePlayer();

    // Plays one step and returns what the device shows then.
    CoreShows Play(const ScenarioStep& step);
    // What the device shows after each step of the scenario, on a fresh core;
    // the last is the scenario's outcome (the start, for no steps).
    static QList<CoreShows> AfterEachStep(const Scenario& scenario);

    void Present(const Canvas&, const std::vector<PixelArea>&) override {}
    void HandleEvents(Wait) override {}
    void HoldUntil(Clock::time_point) override {}
    void ShowTitle(const std::string&) override {}
    void Describe(const std::string& description) override { description_ = description; }
    void ShowPointer(PointerShape) override {}
    void Refuse() override { ++refusals_; }
    void PutOnClipboard(const std::string&) override {}

private:
    CoreShows Shows() const;
    void Pointer(DeviceInput::Kind kind, QPoint at);
    void Click(QPoint at);
    void Held(const ScenarioStep& step);

    DeviceCore core_;
    std::string description_;
    int refusals_ = 0;
};
