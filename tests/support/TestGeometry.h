// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <type_traits>

// Points, sizes and boxes for the tests of the device's core, which knows no
// toolkit. A box holds its corners' pixels both: TestBox(TestPoint(2, 3),
// TestPoint(4, 3)) is three pixels of row 3.
struct TestPoint {
    constexpr TestPoint() = default;
    constexpr TestPoint(int x, int y) : x_(x), y_(y) {}
    constexpr int x() const { return x_; }
    constexpr int y() const { return y_; }
    constexpr int& rx() { return x_; }
    constexpr int& ry() { return y_; }
    constexpr bool operator==(const TestPoint&) const = default;
    // The same point as a toolkit's, for the tests of the window that press
    // where the device's tests do.
    template <class Point>
        requires(std::is_constructible_v<Point, int, int> && !std::is_same_v<Point, TestPoint>)
    constexpr operator Point() const {
        return Point(x_, y_);
    }

private:
    int x_ = 0;
    int y_ = 0;
};

struct TestSize {
    constexpr TestSize(int width, int height) : width_(width), height_(height) {}
    constexpr int width() const { return width_; }
    constexpr int height() const { return height_; }

private:
    int width_;
    int height_;
};

struct TestBox {
    constexpr TestBox(TestPoint topLeft, TestPoint bottomRight)
        : topLeft_(topLeft), bottomRight_(bottomRight) {}
    constexpr int left() const { return topLeft_.x(); }
    constexpr int top() const { return topLeft_.y(); }
    constexpr int right() const { return bottomRight_.x(); }
    constexpr int bottom() const { return bottomRight_.y(); }
    constexpr int width() const { return right() - left() + 1; }
    constexpr int height() const { return bottom() - top() + 1; }
    constexpr bool contains(int x, int y) const {
        return left() <= x && x <= right() && top() <= y && y <= bottom();
    }

private:
    TestPoint topLeft_;
    TestPoint bottomRight_;
};
