// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop program plays the scenario table (tests/web/scenarios.json), the
// inputs every front end is given alike, in its real window, as a person gives
// them: clicks and drags of the mouse, keys and Ctrl+keys, a key held down
// with the X server's own repeat and a click given meanwhile, a paste from the
// X clipboard (put there by xclip) with Ctrl+V, "Automatik verwenden" clicked.
// After every step the window must come to rest on the very picture the
// device's core alone shows after the same input (tests/scenarios), must have
// beeped as often as the core refused, and must tell a screen reader (read over
// the accessibility bus) the core's description. A scenario the window cannot be
// given is marked in the table, with the reason, and left to the core alone.
#include "AccessibleDescription.h"
#include "CheckBoxLook.h"
#include "CorePlayer.h"
#include "ExpectedPicture.h"
#include "KeyboardWatch.h"
#include "RealWindow.h"
#include "Scenarios.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>

// A failed row is named by its name, not its bytes.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << qPrintable(scenario.name);
}

namespace {

// The keys the scenarios use, as xdotool names them.
struct DesktopKey {
    DeviceKeyCode code;
    const char* keysym;
};
constexpr DesktopKey DesktopKeys[] = {
    {DeviceKeyCode::Plus, "plus"},
    {DeviceKeyCode::Minus, "minus"},
    {DeviceKeyCode::Delete, "Delete"},
    {DeviceKeyCode::P, "p"},
};

QString KeysymOf(DeviceKeyCode code) {
    for (const DesktopKey& key : DesktopKeys) {
        if (key.code == code) {
            return QString::fromLatin1(key.keysym);
        }
    }
    ADD_FAILURE() << "a key of the scenarios without its X name";
    return {};
}

// How many of the server's repeats of a held key must reach the window once
// the device is at rest: a program that took a repeat for a new press would
// act on the first of them.
constexpr int RepeatsAtRest = 3;

// Where the screenshot and the picture differ: how many pixels, within which
// rectangle, and the first of them with both colours.
std::string DifferenceOf(const QImage& shot, const QImage& expected) {
    if (shot.width() < expected.width() || shot.height() < expected.height()) {
        return "the window is " + std::to_string(shot.width()) + " x " +
               std::to_string(shot.height());
    }
    int differing = 0;
    QRect area;
    QString first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb shown = shot.pixel(x, y) & 0xffffff;
            const QRgb wanted = expected.pixel(x, y) & 0xffffff;
            if (shown == wanted) {
                continue;
            }
            if (differing++ == 0) {
                first = QStringLiteral("(%1, %2) is #%3 instead of #%4")
                            .arg(x)
                            .arg(y)
                            .arg(shown, 6, 16, QLatin1Char('0'))
                            .arg(wanted, 6, 16, QLatin1Char('0'));
            }
            area |= QRect(x, y, 1, 1);
        }
    }
    return QStringLiteral("%1 pixels differ within %2 x %3 at (%4, %5); %6")
        .arg(differing)
        .arg(area.width())
        .arg(area.height())
        .arg(area.x())
        .arg(area.y())
        .arg(first)
        .toStdString();
}

QList<Scenario> DesktopScenarios() {
    QList<Scenario> playable;
    for (const Scenario& scenario : ReadScenarios()) {
        if (scenario.notOnDesktop.isEmpty()) {
            playable << scenario;
        } else {
            std::printf("%s: left to the core alone (%s)\n", qPrintable(scenario.name),
                        qPrintable(scenario.notOnDesktop));
        }
    }
    return playable;
}

class ScenarioTour : public ::testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Start()) << qPrintable(window.Failure());
        keyboard.emplace(window.WindowId());
    }

    void Give(const ScenarioStep& step, const CoreShows& expected);
    void Hold(const ScenarioStep& step, const CoreShows& expected);
    void TickAutomatic(bool ticked);
    void Paste(const QString& text);
    void WaitForRest(const CoreShows& expected, const QString& after);
    void WaitForDescription(const QString& expected, const QString& after);

    // At four times the pace: the frames and the outcome are the same at every
    // pace, and the rows' strokes and ripples take a quarter of the time.
    RealWindow window{
        ProgramUnderTest(), [] {
            RealWindow::Options fast;
            fast.arguments = QStringList{QStringLiteral("--speed"), QStringLiteral("4")};
            return fast;
        }()};
    std::optional<KeyboardWatch> keyboard;
    // What a screen reader reads of the device.
    AccessibleDescription description{QStringLiteral("Slide adder")};
    bool automatic = true; // "Automatik verwenden" is ticked at the start
};

