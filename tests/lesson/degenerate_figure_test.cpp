// Figures a student can drag into that have no proper shape: all three points
// on one spot, A and B a degree apart, the smallest and largest circle with P
// at the bottom edge. The logic must paint them without fault and the
// painter must still decide rightly what to fill and what to show.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/angle_readouts.h"
#include "model/pointer_drag.h"
#include "tests/support/lesson_invariants.h"
#include "tests/support/radius_limits.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"

namespace {

using test_support::LessonSession;

const canvas::Rgb kRedPixel = canvas::PaletteRgb(model::kRed);
const canvas::Rgb kBluePixel = canvas::PaletteRgb(model::kBlue);

struct Spot {
    float x;
    float y;
};

// The pointer position `distance` pixels from O in a direction given in
// degrees, converted with the figure's own 3.14 so the dragged point lands
// on that direction.
Spot Towards(double degrees, double distance = 200) {
    const double r = model::DegreesToRadians(degrees);
    return {static_cast<float>(425 + distance * std::cos(r)),
            static_cast<float>(325 - distance * std::sin(r))};
}

// A press on P, A or B where it is and a drag straight to the spot.
void DragOnto(LessonSession& session, model::DragTarget point, Spot spot) {
    const model::Point from = test_support::PointOf(session.lesson.figure(), point);
    session.Drag(static_cast<float>(from.x), static_cast<float>(from.y), spot.x, spot.y);
}

double Distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// Counts the pixels of a colour for which `where(x, y)` holds.
template <typename Where>
int CountWhere(const canvas::RasterLayer& raster, canvas::Rgb colour, Where where) {
    const canvas::Rgb* pixel = raster.pixels();
    int count = 0;
    for (int y = 0; y < canvas::kRasterHeight; ++y) {
        for (int x = 0; x < canvas::kRasterWidth; ++x, ++pixel)
            count += *pixel == colour && where(x, y);
    }
    return count;
}

// Whether the central seed lies on the blue radii the painter fills up to:
// the same strokes from O to A and to B on a raster of their own.
bool CentralSeedOnTheRadii(const model::FigureState& s) {
    canvas::RasterLayer radii;
    radii.StrokeLine(425, 325, static_cast<float>(s.aX), static_cast<float>(s.aY), model::kBlue);
    radii.StrokeLine(425, 325, static_cast<float>(s.bX), static_cast<float>(s.bY), model::kBlue);
    const double m = model::DegreesToRadians(model::ArcMidAngle(s));
    const auto x = static_cast<int>(std::nearbyint(425 + 10 * std::cos(m)));
    const auto y = static_cast<int>(std::nearbyint(325 - 10 * std::sin(m)));
    return radii.pixel(x, y) == kBluePixel;
}

struct SpotRow {
    std::string name;
    Spot spot;
};

class AllThreePoints : public testing::TestWithParam<SpotRow> {};

// P dragged onto the spot, then A, then B: first P on A, then A on B as well.
// No arc is left, so no inscribed mark and no inscribed readout; the central
// mark fills all round O or nothing, and the band, if asked, is a ring.
TEST_P(AllThreePoints, OnOnePointerPositionLeaveNoArcToMark) {
    const Spot spot = GetParam().spot;
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    const model::FigureState& s = session.lesson.figure();
    const canvas::RasterLayer& raster = session.lesson.raster();
    test_support::LessonInvariants invariants;
    panel.inscribedBox.SetValue(1);

    DragOnto(session, model::DragTarget::kP, spot);
    DragOnto(session, model::DragTarget::kA, spot);
    EXPECT_EQ(s.angleP, s.angleA);
    EXPECT_FALSE(panel.inscribedReadout.visible);
    EXPECT_TRUE(panel.inscribedReadout.unit.visible);
    EXPECT_EQ(CountWhere(raster, kRedPixel, [](int, int) { return true; }), 0);

    DragOnto(session, model::DragTarget::kB, spot);
    EXPECT_EQ(s.angleB, s.angleA);
    EXPECT_EQ(s.aX, s.bX);
    EXPECT_EQ(s.pY, s.bY);
    EXPECT_EQ(panel.centralReadout.caption, "0");
    EXPECT_EQ(panel.inscribedReadout.caption, "0");
    EXPECT_FALSE(panel.inscribedReadout.visible);
    EXPECT_EQ(invariants.FirstViolation(session.lesson), "");
    EXPECT_EQ(CountWhere(raster, kRedPixel, [](int, int) { return true; }), 0);
    EXPECT_EQ(
        CountWhere(raster, kBluePixel, [](int x, int y) { return Distance(425, 325, x, y) > 31; }),
        0);

    panel.arcBandBox.SetValue(1);
    const double r = s.radius;
    EXPECT_EQ(CountWhere(raster, kRedPixel,
                         [&](int x, int y) {
                             const double d = Distance(425, 325, x, y);
                             return d < r - 9.5 || d > r + 0.5;
                         }),
              0);
    EXPECT_EQ(invariants.FirstViolation(session.lesson), "");
}

INSTANTIATE_TEST_SUITE_P(DegenerateFigure, AllThreePoints,
                         testing::Values(SpotRow{"inside_the_circle", {520, 260}},
                                         SpotRow{"on_o", {425, 325}},
                                         SpotRow{"surface_corner", {873, 625}},
                                         SpotRow{"far_beyond_the_window", {-1e6F, 1e6F}}),
                         test_support::RowName());

// A and B one degree apart all around the circle, with the band: where the
// central seed falls on a pixel of the radii nothing is filled, neither the
// central mark nor the band; elsewhere the seed turns blue and the fills
// stay inside the circles they are bounded by.
TEST(DegenerateFigure, RadiiADegreeApartFillTheSliverOrNothing) {
    LessonSession session;
    const model::FigureState& s = session.lesson.figure();
    const canvas::RasterLayer& raster = session.lesson.raster();
    test_support::LessonInvariants invariants;
    session.lesson.panel().arcBandBox.SetValue(1);
    int seedsOnTheRadii = 0;
    for (int a = 0; a < 360; ++a) {
        // B out of the way first: a press near both grabs B.
        DragOnto(session, model::DragTarget::kB, Towards(a + 180));
        DragOnto(session, model::DragTarget::kA, Towards(a));
        DragOnto(session, model::DragTarget::kB, Towards(a + 1));
        SCOPED_TRACE("A at " + std::to_string(s.angleA) + ", B at " + std::to_string(s.angleB));
        ASSERT_EQ(invariants.FirstViolation(session.lesson), "");

        // The inscribed mark, when P is on the far arc, lies within 31 px of P.
        const auto awayFromP = [&](int x, int y) { return Distance(s.pX, s.pY, x, y) > 32; };
        const double r = s.radius;
        const int strayRed = CountWhere(raster, kRedPixel, [&](int x, int y) {
            const double d = Distance(425, 325, x, y);
            return awayFromP(x, y) && (d < r - 9.5 || d > r + 0.5);
        });
        ASSERT_EQ(strayRed, 0);
        const int blueBeyondTheMark = CountWhere(
            raster, kBluePixel, [](int x, int y) { return Distance(425, 325, x, y) > 31; });
        ASSERT_EQ(blueBeyondTheMark, 0);
        if (CentralSeedOnTheRadii(s)) {
            ++seedsOnTheRadii;
            ASSERT_EQ(CountWhere(raster, kBluePixel, [](int, int) { return true; }), 0);
            ASSERT_EQ(CountWhere(raster, kRedPixel, awayFromP), 0);
        } else {
            const double m = model::DegreesToRadians(model::ArcMidAngle(s));
            const auto x = static_cast<int>(std::nearbyint(425 + 10 * std::cos(m)));
            const auto y = static_cast<int>(std::nearbyint(325 - 10 * std::sin(m)));
            ASSERT_EQ(raster.pixel(x, y), kBluePixel);
        }
    }
    // Both outcomes occur around the circle.
    EXPECT_GT(seedsOnTheRadii, 0);
    EXPECT_LT(seedsOnTheRadii, 360);
}

struct CircleRow {
    std::string name;
    float radius;
    bool band;
};

class PAtTheBottom : public testing::TestWithParam<CircleRow> {};

// P at 270 degrees with A and B above it, so that P lies on the far arc. On
// the largest circle P's letter hangs over the bottom edge and the circle of
// the inscribed mark is cut by it; on the smallest the two marks nearly meet.
TEST_P(PAtTheBottom, OfTheSmallestAndTheLargestCircle) {
    const CircleRow& row = GetParam();
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    const model::FigureState& s = session.lesson.figure();
    const canvas::RasterLayer& raster = session.lesson.raster();
    panel.inscribedBox.SetValue(1);
    panel.arcBandBox.SetValue(row.band ? 1 : 0);

    session.DragRadius(row.radius);
    ASSERT_EQ(s.radius, row.radius);
    DragOnto(session, model::DragTarget::kP, {425, 600});
    DragOnto(session, model::DragTarget::kA, Towards(20, 1000));
    DragOnto(session, model::DragTarget::kB, Towards(160, 1000));
    ASSERT_EQ(s.angleP, 270);
    ASSERT_TRUE(model::PLiesOnFarArc(s));

    test_support::LessonInvariants invariants;
    EXPECT_EQ(invariants.FirstViolation(session.lesson), "");
    EXPECT_TRUE(panel.inscribedReadout.visible);
    const double k = model::DegreesToRadians(model::InscribedMarkAngle(s));
    EXPECT_EQ(raster.pixel(static_cast<int>(std::nearbyint(s.pX + 20 * std::cos(k))),
                           static_cast<int>(std::nearbyint(s.pY - 20 * std::sin(k)))),
              kRedPixel);
    const double m = model::DegreesToRadians(model::ArcMidAngle(s));
    EXPECT_EQ(raster.pixel(static_cast<int>(std::nearbyint(425 + 10 * std::cos(m))),
                           static_cast<int>(std::nearbyint(325 - 10 * std::sin(m)))),
              kBluePixel);
    // Red only where the inscribed mark and the band may lie.
    const double r = s.radius;
    EXPECT_EQ(CountWhere(raster, kRedPixel,
                         [&](int x, int y) {
                             const double d = Distance(425, 325, x, y);
                             const bool inBand = row.band && d >= r - 9.5 && d <= r + 0.5;
                             return Distance(s.pX, s.pY, x, y) > 31.5 && !inBand;
                         }),
              0);
    if (row.radius == test_support::LargestWholeRadius()) {
        const canvas::LabelItem& letterP = session.lesson.items().letterP;
        EXPECT_TRUE(letterP.top < 626 && letterP.top + 29 > 626) << letterP.top;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DegenerateFigure, PAtTheBottom,
    testing::Values(CircleRow{"smallest", test_support::SmallestWholeRadius(), false},
                    CircleRow{"smallest_band", test_support::SmallestWholeRadius(), true},
                    CircleRow{"largest", test_support::LargestWholeRadius(), false},
                    CircleRow{"largest_band", test_support::LargestWholeRadius(), true}),
    test_support::RowName());

}  // namespace
