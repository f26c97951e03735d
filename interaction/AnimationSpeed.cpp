// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationSpeed.h"

#include <QStringList>

namespace {

// The factor of a speed as a fraction: a step below the own pace doubles the
// hold, a step above halves it.
struct Fraction {
    int numerator;
    int denominator;
};

Fraction FactorOf(int step, int ownPace) {
    return step < ownPace ? Fraction{1, 1 << (ownPace - step)} : Fraction{1 << (step - ownPace), 1};
}

// A written speed as a number: "1/4" or "0.25". Nothing for anything else.
std::optional<double> ValueOf(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    bool ok = false;
    if (parts.size() == 1) {
        const double value = parts[0].toDouble(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }
    if (parts.size() != 2) {
        return std::nullopt;
    }
    bool denominatorOk = false;
    const int numerator = parts[0].toInt(&ok);
    const int denominator = parts[1].toInt(&denominatorOk);
    if (!ok || !denominatorOk || denominator <= 0) {
        return std::nullopt;
    }
    return double(numerator) / denominator;
}

} // namespace

std::optional<AnimationSpeed> AnimationSpeed::FromText(const QString& text) {
    const std::optional<double> value = ValueOf(text);
    if (!value) {
        return std::nullopt;
    }
    // The five speeds are powers of two, exact as binary fractions.
    for (int step = Slowest; step <= Fastest; ++step) {
        const Fraction factor = FactorOf(step, OwnPace);
        if (*value == double(factor.numerator) / factor.denominator) {
            return AnimationSpeed(step);
        }
    }
    return std::nullopt;
}

QString AnimationSpeed::AllAsText() {
    QStringList speeds;
    for (int step = Slowest; step <= Fastest; ++step) {
        speeds << AnimationSpeed(step).Text();
    }
    return speeds.join(QStringLiteral(", "));
}

std::optional<AnimationSpeed> AnimationSpeed::Faster() const {
    return step_ < Fastest ? std::optional(AnimationSpeed(step_ + 1)) : std::nullopt;
}

std::optional<AnimationSpeed> AnimationSpeed::Slower() const {
    return step_ > Slowest ? std::optional(AnimationSpeed(step_ - 1)) : std::nullopt;
}

std::chrono::microseconds AnimationSpeed::Hold(std::chrono::microseconds atOwnPace) const {
    const Fraction factor = FactorOf(step_, OwnPace);
    return atOwnPace * factor.denominator / factor.numerator;
}

QString AnimationSpeed::Text() const {
    const Fraction factor = FactorOf(step_, OwnPace);
    return factor.denominator == 1
               ? QString::number(factor.numerator)
               : QStringLiteral("%1/%2").arg(factor.numerator).arg(factor.denominator);
}