void ScenarioTour::Give(const ScenarioStep& step, const CoreShows& expected) {
    switch (step.kind) {
    case ScenarioStep::Kind::Click:
        window.Click(step.at);
        break;
    case ScenarioStep::Kind::Press:
        window.Do({RealWindow::MoveTo(step.at), RealWindow::Press()});
        break;
    case ScenarioStep::Kind::Move:
        window.Do({RealWindow::MoveTo(step.at)});
        break;
    case ScenarioStep::Kind::Release:
        window.Do({RealWindow::MoveTo(step.at), RealWindow::Release()});
        break;
    case ScenarioStep::Kind::Cancel:
        FAIL() << "an X11 mouse cannot cancel a pointer: the scenario belongs under not_on";
    case ScenarioStep::Kind::Paste:
        Paste(step.text);
        break;
    case ScenarioStep::Kind::Automatic:
        TickAutomatic(step.ticked);
        break;
    case ScenarioStep::Kind::Key:
        window.Key(KeysymOf(step.key));
        break;
    case ScenarioStep::Kind::CtrlKey:
        window.Key(QStringLiteral("ctrl+") + KeysymOf(step.key));
        break;
    case ScenarioStep::Kind::Held:
        Hold(step, expected);
        break;
    }
}

// The key goes down, the click follows at once, and the key stays down until
// the device has come to rest and the server has repeated the key at rest
// too; then it comes up. The server repeats it as often as it does: the
// device must act on the press alone.
void ScenarioTour::Hold(const ScenarioStep& step, const CoreShows& expected) {
    const QString key = KeysymOf(step.key);
    const int before = keyboard->KeyPresses();
    window.Do({RealWindow::KeyDown(key)});
    window.Click(step.at);
    WaitForRest(expected, QStringLiteral("the held key's press and the click"));
    const int atRest = keyboard->KeyPresses();
    const bool repeated =
        keyboard->WaitForKeyPresses(atRest + RepeatsAtRest, RealWindow::PatientMs);
    window.Do({RealWindow::KeyUp(key)});
    ASSERT_TRUE(repeated) << "the X server repeated the held key " << atRest - before
                          << " times, and never at rest";
    std::printf("held %s: the X server repeated it %d times\n", qPrintable(key),
                keyboard->KeyPresses() - before - 1);
}

void ScenarioTour::TickAutomatic(bool ticked) {
    if (ticked == automatic) {
        return;
    }
    window.Click(CheckBoxLook::Box);
    const QImage shot =
        window.WaitFor([&](const QImage& now) { return CheckBoxLook::LooksTicked(now) == ticked; });
    ASSERT_EQ(CheckBoxLook::LooksTicked(shot), ticked) << "the checkbox never changed";
    automatic = ticked;
}

void ScenarioTour::Paste(const QString& text) {
    ASSERT_TRUE(RealWindow::SetClipboardText(text)) << "xclip never took the clipboard";
    window.Key(QStringLiteral("ctrl+v"));
}

// The device is at rest once the window shows the core's picture, after as
// many beeps as the core refused inputs: a refused input changes no picture,
// its beep is the sign that it was handled.
void ScenarioTour::WaitForRest(const CoreShows& expected, const QString& after) {
    ASSERT_TRUE(keyboard->WaitForBells(expected.refusals, RealWindow::PatientMs))
        << "after " << qPrintable(after) << ": " << keyboard->Bells()
        << " beeps, where the core refused " << expected.refusals << " inputs";
    const QImage shot = window.WaitForPicture(expected.picture);
    const QImage shown = RealWindow::Unscaled(shot, 1);
    if (PixelsUnlike(shown, expected.picture) != 0) {
        RealWindow::Keep(shot, GetParam().name + QStringLiteral("-window"));
        RealWindow::Keep(expected.picture, GetParam().name + QStringLiteral("-core"));
        FAIL() << "after " << qPrintable(after) << " the window never showed the core's picture: "
               << DifferenceOf(shown, expected.picture);
    }
    EXPECT_EQ(keyboard->Bells(), expected.refusals)
        << "after " << qPrintable(after) << ": beeps, where the core refused";
    WaitForDescription(expected.description, after);
}

// The device at rest tells a screen reader what the core tells it.
void ScenarioTour::WaitForDescription(const QString& expected, const QString& after) {
    constexpr int PollMs = 20;
    QElapsedTimer clock;
    clock.start();
    std::optional<QString> now = description.Now();
    while (now != expected && clock.elapsed() < RealWindow::PatientMs) {
        QThread::msleep(PollMs);
        now = description.Now();
    }
    ASSERT_TRUE(now.has_value()) << "after " << qPrintable(after)
                                 << ": no screen reader's view of the device";
    EXPECT_EQ(now->toStdString(), expected.toStdString())
        << "after " << qPrintable(after) << ": the device's description";
}

// Every row of the table that X11 can give, step by step.
TEST_P(ScenarioTour, ComesToRestOnTheCoresPictureAfterEveryStep) {
    const Scenario& scenario = GetParam();
    const QList<CoreShows> expected = CorePlayer::AfterEachStep(scenario);
    for (qsizetype i = 0; i < scenario.steps.size(); ++i) {
        const QString after = QStringLiteral("step %1").arg(i + 1);
        Give(scenario.steps[i], expected[i]);
        ASSERT_FALSE(HasFatalFailure()) << "at " << qPrintable(after);
        WaitForRest(expected[i], after);
        ASSERT_FALSE(HasFatalFailure());
    }
    if (scenario.steps.isEmpty()) {
        WaitForRest(expected.constLast(), QStringLiteral("the start"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ScenarioTour, ::testing::ValuesIn(DesktopScenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return info.param.name.toStdString();
                         });

} // namespace
