// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoundShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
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

// Pixel x of row y, for pixels added row by row, each row from left to right.
void AddPixel(ShapeRuns& runs, int y, int x) {
    if (!runs.empty() && runs.back().Y == y && runs.back().Right == x) {
        ++runs.back().Right;
    } else {
        runs.push_back(ShapeRun{y, x, x + 1});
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

// Pixels a pen has set, as (y, x), in any order and as often as it passed them.
using PenPixels = std::vector<std::pair<int, int>>;

// The columns of one row's pixels in increasing order. A pen lays most rows'
// pixels in order already, one way or the other: along the top of an outline
// rightwards, along its bottom leftwards.
void SortRow(std::vector<int>::iterator first, std::vector<int>::iterator last) {
    if (std::is_sorted(first, last)) {
        return;
    }
    if (std::is_sorted(first, last, std::greater<int>())) {
        std::reverse(first, last);
        return;
    }
    std::sort(first, last);
}

// Pixels as runs, row by row: the pixels are put into their rows first, so
// that only each row's few columns need sorting.
ShapeRuns RunsOf(const PenPixels& pixels) {
    ShapeRuns runs;
    if (pixels.empty()) {
        return runs;
    }
    const auto [highest, lowest] =
        std::minmax_element(pixels.begin(), pixels.end(),
                            [](const auto& a, const auto& b) { return a.first < b.first; });
    const int top = highest->first;
    const int rows = lowest->first - top + 1;
    // Where each row's columns start among all the pixels' columns.
    std::vector<int> rowStart(std::size_t(rows) + 1, 0);
    for (const auto& [y, x] : pixels) {
        ++rowStart[std::size_t(y - top) + 1];
    }
    for (int row = 0; row < rows; ++row) {
        rowStart[std::size_t(row) + 1] += rowStart[std::size_t(row)];
    }
    std::vector<int> columns(pixels.size());
    std::vector<int> filled(rowStart.begin(), rowStart.end() - 1);
    for (const auto& [y, x] : pixels) {
        columns[std::size_t(filled[std::size_t(y - top)]++)] = x;
    }
    for (int row = 0; row < rows; ++row) {
        const auto first = columns.begin() + rowStart[std::size_t(row)];
        const auto last = columns.begin() + rowStart[std::size_t(row) + 1];
        SortRow(first, last);
        const int y = top + row;
        for (auto x = first; x != last; ++x) {
            if (!runs.empty() && runs.back().Y == y && runs.back().Right > *x) {
                continue; // a pixel the pen passed again
            }
            if (!runs.empty() && runs.back().Y == y && runs.back().Right == *x) {
                ++runs.back().Right;
            } else {
                runs.push_back(ShapeRun{y, *x, *x + 1});
            }
        }
    }
    return runs;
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
constexpr int CurveSteps = 8;          // straight pieces a corner's curve is followed by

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

// --- A one-pixel pen ---------------------------------------------------------
//
// A one-pixel pen without smoothing follows the outline as a path: a move to
// the start, straight sides and cubic corners, back to the start. Each corner
// is halved until its halves are flat enough, and each straight piece is drawn
// in fixed point, 64ths of a pixel for positions and 65536ths for the slope.
// A piece runs along the axis it covers most (across where it covers both
// alike) and puts one pixel in every column (or row) from where its start
// rounds to, included, to where its end rounds to, excluded, taken in
// increasing order whichever way the piece runs. Where pieces meet, the pen
// keeps the pixel where the last one ended: a first pixel that repeats it is
// left out, one that leaves a gap after a turn gets the missing pixel, and a
// piece that turns back on the last one gets half a pixel more at that end.

struct PathCorner {
    Point Control1;
    Point Control2;
    Point End;
};

// A side to a point, or a corner's curve to its End.
struct PathPiece {
    bool Curved = false;
    PathCorner To;
};

struct PenPath {
    Point Start;
    std::vector<PathPiece> Pieces;
};

// Two coordinates as good as equal: equal to a millionth of a millionth of
// their size, or of 1 near zero.
bool AlmostEqual(double a, double b) {
    if (a == 0 || b == 0) {
        return std::abs(a - b) <= 1e-12;
    }
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

bool AlmostSame(Point a, Point b) {
    return AlmostEqual(a.X, b.X) && AlmostEqual(a.Y, b.Y);
}

Point PathEnd(const PenPath& path) {
    return path.Pieces.empty() ? path.Start : path.Pieces.back().To.End;
}

// A side to the point, unless the path is as good as there already.
void AddSide(PenPath& path, Point to) {
    if (!AlmostSame(PathEnd(path), to)) {
        path.Pieces.push_back(PathPiece{false, PathCorner{{}, {}, to}});
    }
}

// The point at a right angle (0, 90, 180 or 270 degrees, anticlockwise from
// the right) on the ellipse in the box (x, y, w, h): half the box's size from
// its centre.
Point OnEllipse(double x, double y, double w, double h, int angle) {
    const double cx = x + w / 2;
    const double cy = y + h / 2;
    switch (angle) {
    case 0:
        return Point{cx + w / 2, cy};
    case 90:
        return Point{cx, cy - h / 2};
    case 180:
        return Point{cx - w / 2, cy};
    default:
        return Point{cx, cy + h / 2};
    }
}

// The corner in the box (x, y, w, h) that the rounded rectangle's outline
// bends through, from the angle `from` a quarter turn clockwise. Its ends lie
// on the ellipse in the box; its control points sit a fraction Kappa of
// the half box from the ends' quarter points, towards the box's corner.
void AddCornerCurve(PenPath& path, double x, double y, double w, double h, int from) {
    const double w2 = w / 2;
    const double h2 = h / 2;
    const double w2k = w2 * Kappa;
    const double h2k = h2 * Kappa;
    const int to = from == 0 ? 270 : from - 90;
    PathCorner corner;
    switch (from) {
    case 180:
        corner = PathCorner{Point{x, y + h2 - h2k}, Point{x + w2 - w2k, y}, {}};
        break;
    case 90:
        corner = PathCorner{Point{x + w2 + w2k, y}, Point{x + w, y + h2 - h2k}, {}};
        break;
    case 0:
        corner = PathCorner{Point{x + w, y + h2 + h2k}, Point{x + w2 + w2k, y + h}, {}};
        break;
    default:
        corner = PathCorner{Point{x + w2 - w2k, y + h}, Point{x, y + h2 + h2k}, {}};
        break;
    }
    corner.End = OnEllipse(x, y, w, h, to);
    AddSide(path, OnEllipse(x, y, w, h, from));
    path.Pieces.push_back(PathPiece{true, corner});
}

// Back to the start: a last side, unless the path ends at the start already
// or as good as there, when it ends exactly there.
void Close(PenPath& path) {
    const Point end = PathEnd(path);
    if (end.X == path.Start.X && end.Y == path.Start.Y) {
        return;
    }
    if (AlmostSame(end, path.Start) && !path.Pieces.empty()) {
        path.Pieces.back().To.End = path.Start;
        return;
    }
    path.Pieces.push_back(PathPiece{false, PathCorner{{}, {}, path.Start}});
}

// The rounded rectangle's outline as the path the pen follows: clockwise from
// the top of the left side. A corner's size is kept as a share of half the
// side it sits on, so a corner larger than that is as large as it can be.
PenPath OutlinePath(const RoundOutline& o) {
    const double x = o.Left;
    const double y = o.Top;
    const double w = o.Right - o.Left;
    const double h = o.Bottom - o.Top;
    PenPath path;
    if (w == 0 && h == 0) {
        return path;
    }
    const double halfW = w / 2;
    const double halfH = h / 2;
    const double shareX = halfW == 0 ? 0.0 : 100 * std::min(o.RadiusX, halfW) / halfW;
    const double shareY = halfH == 0 ? 0.0 : 100 * std::min(o.RadiusY, halfH) / halfH;
    if (shareX <= 0 || shareY <= 0) {
        path.Start = Point{x, y};
        for (const Point corner :
             {Point{x + w, y}, Point{x + w, y + h}, Point{x, y + h}, Point{x, y}}) {
            path.Pieces.push_back(PathPiece{false, PathCorner{{}, {}, corner}});
        }
        return path;
    }
    const double cw = w * shareX / 100;
    const double ch = h * shareY / 100;
    path.Start = OnEllipse(x, y, cw, ch, 180);
    AddCornerCurve(path, x, y, cw, ch, 180);
    AddCornerCurve(path, x + w - cw, y, cw, ch, 90);
    AddCornerCurve(path, x + w - cw, y + h - ch, cw, ch, 0);
    AddCornerCurve(path, x, y + h - ch, cw, ch, 270);
    Close(path);
    return path;
}

// A pixel, and the way a piece ran.
struct PixelAt {
    long long X = 0;
    long long Y = 0;
};
enum Heading { NoHeading = 0, Down = 1, Up = 2, Rightward = 4, Leftward = 8 };
constexpr int Vertical = Down | Up;
constexpr int Horizontal = Rightward | Leftward;
constexpr int CapAtStart = 1;
constexpr int CapAtEnd = 2;
constexpr int MaxHalvings = 6;
constexpr long long NoPixel = std::numeric_limits<long long>::min();

long long Fixed(double coordinate) {
    return static_cast<long long>(coordinate * 64.0);
}

class ThinPen {
public:
    explicit ThinPen(PenPixels& pixels) : pixels_(pixels) {}

    void Trace(const PenPath& path) {
        if (path.Pieces.empty()) {
            return;
        }
        last_ = PixelAt{NoPixel, NoPixel};
        // The outline is closed: the pen starts knowing where the closing
        // side (or curve, from its last control point) leaves its last pixel.
        const PathPiece& closing = path.Pieces.back();
        const Point beforeClosing = closing.Curved ? closing.To.Control2
                                    : path.Pieces.size() > 1
                                        ? path.Pieces[path.Pieces.size() - 2].To.End
                                        : path.Start;
        if (closing.To.End.X == path.Start.X && closing.To.End.Y == path.Start.Y) {
            Piece(beforeClosing, closing.To.End, 0, false);
        }
        Point at = path.Start;
        for (const PathPiece& piece : path.Pieces) {
            if (piece.Curved) {
                Curve(at, piece.To.Control1, piece.To.Control2, piece.To.End, MaxHalvings);
            } else {
                Piece(at, piece.To.End, 0, true);
            }
            at = piece.To.End;
        }
    }

private:
    // A corner's curve, halved until both control points lie within a quarter
    // of the chord's length (along x plus along y) of the chord.
    void Curve(Point a, Point b, Point c, Point d, int halvings) {
        const double dx = a.X - d.X;
        const double dy = a.Y - d.Y;
        const double flatness = 0.25 * (std::abs(dx) + std::abs(dy));
        const auto off = [&](Point p) { return std::abs(dx * (d.Y - p.Y) - dy * (d.X - p.X)); };
        if (halvings > 0 && (off(c) >= flatness || off(b) >= flatness)) {
            const Point ab{(a.X + b.X) * 0.5, (a.Y + b.Y) * 0.5};
            const Point cd{(d.X + c.X) * 0.5, (d.Y + c.Y) * 0.5};
            const Point bc{(b.X + c.X) * 0.5, (b.Y + c.Y) * 0.5};
            const Point abc{(ab.X + bc.X) * 0.5, (ab.Y + bc.Y) * 0.5};
            const Point bcd{(cd.X + bc.X) * 0.5, (cd.Y + bc.Y) * 0.5};
            const Point middle{(abc.X + bcd.X) * 0.5, (abc.Y + bcd.Y) * 0.5};
            Curve(a, ab, abc, middle, halvings - 1);
            Curve(middle, bcd, cd, d, halvings - 1);
            return;
        }
        Piece(a, d, 0, true);
    }

    // One straight piece; `draw` false only works out where it would end.
    void Piece(Point from, Point to, int caps, bool draw) {
        long long x1 = Fixed(from.X);
        long long y1 = Fixed(from.Y);
        long long x2 = Fixed(to.X);
        long long y2 = Fixed(to.Y);
        const bool alongY = std::abs(x2 - x1) < std::abs(y2 - y1);
        if (!alongY && x2 == x1) {
            return;
        }
        // Along the main axis (a) and across it (b).
        long long a1 = alongY ? y1 : x1;
        long long b1 = alongY ? x1 : y1;
        long long a2 = alongY ? y2 : x2;
        long long b2 = alongY ? x2 : y2;
        const auto pixel = [&](long long a, long long b) {
            return alongY ? PixelAt{b, a} : PixelAt{a, b};
        };
        const auto lastAlong = [&] { return alongY ? last_.Y : last_.X; };
        const bool backwards = a1 > a2;
        int heading = alongY ? Down : Rightward;
        if (backwards) {
            std::swap(a1, a2);
            std::swap(b1, b2);
            caps = ((caps & CapAtStart) << 1) | ((caps & CapAtEnd) >> 1);
            heading = alongY ? Up : Leftward;
        }
        const long long slope = (b2 - b1) * 65536 / (a2 - a1);
        long long b = b1 * 1024;
        if (draw && (heading_ ^ (alongY ? Vertical : Horizontal)) == heading) {
            caps |= backwards ? CapAtEnd : CapAtStart;
        }
        if (caps & CapAtStart) {
            a1 -= 32;
            b -= slope >> 1;
        }
        if (caps & CapAtEnd) {
            a2 += 32;
        }
        long long a = (a1 + 32) >> 6;
        long long stop = (a2 + 32) >> 6;
        if ((caps & CapAtStart) && lastAlong() == a + 1) {
            ++a;
        }
        if (a == stop) {
            if (!draw) {
                last_ = PixelAt{NoPixel, NoPixel};
            }
            return;
        }
        const long long round = slope > 0 ? 32 : 0;
        b += (a * 64 + round - a1) * slope >> 6;
        PixelAt first = pixel(a, b >> 16);
        PixelAt end = pixel(stop - 1, (b + (stop - a - 1) * slope) >> 16);
        if (backwards) {
            std::swap(first, end);
        }
        const bool straight = std::abs(slope) < (1 << 14);
        if (!draw) {
            last_ = end;
            heading_ = heading;
            straight_ = straight;
            return;
        }
        if (last_.X != NoPixel) {
            const long long gapX = std::abs(last_.X - first.X);
            const long long gapY = std::abs(last_.Y - first.Y);
            if (first.X == last_.X && first.Y == last_.Y) {
                if (backwards) {
                    --stop;
                } else {
                    ++a;
                    b += slope;
                }
            } else if (heading_ != heading && ((straight && straight_ && gapX != 0 && gapY != 0) ||
                                               gapX > 1 || gapY > 1)) {
                if (backwards) {
                    ++stop;
                } else {
                    --a;
                    b -= slope;
                }
            } else if (heading_ == heading && gapX <= 1 && gapY > 1) {
                b += slope >> 1;
                const long long across = backwards ? b >> 16 : (b + (stop - a - 1) * slope) >> 16;
                end = alongY ? PixelAt{across, end.Y} : PixelAt{end.X, across};
            }
        }
        heading_ = heading;
        straight_ = straight;
        do {
            const PixelAt p = pixel(a, b >> 16);
            pixels_.emplace_back(int(p.Y), int(p.X));
            b += slope;
        } while (++a < stop);
        last_ = end;
    }

    PenPixels& pixels_;
    PixelAt last_{NoPixel, NoPixel};
    int heading_ = NoHeading;
    bool straight_ = false;
};

// Calls visit(y, x) for every crossing of a polygon's side with the centre
// line of a row from `first` to `end` - 1. A side is only tried on the rows
// near its own height: a wide pen's outline is nearly all sides a row or two
// high.
template <class Visit>
void ForEachCrossing(const std::vector<Polygon>& polygons, int first, int end, Visit visit) {
    for (const Polygon& polygon : polygons) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point a = polygon[i];
            const Point b = polygon[(i + 1) % polygon.size()];
            const int from = std::max(first, int(std::floor(std::min(a.Y, b.Y))) - 1);
            const int to = std::min(end, int(std::ceil(std::max(a.Y, b.Y))) + 1);
            for (int y = from; y < to; ++y) {
                const double centre = y + 0.5;
                if ((a.Y <= centre && centre < b.Y) || (b.Y <= centre && centre < a.Y)) {
                    visit(y, a.X + (centre - a.Y) * (b.X - a.X) / (b.Y - a.Y));
                }
            }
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
    const auto rows = RowsOf(top, bottom);
    // Plain names, for the lambdas below to take.
    const int first = rows.first;
    const int end = rows.second;
    if (first >= end) {
        return runs;
    }
    // Each row's crossings, rows one after another: counted first, then placed.
    std::vector<int> rowStart(std::size_t(end - first) + 1, 0);
    ForEachCrossing(polygons, first, end,
                    [&](int y, double) { ++rowStart[std::size_t(y - first) + 1]; });
    for (std::size_t row = 1; row < rowStart.size(); ++row) {
        rowStart[row] += rowStart[row - 1];
    }
    std::vector<double> crossings(std::size_t(rowStart.back()));
    std::vector<int> placed(rowStart.begin(), rowStart.end() - 1);
    ForEachCrossing(polygons, first, end, [&](int y, double x) {
        crossings[std::size_t(placed[std::size_t(y - first)]++)] = x;
    });
    for (int y = first; y < end; ++y) {
        const auto from = crossings.begin() + rowStart[std::size_t(y - first)];
        const auto to = crossings.begin() + rowStart[std::size_t(y - first) + 1];
        std::sort(from, to);
        for (std::ptrdiff_t i = 0; i + 1 < to - from; i += 2) {
            AddPixels(runs, y, from[i], from[i + 1]);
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
    PenPixels pixels;
    ThinPen pen(pixels);
    pen.Trace(OutlinePath(outline));
    return RunsOf(pixels);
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
    ShapeRuns runs;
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
                AddPixel(runs, y, x);
            }
        }
    }
    return runs;
}
