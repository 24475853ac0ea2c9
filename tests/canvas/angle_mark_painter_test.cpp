#include "canvas/angle_mark_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "raster_inspection.h"
#include "tests/support/row_name.h"
#include "tests/support/startup_figure.h"

namespace {

using canvas::DrawAngleMarks;
using canvas::RasterLayer;
using canvas::ReadoutVisibility;
using canvas_test::CountPixels;
using canvas_test::Distance;
using canvas_test::ForEachPixel;
using canvas_test::OnlyPaletteColours;
using canvas_test::Pixels;
using canvas_test::Rgb;
using model::kBlue;
using model::kGreen;
using model::kRed;
using model::kWhite;

constexpr double kPi = 3.14159265358979;

// Degrees in [0, 360), counter-clockwise on the screen.
double Direction(double fromX, double fromY, double x, double y) {
    const double degrees = std::atan2(fromY - y, x - fromX) * 180 / kPi;
    return degrees < 0 ? degrees + 360 : degrees;
}

double CounterClockwise(double from, double to) {
    const double turn = std::fmod(to - from, 360.0);
    return turn < 0 ? turn + 360 : turn;
}

// A filled sector: from its apex, between the ray at `from` and the ray
// `span` degrees further counter-clockwise, out to `radius`.
struct Wedge {
    double x;
    double y;
    double from;
    double span;
    double radius;

    static Wedge Between(double x, double y, double toX1, double toY1, double toX2, double toY2,
                         double radius) {
        const double first = Direction(x, y, toX1, toY1);
        return {x, y, first, CounterClockwise(first, Direction(x, y, toX2, toY2)), radius};
    }

    // The narrower of the two sectors between the rays towards the points.
    static Wedge Narrower(double x, double y, double toX1, double toY1, double toX2, double toY2,
                          double radius) {
        const Wedge w = Between(x, y, toX1, toY1, toX2, toY2, radius);
        return w.span <= 180 ? w : Between(x, y, toX2, toY2, toX1, toY1, radius);
    }

    static double FromRay(double d, double degrees) {
        return degrees >= 90 ? d : d * std::sin(degrees * kPi / 180);
    }

    // How far a pixel lies outside, 0 when it is inside.
    double OutsideBy(double px, double py) const {
        const double d = Distance(x, y, px, py);
        if (d == 0) return 0;
        const double turn = CounterClockwise(from, Direction(x, y, px, py));
        if (turn <= span) return std::max(0.0, d - radius);
        const double toNearerRay = std::min(FromRay(d, 360 - turn), FromRay(d, turn - span));
        return std::max(toNearerRay, d - radius);
    }

    // How far a pixel lies inside, 0 when it is outside.
    double InsideBy(double px, double py) const {
        const double d = Distance(x, y, px, py);
        if (d == 0 || d > radius) return 0;
        const double turn = CounterClockwise(from, Direction(x, y, px, py));
        if (turn > span) return 0;
        return std::min({radius - d, FromRay(d, turn), FromRay(d, span - turn)});
    }
};

// Pixels of the colour where it is not allowed, and pixels where it is
// required but missing.
struct MarkCheck {
    int stray = 0;
    int missing = 0;
};

MarkCheck CheckColour(const RasterLayer& raster, model::PaletteIndex colour,
                      const std::function<bool(int, int)>& allowed,
                      const std::function<bool(int, int)>& required) {
    MarkCheck check;
    ForEachPixel(raster, [&](int x, int y, canvas::Rgb rgb) {
        const bool has = rgb == Rgb(colour);
        if (has && !allowed(x, y)) ++check.stray;
        if (!has && required(x, y)) ++check.missing;
    });
    return check;
}

class AngleMarkPainterTest : public ::testing::Test {
  protected:
    static model::FigureState Figure(double p, double a, double b, float radius = 250) {
        return test_support::FigureAt(p, a, b, radius);
    }

    static Wedge CentralWedge(const model::FigureState& s, double radius = 30) {
        return Wedge::Between(s.centerX, s.centerY, s.aX, s.aY, s.bX, s.bY, radius);
    }

    static Wedge InscribedWedge(const model::FigureState& s) {
        return Wedge::Narrower(s.pX, s.pY, s.aX, s.aY, s.bX, s.bY, 30);
    }

    ReadoutVisibility Paint(const model::FigureState& state, bool band, bool readout = true) {
        raster_.ClearRaster();
        return DrawAngleMarks(state, raster_, {band, readout});
    }

