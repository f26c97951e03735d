// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program with the Orca screen reader listening, as a blind user meets it
// (on_desktop.sh orca starts the desktop, Orca included). Judged by what Orca
// speaks, read from its debug file, and by the screen: every key must still
// work while Orca takes part in their handling.
#include "ExpectedPicture.h"
#include "RealWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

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
bool OrcaLogShows(const std::function<bool(const QByteArray&)>& found) {
    QElapsedTimer clock;
    clock.start();
    do {
        if (found(OrcaLog())) {
            return true;
        }
        QThread::msleep(100);
    } while (clock.elapsed() < RealWindow::PatientMs);
    return false;
}

// Waits until Orca has spoken a phrase starting with `words` after the first
// `after` phrases; returns whether it did.
bool Speaks(const QString& words, qsizetype after) {
    return OrcaLogShows([&](const QByteArray&) {
        const QStringList phrases = Spoken();
        for (qsizetype i = after; i < phrases.size(); ++i) {
            if (phrases[i].startsWith(words)) {
                return true;
            }
        }
        return false;
    });
}

// Waits until Orca has been told of a key press with the given name ("-").
bool OrcaHeardKey(const QByteArray& name) {
    return OrcaLogShows([&](const QByteArray& log) {
        return log.contains("PROCESS ATSPI_KEY_PRESSED_EVENT: '" + name + "'");
    });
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
        ASSERT_TRUE(window.Start()) << qPrintable(window.Failure());
    }

    void TearDown() override { QFile::remove(ProgramMessages()); }

    RealWindow window{ProgramUnderTest(), WithMessagesKept()};
};

// The window and the device at start; a paste, a turning over by key, and Tab
// to the checkbox, each spoken; every key acted on the device, none was kept
// back waiting for Orca, and Orca heard of every one.
TEST_F(ScreenReaderTour, OrcaSpeaksTheFaceAndNumberAfterEveryChange) {
    EXPECT_TRUE(Speaks(QStringLiteral("Tavimor-Quersolt frame"), 0)) << "the window unannounced";
    EXPECT_TRUE(Speaks(QStringLiteral("Addition, 0"), 0)) << "the start state unannounced";

    qsizetype before = Spoken().size();
    RealWindow::SetClipboardText(QStringLiteral("1F2B"));
    window.Key(QStringLiteral("ctrl+v"));
    const DeviceState pasted = Showing({11, 2, 15, 1});
    EXPECT_EQ(PixelsUnlike(window.WaitForPicture(PictureOf(pasted)), pasted), 0)
        << "the paste did not reach the device";
    EXPECT_TRUE(Speaks(QStringLiteral("Addition, 1F2B"), before)) << "the paste unspoken";

    before = Spoken().size();
    window.Key(QStringLiteral("minus"));
    const DeviceState turned = Showing({11, 2, 15, 1}, false);
    EXPECT_EQ(PixelsUnlike(window.WaitForPicture(PictureOf(turned)), turned), 0)
        << "- did not turn the device over";
    EXPECT_TRUE(Speaks(QStringLiteral("Subtraktion, 1F2B"), before)) << "the turning unspoken";

    before = Spoken().size();
    window.Key(QStringLiteral("Tab"));
    EXPECT_TRUE(Speaks(QStringLiteral("Automatik verwenden check box checked"), before))
        << "Tab to the checkbox unspoken";
    before = Spoken().size();
    window.Key(QStringLiteral("shift+Tab"));
    EXPECT_TRUE(Speaks(QStringLiteral("Slide adder"), before)) << "Shift+Tab back unspoken";
    window.Key(QStringLiteral("Delete"));
    const DeviceState cleared = Showing({}, false);
    EXPECT_EQ(PixelsUnlike(window.WaitForPicture(PictureOf(cleared)), cleared), 0)
        << "Delete did not clear the device";

    for (const QByteArray key : {"v", "-", "Tab", "ISO_Left_Tab", "Delete"}) {
        EXPECT_TRUE(OrcaHeardKey(key)) << "Orca never heard of the key " << key.constData();
    }
    QFile messages(ProgramMessages());
    ASSERT_TRUE(messages.open(QIODevice::ReadOnly));
    EXPECT_FALSE(messages.readAll().contains("keyEventError"))
        << "a key was kept back waiting for the screen reader";
}

} // namespace
