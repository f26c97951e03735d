// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationSpeed.h"

#include <charconv>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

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
std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number written in full, a leading plus sign allowed.
std::string_view WithoutPlus(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return text;
}

std::optional<int> WholeNumberOf(std::string_view text) {
    text = WithoutPlus(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Read in the C locale whatever locale the program runs in ("0.25", never
// "0,25"). A stream, not std::from_chars: the standard library the browser's
// build links (emscripten's libc++) reads no floating-point numbers with it.
std::optional<double> DecimalNumberOf(std::string_view text) {
    text = WithoutPlus(text);
    const bool startsAsNumber = !text.empty() && (text.front() == '-' || text.front() == '.' ||
                                                  (text.front() >= '0' && text.front() <= '9'));
    if (!startsAsNumber) {
        return std::nullopt;
    }
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ValueOf(std::string_view text) {
    text = Trimmed(text);
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return DecimalNumberOf(text);
    }
    if (text.find('/', slash + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> numerator = WholeNumberOf(Trimmed(text.substr(0, slash)));
    const std::optional<int> denominator = WholeNumberOf(Trimmed(text.substr(slash + 1)));
    if (!numerator || !denominator || *denominator <= 0) {
        return std::nullopt;
    }
    return double(*numerator) / *denominator;
}

} // namespace

std::optional<AnimationSpeed> AnimationSpeed::FromText(std::string_view text) {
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

std::string AnimationSpeed::AllAsText() {
    std::string speeds;
    for (int step = Slowest; step <= Fastest; ++step) {
        speeds += (speeds.empty() ? "" : ", ") + AnimationSpeed(step).Text();
    }
    return speeds;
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

std::string AnimationSpeed::Text() const {
    const Fraction factor = FactorOf(step_, OwnPace);
    std::string text = std::to_string(factor.numerator);
    if (factor.denominator != 1) {
        text.append("/").append(std::to_string(factor.denominator));
    }
    return text;
}