    // The blue sector at O: all of it blue, nothing blue beyond it.
    void ExpectCentralMark(const model::FigureState& state) {
        const Wedge wedge = CentralWedge(state);
        const MarkCheck blue = CheckColour(
            raster_, kBlue, [&](int x, int y) { return wedge.OutsideBy(x, y) <= 1.5; },
            [&](int x, int y) { return wedge.InsideBy(x, y) >= 2; });
        EXPECT_EQ(blue.stray, 0);
        EXPECT_EQ(blue.missing, 0);
    }

    // The red marks: the inscribed sector at P (when drawn) and the band (when
    // drawn), all of them red, nothing red elsewhere.
    void ExpectRedMarks(const model::FigureState& state, bool inscribed, bool band) {
        const Wedge atP = InscribedWedge(state);
        const Wedge arc = CentralWedge(state, state.radius);
        const double r = state.radius;
        const auto inBand = [&](int x, int y, double margin) {
            const double d = Distance(state.centerX, state.centerY, x, y);
            return d >= r - 8 - margin && d <= r - 1 + margin;
        };
        const MarkCheck red = CheckColour(
            raster_, kRed,
            [&](int x, int y) {
                return (inscribed && atP.OutsideBy(x, y) <= 1.5) ||
                       (band && inBand(x, y, 1.5) && arc.OutsideBy(x, y) <= 1.5);
            },
            [&](int x, int y) {
                return (inscribed && atP.InsideBy(x, y) >= 2) ||
                       (band && inBand(x, y, -1.5) && arc.InsideBy(x, y) >= 2);
            });
        EXPECT_EQ(red.stray, 0);
        EXPECT_EQ(red.missing, 0);
    }

