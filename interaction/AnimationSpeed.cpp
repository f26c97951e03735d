// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationSpeed.h"

#include <charconv>
#include <string>
#include <string_view>

namespace {

// The factor of a speed as a fraction: a step below the own pace doubles the
// hold, a step above halves it.
struct Fraction {
    // At least one of the two is 1, and both are powers of two, so the fraction is always in
    // lowest terms.
    int numerator;
    int denominator;
};

Fraction FactorOf(int step, int ownPace) {
    // With an own pace of 2, step 0 gives 1/4, step 2 gives 1/1 and step 4 gives 4/1.
    return step < ownPace ? Fraction{1, 1 << (ownPace - step)} : Fraction{1 << (step - ownPace), 1};
}

// A written speed as a number: "1/4" or "0.25". Nothing for anything else.
std::string_view Trimmed(std::string_view text) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed,
    // whatever the locale.
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // The test for empty comes first, because front() must not be called on an empty view; text of
    // nothing but spaces ends up empty.
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number written in full, a leading plus sign allowed.
template <class Number>
std::optional<Number> NumberOf(std::string_view text) {
    // from_chars accepts a minus sign but no plus, so one plus is removed. "+-1" keeps its plus
    // and is therefore rejected instead of being read as -1.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "2x" would pass as 2 if the end
    // were not checked. Empty text and numbers too large for the type are rejected as well.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ValueOf(std::string_view text) {
    text = Trimmed(text);
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return NumberOf<double>(text);
    }
    // A second slash, as in "1/2/4", makes the text no speed at all.
    if (text.find('/', slash + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    // Each side is trimmed by itself, so "1 / 4" is read like "1/4". Both must be whole numbers:
    // "0.5/2" gives nothing.
    const std::optional<int> numerator = NumberOf<int>(Trimmed(text.substr(0, slash)));
    const std::optional<int> denominator = NumberOf<int>(Trimmed(text.substr(slash + 1)));
    // A zero denominator must not reach the division, and a negative one is not accepted even
    // where the quotient would be positive.
    if (!numerator || !denominator || *denominator <= 0) {
        return std::nullopt;
    }
    // The numerator is converted first; an integer division would turn 1/4 into 0.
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
        // Values are compared, not spellings, so "2/8" finds the same speed as "0.25". A number
        // between two speeds, such as 0.3, matches none, nor does "nan", which equals nothing.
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
    // Nothing at the top end, which AnimationPace::Faster passes on as a refusal.
    return step_ < Fastest ? std::optional(AnimationSpeed(step_ + 1)) : std::nullopt;
}

std::optional<AnimationSpeed> AnimationSpeed::Slower() const {
    return step_ > Slowest ? std::optional(AnimationSpeed(step_ - 1)) : std::nullopt;
}

std::chrono::microseconds AnimationSpeed::Hold(std::chrono::microseconds atOwnPace) const {
    const Fraction factor = FactorOf(step_, OwnPace);
    // Multiplying before dividing keeps the whole microseconds exact for as long as possible: 1000
    // at speed 1/4 becomes 4000, and at speed 4 it becomes 250. A remainder is cut off, and a hold
    // of zero stays zero.
    return atOwnPace * factor.denominator / factor.numerator;
}

std::string AnimationSpeed::Text() const {
    const Fraction factor = FactorOf(step_, OwnPace);
    // Whole speeds are written without a denominator, "2" rather than "2/1"; FromText reads both
    // forms.
    return factor.denominator == 1
               ? std::to_string(factor.numerator)
               : std::to_string(factor.numerator) + "/" + std::to_string(factor.denominator);
}
