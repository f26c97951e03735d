// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardAndClipboard.h"

#include "AnimationHost.h"
#include "AutomaticEntry.h"
#include "Clearing.h"
#include "DeviceState.h"
#include "DrawColumn.h"
#include "TurningOver.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QRegularExpression>

namespace {

// There is one window more than there are sliders: a pasted number has at most eight digits, while
// NumberShown reads nine.
constexpr int ColumnsWithSliders = 8;
constexpr int Windows = 9;
constexpr int HighestDigit = 15;

} // namespace

std::optional<std::vector<Stroke>> StrokesForText(const QString& text) {
    // The length is taken before trimming, so surrounding spaces count towards the limit.
    if (text.size() > LongestPastedText) {
        return std::nullopt;
    }
    // Built once and kept. The prefix 0x, 0X or # is optional, but at least one digit must follow:
    // "#1f" is a number, "0x" alone is not.
    static const QRegularExpression number(
        QStringLiteral("^(?:0[xX]|#)?([0-9A-Fa-f]{1,%1})$").arg(ColumnsWithSliders));
    const QRegularExpressionMatch match = number.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString digits = match.captured(1);
    std::vector<Stroke> strokes;
    for (int column = 0; column < digits.size(); ++column) {
        // Column 0 is the rightmost digit: "293A" gives 10 for column 0, then 3, 9 and 2 for
        // columns 1 to 3.
        const QChar digit = digits.at(digits.size() - 1 - column);
        const int amount = QString(digit).toInt(nullptr, 16);
        // A zero needs no stroke. The text "0" therefore gives an empty list, which is a success
        // and not the same as the nothing returned for unreadable text.
        if (amount != 0) {
            strokes.push_back({column, amount});
        }
    }
    return strokes;
}

std::optional<QString> NumberShown(const DeviceState& state) {
    QString number;
    // Going from the highest window down meets the leading zeros first, where they can be left
    // out.
    for (int column = Windows - 1; column >= 0; --column) {
        const int digit = DigitShown(state, column);
        // A digit outside 0 to 15 is an arrow in the window, and then there is no number to tell.
        if (digit < 0 || digit > HighestDigit) {
            return std::nullopt;
        }
        // Zeros are skipped only until the first other digit: windows reading 000000205 give
        // "205".
        if (!number.isEmpty() || digit != 0) {
            number += QString::number(digit, 16).toUpper();
        }
    }
    // With all windows at zero every digit was skipped, so the single "0" is supplied here.
    return number.isEmpty() ? QStringLiteral("0") : number;
}

QString DeviceDescription(const DeviceState& state) {
    const QString face =
        state.AdditionSide ? QStringLiteral("Addition") : QStringLiteral("Subtraktion");
    const std::optional<QString> number = NumberShown(state);
    return face + QStringLiteral(", ") + number.value_or(QStringLiteral("a window shows an arrow"));
}

KeyCommand CommandFor(const QKeyEvent& event) {
    // Paste and copy are matched as the platform's standard shortcuts, which may be several key
    // combinations, before single keys are looked at.
    if (event.matches(QKeySequence::Paste)) {
        return KeyCommand::Paste;
    }
    if (event.matches(QKeySequence::Copy)) {
        return KeyCommand::Copy;
    }
    switch (event.key()) {
    case Qt::Key_Plus:
        return KeyCommand::ShowAddition;
    case Qt::Key_Minus:
        return KeyCommand::ShowSubtraction;
    case Qt::Key_Delete:
        return KeyCommand::Clear;
    default:
        return KeyCommand::None;
    }
}

bool KeyboardAndClipboard::Perform(KeyCommand command, QClipboard& clipboard) {
    switch (command) {
    case KeyCommand::Paste:
        return Paste(clipboard.text());
    case KeyCommand::Copy:
        return Copy(clipboard);
    case KeyCommand::ShowAddition:
        return ShowFace(true);
    case KeyCommand::ShowSubtraction:
        return ShowFace(false);
    case KeyCommand::Clear:
        return Clear();
    case KeyCommand::None:
        break;
    }
    return false;
}

// Stroke after stroke, as automatic entries do them, the device busy from the
// first to the last: the window goes on handling what arrives in between, and
// refuses another paste, a press on a scale or a turning over meanwhile.
bool KeyboardAndClipboard::Paste(const QString& text) {
    // A slider being dragged counts as occupied too, since the strokes would move sliders under
    // the user's hand.
    if (state_.Busy || state_.DraggingMain || state_.DraggingCarry) {
        return false;
    }
    const std::optional<std::vector<Stroke>> strokes = StrokesForText(text);
    if (!strokes) {
        return false;
    }
    // One animation from the first stroke to the last: a pause holds all of it.
    const AnimationPace::Running running(host_.Pace(), AnimationPace::Input::Handled);
    // Strokes run from the lowest column up, as StrokesForText lists them. For "0" there are none,
    // and the paste succeeds without changing the number.
    for (const Stroke& stroke : *strokes) {
        AutomaticEntry(state_, host_, stroke.Column, stroke.Amount);
    }
    host_.Repaint();
    // Cleared only after the last repaint, so whatever checks the flag during it still finds the
    // device busy.
    state_.Busy = false;
    return true;
}

bool KeyboardAndClipboard::Copy(QClipboard& clipboard) const {
    if (state_.Busy) {
        return false;
    }
    const std::optional<QString> number = NumberShown(state_);
    // On a refusal the clipboard keeps what it held.
    if (!number) {
        return false;
    }
    clipboard.setText(*number);
    return true;
}

// The face already showing is no refusal: nothing needs doing.
bool KeyboardAndClipboard::ShowFace(bool addition) {
    // Checked before the face is compared, so while the device is busy even a request for the face
    // already showing is refused.
    if (state_.Busy) {
        return false;
    }
    if (state_.AdditionSide != addition) {
        FlipDevice(state_, host_);
    }
    return true;
}

bool KeyboardAndClipboard::Clear() {
    // A clearing must not start inside another animation that is still changing the same state.
    if (state_.Busy) {
        return false;
    }
    ResetDevice(state_, host_);
    return true;
}
