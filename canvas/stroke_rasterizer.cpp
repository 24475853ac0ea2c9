#include "stroke_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace canvas {

namespace {

// Halves round up, towards +x and +y, so that a stroke moved by whole pixels
// keeps its pattern, also where coordinates turn negative beyond the edges.
double PixelRound(double v) {
    const double below = std::floor(v);
    return v - below >= 0.5 ? below + 1 : below;
}

struct PixelRange {
    int first;
    int last;
};

// The whole pixels in [lo, hi] that lie in [0, size). Bounds far outside the
// grid are cut before they become integers.
PixelRange PixelsWithin(double lo, double hi, int size) {
    const double first = std::max(std::ceil(lo), 0.0);
    const double last = std::min(std::floor(hi), size - 1.0);
    if (!(first <= last)) return {0, -1};
    return {static_cast<int>(first), static_cast<int>(last)};
}

void PaintSpan(const PixelGrid& grid, int y, double xLo, double xHi, Rgb colour) {
    const PixelRange span = PixelsWithin(xLo, xHi, grid.width);
    if (span.first > span.last) return;
    Rgb* const row = grid.row(y);
    std::fill(row + span.first, row + span.last + 1, colour);
}

// Steps along the major axis over the grid's columns (or rows) that the
// segment spans, keeping the minor coordinate nearest the line (Bresenham with
// a floating error term) and plotting it where it falls on the grid, so the
// work never exceeds the grid's size. Plot receives (major, minor).
template <typename Plot>
void StepAlongMajorAxis(double u1, double a1, double u2, double a2, int majorSize, int minorSize,
                        Plot plot) {
    if (u1 > u2) {
        std::swap(u1, u2);
        std::swap(a1, a2);
    }
    const PixelRange steps = PixelsWithin(PixelRound(u1), PixelRound(u2), majorSize);
    if (steps.first > steps.last) return;
    const double du = u2 - u1;
    const double da = a2 - a1;
    double minor = PixelRound(a1);
    double error = 0;
    if (du > 0) {
        // The minor coordinate at the first step, from the line's cross term:
        // a difference of two products that are exact for single-precision
        // ends, so it stays accurate when the ends lie astronomically far off.
        const double cross = a1 * u2 - u1 * a2;
        const double exact = (cross + steps.first * da) / du;
        minor = PixelRound(exact);
        error = exact - minor;
    }
    const double slope = du > 0 ? da / du : 0;
    for (int u = steps.first; u <= steps.last; ++u) {
        if (0 <= minor && minor < minorSize) plot(u, static_cast<int>(minor));
        error += slope;
        if (error >= 0.5) {
            minor += 1;
            error -= 1;
        } else if (error < -0.5) {
            minor -= 1;
            error += 1;
        }
    }
}

// A closed range of x values, empty when lo > hi.
struct Interval {
    double lo;
    double hi;
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The x values where lo <= a * x + b <= hi.
Interval SolveLinear(double a, double b, double lo, double hi) {
    if (a == 0) return (lo <= b && b <= hi) ? Interval{-kInfinity, kInfinity} : Interval{1, 0};
    const double x1 = (lo - b) / a;
    const double x2 = (hi - b) / a;
    return {std::min(x1, x2), std::max(x1, x2)};
}

// Half the chord that the row at distance d from the centre cuts from the disc,
// or a negative value when the row misses it.
double ChordHalf(double radius, double d) {
    if (d > radius) return -1;
    return std::sqrt((radius - d) * (radius + d));
}

// Widens span by the part of row y inside the disc about (cx, cy).
void CoverDisc(Interval& span, double cx, double cy, double radius, double y) {
    const double half = ChordHalf(radius, std::fabs(y - cy));
    if (half < 0) return;
    span.lo = std::min(span.lo, cx - half);
    span.hi = std::max(span.hi, cx + half);
}

// The minor offset of a circle's chain where the major offset is u, for the
// octants in which the chain steps along the major axis (u <= offset).
double OctantOffset(double radius, double u) {
    return PixelRound(ChordHalf(radius, u));
}

// Calls plot(x, y) for every pixel of the one-pixel circle on the grid. The
// eight octants mirror one another about a pixel centre; the nearest one to
// the real centre keeps the circle within half a pixel of its place.
template <typename Plot>
void ForEachThinCirclePixel(const PixelGrid& grid, double cx, double cy, double r, Plot plot) {
    const double x0 = PixelRound(cx);
    const double y0 = PixelRound(cy);
    const double radius = std::fabs(r);
    const auto plotIfInside = [&](double x, double y) {
        if (0 <= x && x < grid.width && 0 <= y && y < grid.height) {
            plot(static_cast<int>(x), static_cast<int>(y));
        }
    };
    // Each octant runs while u <= offset, where neighbouring octants meet at
    // a shared or a diagonal pixel. Up to the grid's size, each offset is
    // worked out once for all eight octants.
    if (radius <= grid.width + grid.height) {
        // Whole pixels from here on: a circle that misses the grid is left
        // before its centre could overflow them.
        if (x0 + radius < 0 || x0 - radius >= grid.width || y0 + radius < 0 ||
            y0 - radius >= grid.height) {
            return;
        }
        const int x = static_cast<int>(x0);
        const int y = static_cast<int>(y0);
        // grid.contains as one unsigned compare per axis, a grid's sizes being
        // never negative: it runs for every pixel of the circle, and the two
        // compares per axis of contains made drawing the marks 2 % slower.
        const auto plotOnGrid = [&](int px, int py) {
            if (static_cast<unsigned>(px) < static_cast<unsigned>(grid.width) &&
                static_cast<unsigned>(py) < static_cast<unsigned>(grid.height)) {
                plot(px, py);
            }
        };
        for (int u = 0;; ++u) {
            const double offset = OctantOffset(radius, u);
            if (!(u <= offset)) return;
            const int v = static_cast<int>(offset);
            plotOnGrid(x - u, y - v);
            plotOnGrid(x + u, y - v);
            plotOnGrid(x - u, y + v);
            plotOnGrid(x + u, y + v);
            plotOnGrid(x - v, y - u);
            plotOnGrid(x + v, y - u);
            plotOnGrid(x - v, y + u);
            plotOnGrid(x + v, y + u);
        }
    }
    // Beyond it only the columns and rows on the grid are visited, so a huge
    // circle costs no more than a small one.
    const PixelRange columns = PixelsWithin(x0 - radius, x0 + radius, grid.width);
    for (int x = columns.first; x <= columns.last; ++x) {
        const double u = std::fabs(x - x0);
        const double v = OctantOffset(radius, u);
        if (!(u <= v)) continue;
        plotIfInside(x, y0 - v);
        plotIfInside(x, y0 + v);
    }
    const PixelRange rows = PixelsWithin(y0 - radius, y0 + radius, grid.height);
    for (int y = rows.first; y <= rows.last; ++y) {
        const double u = std::fabs(y - y0);
        const double v = OctantOffset(radius, u);
        if (!(u <= v)) continue;
        plotIfInside(x0 - v, y);
        plotIfInside(x0 + v, y);
    }
}

// Calls plot(x, y) for every pixel of the one-pixel line on the grid.
template <typename Plot>
void ForEachThinLinePixel(const PixelGrid& grid, double x1, double y1, double x2, double y2,
                          Plot plot) {
    if (std::fabs(x2 - x1) >= std::fabs(y2 - y1)) {
        StepAlongMajorAxis(x1, y1, x2, y2, grid.width, grid.height, plot);
    } else {
        StepAlongMajorAxis(y1, x1, y2, x2, grid.height, grid.width,
                           [&plot](int y, int x) { plot(x, y); });
    }
}

}  // namespace

void PaintThinLine(PixelGrid grid, double x1, double y1, double x2, double y2, Rgb colour) {
    ForEachThinLinePixel(grid, x1, y1, x2, y2, [&](int x, int y) { grid.pixel(x, y) = colour; });
}

void AppendThinLinePixels(PixelGrid grid, double x1, double y1, double x2, double y2,
                          std::vector<PixelPoint>& pixels) {
    ForEachThinLinePixel(grid, x1, y1, x2, y2, [&pixels](int x, int y) {
        pixels.push_back({x, y});
    });
}

void PaintWideLine(PixelGrid grid, double x1, double y1, double x2, double y2, double halfWidth,
                   Rgb colour) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    // Exact products again: the distance to the line stays accurate near the
    // grid whatever the ends are.
    const double cross = y1 * x2 - x1 * y2;
    const double startAlong = x1 * dx + y1 * dy;
    const PixelRange rows =
        PixelsWithin(std::min(y1, y2) - halfWidth, std::max(y1, y2) + halfWidth, grid.height);
    for (int y = rows.first; y <= rows.last; ++y) {
        Interval span{kInfinity, -kInfinity};
        CoverDisc(span, x1, y1, halfWidth, y);
        CoverDisc(span, x2, y2, halfWidth, y);
        if (length > 0) {
            // The body: within halfWidth of the line, between the two ends.
            const Interval nearLine =
                SolveLinear(dy, cross - y * dx, -halfWidth * length, halfWidth * length);
            const Interval betweenEnds = SolveLinear(dx, y * dy - startAlong, 0, length * length);
            const double lo = std::max(nearLine.lo, betweenEnds.lo);
            const double hi = std::min(nearLine.hi, betweenEnds.hi);
            if (lo <= hi) {
                span.lo = std::min(span.lo, lo);
                span.hi = std::max(span.hi, hi);
            }
        }
        PaintSpan(grid, y, span.lo, span.hi, colour);
    }
}

