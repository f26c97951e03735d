// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoundShapes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace {

// A stretch of a row, in coordinates: from Left, included, to Right, excluded.
struct Interval {
    double Left = 0;
    double Right = 0;
};

RoundOutline Clamped(RoundOutline outline) {
    outline.RadiusX = std::clamp(outline.RadiusX, 0.0, (outline.Right - outline.Left) / 2);
    outline.RadiusY = std::clamp(outline.RadiusY, 0.0, (outline.Bottom - outline.Top) / 2);
    return outline;
}

// Where the row through height y crosses the rounded rectangle, if it does.
std::optional<Interval> Crossing(const RoundOutline& o, double y) {
    if (y < o.Top || y >= o.Bottom) {
        return std::nullopt;
    }
    double inset = 0;
    const double fromCorner = y < o.Top + o.RadiusY      ? o.Top + o.RadiusY - y
                              : y > o.Bottom - o.RadiusY ? y - (o.Bottom - o.RadiusY)
                                                         : 0.0;
    if (fromCorner > 0 && o.RadiusY > 0) {
        const double across = fromCorner / o.RadiusY;
        inset = o.RadiusX * (1.0 - std::sqrt(std::max(0.0, 1.0 - across * across)));
    }
    return Interval{o.Left + inset, o.Right - inset};
}

// The pixels whose centres lie in [left, right) along row y.
void AddPixels(ShapeRuns& runs, int y, double left, double right) {
    const int first = int(std::ceil(left - 0.5));
    const int end = int(std::ceil(right - 0.5));
    if (first < end) {
        runs.push_back(ShapeRun{y, first, end});
    }
}

std::pair<int, int> RowsOf(double top, double bottom) {
    return {int(std::ceil(top - 0.5)), int(std::ceil(bottom - 0.5))};
}

// The rounded rectangle grown by `by` on every side (shrunk where negative),
// its corners' radii grown alike; a corner shrunk past its radius is sharp.
RoundOutline Offset(const RoundOutline& o, double by) {
    return RoundOutline{o.Left - by,
                        o.Top - by,
                        o.Right + by,
                        o.Bottom + by,
                        std::max(0.0, o.RadiusX + by),
                        std::max(0.0, o.RadiusY + by)};
}

// Pixels named by points: the pixel whose top left corner is nearest.
int Named(double coordinate) {
    return int(std::floor(coordinate + 0.5));
}

// Pixels as runs, row by row.
ShapeRuns RunsOf(std::set<std::pair<int, int>> pixels) {
    ShapeRuns runs;
    for (const auto& [y, x] : pixels) {
        if (!runs.empty() && runs.back().Y == y && runs.back().Right == x) {
            ++runs.back().Right;
        } else {
            runs.push_back(ShapeRun{y, x, x + 1});
        }
    }
    return runs;
}

// One quarter of an ellipse around (cx, cy), towards (sx, sy) = (+-1, +-1): a
// pixel for every whole step along the axis the curve runs most along.
void QuarterEllipse(std::set<std::pair<int, int>>& pixels, double cx, double cy, double rx,
                    double ry, int sx, int sy) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    // Steps across: where the curve runs more across than down (near the top).
    const double turnX = rx * rx / std::sqrt(rx * rx + ry * ry); // the slope is 1 here
    for (int i = 0; i <= int(std::floor(turnX)); ++i) {
        const double dx = i;
        const double dy = ry * std::sqrt(std::max(0.0, 1.0 - (dx / rx) * (dx / rx)));
        pixels.emplace(Named(cy + sy * dy), Named(cx + sx * dx));
    }
    const double turnY = ry * ry / std::sqrt(rx * rx + ry * ry);
    for (int j = 0; j <= int(std::floor(turnY)); ++j) {
        const double dy = j;
        const double dx = rx * std::sqrt(std::max(0.0, 1.0 - (dy / ry) * (dy / ry)));
        pixels.emplace(Named(cy + sy * dy), Named(cx + sx * dx));
    }
}

} // namespace

ShapeRuns FilledShape(const RoundOutline& outline) {
    const RoundOutline o = Clamped(outline);
    ShapeRuns runs;
    const auto [first, end] = RowsOf(o.Top, o.Bottom);
    for (int y = first; y < end; ++y) {
        if (const auto crossing = Crossing(o, y + 0.5)) {
            AddPixels(runs, y, crossing->Left, crossing->Right);
        }
    }
    return runs;
}

ShapeRuns ThinOutline(const RoundOutline& outline) {
    const RoundOutline o = Clamped(outline);
    std::set<std::pair<int, int>> pixels;
    const int left = Named(o.Left);
    const int right = Named(o.Right);
    const int top = Named(o.Top);
    const int bottom = Named(o.Bottom);
    // The straight sides, between the corners.
    for (int x = Named(o.Left + o.RadiusX); x <= Named(o.Right - o.RadiusX); ++x) {
        pixels.emplace(top, x);
        pixels.emplace(bottom, x);
    }
    for (int y = Named(o.Top + o.RadiusY); y <= Named(o.Bottom - o.RadiusY); ++y) {
        pixels.emplace(y, left);
        pixels.emplace(y, right);
    }
    // The corners.
    QuarterEllipse(pixels, o.Left + o.RadiusX, o.Top + o.RadiusY, o.RadiusX, o.RadiusY, -1, -1);
    QuarterEllipse(pixels, o.Right - o.RadiusX, o.Top + o.RadiusY, o.RadiusX, o.RadiusY, 1, -1);
    QuarterEllipse(pixels, o.Left + o.RadiusX, o.Bottom - o.RadiusY, o.RadiusX, o.RadiusY, -1, 1);
    QuarterEllipse(pixels, o.Right - o.RadiusX, o.Bottom - o.RadiusY, o.RadiusX, o.RadiusY, 1, 1);
    return RunsOf(std::move(pixels));
}

ShapeRuns WideOutline(const RoundOutline& outline, int penWidth) {
    const RoundOutline o = Clamped(outline);
    const double half = penWidth / 2.0;
    const RoundOutline outer = Offset(o, half);
    const RoundOutline inner = Offset(o, -half);
    ShapeRuns runs;
    const auto [first, end] = RowsOf(outer.Top, outer.Bottom);
    for (int y = first; y < end; ++y) {
        const auto out = Crossing(outer, y + 0.5);
        if (!out) {
            continue;
        }
        const auto in = inner.Right > inner.Left ? Crossing(inner, y + 0.5) : std::nullopt;
        if (!in) {
            AddPixels(runs, y, out->Left, out->Right);
            continue;
        }
        AddPixels(runs, y, out->Left, in->Left);
        AddPixels(runs, y, in->Right, out->Right);
    }
    return runs;
}

ShapeRuns WideLine(int x1, int y1, int x2, int y2, int penWidth) {
    const double half = penWidth / 2.0;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    std::set<std::pair<int, int>> pixels;
    const int left = int(std::floor(std::min(x1, x2) - half)) - 1;
    const int right = int(std::ceil(std::max(x1, x2) + half)) + 1;
    const int top = int(std::floor(std::min(y1, y2) - half)) - 1;
    const int bottom = int(std::ceil(std::max(y1, y2) + half)) + 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double px = x + 0.5 - x1;
            const double py = y + 0.5 - y1;
            const double along =
                length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
            const double ex = px - along * dx;
            const double ey = py - along * dy;
            if (ex * ex + ey * ey <= half * half) {
                pixels.emplace(y, x);
            }
        }
    }
    return RunsOf(std::move(pixels));
}
