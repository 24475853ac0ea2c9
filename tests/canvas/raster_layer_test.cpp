/*
 * Drives a RasterLayer through its public calls and judges the outcome by reading pixels back. A
 * typical test sets the draw width, strokes or fills, then walks the raster with ForEachPixel and
 * compares colours with plain geometry, with a second raster, or with ReferenceFill. Parameterised
 * suites carry their geometry, or a callable that paints, in small row structs, and RowName
 * supplies the test names. Order matters within a test: the width is set before the stroke it
 * applies to, and expected pixels are copied before the operation that changes them. Where one
 * raster serves many rounds, ClearRaster starts each round afresh.
 */
#include "canvas/raster_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "raster_inspection.h"
#include "reference_fill.h"
#include "tests/support/row_name.h"

namespace {

using canvas::kRasterHeight;
using canvas::kRasterWidth;
using canvas::RasterLayer;
using canvas_test::CountPixels;
using canvas_test::Distance;
using canvas_test::ForEachPixel;
using canvas_test::Pixels;
using canvas_test::ReferenceFill;
using canvas_test::Rgb;
using model::kBlue;
using model::kGreen;
using model::kRed;
using model::kWhite;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Radians in one degree, so that slopes can be listed in degrees and handed to std::cos and
// std::sin.
constexpr double kDegree = 3.14159265358979 / 180;

// Projects the point onto the line and clamps the position t to 0..1, so beyond an end the
// distance is to that end. From (190, 300) to the segment (200, 300)-(400, 300), t is -10 * 200 /
// 40000 = -0.05, clamped to 0, and the distance is 10. This is what makes the expected wide line
// round-ended.
double DistanceToSegment(double x, double y, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double lengthSquared = dx * dx + dy * dy;
    // A segment of zero length would divide by zero; t = 0 makes it a point, and the expected
    // stroke a disc.
    const double t = lengthSquared == 0
                         ? 0
                         : std::clamp(((x - x1) * dx + (y - y1) * dy) / lengthSquared, 0.0, 1.0);
    return Distance(x, y, x1 + t * dx, y1 + t * dy);
}

// The coordinates of all pixels of one colour. Being a set, two results compare equal exactly when
// the same pixels have the colour, whatever order they were painted in.
std::set<std::pair<int, int>> PixelsOf(const RasterLayer& raster, model::PaletteIndex colour) {
    std::set<std::pair<int, int>> found;
    ForEachPixel(raster, [&](int x, int y, canvas::Rgb rgb) {
        if (rgb == Rgb(colour)) found.insert({x, y});
    });
    return found;
}

// --- Raster, palette, width, clear and snapshot ---

TEST(RasterLayerTest, StartsWhiteWithWhiteBackgroundAndWidthOne) {
    const RasterLayer raster;
    // The expected count is the whole raster, so a single pixel of another colour fails the test.
    EXPECT_EQ(CountPixels(raster, kWhite), kRasterWidth * kRasterHeight);
    const std::size_t count = static_cast<std::size_t>(kRasterWidth) * kRasterHeight;
    EXPECT_TRUE(std::all_of(raster.background(), raster.background() + count,
                            [](canvas::Rgb rgb) { return rgb == Rgb(kWhite); }));
    EXPECT_EQ(raster.drawWidth(), 1);
}

// Where assertions are checked (the sanitizer build), a colour outside the
// palette or a pixel outside the raster stops the program at the fault,
// instead of painting white or reading the neighbouring row. Elsewhere the
// calls only run, and stay within the memory.
TEST(RasterGuardsDeathTest, AnIndexOutsideThePaletteOrTheRasterIsCaught) {
    // Indices below and above the palette are both tried, and the assertion's text must name the
    // palette. With NDEBUG defined the macro merely runs the call and expects no death.
    EXPECT_DEBUG_DEATH(canvas::PaletteRgb(0), "four palette colours");
    EXPECT_DEBUG_DEATH(canvas::PaletteRgb(11), "four palette colours");
    const RasterLayer raster;
    // The pixel guards carry no message of their own: the stop must be the
    // assertion's, not a sanitizer's report of a read beyond the memory.
    EXPECT_DEBUG_DEATH(raster.pixel(kRasterWidth, 0), "Assertion");
    // Column -1 of row 1 is where row 0 ends in a row-by-row layout, so the address is still
    // inside the raster's memory. A bound on the address alone would let it through; the column
    // itself has to be checked.
    EXPECT_DEBUG_DEATH(raster.pixel(-1, 1), "Assertion");
    std::vector<canvas::Rgb> pixels(8);
    // A grid four wide and two high over eight pixels. Column 4 of row 0 is the same place as
    // column 0 of row 1, and row 2 starts just past the last pixel, so both calls step over an
    // edge by exactly one.
    const canvas::PixelGrid grid{pixels.data(), 4, 2};
    EXPECT_DEBUG_DEATH(grid.pixel(4, 0), "Assertion");
    EXPECT_DEBUG_DEATH(grid.row(2), "Assertion");
}

// One requested width and the width the raster must report afterwards.
struct WidthCase {
    const char* name;
    std::int16_t requested;
    std::int16_t expected;
};

class SetDrawWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(SetDrawWidthTest, KeepsTheWidthAtLeastOne) {
    RasterLayer raster;
    raster.SetDrawWidth(GetParam().requested);
    EXPECT_EQ(raster.drawWidth(), GetParam().expected);
}

// The largest std::int16_t is listed to show that there is no upper limit, while zero and a
// negative width both come back as 1.
INSTANTIATE_TEST_SUITE_P(Widths, SetDrawWidthTest,
                         ::testing::Values(WidthCase{"one", 1, 1}, WidthCase{"twenty", 20, 20},
                                           WidthCase{"largest", 32767, 32767},
                                           WidthCase{"zero", 0, 1}, WidthCase{"negative", -7, 1}),
                         test_support::RowName());

// With no snapshot taken, the background is still the white one a new raster starts with. The
// width is not part of what a clear resets, so the 9 must survive.
TEST(RasterLayerTest, ClearBeforeAnySnapshotGivesWhite) {
    RasterLayer raster;
    raster.SetDrawWidth(9);
    raster.StrokeLine(10, 10, 800, 600, kRed);
    raster.StrokeCircle(400, 300, 100, kBlue);
    raster.ClearRaster();
    EXPECT_EQ(CountPixels(raster, kWhite), kRasterWidth * kRasterHeight);
    EXPECT_EQ(raster.drawWidth(), 9);
}

TEST(RasterLayerTest, ClearAfterSnapshotRestoresTheSnapshotRaster) {
    RasterLayer raster;
    raster.StrokeLine(10, 10, 800, 600, kRed);
    raster.StrokeCircle(400, 300, 100, kBlue);
    raster.FillToBorder(400, 300, kBlue, kGreen);
    const auto atSnapshot = Pixels(raster);
    raster.SnapshotBackground();
    // Taking the snapshot must leave the visible raster as it was; only a later clear shows its
    // effect.
    EXPECT_EQ(Pixels(raster), atSnapshot);

    // The width changes after the snapshot so that the check after the clear can tell the two
    // apart: a clear that also restored the old width would give 1 instead of 6.
    raster.SetDrawWidth(6);
    raster.StrokeLine(0, 600, 870, 20, kBlue);
    raster.FillToBorder(5, 5, kBlue, kRed);
    raster.ClearRaster();
    EXPECT_EQ(Pixels(raster), atSnapshot);
    EXPECT_EQ(raster.drawWidth(), 6);

    // A later snapshot replaces the earlier one.
    raster.StrokeLine(0, 0, 873, 625, kGreen);
    const auto atSecondSnapshot = Pixels(raster);
    raster.SnapshotBackground();
    // Only green stops this fill, so white runs over the red line on its side of the green
    // diagonal. The clear then has real ink to bring back, and a background left over from the
    // first snapshot would lack the diagonal.
    raster.FillToBorder(5, 600, kGreen, kWhite);
    raster.ClearRaster();
    EXPECT_EQ(Pixels(raster), atSecondSnapshot);
}

// A print keeps the raster as the page showed it and makes it the
// background only once the page is taken: ink laid in between shows until
// the next clear, which brings back the raster of the page.
TEST(RasterLayerTest, SnapshotSetLaterAsBackgroundLeavesLaterInkOffIt) {
    // Snapshot hands out a copy and leaves the background alone, and SetBackground takes that copy
    // later. The blue line is drawn between the two calls, so it must be visible after
    // SetBackground and gone after the clear.
    RasterLayer raster;
    raster.StrokeLine(10, 10, 800, 600, kRed);
    const auto atSnapshot = Pixels(raster);
    std::vector<canvas::Rgb> snapshot = raster.Snapshot();
    raster.StrokeLine(0, 600, 870, 20, kBlue);
    const auto withLaterInk = Pixels(raster);

    raster.SetBackground(std::move(snapshot));
    EXPECT_EQ(Pixels(raster), withLaterInk);
    raster.ClearRaster();
    EXPECT_EQ(Pixels(raster), atSnapshot);
}

// --- One-pixel lines ---

struct LineCase {
    const char* name;
    // Ends may be fractional. A pixel is taken to have its centre at its whole-number coordinates,
    // which is how the checks measure distance.
    float x1, y1, x2, y2;
};

class ThinLineTest : public ::testing::TestWithParam<LineCase> {};

// One pixel per step of the major axis, each within half a pixel of the line
// across the minor axis and touching the previous one, from end to end.
TEST_P(ThinLineTest, IsAnEightConnectedChainAlongTheLine) {
    const LineCase& line = GetParam();
    RasterLayer raster;
    raster.StrokeLine(line.x1, line.y1, line.x2, line.y2, kRed);
    const auto chain = PixelsOf(raster, kRed);

    // The major axis is the one with the longer extent, with x winning a tie. From here u stands
    // for the coordinate along the major axis and a for the one across it, so one set of checks
    // serves both shallow and steep lines.
    const bool xMajor = std::fabs(line.x2 - line.x1) >= std::fabs(line.y2 - line.y1);
    const double u1 = xMajor ? line.x1 : line.y1;
    const double u2 = xMajor ? line.x2 : line.y2;
    const double a1 = xMajor ? line.y1 : line.x1;
    const double a2 = xMajor ? line.y2 : line.x2;
    // Rounds each end to the nearest pixel, halves upwards, by floor(v + 0.5). The case from 437.4
    // to 439.9 gives 437 and 440, hence a chain of exactly four pixels, both ends included.
    const int first = static_cast<int>(std::floor(std::min(u1, u2) + 0.5));
    const int last = static_cast<int>(std::floor(std::max(u1, u2) + 0.5));
    EXPECT_EQ(chain.size(), static_cast<std::size_t>(last - first + 1));

    int previousMinor = 0;
    for (int u = first; u <= last; ++u) {
        SCOPED_TRACE(u);
        std::vector<int> minors;
        for (const auto& [x, y] : chain) {
            if ((xMajor ? x : y) == u) minors.push_back(xMajor ? y : x);
        }
        // One pixel for each major step: none would be a gap, two would make the line thicker than
        // a pixel. The assertion stops the test here because minors[0] is read next.
        ASSERT_EQ(minors.size(), 1u);
        // The exact height of the line at this step, also slightly beyond an end that was rounded
        // outwards. In the short case at u = 437 it is 313.6 - 0.4 * 1.2 / 2.5 = 313.408, so row
        // 313 is within half a pixel. A single point has u1 == u2 and would otherwise divide by
        // zero.
        const double exact = u1 == u2 ? a1 : a1 + (u - u1) * (a2 - a1) / (u2 - u1);
        EXPECT_LE(std::fabs(minors[0] - exact), 0.5 + 1e-9);
        if (u > first) {
            // A step of at most one across the line for each step along it means neighbouring
            // pixels touch by a side or a corner. The first pixel has no predecessor and is
            // skipped.
            EXPECT_LE(std::abs(minors[0] - previousMinor), 1);
        }
        previousMinor = minors[0];
    }

    // Swapping the ends must give the same pixels, so a stroke can be painted over from either
    // direction without leaving specks where a tie was rounded the other way.
    RasterLayer reversed;
    reversed.StrokeLine(line.x2, line.y2, line.x1, line.y1, kRed);
    EXPECT_EQ(Pixels(reversed), Pixels(raster));
}

// The cases cover both major axes, the exact diagonal where neither axis is longer, slopes close
// to the diagonal, and a single point, for which first equals last and one pixel is expected.
INSTANTIATE_TEST_SUITE_P(
    Lines, ThinLineTest,
    ::testing::Values(LineCase{"horizontal", 100, 200, 700, 200},
                      LineCase{"vertical", 300, 20, 300, 600},
                      LineCase{"diagonal", 100, 100, 500, 500},
                      LineCase{"shallow", 12.3F, 400.7F, 860.2F, 150.1F},
                      LineCase{"steep", 425, 325, 233.176F, 485.324F},
                      LineCase{"nearly_steep", 425, 325, 616.055F, 486.238F},
                      LineCase{"steep_fractional", 401.6F, 3.2F, 430.1F, 620.9F},
                      LineCase{"short", 437.4F, 313.6F, 439.9F, 314.8F},
                      LineCase{"single_point", 437.2F, 313.7F, 437.2F, 313.7F}),
    test_support::RowName());

// A one-pixel line from edge to edge parts the raster in two halves that a
// fill cannot cross, at any slope.
TEST(OnePixelLineTest, FillCannotCrossItAtAnySlope) {
    RasterLayer raster;
    // A centre off the pixel grid keeps the lines from running through whole pixels, so the
    // rounding differs along each of them.
    const double cx = 437.3;
    const double cy = 313.7;
    for (double degrees = 0; degrees < 180; degrees += 3.7) {
        SCOPED_TRACE(degrees);
        raster.ClearRaster();
        const double dx = std::cos(degrees * kDegree);
        const double dy = std::sin(degrees * kDegree);
        // The direction is a unit vector and the ends lie 3000 pixels from the centre, well beyond
        // the raster at any angle. The line therefore meets the raster's edges and leaves no way
        // round an end.
        raster.StrokeLine(static_cast<float>(cx - 3000 * dx), static_cast<float>(cy - 3000 * dy),
                          static_cast<float>(cx + 3000 * dx), static_cast<float>(cy + 3000 * dy),
                          kBlue);
        // Places the seed 20 pixels from the line along its normal (-dy, dx). At 0 degrees that is
        // (437, 334), below a horizontal line at 313.7.
        raster.FillToBorder(static_cast<int>(std::lround(cx - 20 * dy)),
                            static_cast<int>(std::lround(cy + 20 * dx)), kBlue, kRed);
        int wrongSide = 0;
        int unfilled = 0;
        ForEachPixel(raster, [&](int x, int y, canvas::Rgb rgb) {
            // As (dx, dy) has length one, this is the signed distance from the line in pixels, and
            // it is 20 at the unrounded seed. Pixels within one of the line are left out of both
            // counts, since they may belong to the line itself.
            const double side = (x - cx) * -dy + (y - cy) * dx;  // > 0 towards the seed
            if (side < -1 && rgb != Rgb(kWhite)) ++wrongSide;
            if (side > 1 && rgb != Rgb(kRed)) ++unfilled;
        });
        EXPECT_EQ(wrongSide, 0);
        EXPECT_EQ(unfilled, 0);
    }
}

// --- Clipping ---

struct ClipCase {
    // A line given twice: once with ends very far off and once with ends near the raster. Clipping
    // must not shift the visible part, so both have to paint the same pixels.
    const char* name;
    std::int16_t width;
    LineCase far;
    LineCase near;  // the same line, with ends just off the raster
    // Whether the line reaches the raster at all. Without this, two rasters that both stayed white
    // would pass as equal.
    bool paints;
};

class ClippedLineTest : public ::testing::TestWithParam<ClipCase> {};

// Compares the far and the near line on separate rasters of the same width. In the first row the
// far line starts at (-59600, -19700) with slope 1/3; at x = -2 it has climbed 59598 / 3 = 19866
// and is at y = 166, which is the near start. Rounding errors that grow with the distance to the
// ends would show as differing pixels.
TEST_P(ClippedLineTest, FarEndsPaintWhatTheNearEndsPaint) {
    const ClipCase& c = GetParam();
    RasterLayer farRaster;
    RasterLayer nearRaster;
    farRaster.SetDrawWidth(c.width);
    nearRaster.SetDrawWidth(c.width);
    farRaster.StrokeLine(c.far.x1, c.far.y1, c.far.x2, c.far.y2, kRed);
    nearRaster.StrokeLine(c.near.x1, c.near.y1, c.near.x2, c.near.y2, kRed);
    EXPECT_EQ(Pixels(farRaster), Pixels(nearRaster));
    EXPECT_EQ(CountPixels(farRaster, kRed) > 0, c.paints);
}

// The lines here (slopes of 1/3 and 4/15 through whole pixels, and the
// axis-parallel and diagonal ones) never pass half-way between two pixels nor
// exactly half a width from one, so far and near ends must agree to the pixel.
INSTANTIATE_TEST_SUITE_P(
    FarEnds, ClippedLineTest,
    ::testing::Values(
        ClipCase{"tens_of_thousands_shallow",
                 1,
                 {"", -59600, -19700, 60400, 20300},
                 {"", -2, 166, 877, 459},
                 true},
        ClipCase{"tens_of_thousands_steep",
                 1,
                 {"", -19600, -59700, 20400, 60300},
                 {"", 299, -3, 510, 630},
                 true},
        ClipCase{"tens_of_thousands_width_5",
                 5,
                 {"", -59600, -19700, 60400, 20300},
                 {"", -20, 160, 895, 465},
                 true},
        ClipCase{"astronomic_nearly_horizontal",
                 1,
                 {"", 437 - 1e18F, 100, 437 + 1e18F, 300},
                 {"", -1, 200, 880, 200},
                 true},
        ClipCase{"astronomic_nearly_vertical",
                 1,
                 {"", 300, -1e18F, 302, 1e18F},
                 {"", 301, -1, 301, 630},
                 true},
        ClipCase{"astronomic_diagonal",
                 1,
                 {"", -1e18F, -1e18F, 1e18F, 1e18F},
                 {"", -1, -1, 880, 880},
                 true},
        ClipCase{"astronomic_slope_4_in_15",
                 1,
                 {"", -1e18F, -1e18F * 4 / 15, 1e18F, 1e18F * 4 / 15},
                 {"", -15, -4, 885, 236},
                 true},
        ClipCase{"astronomic_slope_4_in_15_width_9",
                 9,
                 {"", -1e18F, -1e18F * 4 / 15, 1e18F, 1e18F * 4 / 15},
                 {"", -30, -8, 900, 240},
                 true},
        ClipCase{"astronomic_width_9",
                 9,
                 {"", 437 - 1e18F, 100, 437 + 1e18F, 300},
                 {"", -10, 200, 890, 200},
                 true},
        ClipCase{
            "passes_above", 1, {"", -50000, -50000, 50000, -40000}, {"", -5, -5, -5, -5}, false},
        ClipCase{
            "passes_above_wide", 30, {"", -50000, -16, 50000, -16}, {"", -5, -50, -5, -50}, false}),
    test_support::RowName());

// A stroke with a NaN or an infinity among its arguments. It is held as a callable so that lines
// and circles can share one test.
struct NonFiniteCase {
    const char* name;
    std::function<void(RasterLayer&)> stroke;
};

class NonFiniteStrokeTest : public ::testing::TestWithParam<NonFiniteCase> {};

// Converting a NaN or an infinity to an integer is undefined in C++, so such a stroke has to be
// dropped as a whole rather than clipped. A width of one and a wider one are both tried, because
// they follow different pixel rules.
TEST_P(NonFiniteStrokeTest, PaintsNothing) {
    for (const std::int16_t width : {1, 7}) {
        SCOPED_TRACE(width);
        RasterLayer raster;
        raster.SetDrawWidth(width);
        GetParam().stroke(raster);
        EXPECT_EQ(CountPixels(raster, kWhite), kRasterWidth * kRasterHeight);
    }
}

// The line from minus to plus infinity at y = 300 might seem to cross the raster plainly, yet it
// too must paint nothing: one non-finite coordinate is enough to drop a stroke. For circles, both
// the radius and the centre are tried.
INSTANTIATE_TEST_SUITE_P(
    NonFinite, NonFiniteStrokeTest,
    ::testing::Values(NonFiniteCase{"line_nan_start",
                                    [](RasterLayer& r) { r.StrokeLine(kNaN, 10, 400, 300, kRed); }},
                      NonFiniteCase{"line_inf_end",
                                    [](RasterLayer& r) { r.StrokeLine(10, 10, 400, kInf, kRed); }},
                      NonFiniteCase{
                          "line_minus_inf",
                          [](RasterLayer& r) { r.StrokeLine(-kInf, 300, kInf, 300, kRed); }},
                      NonFiniteCase{"circle_nan_radius",
                                    [](RasterLayer& r) { r.StrokeCircle(400, 300, kNaN, kRed); }},
                      NonFiniteCase{"circle_inf_radius",
                                    [](RasterLayer& r) { r.StrokeCircle(400, 300, kInf, kRed); }},
                      NonFiniteCase{"circle_inf_centre",
                                    [](RasterLayer& r) { r.StrokeCircle(kInf, 300, 50, kRed); }}),
    test_support::RowName());

// --- Wide strokes ---

struct WideLineCase {
    // A line and the width it is drawn with; the ends are in the same coordinates as for the thin
    // lines.
    const char* name;
    float x1, y1, x2, y2;
    std::int16_t width;
};

class WideLineTest : public ::testing::TestWithParam<WideLineCase> {};

// Decides for each pixel of the raster, by distance to the segment, whether it should be red. The
// check works in both directions, so missing ink and ink too far out are each counted as wrong.
TEST_P(WideLineTest, CoversThePixelsWithinHalfTheWidth) {
    const WideLineCase& c = GetParam();
    RasterLayer raster;
    raster.SetDrawWidth(c.width);
    raster.StrokeLine(c.x1, c.y1, c.x2, c.y2, kRed);
    const double half = c.width / 2.0;
    int wrong = 0;
    ForEachPixel(raster, [&](int x, int y, canvas::Rgb rgb) {
        const double d = DistanceToSegment(x, y, c.x1, c.y1, c.x2, c.y2);
        // Width 20 at y = 300 puts row 290 exactly on the boundary, where the last bit of a
        // rounding would decide. The margin of 1e-6 leaves such pixels to either result.
        if (std::fabs(d - half) < 1e-6) return;  // on the boundary either way is right
        if ((rgb == Rgb(kRed)) != (d < half)) ++wrong;
    });
    EXPECT_EQ(wrong, 0);
}

// The line of no length must come out as a disc of radius 7.5. The last line has both ends off the
// raster and cuts across its top left corner, so a stroke may not be dropped because its ends are
// outside.
INSTANTIATE_TEST_SUITE_P(
    WideLines, WideLineTest,
    ::testing::Values(WideLineCase{"horizontal_20", 200, 300, 400, 300, 20},
                      WideLineCase{"diagonal_20", 150.5F, 100.25F, 600.75F, 500.5F, 20},
                      WideLineCase{"steep_3", 300.3F, 10.6F, 320.1F, 600.2F, 3},
                      WideLineCase{"shallow_2", 10.2F, 300.7F, 860.9F, 280.4F, 2},
                      WideLineCase{"point_is_a_disc_15", 437.5F, 313.25F, 437.5F, 313.25F, 15},
                      WideLineCase{"across_the_corner_40", -30, 40, 60, -50, 40}),
    test_support::RowName());

// Fixes what the general test leaves open: a pixel at exactly half the width is painted. (192,
// 294) is 8 and 6 away from the end, a distance of 10, and is red; (190, 291) is about 13.5 away
// and stays white.
TEST(WideStrokeTest, Width20LineHasRoundEnds) {
    RasterLayer raster;
    raster.SetDrawWidth(20);
    raster.StrokeLine(200, 300, 400, 300, kRed);
    EXPECT_EQ(raster.pixel(190, 300), Rgb(kRed));    // 10 beyond the end
    EXPECT_EQ(raster.pixel(189, 300), Rgb(kWhite));  // 11 beyond
    EXPECT_EQ(raster.pixel(192, 294), Rgb(kRed));    // 10 from the end, diagonally
    EXPECT_EQ(raster.pixel(190, 291), Rgb(kWhite));  // where a square end would reach
    EXPECT_EQ(raster.pixel(300, 290), Rgb(kRed));
    EXPECT_EQ(raster.pixel(300, 289), Rgb(kWhite));
}

// The width applies from the moment of the stroke on. A later SetDrawWidth must not thicken the
// line that is already on the raster.
TEST(WideStrokeTest, EarlierStrokesKeepTheirWidth) {
    RasterLayer raster;
    raster.StrokeLine(100, 100, 700, 100, kRed);
    raster.SetDrawWidth(20);
    raster.StrokeLine(100, 400, 700, 400, kRed);
    int thin = 0;
    int wide = 0;
    for (int y = 0; y < kRasterHeight; ++y) {
        // Walks down one column that crosses both lines, at rows 100 and 400. Row 250 lies between
        // them and tells which line a red pixel belongs to.
        if (raster.pixel(300, y) != Rgb(kRed)) continue;
        (y < 250 ? thin : wide) += 1;
    }
    EXPECT_EQ(thin, 1);
    // Rows 390 to 410, as the rows at exactly 10 on either side count too: 21 and not 20.
    EXPECT_EQ(wide, 21);
}

// Half the width is 16383.5 while the farthest corner is under 540 pixels away, so the disc about
// this one point has to cover everything. It also shows that the extreme width passes through the
// stroke's arithmetic unharmed.
TEST(WideStrokeTest, LargestWidthCoversTheRaster) {
    RasterLayer raster;
    raster.SetDrawWidth(32767);
    raster.StrokeLine(437, 313, 437, 313, kRed);
    EXPECT_EQ(CountPixels(raster, kRed), kRasterWidth * kRasterHeight);
}

struct WideCircleCase {
    // A circle of radius r about (cx, cy) and the width of its outline.
    const char* name;
    float cx, cy, r;
    std::int16_t width;
};

class WideCircleTest : public ::testing::TestWithParam<WideCircleCase> {};

// The distance that counts is the one from the outline, to the inside or to the outside. Unlike
// the one-pixel circle, the ring is measured from the exact centre and not from the centre's
// pixel.
TEST_P(WideCircleTest, CoversTheRingWithinHalfTheWidth) {
    const WideCircleCase& c = GetParam();
    RasterLayer raster;
    raster.SetDrawWidth(c.width);
    raster.StrokeCircle(c.cx, c.cy, c.r, kRed);
    const double half = c.width / 2.0;
    int wrong = 0;
    ForEachPixel(raster, [&](int x, int y, canvas::Rgb rgb) {
        const double d = std::fabs(Distance(x, y, c.cx, c.cy) - c.r);
        if (std::fabs(d - half) < 1e-6) return;
        if ((rgb == Rgb(kRed)) != (d < half)) ++wrong;
    });
    EXPECT_EQ(wrong, 0);
}

// With radius 5 and width 15, the centre is 5 from the outline and half the width is 7.5, so there
// is no hole and the ring becomes a disc of radius 12.5. The last ring runs off the left and
// bottom edges.
INSTANTIATE_TEST_SUITE_P(
    WideCircles, WideCircleTest,
    ::testing::Values(WideCircleCase{"ring_6", 437.3F, 313.6F, 100, 6},
                      WideCircleCase{"ring_3", 425, 325, 249, 3},
                      WideCircleCase{"small_radius_fills_the_middle_15", 200, 200, 5, 15},
                      WideCircleCase{"over_the_edge_20", 10.5F, 600.5F, 80, 20}),
    test_support::RowName());

// --- Circles ---

// Filled from its centre, a one-pixel circle holds the fill wherever its
// chain steps diagonally, at any radius and wherever the centre lies in its
// pixel; the chain stays within half a pixel of the circle about that pixel.
TEST(ThinCircleTest, IsAClosedChainThatHoldsAFill) {
    RasterLayer raster;
    const float radii[] = {1.5F, 2,  2.5F,  3.3F, 5,       7.7F, 10,  17.25F,
                           29,   30, 64.5F, 100,  150.75F, 242,  249, 273};
    // Centres at various places within a pixel, including exact halves: (436.5, 312.5) rounds up
    // to (437, 313). The last one is nearer the top edge, so the larger circles are cut off there.
    const std::pair<float, float> centres[] = {
        {437, 313}, {437.3F, 313.6F}, {436.5F, 312.5F}, {437.49F, 313.51F}, {339.724F, 89.994F}};
    for (const float r : radii) {
        for (const auto& [cx, cy] : centres) {
            SCOPED_TRACE(::testing::Message() << "r " << r << " centre " << cx << ", " << cy);
            raster.ClearRaster();
            raster.StrokeCircle(cx, cy, r, kBlue);
            const auto outline = PixelsOf(raster, kBlue);
            // The pixel that holds the centre, with halves rounded up. A one-pixel circle is drawn
            // about this pixel and not about the fractional centre, so all distances below are
            // taken from it.
            const double x0 = std::floor(cx + 0.5);
            const double y0 = std::floor(cy + 0.5);
            for (const auto& [x, y] : outline) {
                EXPECT_LE(std::fabs(Distance(x, y, x0, y0) - r), 0.5 + 1e-9) << x << ", " << y;
            }
            raster.FillToBorder(static_cast<int>(x0), static_cast<int>(y0), kBlue, kRed);
            int leaked = 0;
            int unfilled = 0;
            // Red beyond the radius means the fill got out. Inside, only pixels more than one
            // short of the radius must be red, since those nearer may be outline. At radius 1.5
            // that leaves just the centre pixel.
            ForEachPixel(raster, [&](int x, int y, canvas::Rgb rgb) {
                const double d = Distance(x, y, x0, y0);
                if (d > r && rgb == Rgb(kRed)) ++leaked;
                if (d < r - 1 && rgb != Rgb(kRed)) ++unfilled;
            });
            EXPECT_EQ(leaked, 0);
            EXPECT_EQ(unfilled, 0);
            // The fill must leave the outline whole: the same blue pixels as before, none
            // overpainted and none added.
            EXPECT_EQ(PixelsOf(raster, kBlue), outline);
        }
    }
}

// Every radius from 1.5 to 280 in quarter pixels, about a whole and about a
// fractional centre: a fill from the centre never reaches the raster's corner.
TEST(ThinCircleTest, HoldsAFillAtEveryRadius) {
    // Looking at one corner is enough. Even at radius 280 the circle leaves rows free above and
    // below, so the outside is a single region and a fill that leaked would spread to (0, 0). That
    // keeps a loop over more than two thousand circles affordable.
    RasterLayer raster;
    for (const float centre : {0.0F, 0.37F}) {
        // Steps of 0.25 are exact in a float, so the radius adds up without drift and 280 itself
        // is included.
        for (float r = 1.5F; r <= 280; r += 0.25F) {
            SCOPED_TRACE(::testing::Message() << "r " << r << " centre offset " << centre);
            raster.ClearRaster();
            raster.StrokeCircle(437 + centre, 313 + centre, r, kBlue);
            raster.FillToBorder(437, 313, kBlue, kRed);
            ASSERT_EQ(raster.pixel(0, 0), Rgb(kWhite));
        }
    }
}

TEST(ThinCircleTest, HugeRadiusPaintsOnlyItsArcOnTheRaster) {
    RasterLayer raster;
    // Puts the top of the circle at y = 300. Across the raster the arc sinks by at most about 0.1
    // of a pixel, so each column must hold one red pixel close to that row.
    const float cy = 1e6F + 300;
    raster.StrokeCircle(437, cy, 1e6F, kRed);
    for (int x = 0; x < kRasterWidth; ++x) {
        SCOPED_TRACE(x);
        std::vector<int> rows;
        for (int y = 0; y < kRasterHeight; ++y) {
            if (raster.pixel(x, y) == Rgb(kRed)) rows.push_back(y);
        }
        ASSERT_EQ(rows.size(), 1u);
        // The upper crossing of the circle with this column, worked out in double: the squared
        // radius of 1e12 is far beyond the precision of a float.
        const double exact = cy - std::sqrt(1e12 - (x - 437.0) * (x - 437.0));
        EXPECT_LE(std::fabs(rows[0] - exact), 0.5 + 1e-6);
    }

    raster.ClearRaster();
    raster.SetDrawWidth(5);
    raster.StrokeCircle(437, cy, 1e6F, kRed);
    // Half the width is 2.5 and the arc lies between 300 and about 300.1, so rows 298 to 302 are
    // covered in each column: five per column.
    EXPECT_EQ(CountPixels(raster, kRed), 5 * kRasterWidth);
}

// The whole raster lies deep inside the circle, about 1e18 from its outline. A distance lost to
// rounding or an overflow could paint something; nothing may appear.
TEST(ThinCircleTest, AstronomicRadiusAroundTheRasterPaintsNothing) {
    for (const std::int16_t width : {1, 9}) {
        SCOPED_TRACE(width);
        RasterLayer raster;
        raster.SetDrawWidth(width);
        raster.StrokeCircle(437, 313, 1e18F, kRed);
        EXPECT_EQ(CountPixels(raster, kRed), 0);
    }
}

// --- Repainting a stroke in white ---

struct RepaintCase {
    // The callable takes the colour as an argument, so the very same geometry can be stroked
    // twice.
    const char* name;
    std::int16_t width;
    std::function<void(RasterLayer&, model::PaletteIndex)> stroke;
};

class WhiteRepaintTest : public ::testing::TestWithParam<RepaintCase> {};

// Strokes are erased by painting them again in white, which works only if the pixels chosen do not
// depend on the colour or on what is already there. The check for red after the first stroke keeps
// a stroke that painted nothing from passing.
TEST_P(WhiteRepaintTest, LeavesNoRedBehind) {
    RasterLayer raster;
    raster.SetDrawWidth(GetParam().width);
    GetParam().stroke(raster, kRed);
    ASSERT_GT(CountPixels(raster, kRed), 0);
    GetParam().stroke(raster, kWhite);
    EXPECT_EQ(CountPixels(raster, kRed), 0);
}

// The coordinates are fractional, where rounding has most to decide, and one segment starts above
// the raster so that clipping has to repeat itself exactly as well.
INSTANTIATE_TEST_SUITE_P(
    Strokes, WhiteRepaintTest,
    ::testing::Values(RepaintCase{"thin_line", 1,
                                  [](RasterLayer& r, model::PaletteIndex c) {
                                      r.StrokeLine(339.724F, 89.994F, 233.176F, 485.324F, c);
                                  }},
                      RepaintCase{"thin_guide_segment", 1,
                                  [](RasterLayer& r, model::PaletteIndex c) {
                                      r.StrokeLine(366.675F, -10.006F, 312.772F, 189.994F, c);
                                  }},
                      RepaintCase{"thin_circle", 1,
                                  [](RasterLayer& r, model::PaletteIndex c) {
                                      r.StrokeCircle(339.724F, 89.994F, 30, c);
                                  }},
                      RepaintCase{"wide_line", 15,
                                  [](RasterLayer& r, model::PaletteIndex c) {
                                      r.StrokeLine(10.3F, 20.7F, 650.1F, 500.9F, c);
                                  }},
                      RepaintCase{"wide_circle", 6,
                                  [](RasterLayer& r, model::PaletteIndex c) {
                                      r.StrokeCircle(425.5F, 325.25F, 120.3F, c);
                                  }}),
    test_support::RowName());

// --- Border fill ---

struct Probe {
    // A pixel and the colour it must have once the fill is done.
    int x;
    int y;
    model::PaletteIndex colour;
};

// A fill to try: setUp draws the outlines, then the fill starts at the seed, stops at the border
// colour and paints the fill colour. The seed may lie off the raster or on the border, in which
// case nothing may change.
struct FillCase {
    const char* name;
    std::function<void(RasterLayer&)> setUp;
    int seedX;
    int seedY;
    model::PaletteIndex border;
    model::PaletteIndex fill;
    std::vector<Probe> probes;
};

class FillToBorderTest : public ::testing::TestWithParam<FillCase> {};

// Checks twice over. The whole raster must equal the result of ReferenceFill, computed from a copy
// of the pixels before the fill under test runs. The probes then state a few pixels by hand, so a
// mistake common to both fills would still be noticed.
TEST_P(FillToBorderTest, FillsExactlyTheRegionOfTheSeed) {
    const FillCase& c = GetParam();
    RasterLayer raster;
    c.setUp(raster);
    const auto expected =
        ReferenceFill(Pixels(raster), c.seedX, c.seedY, Rgb(c.border), Rgb(c.fill));
    raster.FillToBorder(c.seedX, c.seedY, c.border, c.fill);
    EXPECT_TRUE(Pixels(raster) == expected);
    for (const Probe& probe : c.probes) {
        EXPECT_EQ(raster.pixel(probe.x, probe.y), Rgb(probe.colour))
            << "at " << probe.x << ", " << probe.y;
    }
}

// Leaves the raster white, for cases where only the raster's edges bound the region.
void NoStrokes(RasterLayer&) {}

// The topmost pixel is (437, 263), which the case with its seed on the border uses.
void BlueCircle(RasterLayer& r) {
    r.StrokeCircle(437, 313, 50, kBlue);
}

// Four lines at exactly 45 degrees, so their pixels touch only by their corners. A fill that moved
// diagonally would slip through; one that moves along rows and columns is held.
void Diamond(RasterLayer& r) {
    r.StrokeLine(437, 213, 537, 313, kBlue);
    r.StrokeLine(537, 313, 437, 413, kBlue);
    r.StrokeLine(437, 413, 337, 313, kBlue);
    r.StrokeLine(337, 313, 437, 213, kBlue);
}

// A circle cut by two diameters, at 30 and at 100 degrees.
void QuarteredDisc(RasterLayer& r) {
    r.StrokeCircle(437, 313, 100, kBlue);
    for (const double degrees : {30.0, 100.0}) {
        // 150 is more than the radius of 100, so both lines cross the outline and leave no gap
        // between the quarters.
        const double dx = 150 * std::cos(degrees * kDegree);
        const double dy = 150 * std::sin(degrees * kDegree);
        // Rows count downwards, so the sine is added at one end and subtracted at the other to
        // make the angles turn anticlockwise on the screen.
        r.StrokeLine(static_cast<float>(437 - dx), static_cast<float>(313 + dy),
                     static_cast<float>(437 + dx), static_cast<float>(313 - dy), kBlue);
    }
}

void MixedColours(RasterLayer& r) {
    r.StrokeCircle(437, 313, 120, kBlue);
    r.StrokeLine(340, 300, 520, 330, kGreen);
    // The width is set back to 1 after the red line so that the inner circle gets a thin outline.
    // Green and red ink lie inside the outer circle, and the fill must run over both; the inner
    // disc is closed off by blue and keeps its green.
    r.SetDrawWidth(5);
    r.StrokeLine(400, 250, 420, 400, kRed);
    r.SetDrawWidth(1);
    r.StrokeCircle(480, 313, 20, kBlue);
    r.FillToBorder(480, 313, kBlue, kGreen);
}

// A corridor one pixel wide, closed above, that opens into the raster below.
void Neck(RasterLayer& r) {
    // The walls at columns 436 and 438 leave only column 437 free, from row 100 down to 313. A
    // seed at row 150 has to be followed both up to the cap and down to the open raster.
    r.StrokeLine(436, 99, 436, 313, kBlue);
    r.StrokeLine(438, 99, 438, 313, kBlue);
    r.StrokeLine(436, 99, 438, 99, kBlue);
}

// Blue teeth from alternate edges: the region winds up and down between them.
void Serpentine(RasterLayer& r) {
    // Teeth stand every 20 pixels. Odd ones hang from the top and end at row 600, even ones rise
    // from below and end at row 25, so the way through alternates between a gap at the bottom and
    // one at the top. The fill must turn back on itself at each tooth.
    for (int k = 1; k * 20 < kRasterWidth; ++k) {
        const auto x = static_cast<float>(20 * k);
        if (k % 2 == 1) {
            r.StrokeLine(x, -1, x, 600, kBlue);
        } else {
            r.StrokeLine(x, 25, x, 700, kBlue);
        }
    }
}

// Several rows pin rules that are easy to lose. Only the border colour stops a fill, so a line
// already in the fill colour is crossed and the far side is painted too. Filling with the border
// colour, or with the colour already there, must still end and cover just the region. The raster's
// own edges close a region like a border.
INSTANTIATE_TEST_SUITE_P(
    Regions, FillToBorderTest,
    ::testing::Values(
        FillCase{"seed_on_the_border", BlueCircle, 437, 263, kBlue, kRed, {{437, 313, kWhite}}},
        FillCase{"seed_left_of_the_raster", NoStrokes, -1, 300, kBlue, kRed, {{0, 300, kWhite}}},
        FillCase{"seed_right_of_the_raster", NoStrokes, 874, 0, kBlue, kRed, {{873, 0, kWhite}}},
        FillCase{"seed_above_the_raster", NoStrokes, 5, -1, kBlue, kRed, {{5, 0, kWhite}}},
        FillCase{"seed_below_the_raster", NoStrokes, 10, 626, kBlue, kRed, {{10, 625, kWhite}}},
        FillCase{"diagonal_outline_holds",
                 Diamond,
                 437,
                 313,
                 kBlue,
                 kRed,
                 {{437, 313, kRed}, {437, 214, kRed}, {437, 212, kWhite}, {0, 0, kWhite}}},
        FillCase{"crossing_lines_make_four_regions",
                 QuarteredDisc,
                 458,
                 268,
                 kBlue,
                 kRed,
                 {{458, 268, kRed}, {416, 358, kWhite}, {380, 300, kWhite}, {490, 330, kWhite}}},
        FillCase{"region_runs_on_through_the_fill_colour",
                 [](RasterLayer& r) { r.StrokeLine(400, -5, 400, 700, kRed); },
                 100,
                 300,
                 kBlue,
                 kRed,
                 {{400, 300, kRed}, {873, 625, kRed}, {0, 0, kRed}}},
        FillCase{"mixed_colours_turn_into_the_fill",
                 MixedColours,
                 400,
                 313,
                 kBlue,
                 kRed,
                 {{437, 316, kRed}, {410, 330, kRed}, {480, 313, kGreen}, {10, 10, kWhite}}},
        FillCase{"raster_edges_close_the_region",
                 [](RasterLayer& r) { r.StrokeLine(100, -50, 100, 700, kBlue); },
                 50,
                 300,
                 kBlue,
                 kRed,
                 {{0, 0, kRed}, {99, 625, kRed}, {101, 0, kWhite}, {873, 625, kWhite}}},
        FillCase{"fill_colour_equals_border_colour",
                 BlueCircle,
                 437,
                 313,
                 kBlue,
                 kBlue,
                 {{437, 313, kBlue}, {437, 265, kBlue}, {0, 0, kWhite}}},
        FillCase{"fill_colour_is_already_there",
                 BlueCircle,
                 437,
                 313,
                 kBlue,
                 kWhite,
                 {{437, 313, kWhite}}},
        FillCase{"one_pixel_neck_under_the_seed",
                 Neck,
                 437,
                 150,
                 kBlue,
                 kRed,
                 {{437, 101, kRed}, {437, 99, kBlue}, {0, 625, kRed}}},
        FillCase{"serpentine_region",
                 Serpentine,
                 450,
                 300,
                 kBlue,
                 kRed,
                 {{870, 610, kRed}, {30, 612, kRed}, {450, 10, kRed}}},
        FillCase{
            "whole_raster", NoStrokes, 437, 313, kBlue, kRed, {{0, 0, kRed}, {873, 625, kRed}}}),
    test_support::RowName());

TEST(BorderFillTest, FillsTheSameRegionAgainAndAgain) {
    // The visited marks of one fill must not leak into the next.
    RasterLayer raster;
    BlueCircle(raster);
    for (int round = 0; round < 300; ++round) {
        // The colours alternate, so each round has every pixel of the disc to change. A pixel
        // skipped because of an old mark would keep the colour of the round before; the last
        // round, 299, is odd and must leave only green.
        raster.FillToBorder(437, 313, kBlue, round % 2 == 0 ? kRed : kGreen);
    }
    EXPECT_EQ(raster.pixel(437, 313), Rgb(kGreen));
    EXPECT_EQ(CountPixels(raster, kRed), 0);
}

TEST(BorderFillTest, MarksOfAnOldFillElsewhereDoNotOutliveTheStampsWrapping) {
    // Two regions in rows of their own: the top one is filled once, the
    // bottom one until the stamps wrap, and the first fill after that takes
    // the top one's stamp again.
    RasterLayer raster;
    // The circles cover rows 60 to 180 and 420 to 540, so filling one does not touch the rows of
    // the other, and marks in the top region stay as its first fill left them.
    raster.StrokeCircle(200, 120, 60, kBlue);
    raster.StrokeCircle(600, 480, 60, kBlue);
    raster.FillToBorder(600, 480, kBlue, kGreen);
    raster.FillToBorder(200, 120, kBlue, kRed);
    // Together with the two fills above this makes 255, and the next fill is the one that meets
    // the old marks.
    for (int round = 0; round < 253; ++round)
        raster.FillToBorder(600, 480, kBlue, kGreen);
    // Any red left in the top disc is a pixel that an outdated mark passed off as already visited.
    raster.FillToBorder(200, 120, kBlue, kGreen);
    EXPECT_EQ(CountPixels(raster, kRed), 0);
}

// The changed boxes let the window repaint only part of the surface: they
// must hold every changed pixel, and stay close to what was painted where the
// raster can tell, or a partial repaint saves nothing.
struct ChangedBoxRow {
    // One painting operation, with the limits its changed boxes must keep to.
    const char* name;
    std::function<void(RasterLayer&)> paint;
    canvas::PixelBox mostly;  // no box may reach beyond this
    // Prepares the raster ahead of the measurement; its changes are taken before paint runs and do
    // not count. The default does nothing, so rows that start from a white raster can leave it
    // out.
    std::function<void(RasterLayer&)> before = [](RasterLayer&) {};
};

class ChangedBoxTest : public ::testing::TestWithParam<ChangedBoxRow> {};

// Takes the boxes once to discard what came before, copies the pixels, paints, and takes the boxes
// again. The two copies of the raster then tell which pixels really changed, independently of what
// the boxes claim.
TEST_P(ChangedBoxTest, HoldsEveryChangeAndLittleMore) {
    RasterLayer raster;
    // Something painted, cleared and taken before, elsewhere, as a drag step
    // finds the raster: it must not count again.
    raster.StrokeLine(800, 600, 860, 610, kGreen);
    raster.ClearRaster();
    GetParam().before(raster);
    (void)raster.TakeChangedBoxes();
    const std::vector<canvas::Rgb> before = Pixels(raster);
    GetParam().paint(raster);
    const std::vector<canvas::PixelBox> boxes = raster.TakeChangedBoxes();
    int changed = 0;
    int outside = 0;
    ForEachPixel(raster, [&](int x, int y, canvas::Rgb now) {
        // A pixel painted in the colour it already had is no change and need not be in a box.
        if (now == before[static_cast<std::size_t>(y) * kRasterWidth + x]) return;
        ++changed;
        if (!canvas_test::InAnyBox(boxes, x, y)) ++outside;
    });
    // Without a change at all, the checks on the boxes below would hold for an empty list.
    EXPECT_GT(changed, 0);
    EXPECT_EQ(outside, 0) << "changed pixels outside the boxes";
    const canvas::PixelBox& mostly = GetParam().mostly;
    // The other half of the bargain: one box over the whole raster would hold each change, but it
    // would break these limits.
    for (const canvas::PixelBox& box : boxes) {
        EXPECT_GE(box.left, mostly.left);
        EXPECT_GE(box.top, mostly.top);
        EXPECT_LE(box.right, mostly.right);
        EXPECT_LE(box.bottom, mostly.bottom);
    }
    // Taking the boxes also empties the list, so the same change is not handed out twice.
    EXPECT_TRUE(raster.TakeChangedBoxes().empty()) << "a second take still names changes";
}

// Shared by rows that paint the disc and by the row that clears it, so that both are held to the
// same limits.
void CircleAndFill(RasterLayer& raster, model::PaletteIndex fill) {
    raster.StrokeCircle(300, 300, 40, kBlue);
    raster.FillToBorder(300, 300, kBlue, fill);
}

// The limits leave a few pixels around the exact shape: the circle spans 260 to 340 and may report
// 256 to 345. Clearing has to name the area of the ink it removes, although the clear itself draws
// no stroke.
INSTANTIATE_TEST_SUITE_P(
    Operations, ChangedBoxTest,
    ::testing::Values(ChangedBoxRow{"thin_line",
                                    [](RasterLayer& r) { r.StrokeLine(10, 20, 110, 70, kRed); },
                                    {6, 16, 115, 75}},
                      ChangedBoxRow{"wide_line",
                                    [](RasterLayer& r) {
                                        r.SetDrawWidth(20);
                                        r.StrokeLine(100, 100, 200, 100, kRed);
                                    },
                                    {85, 85, 216, 116}},
                      ChangedBoxRow{"circle",
                                    [](RasterLayer& r) { r.StrokeCircle(300, 300, 40, kBlue); },
                                    {256, 256, 345, 345}},
                      ChangedBoxRow{"fill_inside_a_circle",
                                    [](RasterLayer& r) { CircleAndFill(r, kRed); },
                                    {256, 256, 345, 345}},
                      ChangedBoxRow{"white_fill_over_red_inside_a_circle",
                                    [](RasterLayer& r) {
                                        // Leaves a red disc whose blue outline is then painted
                                        // white. The smaller circle bounds a white fill in its
                                        // middle, so white over red has to be handled as a change
                                        // like any other, and still within the limits of the
                                        // larger circle.
                                        CircleAndFill(r, kRed);
                                        r.StrokeCircle(300, 300, 40, kWhite);
                                        r.StrokeCircle(300, 300, 20, kBlue);
                                        r.FillToBorder(300, 300, kBlue, kWhite);
                                    },
                                    {256, 256, 345, 345}},
                      ChangedBoxRow{"fill_that_leaves_its_strokes",
                                    [](RasterLayer& r) {
                                        // A lone line encloses nothing, so the fill two rows below
                                        // it runs out to the raster's edges. The boxes must follow
                                        // it there instead of staying around the stroke, hence
                                        // limits as wide as the raster.
                                        r.StrokeLine(300, 300, 340, 300, kBlue);
                                        r.FillToBorder(320, 302, kBlue, kRed);
                                    },
                                    {0, 0, kRasterWidth, kRasterHeight}},
                      ChangedBoxRow{"clear_after_painting",
                                    [](RasterLayer& r) { r.ClearRaster(); },
                                    {256, 256, 345, 345},
                                    [](RasterLayer& r) { CircleAndFill(r, kRed); }}),
    test_support::RowName{});

}  // namespace
