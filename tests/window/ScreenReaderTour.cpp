// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program with the Orca screen reader listening, as a blind user meets it
// (on_desktop.sh orca starts the desktop, Orca included). Judged by what Orca
// speaks and does, read from its debug file, and by the screen: the keys Orca
// takes as its commands must leave the device alone, and every other key must
// still work.
#include "DevicePoints.h"
#include "ExpectedPicture.h"
#include "RealWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <iostream>
#include <utility>

namespace {

QByteArray OrcaLog() {
    QFile log(qEnvironmentVariable("QUERSOLT_ORCA_LOG"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// What Orca has spoken so far, one line a phrase.
QStringList Spoken() {
    QStringList phrases;
    const QByteArray Marker = "SPEECH OUTPUT: '";
    for (const QByteArray& line : OrcaLog().split('\n')) {
        const qsizetype at = line.indexOf(Marker);
        if (at >= 0) {
            const QByteArray rest = line.mid(at + Marker.size());
            phrases << QString::fromUtf8(rest.left(rest.lastIndexOf('\'')));
        }
    }
    return phrases;
}

// Reads Orca's log until `found` holds, for as long as the window tests wait
// for the screen: Orca works through its events in its own time.
// Only the log from `from` (a size of it) on counts: what an earlier step or
// test made Orca write is no sign of what this one did.
bool OrcaLogShows(const std::function<bool(const QByteArray&)>& found, qsizetype from = 0) {
    QElapsedTimer clock;
    clock.start();
    do {
        if (found(OrcaLog().mid(from))) {
            return true;
        }
        QThread::msleep(100);
    } while (clock.elapsed() < RealWindow::PatientMs);
    return false;
}

// Waits until Orca has spoken a phrase starting with one of `words` after the
// first `after` phrases; returns whether it did.
bool SpeaksOneOf(const QStringList& words, qsizetype after) {
    return OrcaLogShows([&](const QByteArray&) {
        const QStringList phrases = Spoken();
        for (qsizetype i = after; i < phrases.size(); ++i) {
            for (const QString& each : words) {
                if (phrases[i].startsWith(each)) {
                    return true;
                }
            }
        }
        return false;
    });
}

bool Speaks(const QString& words, qsizetype after) {
    return SpeaksOneOf({words}, after);
}

// Orca logs each key press it hears as "PROCESS ATSPI_KEY_PRESSED_EVENT: '-'",
// by the key's text (Orca 43, Debian 12, told of the key by the accessibility
// registry), or as "PROCESS ATSPI_KEY_PRESSED_EVENT: 'minus' (20)", by its key
// symbol's name and key code (Orca 48, Debian 13, which reads the keyboard from
// the X server itself).
const QByteArray KeyPressProcessed = "PROCESS ATSPI_KEY_PRESSED_EVENT: '";

// Waits until Orca has been told of a key press with the given text ("-") or
// key symbol ("minus"), in its log from `from` on.
bool OrcaHeardKey(const QByteArray& text, const QByteArray& symbol, qsizetype from) {
    return OrcaLogShows(
        [&](const QByteArray& log) {
            return log.contains(KeyPressProcessed + text + "'") ||
                   log.contains(KeyPressProcessed + symbol + "' (");
        },
        from);
}

// The value Orca's log gives a field of a key event ("hw_code=82",
// "event_string=(-)", "keyval_name='minus'"), empty if the event has no such
// field.
QString FieldOf(const QString& event, const QString& field) {
    const QRegularExpression line(QStringLiteral("\\b%1=[(']?([^)'\\n]*)[)']?\\n").arg(field));
    return line.match(event).captured(1);
}

// Waits until Orca has taken a key press (by its key symbol's name,
// "KP_Subtract") as one of its commands: it logs the key, and then runs the
// command's handler for the key, named by its key code:
//   CONSUME ATSPI_KEY_PRESSED_EVENT: '-' (82) vvvvv         (Orca 43: by its text)
//   CONSUME ATSPI_KEY_PRESSED_EVENT: 'KP_Subtract' (82) vvvvv   (Orca 48: by its symbol)
// with "Handler is" on the next line (Orca 43) or a few lines on (Orca 48).
// Only its log from `from` on counts.
bool OrcaRanCommandFor(const QString& symbol, qsizetype from) {
    return OrcaLogShows(
        [&](const QByteArray& log) {
            const QString text = QString::fromUtf8(log).remove(u'\r'); // written to a terminal
            const QStringList events = text.split(QStringLiteral("KEYBOARD_EVENT:"));
            for (const QString& event : events) {
                if (!event.contains(QStringLiteral("type=ATSPI_KEY_PRESSED_EVENT")) ||
                    FieldOf(event, QStringLiteral("keyval_name")) != symbol) {
                    continue;
                }
                const QRegularExpression handler(
                    QStringLiteral("CONSUME ATSPI_KEY_PRESSED_EVENT: '[^'\\n]*' \\(%1\\) vvvvv\\n"
                                   "(?:[^\\n]*\\n){0,3}[^\\n]*Handler is")
                        .arg(FieldOf(event, QStringLiteral("hw_code"))));
                if (handler.match(text, text.indexOf(event)).hasMatch()) {
                    return true;
                }
            }
            return false;
        },
        from);
}

// Whether NumLock is on, as the X server says: Orca's keypad commands are
// commands only with NumLock off.
bool NumLockOn() {
    QProcess xset;
    xset.start(QStringLiteral("xset"), {QStringLiteral("q")});
    xset.waitForFinished();
    return QString::fromLatin1(xset.readAllStandardOutput())
        .contains(QRegularExpression(QStringLiteral("Num Lock:\\s+on")));
}

// Waits until the X server says NumLock is on.
bool NumLockTurnsOn() {
    QElapsedTimer clock;
    clock.start();
    while (!NumLockOn() && clock.elapsed() < RealWindow::PatientMs) {
        QThread::msleep(100);
    }
    return NumLockOn();
}

// The program's own messages, where the toolkit would say it kept a key back
// too long for the screen reader's answer.
QString ProgramMessages() {
    return QDir::temp().filePath(
        QStringLiteral("quersolt-screen-reader-%1.err").arg(QCoreApplication::applicationPid()));
}

RealWindow::Options WithMessagesKept() {
    RealWindow::Options options;
    options.standardErrorFile = ProgramMessages();
    return options;
}

class ScreenReaderTour : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariable("QUERSOLT_ORCA_LOG").isEmpty())
            << "run on_desktop.sh orca";
        ASSERT_TRUE(Speaks(QStringLiteral("Screen reader on"), 0)) << "Orca never started";
        // One Orca serves every test: what it said of an earlier test's window
        // is no sign of this one's.
        spokenBefore = Spoken().size();
        logBefore = OrcaLog().size();
        ASSERT_TRUE(window.Start()) << qPrintable(window.Failure());
    }

    // Whatever the keys were, the toolkit never gave up waiting for Orca's
    // answer to one.
    void TearDown() override {
        QFile messages(ProgramMessages());
        EXPECT_TRUE(messages.open(QIODevice::ReadOnly));
        EXPECT_FALSE(messages.readAll().contains("keyEventError"))
            << "the toolkit kept a key back waiting for the screen reader";
        messages.close();
        QFile::remove(ProgramMessages());
        if (HasFailure()) {
            std::cout << "Orca spoke in this test:\n";
            const QStringList phrases = Spoken();
            for (qsizetype i = spokenBefore; i < phrases.size(); ++i) {
                std::cout << "  " << phrases[i].toStdString() << "\n";
            }
        }
    }

    // Waits until the device shows the state; whether it did.
    bool Shows(const DeviceState& state) {
        return PixelsUnlike(window.WaitForPicture(PictureOf(state)), state) == 0;
    }

    qsizetype spokenBefore = 0;
    qsizetype logBefore = 0;
    RealWindow window{ProgramUnderTest(), WithMessagesKept()};
};

// The window and the device at start; a paste, a turning over by key and back,
// and Tab to the checkbox, each spoken; every key acted on the device, and Orca
// heard of every one.
TEST_F(ScreenReaderTour, OrcaSpeaksTheFaceAndNumberAfterEveryChange) {
    EXPECT_TRUE(Speaks(QStringLiteral("Tavimor-Quersolt frame"), spokenBefore))
        << "the window unannounced";
    EXPECT_TRUE(Speaks(QStringLiteral("Addition, 0"), spokenBefore))
        << "the start state unannounced";

    qsizetype before = Spoken().size();
    RealWindow::SetClipboardText(QStringLiteral("1F2B"));
    window.Key(QStringLiteral("ctrl+v"));
    EXPECT_TRUE(Shows(Showing({11, 2, 15, 1}))) << "the paste did not reach the device";
    EXPECT_TRUE(Speaks(QStringLiteral("Addition, 1F2B"), before)) << "the paste unspoken";

    before = Spoken().size();
    window.Key(QStringLiteral("minus"));
    EXPECT_TRUE(Shows(Showing({11, 2, 15, 1}, false))) << "- did not turn the device over";
    EXPECT_TRUE(Speaks(QStringLiteral("Subtraktion, 1F2B"), before)) << "the turning unspoken";
    before = Spoken().size();
    window.Key(QStringLiteral("plus"));
    EXPECT_TRUE(Shows(Showing({11, 2, 15, 1}))) << "+ did not turn the device back";
    EXPECT_TRUE(Speaks(QStringLiteral("Addition, 1F2B"), before)) << "the turning back unspoken";

    before = Spoken().size();
    window.Key(QStringLiteral("Tab"));
    EXPECT_TRUE(Speaks(QStringLiteral("Automatik verwenden check box checked"), before))
        << "Tab to the checkbox unspoken";
    before = Spoken().size();
    window.Key(QStringLiteral("shift+Tab"));
    EXPECT_TRUE(Speaks(QStringLiteral("Slide adder"), before)) << "Shift+Tab back unspoken";
    window.Key(QStringLiteral("Delete"));
    EXPECT_TRUE(Shows(Showing({}))) << "Delete did not clear the device";

    const std::initializer_list<std::pair<QByteArray, QByteArray>> keys{
        {"v", "v"},
        {"-", "minus"},
        {"+", "plus"},
        {"Tab", "Tab"},
        {"ISO_Left_Tab", "ISO_Left_Tab"},
        {"Delete", "Delete"}};
    for (const auto& [text, symbol] : keys) {
        EXPECT_TRUE(OrcaHeardKey(text, symbol, logBefore))
            << "Orca never heard of the key " << symbol.constData();
    }
}

// The keys Orca takes as its commands (here its desktop layout's keypad keys,
// with NumLock off) are Orca's alone: each leaves the face and the number as
// they were while Orca runs its command. The paste after each shows it: a
// paste adds on the addition face and subtracts on the subtraction face. With
// NumLock on, Orca leaves the keypad to the window.
TEST_F(ScreenReaderTour, KeysOrcaTakesAsItsCommandsLeaveTheDeviceAlone) {
    ASSERT_FALSE(NumLockOn()) << "Orca takes the keypad keys as commands with NumLock off";
    RealWindow::SetClipboardText(QStringLiteral("1F2B"));
    window.Key(QStringLiteral("ctrl+v"));
    ASSERT_TRUE(Shows(Showing({11, 2, 15, 1}))) << "the paste did not reach the device";
    RealWindow::SetClipboardText(QStringLiteral("1"));

    qsizetype logAtKey = OrcaLog().size();
    window.Key(QStringLiteral("KP_Subtract"));
    EXPECT_TRUE(OrcaRanCommandFor(QStringLiteral("KP_Subtract"), logAtKey)) << "no flat review";
    window.Key(QStringLiteral("ctrl+v"));
    EXPECT_TRUE(Shows(Showing({12, 2, 15, 1}))) << "KP_Subtract turned the device over";

    window.Key(QStringLiteral("minus"));
    ASSERT_TRUE(Shows(Showing({12, 2, 15, 1}, false))) << "- did not turn the device over";
    logAtKey = OrcaLog().size();
    window.Key(QStringLiteral("KP_Add"));
    EXPECT_TRUE(OrcaRanCommandFor(QStringLiteral("KP_Add"), logAtKey)) << "no say all";
    window.Key(QStringLiteral("ctrl+v"));
    EXPECT_TRUE(Shows(Showing({11, 2, 15, 1}, false))) << "KP_Add turned the device back";

    window.Key(QStringLiteral("plus"));
    ASSERT_TRUE(Shows(Showing({11, 2, 15, 1}))) << "+ did not turn the device back";
    qsizetype before = Spoken().size();
    logAtKey = OrcaLog().size();
    window.Key(QStringLiteral("KP_Delete"));
    EXPECT_TRUE(OrcaRanCommandFor(QStringLiteral("KP_Delete"), logAtKey)) << "no find dialog";
    // Orca's find dialog has the focus until Escape closes it: "Screen Reader
    // Find Dialog" in Orca 43, "Find dialog" in Orca 48.
    ASSERT_TRUE(SpeaksOneOf(
        {QStringLiteral("Screen Reader Find Dialog"), QStringLiteral("Find dialog")}, before))
        << "no find dialog";
    before = Spoken().size();
    window.Key(QStringLiteral("Escape"));
    ASSERT_TRUE(Speaks(QStringLiteral("Tavimor-Quersolt frame"), before)) << "no focus back";
    window.Key(QStringLiteral("ctrl+v"));
    EXPECT_TRUE(Shows(Showing({12, 2, 15, 1}))) << "KP_Delete cleared the device";

    // With NumLock on, the keypad is the user's: its - turns the device over.
    window.Key(QStringLiteral("Num_Lock"));
    ASSERT_TRUE(NumLockTurnsOn()) << "NumLock stayed off";
    window.Key(QStringLiteral("KP_Subtract"));
    EXPECT_TRUE(Shows(Showing({12, 2, 15, 1}, false))) << "Orca kept KP_Subtract with NumLock on";
    window.Key(QStringLiteral("Num_Lock"));
}

// The pace keys and the pause rename the window, and Orca speaks the new name
// as it is: the blind user hears the pace and the pause the title shows. A
// stroke of 15 at a quarter of the pace runs some 130 frames, long enough for
// P to find it running.
TEST_F(ScreenReaderTour, OrcaSpeaksThePaceAndThePauseTheTitleShows) {
    // A user hears the window and what has the focus in it before pressing a
    // key; a new name told to Orca while it still takes in the window's
    // arrival can go unspoken (Orca 48, on a busy machine).
    ASSERT_TRUE(Speaks(QStringLiteral("Tavimor-Quersolt frame"), spokenBefore))
        << "the window unannounced";
    ASSERT_TRUE(Speaks(QStringLiteral("Addition, 0"), spokenBefore))
        << "the start state unannounced";
    qsizetype before = Spoken().size();
    window.Key(QStringLiteral("bracketleft"));
    EXPECT_TRUE(Speaks(QStringLiteral("Tavimor-Quersolt (speed 1/2)"), before))
        << "the slower pace unspoken";
    before = Spoken().size();
    window.Key(QStringLiteral("bracketleft"));
    EXPECT_TRUE(Speaks(QStringLiteral("Tavimor-Quersolt (speed 1/4)"), before))
        << "the slowest pace unspoken";

    window.Click(DevicePoints::Digit(0, 15));
    const QImage still = PictureOf(Showing({}));
    window.WaitFor([&](const QImage& now) { return PixelsUnlike(now, still) != 0; });
    before = Spoken().size();
    window.Key(QStringLiteral("p"));
    EXPECT_TRUE(Speaks(QStringLiteral("Tavimor-Quersolt (speed 1/4, paused)"), before))
        << "the pause unspoken";
    before = Spoken().size();
    window.Key(QStringLiteral("p"));
    EXPECT_TRUE(Speaks(QStringLiteral("Tavimor-Quersolt (speed 1/4)"), before))
        << "the stroke's going on unspoken";
    EXPECT_TRUE(Shows(Showing({15}))) << "the stroke never ended";
}

} // namespace
