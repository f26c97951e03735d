// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowZoom.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

using WindowZoom::Step;

struct ZoomKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    Step step;
};

// Plus as each layout types it, with Ctrl; minus and 0 with Ctrl. Without Ctrl,
// or with Alt or the logo key beside it, they are the device's keys or nobody's.
const ZoomKey ZoomKeys[] = {
    {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, Step::In},
    {"Ctrl+Shift+= (plus)", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, Step::In},
    {"Ctrl+plus (a layout with a plus key)", Qt::Key_Plus, Qt::ControlModifier, Step::In},
    {"Ctrl+keypad plus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, Step::In},
    {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, Step::Out},
    {"Ctrl+keypad minus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, Step::Out},
    {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, Step::Back},
    {"plus", Qt::Key_Plus, Qt::ShiftModifier, Step::None},
    {"minus", Qt::Key_Minus, Qt::NoModifier, Step::None},
    {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, Step::None},
    {"=", Qt::Key_Equal, Qt::NoModifier, Step::None},
    {"0", Qt::Key_0, Qt::NoModifier, Step::None},
    {"Ctrl+Alt+=", Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier, Step::None},
    {"Ctrl+Meta+-", Qt::Key_Minus, Qt::ControlModifier | Qt::MetaModifier, Step::None},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, Step::None},
    {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, Step::None},
};

TEST(WindowZoom, KeysAskForTheirStep) {
    for (const ZoomKey& key : ZoomKeys) {
        const QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers);
        EXPECT_EQ(WindowZoom::StepFor(event), key.step) << key.name;
    }
}

struct FitCase {
    QSize atOne;
    QSize available;
    int largest;
    QSize frame = QSize(); // the window manager's, which no zoom enlarges
};

class ZoomThatFits : public ::testing::TestWithParam<FitCase> {};

TEST_P(ZoomThatFits, IsTheLargestWholeFactorThatFits) {
    const FitCase c = GetParam();
    EXPECT_EQ(WindowZoom::Largest(c.atOne, c.frame, c.available), c.largest)
        << c.atOne.width() << "x" << c.atOne.height() << " on " << c.available.width() << "x"
        << c.available.height();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ZoomThatFits,
    ::testing::Values(FitCase{QSize(474, 700), QSize(1920, 1040), 1},
                      // Height decides: 2 x 700 fits 1400 exactly, not 1399.
                      FitCase{QSize(474, 700), QSize(1280, 1400), 2},
                      FitCase{QSize(474, 700), QSize(1280, 1399), 1},
                      // Width decides: 3 x 474 = 1422 is one too many for 1421.
                      FitCase{QSize(474, 700), QSize(1421, 4000), 2},
                      FitCase{QSize(474, 700), QSize(3840, 2160), 3},
                      // The program's own title strip counts: 724 rows at 1.
                      FitCase{QSize(474, 724), QSize(1280, 1440), 1},
                      // A frame of 2 + 2 columns and 24 + 2 rows around it: a
                      // screen exactly twice the client area's height holds
                      // the window at 1 only.
                      FitCase{QSize(474, 700), QSize(1280, 1400), 1, QSize(4, 26)},
                      FitCase{QSize(474, 700), QSize(1280, 1426), 2, QSize(4, 26)},
                      FitCase{QSize(474, 700), QSize(1425, 4000), 2, QSize(4, 26)},
                      FitCase{QSize(474, 700), QSize(1426, 4000), 3, QSize(4, 26)},
                      // Already at a desktop's factor of 2.
                      FitCase{QSize(948, 1400), QSize(2560, 2880), 2},
                      // Too small a screen even at 1, and no screen at all.
                      FitCase{QSize(474, 700), QSize(400, 600), 1},
                      FitCase{QSize(474, 700), QSize(), 1}, FitCase{QSize(), QSize(800, 600), 1}));

struct StepCase {
    Step step;
    int zoom;
    int largest;
    std::optional<int> after;
};

TEST(WindowZoom, StepsStopAtTheEnds) {
    const StepCase cases[] = {
        {Step::In, 1, 3, 2},
        {Step::In, 2, 3, 3},
        {Step::In, 3, 3, std::nullopt}, // the largest that fits
        {Step::In, 1, 1, std::nullopt}, // a screen that holds no larger window
        {Step::Out, 3, 3, 2},
        {Step::Out, 2, 3, 1},
        {Step::Out, 1, 3, std::nullopt}, // the desktop's own size is the smallest
        {Step::Back, 3, 3, 1},
        {Step::Back, 1, 3, 1},
        {Step::In, 4, 2, std::nullopt}, // the screen has shrunk meanwhile
        {Step::Out, 4, 2, 3},
        {Step::None, 2, 3, std::nullopt},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(WindowZoom::After(c.step, c.zoom, c.largest), c.after)
            << "step " << int(c.step) << " from " << c.zoom << ", largest " << c.largest;
    }
}

struct CentreCase {
    const char* what;
    QRect before;
    QSize size;
    QPoint expected;
};

TEST(WindowZoom, TheFrameKeepsItsCentreWithinTheScreen) {
    const QRect screen(0, 0, 1280, 1600);
    const CentreCase cases[] = {
        {"centred, twice the size", QRect(402, 438, 476, 722), QSize(950, 1422), QPoint(165, 88)},
        {"and back", QRect(165, 88, 950, 1422), QSize(476, 722), QPoint(402, 438)},
        {"near the top left: moved only as far as the screen needs", QRect(10, 20, 476, 722),
         QSize(950, 1422), QPoint(0, 0)},
        {"near the bottom right", QRect(800, 870, 476, 722), QSize(950, 1422), QPoint(330, 178)},
        {"larger than the screen: its top left corner", QRect(402, 438, 476, 722),
         QSize(1422, 2122), QPoint(0, 0)},
    };
    for (const CentreCase& c : cases) {
        EXPECT_EQ(WindowZoom::KeepingCentre(c.before, c.size, screen), c.expected) << c.what;
    }
    // A screen that does not start at the origin (a second screen, a panel).
    EXPECT_EQ(WindowZoom::KeepingCentre(QRect(1500, 40, 476, 722), QSize(950, 1422),
                                        QRect(1280, 32, 1920, 1500)),
              QPoint(1280, 32))
        << "kept within the second screen";
}

} // namespace
