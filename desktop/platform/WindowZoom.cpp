// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowZoom.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// Shift is no part of the choice: on many layouts plus itself is a shifted key.
constexpr Qt::KeyboardModifiers ChoosingModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// One axis of KeepingCentre: the start of a span of `length` centred where the
// span from `start` of `before` was, within the span `from` .. `from + room`.
int Centred(int start, int before, int length, int from, int room) {
    const int centred = start + (before - length) / 2;
    if (length > room) {
        return from;
    }
    return std::clamp(centred, from, from + room - length);
}

} // namespace

namespace WindowZoom {

Step StepFor(const QKeyEvent& event) {
    if ((event.modifiers() & ChoosingModifiers) != Qt::ControlModifier) {
        return Step::None;
    }
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return Step::In;
    case Qt::Key_Minus:
        return Step::Out;
    case Qt::Key_0:
        return Step::Back;
    default:
        return Step::None;
    }
}

int Largest(QSize atOne, QSize frame, QSize available) {
    if (atOne.isEmpty()) {
        return 1;
    }
    const QSize inside = available - frame.expandedTo(QSize(0, 0));
    return std::max(1, std::min(inside.width() / atOne.width(), inside.height() / atOne.height()));
}

std::optional<int> After(Step step, int zoom, int largest) {
    switch (step) {
    case Step::In:
        return zoom < largest ? std::optional<int>(zoom + 1) : std::nullopt;
    case Step::Out:
        return zoom > 1 ? std::optional<int>(zoom - 1) : std::nullopt;
    case Step::Back:
        return 1;
    case Step::None:
        break;
    }
    return std::nullopt;
}

QPoint KeepingCentre(QRect before, QSize size, QRect available) {
    return QPoint(
        Centred(before.x(), before.width(), size.width(), available.x(), available.width()),
        Centred(before.y(), before.height(), size.height(), available.y(), available.height()));
}

} // namespace WindowZoom
