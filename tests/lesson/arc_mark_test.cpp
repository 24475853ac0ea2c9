// After every drag step the blue central mark and the red band cover the arc
// from A counter-clockwise to B, the arc whose angle the readout shows, and
// leave the other one white.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/pointer_drag.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"
#include "tests/support/turns.h"

namespace {

using test_support::LessonSession;
using test_support::PointOf;

const canvas::Rgb kRedPixel = canvas::PaletteRgb(model::kRed);
const canvas::Rgb kBluePixel = canvas::PaletteRgb(model::kBlue);
const canvas::Rgb kWhitePixel = canvas::PaletteRgb(model::kWhite);

struct Step {
    model::DragTarget point;  // P, A or B
    double angle;
};

using test_support::CircularDistance;
using test_support::Reduced;

double MeasuredSpan(const model::FigureState& s) {
    return Reduced(s.angleB - s.angleA);
}

double MeasuredMiddle(const model::FigureState& s) {
    return s.angleA + MeasuredSpan(s) / 2;
}

// A raster pixel's place.
struct Pixel {
    int x;
    int y;
};

// The raster pixel at a distance from O in a direction, placed as the
// figure's points are, with 3.14 for pi.
Pixel PixelPlaceFromO(double degrees, double distance) {
    const double r = 3.14 * degrees / 180;
    return {static_cast<int>(std::lround(425 + distance * std::cos(r))),
            static_cast<int>(std::lround(325 - distance * std::sin(r)))};
}

canvas::Rgb PixelFromO(const LessonSession& session, double degrees, double distance) {
    const Pixel at = PixelPlaceFromO(degrees, distance);
    return session.lesson.raster().pixel(at.x, at.y);
}

// Distance of a pixel from the line through P and another point, along which
// the painter cuts a white line through whatever lies there.
double FromLineThroughP(const model::FigureState& s, Pixel pixel, double x, double y) {
    const double dx = x - s.pX;
    const double dy = y - s.pY;
    return std::fabs(dy * (pixel.x - s.pX) - dx * (pixel.y - s.pY)) / std::hypot(dx, dy);
}

// Empty when the marks agree with the readout, else what is wrong. Read in
// the middle of each arc, 20 px from O and in the band.
std::string Disagreement(const LessonSession& session) {
    const model::FigureState& s = session.lesson.figure();
    const double measured = MeasuredMiddle(s);
    const double other = measured + 180;
    const double band = s.radius - 4.5;
    if (PixelFromO(session, measured, 20) != kBluePixel) return "no blue in the measured arc";
    if (PixelFromO(session, other, 20) != kWhitePixel) return "blue in the other arc";
    if (PixelFromO(session, measured, band) != kRedPixel) return "no band along the measured arc";
    if (PixelFromO(session, other, band) != kWhitePixel) return "band along the other arc";
    return {};
}

// Whether the arc is wide enough for the pixels read to lie clearly inside
// it, and P's own mark and chords far enough from them.
bool Readable(const model::FigureState& s) {
    const double span = MeasuredSpan(s);
    if (span < 20 || span > 340) return false;
    const double measured = MeasuredMiddle(s);
    for (double direction : {s.angleA, s.angleB, measured, measured + 180}) {
        if (CircularDistance(s.angleP, direction) < 15) return false;
    }
    for (double direction : {measured, measured + 180}) {
        for (double distance : {20.0, s.radius - 4.5}) {
            const Pixel pixel = PixelPlaceFromO(direction, distance);
            if (FromLineThroughP(s, pixel, s.aX, s.aY) < 3) return false;
            if (FromLineThroughP(s, pixel, s.bX, s.bY) < 3) return false;
        }
    }
    return true;
}

// What a press on the point grabs: where boxes overlap another point may win.
model::DragTarget Grabbed(const model::FigureState& s, model::DragTarget point) {
    model::FigureState copy = s;
    const model::Point at = PointOf(s, point);
    model::PickDragTarget(copy, static_cast<float>(at.x), static_cast<float>(at.y));
    return copy.dragTarget;
}

// One pointer move from a press on the point.
void DragStep(LessonSession& session, const Step& step) {
    ASSERT_EQ(session.DragPoint(step.point, step.angle), step.point);
}

// P moved off the pixels that Disagreement reads, where a press can grab it.
void KeepPClear(LessonSession& session) {
    const model::FigureState& s = session.lesson.figure();
    using enum model::DragTarget;
    if (Readable(s) || Grabbed(s, kP) != kP) return;
    const double measured = MeasuredMiddle(s);
    for (double offset : {90.0, 270.0, 45.0, 135.0, 225.0, 315.0}) {
        model::FigureState there = s;
        there.angleP = Reduced(measured + offset);
        if (Readable(there)) {
            DragStep(session, {kP, there.angleP});
            return;
        }
    }
}

struct StepsRow {
    std::string name;
    std::vector<Step> steps;
    // The counters after the last step.
    int turnsA;
    int turnsB;
};

class ArcMarks : public testing::TestWithParam<StepsRow> {};

TEST_P(ArcMarks, CoverTheMeasuredArcAfterEveryStep) {
    const StepsRow& row = GetParam();
    LessonSession session;
    session.lesson.panel().arcBandBox.SetValue(1);
    DragStep(session, {model::DragTarget::kP, 180});  // off the marks of every row
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
        DragStep(session, row.steps[i]);
        KeepPClear(session);
        if (!Readable(session.lesson.figure())) continue;
        EXPECT_EQ(Disagreement(session), "") << "step " << i;
    }
    EXPECT_TRUE(Readable(session.lesson.figure()));  // the last step was checked
    EXPECT_EQ(session.lesson.figure().turnsA, row.turnsA);
    EXPECT_EQ(session.lesson.figure().turnsB, row.turnsB);
}

