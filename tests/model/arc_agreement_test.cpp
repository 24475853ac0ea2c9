// The marks are seeded along ArcMidAngle, the readout measures the arc from A
// counter-clockwise to B: after every drag step the seed direction must lie in
// the middle of that arc, whatever the revolution counters hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/angle_readouts.h"
#include "model/pointer_drag.h"
#include "tests/support/drag_to.h"
#include "tests/support/row_name.h"
#include "tests/support/startup_figure.h"
#include "tests/support/turns.h"

namespace {

using model::DragTarget;
using model::FigureState;

using test_support::CircularDistance;
using test_support::DragTo;
using test_support::Reduced;

// Degrees between the seed direction and the middle of the measured arc.
double SeedMiss(const FigureState& state) {
    const double span = Reduced(state.angleB - state.angleA);
    return CircularDistance(model::ArcMidAngle(state), state.angleA + span / 2);
}

// The rule as it stood before the counters' extra turn was taken out; every
// state where it already pointed into the measured arc keeps its value.
double UnmendedArcMidAngle(const FigureState& state) {
    const double d = (state.angleB + 360 * state.turnsB) - (state.angleA + 360 * state.turnsA);
    if (d < 0) return (state.angleA + d / 2) + 180;
    return state.angleA + d / 2;
}

void ExpectMarkAgreesWithReadout(const FigureState& state) {
    SCOPED_TRACE(testing::Message() << "A " << state.angleA << " B " << state.angleB << " turnsA "
                                    << state.turnsA << " turnsB " << state.turnsB);
    EXPECT_LT(SeedMiss(state), 1e-9);
    // The readout measures the same arc, up to its flooring of each angle.
    const double central = std::stod(model::ComputeAngleReadouts(state).central);
    EXPECT_LT(CircularDistance(central, state.angleB - state.angleA), 1);
    const double d = (state.angleB + 360 * state.turnsB) - (state.angleA + 360 * state.turnsA);
    if (d < 360 || d >= 720) {
        EXPECT_EQ(model::ArcMidAngle(state), UnmendedArcMidAngle(state));
    }
}

struct Step {
    DragTarget target;
    double angle;
};

struct SequenceRow {
    const char* name;
    std::vector<Step> steps;
    int turnsA;  // after the last step: the sequence reaches the counter case
    int turnsB;
};

class ArcAgreementTest : public testing::TestWithParam<SequenceRow> {};

TEST_P(ArcAgreementTest, SeedStaysInTheMeasuredArcAfterEveryStep) {
    FigureState state = test_support::StartupFigure();
    for (const Step& step : GetParam().steps) {
        DragTo(state, step.target, step.angle);
        ExpectMarkAgreesWithReadout(state);
    }
    EXPECT_EQ(state.turnsA, GetParam().turnsA);
    EXPECT_EQ(state.turnsB, GetParam().turnsB);
}

INSTANTIATE_TEST_SUITE_P(Lessons, ArcAgreementTest,
                         testing::Values(
                             // A clockwise past B and across 0, then B counter-clockwise past A:
                             // the readout shows 11.
                             SequenceRow{"a_across_zero_then_b_past_a",
                                         {{DragTarget::kB, 10},
                                          {DragTarget::kA, 100},
                                          {DragTarget::kA, 30},
                                          {DragTarget::kA, 5},
                                          {DragTarget::kA, 344},
                                          {DragTarget::kB, 60},
                                          {DragTarget::kB, 150},
                                          {DragTarget::kB, 240},
                                          {DragTarget::kB, 330},
                                          {DragTarget::kB, 355}},
                                         -1,
                                         0},
                             // B counter-clockwise across 0 above A, then A below B.
                             SequenceRow{"b_across_zero_then_a_below_b",
                                         {{DragTarget::kA, 100},
                                          {DragTarget::kB, 350},
                                          {DragTarget::kB, 10},
                                          {DragTarget::kA, 30},
                                          {DragTarget::kA, 5}},
                                         0,
                                         1},
                             // Both counters set, then B past A.
                             SequenceRow{"both_counters_then_b_past_a",
                                         {{DragTarget::kB, 300},
                                          {DragTarget::kA, 20},
                                          {DragTarget::kA, 340},
                                          {DragTarget::kB, 330},
                                          {DragTarget::kB, 350},
                                          {DragTarget::kB, 5},
                                          {DragTarget::kB, 30},
                                          {DragTarget::kP, 200},
                                          {DragTarget::kB, 5},
                                          {DragTarget::kA, 350}},
                                         -1,
                                         1},
                             SequenceRow{"startup_drags_without_counters",
                                         {{DragTarget::kP, 30},
                                          {DragTarget::kA, 100},
                                          {DragTarget::kB, 50},
                                          {DragTarget::kA, 40}},
                                         0,
                                         0}),
                         test_support::RowName());

// Many turns of A and B in both directions, in small steps that the counters
// see as crossings and in jumps that they do not.
TEST(ArcAgreementWalk, SeedStaysInTheMeasuredArcThroughManyTurns) {
    FigureState state = test_support::StartupFigure();
    std::mt19937 random(20261222);
    std::uniform_real_distribution<double> small(-40, 40);
    std::uniform_real_distribution<double> jump(-170, 170);
    std::uniform_int_distribution<int> which(0, 9);
    std::bernoulli_distribution jumps(0.1);
    double turnedA = 0;
    double turnedB = 0;
    double leastA = 0, mostA = 0, leastB = 0, mostB = 0;
    constexpr int kSteps = 40000;
    for (int i = 0; i < kSteps; ++i) {
        // The walk drifts counter-clockwise, back past the start, on to as
        // many turns clockwise and back again.
        const int quarter = i / (kSteps / 4);
        const double drift = quarter == 0 || quarter == 3 ? 7 : -7;
        const int pick = which(random);
        const DragTarget target = pick < 4   ? DragTarget::kA
                                  : pick < 8 ? DragTarget::kB
                                             : DragTarget::kP;
        const double delta = jumps(random) ? jump(random) : small(random) + drift;
        double& turned = target == DragTarget::kA ? turnedA : turnedB;
        const double from = target == DragTarget::kA   ? state.angleA
                            : target == DragTarget::kB ? state.angleB
                                                       : state.angleP;
        DragTo(state, target, from + delta);
        if (target != DragTarget::kP) turned += delta;
        leastA = std::min(leastA, turnedA), mostA = std::max(mostA, turnedA);
        leastB = std::min(leastB, turnedB), mostB = std::max(mostB, turnedB);
        ExpectMarkAgreesWithReadout(state);
        if (HasFailure()) {
            ADD_FAILURE() << "after step " << i;
            return;
        }
    }
    // The walk turned both points many times one way and back again.
    EXPECT_GT(mostA, 20 * 360.0);
    EXPECT_GT(mostB, 20 * 360.0);
    EXPECT_LT(leastA, -20 * 360.0);
    EXPECT_LT(leastB, -20 * 360.0);
}

}  // namespace
