// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DeviceState.h"

#include <sstream>
#include <string>

// What the device should hold, worked out from the arithmetic alone: the nine
// windows and the hidden columns 9 to 15 are one signed number, column c
// weighing 16^c. A stroke of a in column c adds a * 16^c on the addition face
// and subtracts it on the subtraction face. Column 15 is the last: what carries
// or borrows out of column 14 stays in it, above 15 or below 0.
//
// Deliberately nothing of the device's own code: no slides, no ripples, only
// sums, so that a wrong carry or borrow condition cannot hide in both.
class ArithmeticOracle {
public:
    using Number = __int128;
    static constexpr int Columns = 16;

    ArithmeticOracle() = default;
    explicit ArithmeticOracle(const DeviceState& state) : value_(ValueOf(state)) {}

    void Stroke(bool additionSide, int column, int amount) {
        value_ += (additionSide ? 1 : -1) * Number(amount) * Weight(column);
    }
    void Clear() { value_ = 0; }
    Number Value() const { return value_; }

    // The number's digits as the device holds them at rest after automatic
    // entries: columns 0 to 14 each 0 to 15, column 15 whatever is left.
    int Column(int c) const {
        const Number above = FloorDiv(value_, Weight(c));
        return c == Columns - 1 ? int(above) : int(above - FloorDiv(above, 16) * 16);
    }

    // Empty when every column agrees; otherwise what the device shows against
    // what the sum gives.
    std::string ColumnsUnlike(const DeviceState& state) const {
        for (int c = 0; c < Columns; ++c) {
            if (state.SliderValue[c] != Column(c)) {
                return Describe(state, "column " + std::to_string(c));
            }
        }
        return {};
    }
    // Empty when the device's columns add up to the number, whatever their
    // digits: a borrow by hand may leave -1 in a column.
    std::string ValueUnlike(const DeviceState& state) const {
        return ValueOf(state) == value_ ? std::string() : Describe(state, "value");
    }

    static Number ValueOf(const DeviceState& state) {
        Number value = 0;
        for (int c = 0; c < Columns; ++c) {
            value += Number(state.SliderValue[c]) * Weight(c);
        }
        return value;
    }
    static std::string Hex(Number value) {
        const bool negative = value < 0;
        char text[40];
        char* at = text + sizeof text;
        *--at = '\0';
        do {
            const int digit = int(value % 16);
            *--at = "0123456789ABCDEF"[negative ? -digit : digit];
            value /= 16;
        } while (value != 0);
        *--at = 'x';
        *--at = '0';
        if (negative) {
            *--at = '-';
        }
        return at;
    }

private:
    static Number Weight(int column) { return Number(1) << (4 * column); }
    static Number FloorDiv(Number a, Number b) {
        const Number q = a / b;
        return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
    }
    std::string Describe(const DeviceState& state, const std::string& what) const {
        std::ostringstream text;
        text << what << " wrong: the device holds " << Hex(ValueOf(state)) << " (columns 15..0:";
        for (int c = Columns - 1; c >= 0; --c) {
            text << ' ' << state.SliderValue[c];
        }
        text << "), the sum gives " << Hex(value_);
        return text.str();
    }

    Number value_ = 0;
};
