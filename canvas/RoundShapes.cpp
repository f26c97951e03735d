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

// Pixels named by points: the pixel to the right of and below the point.
int Named(double coordinate) {
    return int(std::floor(coordinate));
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
// pixel for every column (or row) whose centre the curve passes, where it runs
// more across than down (or more down than across), at the height (or
// position) the curve has at that centre.
void QuarterEllipse(std::set<std::pair<int, int>>& pixels, double cx, double cy, double rx,
                    double ry, int sx, int sy) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    const double diagonal = std::sqrt(rx * rx + ry * ry);
    const double turnX = rx * rx / diagonal; // where the slope is 1
    const double turnY = ry * ry / diagonal;
    const auto centresWithin = [](double from, double to, auto&& take) {
        const double low = std::min(from, to);
        const double high = std::max(from, to);
        for (int i = int(std::ceil(low - 0.5)); i + 0.5 <= high; ++i) {
            take(i, i + 0.5);
        }
    };
    centresWithin(cx, cx + sx * turnX, [&](int x, double centre) {
        const double across = (centre - cx) / rx;
        const double dy = ry * std::sqrt(std::max(0.0, 1.0 - across * across));
        pixels.emplace(Named(cy + sy * dy), x);
    });
    centresWithin(cy, cy + sy * turnY, [&](int y, double centre) {
        const double down = (centre - cy) / ry;
        const double dx = rx * std::sqrt(std::max(0.0, 1.0 - down * down));
        pixels.emplace(y, Named(cx + sx * dx));
    });
}

// --- A wide pen around a rounded rectangle --------------------------------
//
// A corner is the cubic curve that stands in for a quarter circle (control
// points a fraction Kappa of the radius along the sides). A pen's edges beside
// it are that curve moved out and in by half the pen's width the way outlines
// are widened: each side of the curve's control polygon is moved along its
// normal, and the moved sides' crossings are the new control points. Along a
// side the edges are exact; around a corner they keep a little closer to the
// outline than a true circle would, most at the middle of the corner.

constexpr double Kappa = 0.5522847498; // 4/3 (sqrt 2 - 1)
constexpr int CurveSteps = 8; // straight pieces a corner's curve is followed by

struct Point {
    double X = 0;
    double Y = 0;
};
using Polygon = std::vector<Point>;

Point Crossing(Point a, Point b, Point c, Point d) {
    // The lines through a, b and through c, d.
    const double rx = b.X - a.X;
    const double ry = b.Y - a.Y;
    const double sx = d.X - c.X;
    const double sy = d.Y - c.Y;
    const double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < 1e-12) {
        return b;
    }
    const double t = ((c.X - a.X) * sy - (c.Y - a.Y) * sx) / denominator;
    return Point{a.X + t * rx, a.Y + t * ry};
}

// The side a, b moved by `by` away from the point `inside`.
std::pair<Point, Point> MovedSide(Point a, Point b, Point inside, double by) {
    double nx = b.Y - a.Y;
    double ny = a.X - b.X;
    const double length = std::hypot(nx, ny);
    nx /= length;
    ny /= length;
    if (nx * ((a.X + b.X) / 2 - inside.X) + ny * ((a.Y + b.Y) / 2 - inside.Y) < 0) {
        nx = -nx;
        ny = -ny;
    }
    return {Point{a.X + by * nx, a.Y + by * ny}, Point{b.X + by * nx, b.Y + by * ny}};
}

// The corner around `centre` from p0 to p3, moved out by `by`, followed in
// straight pieces onto the polygon.
void AddCorner(Polygon& polygon, Point centre, Point p0, Point p3, double by) {
    const Point p1{p0.X + Kappa * (p3.X - centre.X), p0.Y + Kappa * (p3.Y - centre.Y)};
    const Point p2{p3.X + Kappa * (p0.X - centre.X), p3.Y + Kappa * (p0.Y - centre.Y)};
    const auto [a0, a1] = MovedSide(p0, p1, centre, by);
    const auto [b1, b2] = MovedSide(p1, p2, centre, by);
    const auto [c2, c3] = MovedSide(p2, p3, centre, by);
    const Point q0 = a0;
    const Point q1 = Crossing(a0, a1, b1, b2);
    const Point q2 = Crossing(b1, b2, c2, c3);
    const Point q3 = c3;
    for (int step = 0; step <= CurveSteps; ++step) {
        const double t = double(step) / CurveSteps;
        const double u = 1 - t;
        const double w0 = u * u * u;
        const double w1 = 3 * u * u * t;
        const double w2 = 3 * u * t * t;
        const double w3 = t * t * t;
        polygon.push_back(Point{w0 * q0.X + w1 * q1.X + w2 * q2.X + w3 * q3.X,
                                w0 * q0.Y + w1 * q1.Y + w2 * q2.Y + w3 * q3.Y});
    }
}