using enum model::DragTarget;

// Steps of A and B stay below 45 degrees where a crossing of 0 is meant.
INSTANTIATE_TEST_SUITE_P(
    ArcMarks, ArcMarks,
    testing::Values(StepsRow{"a_clockwise_across_0_then_b_counter_clockwise_past_a",
                             {{kB, 290},
                              {kB, 260},
                              {kA, 190},
                              {kA, 150},
                              {kA, 110},
                              {kA, 70},
                              {kA, 30},
                              {kA, 350},
                              {kA, 330},
                              {kA, 300},
                              {kB, 280},
                              {kB, 325}},
                             -1,
                             0},
                    StepsRow{"b_counter_clockwise_across_0_above_a_then_a_below_b",
                             {{kA, 250},
                              {kA, 280},
                              {kB, 350},
                              {kB, 20},
                              {kB, 50},
                              {kA, 240},
                              {kA, 200},
                              {kA, 160},
                              {kA, 120},
                              {kA, 80},
                              {kA, 25}},
                             0,
                             1},
                    StepsRow{"b_behind_a", {{kB, 280}, {kB, 240}, {kB, 200}, {kB, 160}}, 0, 0}),
    test_support::RowName());

// Many steps of A and B both ways around, small ones that the counters see as
// crossings of 0 and larger ones that they do not.
TEST(ArcMarks, CoverTheMeasuredArcThroughARandomWalk) {
    LessonSession session;
    session.lesson.panel().arcBandBox.SetValue(1);
    std::mt19937 random(12);
    std::uniform_real_distribution<double> small(-30, 30);
    std::uniform_real_distribution<double> large(-120, 120);
    std::bernoulli_distribution movesA(0.5);
    std::bernoulli_distribution jumps(0.1);
    const model::FigureState& s = session.lesson.figure();
    int checked = 0;
    double turnedA = 0;
    double leastA = 0;
    double mostA = 0;
    for (int i = 0; i < 1500; ++i) {
        // Counter-clockwise, back past the start and as far clockwise, back.
        const int quarter = i / 375;
        const double drift = quarter == 0 || quarter == 3 ? 14 : -14;
        const model::DragTarget pressed = movesA(random) ? kA : kB;
        const model::DragTarget point = Grabbed(s, pressed);
        if (point == kP) continue;
        const double delta = jumps(random) ? large(random) : small(random) + drift;
        DragStep(session, {point, (point == kA ? s.angleA : s.angleB) + delta});
        if (point == kA) turnedA += delta;
        leastA = std::min(leastA, turnedA);
        mostA = std::max(mostA, turnedA);
        KeepPClear(session);
        if (!Readable(s)) continue;
        ++checked;
        ASSERT_EQ(Disagreement(session), "")
            << "step " << i << " (A " << s.angleA << ", B " << s.angleB << ", turnsA " << s.turnsA
            << ", turnsB " << s.turnsB << ")";
    }
    EXPECT_GT(checked, 700);
    EXPECT_TRUE(mostA > 4 * 360 && leastA < -4 * 360) << mostA << " " << leastA;
}

}  // namespace