void PaintThinCircle(PixelGrid grid, double cx, double cy, double r, Rgb colour) {
    ForEachThinCirclePixel(grid, cx, cy, r, [&](int x, int y) { grid.pixel(x, y) = colour; });
}

void AppendThinCirclePixels(PixelGrid grid, double cx, double cy, double r,
                            std::vector<PixelPoint>& chain) {
    // Room for the most pixels either walk can give: eight per offset, or
    // two per column and row of the grid.
    const double gridSize = grid.width + grid.height;
    const double offsets = std::fabs(r) <= gridSize ? std::fabs(r) : gridSize;
    const std::size_t start = chain.size();
    chain.resize(start + 8 * (static_cast<std::size_t>(offsets) + 2));
    PixelPoint* next = chain.data() + start;
    ForEachThinCirclePixel(grid, cx, cy, r, [&](int x, int y) { *next++ = {x, y}; });
    chain.resize(static_cast<std::size_t>(next - chain.data()));
}

bool ThinCircleEncloses(PixelGrid grid, double cx, double cy, double r, int x, int y) {
    const double x0 = PixelRound(cx);
    const double y0 = PixelRound(cy);
    const double radius = std::fabs(r);
    // The chain reaches PixelRound(radius) from its centre along the axes
    // and no pixel of it lies nearer the centre than radius - 1.
    const double reach = PixelRound(radius);
    const bool onGrid =
        x0 - reach >= 0 && x0 + reach < grid.width && y0 - reach >= 0 && y0 + reach < grid.height;
    const double inside = radius - 2;
    return onGrid && inside > 0 && (x - x0) * (x - x0) + (y - y0) * (y - y0) <= inside * inside;
}

void PaintWideCircle(PixelGrid grid, double cx, double cy, double r, double halfWidth, Rgb colour) {
    const double outer = std::fabs(r) + halfWidth;
    const double inner = std::fabs(r) - halfWidth;
    const PixelRange rows = PixelsWithin(cy - outer, cy + outer, grid.height);
    for (int y = rows.first; y <= rows.last; ++y) {
        const double d = std::fabs(y - cy);
        const double outerHalf = ChordHalf(outer, d);
        if (outerHalf < 0) continue;
        const double innerHalf = ChordHalf(inner, d);
        if (innerHalf > 0) {
            PaintSpan(grid, y, cx - outerHalf, cx - innerHalf, colour);
            PaintSpan(grid, y, cx + innerHalf, cx + outerHalf, colour);
        } else {
            PaintSpan(grid, y, cx - outerHalf, cx + outerHalf, colour);
        }
    }
}

}  // namespace canvas