    RasterLayer raster_;
};

TEST_F(AngleMarkPainterTest, PaintsTheStartupFigureOnWhite) {
    const auto state = Figure(110, 220, 320);
    raster_.SetDrawWidth(20);
    EXPECT_EQ(DrawAngleMarks(state, raster_, {false, true}), ReadoutVisibility::kShow);
    EXPECT_EQ(raster_.drawWidth(), 1);

    EXPECT_EQ(raster_.pixel(425, 335), Rgb(kBlue));  // the central seed
    EXPECT_EQ(raster_.pixel(343, 110), Rgb(kRed));   // the inscribed seed
    ExpectCentralMark(state);
    ExpectRedMarks(state, true, false);
    EXPECT_EQ(CountPixels(raster_, kGreen), 0);
    EXPECT_TRUE(OnlyPaletteColours(raster_));

    // Where the border strokes about O lay, a white rim is left.
    RasterLayer strokes;
    strokes.StrokeLine(425, 325, static_cast<float>(state.aX), static_cast<float>(state.aY), kBlue);
    strokes.StrokeLine(425, 325, static_cast<float>(state.bX), static_cast<float>(state.bY), kBlue);
    strokes.StrokeCircle(425, 325, 30, kBlue);
    strokes.StrokeCircle(static_cast<float>(state.pX), static_cast<float>(state.pY), 30, kBlue);
    int rimNotWhite = 0;
    ForEachPixel(strokes, [&](int x, int y, canvas::Rgb rgb) {
        if (rgb == Rgb(kBlue) && raster_.pixel(x, y) != Rgb(kWhite)) ++rimNotWhite;
    });
    EXPECT_EQ(rimNotWhite, 0);
    EXPECT_EQ(raster_.pixel(425, 354), Rgb(kBlue));  // just inside the rim below O
}

TEST_F(AngleMarkPainterTest, BandLiesBetweenTheTwoInnerCirclesAlongTheArc) {
    const auto state = Figure(110, 220, 320);
    Paint(state, true);
    for (int below = 243; below <= 248; ++below) {
        EXPECT_EQ(raster_.pixel(425, 325 + below), Rgb(kRed)) << below;
    }
    EXPECT_EQ(raster_.pixel(425, 325 + 200), Rgb(kWhite));
    EXPECT_EQ(raster_.pixel(425, 325 + 251), Rgb(kWhite));
    ExpectCentralMark(state);
    ExpectRedMarks(state, true, true);
    EXPECT_TRUE(OnlyPaletteColours(raster_));
}

struct ReadoutCase {
    const char* name;
    double p;
    double a;
    double b;
    bool readoutTicked;
    ReadoutVisibility expected;
    bool inscribedMark;
};

class PainterReadoutTest : public AngleMarkPainterTest,
                           public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(PainterReadoutTest, DecidesTheReadoutAndTheInscribedMark) {
    const ReadoutCase& c = GetParam();
    const auto state = Figure(c.p, c.a, c.b);
    EXPECT_EQ(Paint(state, false, c.readoutTicked), c.expected);
    EXPECT_EQ(CountPixels(raster_, kRed) > 0, c.inscribedMark);
    if (c.inscribedMark) ExpectRedMarks(state, true, false);
    EXPECT_TRUE(OnlyPaletteColours(raster_));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PainterReadoutTest,
    ::testing::Values(
        ReadoutCase{"far_arc_ticked", 110, 220, 320, true, ReadoutVisibility::kShow, true},
        ReadoutCase{"far_arc_unticked", 110, 220, 320, false, ReadoutVisibility::kUnchanged, true},
        ReadoutCase{"measured_arc", 270, 220, 320, true, ReadoutVisibility::kHide, false},
        ReadoutCase{"on_A", 220, 220, 320, true, ReadoutVisibility::kHide, false},
        ReadoutCase{"on_B", 320, 220, 320, true, ReadoutVisibility::kHide, false},
        ReadoutCase{"B_behind_A_far_arc", 75, 100, 50, true, ReadoutVisibility::kShow, true},
        ReadoutCase{"B_behind_A_measured_arc", 200, 100, 50, true, ReadoutVisibility::kHide, false},
        ReadoutCase{"A_equals_B", 110, 220, 220, true, ReadoutVisibility::kHide, false}),
    test_support::RowName());

// Around the circle, narrow and wide arcs, small and large radii: each mark
// fills its sector and stays inside it.
TEST_F(AngleMarkPainterTest, MarksFillTheirSectorsWhereverThePointsAre) {
    for (const float radius : {80.0F, 250.0F}) {
        for (const double a : {0.0, 35.0, 100.0, 170.0, 250.0, 330.0}) {
            for (const double span : {25.0, 90.0, 170.0, 250.0, 330.0}) {
                const double b = std::fmod(a + span, 360.0);
                const double p = std::fmod(b + (360 - span) / 2, 360.0);
                SCOPED_TRACE(::testing::Message()
                             << "radius " << radius << " A " << a << " B " << b << " P " << p);
                const auto state = Figure(p, a, b, radius);
                Paint(state, false);
                ExpectCentralMark(state);
                ExpectRedMarks(state, true, false);
            }
        }
    }
}

TEST_F(AngleMarkPainterTest, BandFollowsTheArcWithoutLeaking) {
    for (const float radius : {80.0F, 150.0F, 250.0F, 274.0F}) {
        for (double a = 5; a < 360; a += 45) {
            for (const double span : {30.0, 120.0, 220.0, 340.0}) {
                const double b = std::fmod(a + span, 360.0);
                const double p = std::fmod(a + span / 2, 360.0);  // on the measured arc
                SCOPED_TRACE(::testing::Message()
                             << "radius " << radius << " A " << a << " B " << b);
                const auto state = Figure(p, a, b, radius);
                EXPECT_EQ(Paint(state, true), ReadoutVisibility::kHide);
                ExpectCentralMark(state);
                ExpectRedMarks(state, false, true);
            }
        }
    }
}

struct CoincidentCase {
    const char* name;
    double ab;
    bool seedBesideTheLine;
};

class CoincidentPointsTest : public AngleMarkPainterTest,
                             public ::testing::WithParamInterface<CoincidentCase> {};

// With A on B the radii enclose nothing: a seed beside the line fills the
// whole disc about O, and with the band a whole ring; a seed on it fills
// nothing. Two degrees above the horizontal the seed rounds onto the line.
TEST_P(CoincidentPointsTest, FillsAllAroundOrNothing) {
    const CoincidentCase& c = GetParam();
    const auto state = Figure(110, c.ab, c.ab);
    const double opposite = (c.ab + 180) * kPi / 180;
    const auto at = [&](double distance) {
        return raster_.pixel(static_cast<int>(std::lround(425 + distance * std::cos(opposite))),
                             static_cast<int>(std::lround(325 - distance * std::sin(opposite))));
    };
    for (const bool band : {false, true}) {
        SCOPED_TRACE(band ? "band" : "no band");
        EXPECT_EQ(Paint(state, band), ReadoutVisibility::kHide);
        if (c.seedBesideTheLine) {
            EXPECT_EQ(at(15), Rgb(kBlue));
            EXPECT_GT(CountPixels(raster_, kBlue), 2000);
            EXPECT_EQ(at(state.radius - 4.5), band ? Rgb(kRed) : Rgb(kWhite));
        } else {
            EXPECT_EQ(CountPixels(raster_, kWhite), canvas::kRasterWidth * canvas::kRasterHeight);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Coincident, CoincidentPointsTest,
                         ::testing::Values(CoincidentCase{"seed_beside_the_line", 220, true},
                                           CoincidentCase{"seed_on_the_line", 2, false}),
                         test_support::RowName());

// --- What the raster already holds ---

TEST_F(AngleMarkPainterTest, BlueMemoStrokeWallsOffTheCentralFill) {
    const auto state = Figure(110, 220, 320);
    raster_.StrokeLine(395, 345, 455, 345, kBlue);
    DrawAngleMarks(state, raster_, {false, false});
    EXPECT_EQ(raster_.pixel(425, 340), Rgb(kBlue));
    EXPECT_EQ(raster_.pixel(425, 345), Rgb(kBlue));  // the memo stroke itself
    EXPECT_EQ(raster_.pixel(425, 350), Rgb(kWhite));
    EXPECT_TRUE(OnlyPaletteColours(raster_));
}

TEST_F(AngleMarkPainterTest, RedMemoStrokeInTheCentralSectorTurnsBlue) {
    const auto state = Figure(110, 220, 320);
    raster_.StrokeLine(418, 340, 432, 340, kRed);
    DrawAngleMarks(state, raster_, {false, false});
    for (int x = 418; x <= 432; ++x)
        EXPECT_EQ(raster_.pixel(x, 340), Rgb(kBlue)) << x;
}

TEST_F(AngleMarkPainterTest, BandWipesMemoStrokesInItsSector) {
    const auto state = Figure(110, 220, 320);
    raster_.StrokeLine(400, 475, 450, 475, kGreen);
    DrawAngleMarks(state, raster_, {true, false});
    EXPECT_EQ(CountPixels(raster_, kGreen), 0);
    EXPECT_EQ(raster_.pixel(425, 475), Rgb(kWhite));
}

TEST_F(AngleMarkPainterTest, BlueMemoStrokeAcrossTheSectorKeepsTheBandAway) {
    const auto state = Figure(110, 220, 320);
    raster_.StrokeLine(150, 475, 700, 475, kBlue);
    DrawAngleMarks(state, raster_, {true, false});
    EXPECT_EQ(raster_.pixel(425, 475), Rgb(kBlue));
    EXPECT_EQ(raster_.pixel(425, 570), Rgb(kWhite));  // where the band would lie
    EXPECT_EQ(raster_.pixel(425, 335), Rgb(kBlue));
}

// Two blue walls across the band at the bottom of the circle wall a piece of
// it in. The white fill inside the inner circle touches that piece only from
// above, across the inner circle; the red fill reached it before the inner
// circle was drawn, so it stays red.
TEST_F(AngleMarkPainterTest, BandBetweenBlueWallsStaysRed) {
    const auto state = Figure(10, 250, 290);
    raster_.SetDrawWidth(3);
    raster_.StrokeLine(415, 560, 415, 585, kBlue);
    raster_.StrokeLine(435, 560, 435, 585, kBlue);
    DrawAngleMarks(state, raster_, {true, false});
    EXPECT_EQ(raster_.pixel(425, 570), Rgb(kRed));
}

// --- Chords through P that are horizontal or nearly so ---

enum class Chord { kPA, kPB };

struct ChordCase {
    const char* name;
    double p;
    double a;
    double b;
    Chord level;
};

class HorizontalChordTest : public AngleMarkPainterTest,
                            public ::testing::WithParamInterface<ChordCase> {
  protected:
    // Moves the chord's far end to P's height, mirrored about the vertical
    // through O, then offsets its height by `rise`.
    model::FigureState LevelChord(double rise) const {
        const ChordCase& c = GetParam();
        auto state = Figure(c.p, c.a, c.b);
        double& x = c.level == Chord::kPA ? state.aX : state.bX;
        double& y = c.level == Chord::kPA ? state.aY : state.bY;
        x = 2 * state.centerX - state.pX;
        y = rise == 0 ? state.pY
                      : std::nextafter(state.pY, rise * std::numeric_limits<double>::infinity());
        return state;
    }
};

TEST_P(HorizontalChordTest, InscribedMarkStaysInItsSector) {
    const auto level = LevelChord(0);
    EXPECT_EQ(Paint(level, false), ReadoutVisibility::kShow);
    ExpectRedMarks(level, true, false);
    const auto painted = Pixels(raster_);

    // One step of y away, the guide reaches astronomically far; on white it
    // leaves the same picture.
    for (const double rise : {1.0, -1.0}) {
        SCOPED_TRACE(rise);
        Paint(LevelChord(rise), false);
        EXPECT_TRUE(Pixels(raster_) == painted);
    }
}

INSTANTIATE_TEST_SUITE_P(Chords, HorizontalChordTest,
                         ::testing::Values(ChordCase{"chord_PA", 160, 20, 100, Chord::kPA},
                                           ChordCase{"chord_PB", 200, 260, 340, Chord::kPB}),
                         test_support::RowName());

}  // namespace