// The rounded rectangle's outline moved out by `by` (in, where negative).
Polygon MovedOutline(const RoundOutline& o, double by) {
    const double r = o.RadiusX;
    Polygon polygon;
    AddCorner(polygon, Point{o.Left + r, o.Top + r}, Point{o.Left, o.Top + r},
              Point{o.Left + r, o.Top}, by);
    AddCorner(polygon, Point{o.Right - r, o.Top + r}, Point{o.Right - r, o.Top},
              Point{o.Right, o.Top + r}, by);
    AddCorner(polygon, Point{o.Right - r, o.Bottom - r}, Point{o.Right, o.Bottom - r},
              Point{o.Right - r, o.Bottom}, by);
    AddCorner(polygon, Point{o.Left + r, o.Bottom - r}, Point{o.Left + r, o.Bottom},
              Point{o.Left, o.Bottom - r}, by);
    return polygon;
}

// One straight piece of a one-pixel outline: a pixel for every column (or
// row, where it runs more down than across) whose centre it passes, from its
// start, included, to its end, excluded, at the height (or position) the piece
// has at that centre.
void AddThinPiece(std::set<std::pair<int, int>>& pixels, Point a, Point b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    if (std::abs(dx) >= std::abs(dy)) {
        if (dx == 0) {
            return;
        }
        const double low = std::min(a.X, b.X);
        const double high = std::max(a.X, b.X);
        for (int x = int(std::ceil(low - 0.5)); x + 0.5 < high; ++x) {
            const double y = a.Y + (x + 0.5 - a.X) * dy / dx;
            pixels.emplace(Named(y), x);
        }
    } else {
        const double low = std::min(a.Y, b.Y);
        const double high = std::max(a.Y, b.Y);
        for (int y = int(std::ceil(low - 0.5)); y + 0.5 < high; ++y) {
            const double x = a.X + (y + 0.5 - a.Y) * dx / dy;
            pixels.emplace(y, Named(x));
        }
    }
}

// The pixels whose centres lie inside an odd number of the polygons, row by row,
// each row's stretches from a crossing, included, to the next, excluded.
ShapeRuns FilledPolygons(const std::vector<Polygon>& polygons) {
    double top = 1e300;
    double bottom = -1e300;
    for (const Polygon& polygon : polygons) {
        for (const Point& p : polygon) {
            top = std::min(top, p.Y);
            bottom = std::max(bottom, p.Y);
        }
    }
    ShapeRuns runs;
    std::vector<double> crossings;
    const auto [first, end] = RowsOf(top, bottom);
    for (int y = first; y < end; ++y) {
        const double centre = y + 0.5;
        crossings.clear();
        for (const Polygon& polygon : polygons) {
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Point a = polygon[i];
                const Point b = polygon[(i + 1) % polygon.size()];
                if ((a.Y <= centre && centre < b.Y) || (b.Y <= centre && centre < a.Y)) {
                    crossings.push_back(a.X + (centre - a.Y) * (b.X - a.X) / (b.Y - a.Y));
                }
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            AddPixels(runs, y, crossings[i], crossings[i + 1]);
        }
    }
    return runs;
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
    // The corners: round ones as the curve that stands in for a quarter circle,
    // in straight pieces; others as quarter ellipses.
    if (o.RadiusX == o.RadiusY && o.RadiusX > 0) {
        const Polygon corners = MovedOutline(o, 0.0);
        for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
            if ((i + 1) % (CurveSteps + 1) != 0) {
                AddThinPiece(pixels, corners[i], corners[i + 1]);
            }
        }
        AddThinPiece(pixels, corners.back(), corners.back());
    } else {
        QuarterEllipse(pixels, o.Left + o.RadiusX, o.Top + o.RadiusY, o.RadiusX, o.RadiusY, -1, -1);
        QuarterEllipse(pixels, o.Right - o.RadiusX, o.Top + o.RadiusY, o.RadiusX, o.RadiusY, 1, -1);
        QuarterEllipse(pixels, o.Left + o.RadiusX, o.Bottom - o.RadiusY, o.RadiusX, o.RadiusY, -1,
                       1);
        QuarterEllipse(pixels, o.Right - o.RadiusX, o.Bottom - o.RadiusY, o.RadiusX, o.RadiusY, 1,
                       1);
    }
    return RunsOf(std::move(pixels));
}

ShapeRuns WideOutline(const RoundOutline& outline, int penWidth) {
    const RoundOutline o = Clamped(outline);
    const double half = penWidth / 2.0;
    if (o.RadiusX == o.RadiusY && o.RadiusX > half) {
        return FilledPolygons({MovedOutline(o, half), MovedOutline(o, -half)});
    }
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
