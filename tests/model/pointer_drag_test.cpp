#include "model/pointer_drag.h"

#include <gtest/gtest.h>

#include "tests/support/row_name.h"
#include "tests/support/startup_figure.h"

#include <cmath>
#include <vector>

namespace {

using model::FigureState;

using test_support::StartupFigure;

// Grabs a point and moves it to the given angle in one drag step, the way the
// pointer does: from a position on the circle at that angle.
model::DragResult DragTo(FigureState& state, model::DragTarget target, double angle) {
    state.dragTarget = target;
    const model::Point at = model::PlacePoint(state, angle);
    return model::DragFigure(state, static_cast<float>(at.x), static_cast<float>(at.y));
}

struct PointerRow {
    const char* name;
    float x;
    float y;
    double angle;
};

class AngleFromPointerTest : public testing::TestWithParam<PointerRow> {};

// The expected angles are the doubles of the stated steps: the arctangent,
// times 180, divided by 3.14, then the offset, evaluated outside this code
// base. Scaling by 180 / 3.14 at once, or in single precision, misses a bit.
TEST_P(AngleFromPointerTest, MeasuresBitForBitWithThe314Scale) {
    const PointerRow& row = GetParam();
    EXPECT_EQ(model::AngleFromPointer(StartupFigure(), row.x, row.y), row.angle);
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheCentre, AngleFromPointerTest,
    testing::Values(PointerRow{"right", 430, 325, 0}, PointerRow{"above", 425, 320, 90},
                    PointerRow{"below", 425, 330, 270}, PointerRow{"on_centre", 425, 325, 90},
                    PointerRow{"left", 125, 325, 180},
                    PointerRow{"upper_right_diagonal", 525, 225, 45.022824653356906},
                    PointerRow{"upper_left_diagonal", 325, 225, 134.9771753466431},
                    PointerRow{"lower_left_diagonal", 325, 425, 225.0228246533569},
                    PointerRow{"lower_right_diagonal", 525, 425, 314.9771753466431},
                    PointerRow{"just_above_right_axis", 725, 324, 0.19108209483840524},
                    PointerRow{"just_below_right_axis", 725, 326, 359.8089179051616},
                    PointerRow{"just_right_of_top", 426, 25, 89.8545672118754},
                    PointerRow{"just_left_of_top", 424, 25, 90.1454327881246},
                    PointerRow{"upper_right_fractions", 600.25F, 100.75F, 52.018963222110024},
                    PointerRow{"lower_left_fractions", 250.5F, 500.125F, 225.12530012654543},
                    PointerRow{"upper_left_fractions", 100.375F, 200.625F, 159.02581267233052},
                    PointerRow{"lower_right_fractions", 700.5F, 600.25F, 315.0031966071184}),
    test_support::RowName());

TEST(AngleFromPointer, StaysInsideAFullTurnFarAway) {
    const FigureState state = StartupFigure();
    for (float x : {-1e6F, 0.0F, 424.0F, 425.0F, 426.0F, 1e6F}) {
        for (float y : {-1e6F, 0.0F, 324.0F, 325.0F, 326.0F, 1e6F}) {
            const double angle = model::AngleFromPointer(state, x, y);
            EXPECT_GE(angle, 0) << x << ", " << y;
            EXPECT_LT(angle, 360) << x << ", " << y;
        }
    }
}

struct PickRow {
    const char* name;
    // Press position relative to the named anchor of the start-up figure.
    enum Anchor { kP, kA, kB, kHandle } anchor;
    float dx;
    float dy;
    model::DragTarget expected;
};

class PickDragTargetTest : public testing::TestWithParam<PickRow> {};

TEST_P(PickDragTargetTest, LaterBoxesWin) {
    const PickRow& row = GetParam();
    FigureState state = StartupFigure();
    // Whole-pixel anchors, so that a float press 50 px away is exactly 50 px away.
    for (double* field : {&state.pX, &state.pY, &state.aX, &state.aY, &state.bX, &state.bY}) {
        *field = std::round(*field);
    }
    double ax = 0;
    double ay = 0;
    switch (row.anchor) {
        case PickRow::kP:
            ax = state.pX, ay = state.pY;
            break;
        case PickRow::kA:
            ax = state.aX, ay = state.aY;
            break;
        case PickRow::kB:
            ax = state.bX, ay = state.bY;
            break;
        case PickRow::kHandle:
            ax = state.handleX, ay = state.handleY;
            break;
    }
    state.dragTarget = model::kTargetB;  // a stale value must not survive
    model::PickDragTarget(state, static_cast<float>(ax + row.dx), static_cast<float>(ay + row.dy));
    EXPECT_EQ(state.dragTarget, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PickDragTargetTest,
    testing::Values(PickRow{"on_p", PickRow::kP, 0, 0, model::kTargetP},
                    PickRow{"fifty_off_p_inclusive", PickRow::kP, 50, 50, model::kTargetP},
                    PickRow{"beyond_fifty_off_p", PickRow::kP, 50.5F, 0, model::kNoTarget},
                    PickRow{"on_a", PickRow::kA, -10, 5, model::kTargetA},
                    PickRow{"on_b", PickRow::kB, 3, -40, model::kTargetB},
                    PickRow{"on_handle", PickRow::kHandle, 20, -20, model::kTargetHandle},
                    PickRow{"beyond_handle", PickRow::kHandle, 21, 0, model::kNoTarget},
                    PickRow{"nowhere", PickRow::kP, 200, 200, model::kNoTarget}),
    test_support::RowName());

struct OverlapRow {
    const char* name;
    model::DragTarget lower;  // the earlier box
    model::DragTarget upper;  // the later box, which must win
};

class PickOverlapTest : public testing::TestWithParam<OverlapRow> {};

// The two points (or a point and the handle) 30 px apart and a press between
// them, inside both boxes: the later test wins, in both orders of placing.
TEST_P(PickOverlapTest, LaterBoxWins) {
    const OverlapRow& row = GetParam();
    for (const float side : {30.0F, -30.0F}) {
        SCOPED_TRACE(side);
        FigureState state = StartupFigure();
        const float x = 600;
        const float y = 200;
        const auto put = [&](model::DragTarget target, float px) {
            switch (target) {
                case model::kTargetP:
                    state.pX = px, state.pY = y;
                    break;
                case model::kTargetA:
                    state.aX = px, state.aY = y;
                    break;
                case model::kTargetB:
                    state.bX = px, state.bY = y;
                    break;
                default:
                    state.handleX = px, state.handleY = y;
                    break;
            }
        };
        put(row.lower, x);
        put(row.upper, x + side);
        model::PickDragTarget(state, x + side / 2, y);
        EXPECT_EQ(state.dragTarget, row.upper);
    }
}

INSTANTIATE_TEST_SUITE_P(Overlaps, PickOverlapTest,
                         testing::Values(OverlapRow{"a_over_p", model::kTargetP, model::kTargetA},
                                         OverlapRow{"b_over_a", model::kTargetA, model::kTargetB},
                                         OverlapRow{"b_over_p", model::kTargetP, model::kTargetB},
                                         OverlapRow{"handle_over_b", model::kTargetB,
                                                    model::kTargetHandle}),
                         test_support::RowName());

TEST(DragFigure, MovesOnlyTheGrabbedPoint) {
    FigureState state = StartupFigure();
    const FigureState before = state;
    ASSERT_EQ(DragTo(state, model::kTargetP, 30), model::kMovedP);
    EXPECT_NEAR(state.angleP, 30, 1e-3);
    const model::Point p = model::PlacePoint(state, state.angleP);
    EXPECT_EQ(state.pX, p.x);
    EXPECT_EQ(state.pY, p.y);
    EXPECT_EQ(state.aX, before.aX);
    EXPECT_EQ(state.bY, before.bY);
    EXPECT_EQ(state.radius, before.radius);
}

TEST(DragFigure, ReportsAMoveEvenWhenTheAngleStaysTheSame) {
    FigureState state = StartupFigure();
    state.dragTarget = model::kTargetA;
    EXPECT_EQ(model::DragFigure(state, 100, 325), model::kMovedA);
    EXPECT_EQ(model::DragFigure(state, 100, 325), model::kMovedA);
    EXPECT_EQ(state.angleA, 180);
}

TEST(DragFigure, WithoutATargetChangesNothing) {
    FigureState state = StartupFigure();
    for (float x : {0.0F, 425.0F, 700.0F, 1e6F}) {
        const FigureState before = state;
        EXPECT_EQ(model::DragFigure(state, x, 10), model::kNothingMoved);
        EXPECT_EQ(state.angleP, before.angleP);
        EXPECT_EQ(state.angleA, before.angleA);
        EXPECT_EQ(state.angleB, before.angleB);
        EXPECT_EQ(state.radius, before.radius);
    }
}

struct HandleRow {
    const char* name;
    float x;
    model::DragResult result;
    float radius;
    float handleY;
};

class HandleDragTest : public testing::TestWithParam<HandleRow> {};

TEST_P(HandleDragTest, AcceptsOnlyStrictlyInsideTheLimits) {
    const HandleRow& row = GetParam();
    FigureState state = StartupFigure();
    state.dragTarget = model::kTargetHandle;
    const double angleP = state.angleP;
    const double pX = state.pX;
    EXPECT_EQ(model::DragFigure(state, row.x, 999), row.result);
    EXPECT_EQ(state.radius, row.radius);
    EXPECT_EQ(state.handleY, row.handleY);
    EXPECT_EQ(state.handleX - state.centerX, state.radius);
    EXPECT_EQ(state.handleY, state.centerY - state.radius);
    EXPECT_EQ(state.angleP, angleP);
    EXPECT_EQ(state.pX, pX);  // the caller's redraw places the points
}

INSTANTIATE_TEST_SUITE_P(
    Limits, HandleDragTest,
    testing::Values(HandleRow{"lower_limit_refused", 500, model::kNothingMoved, 250, 75},
                    HandleRow{"upper_limit_refused", 700, model::kNothingMoved, 250, 75},
                    HandleRow{"just_above_lower", 501, model::kRadiusChanged, 76, 249},
                    HandleRow{"just_below_upper", 699, model::kRadiusChanged, 274, 51},
                    HandleRow{"left_of_centre_refused", 150, model::kNothingMoved, 250, 75}),
    test_support::RowName());

TEST(HandleDrag, IgnoresVerticalMotion) {
    FigureState state = StartupFigure();
    state.dragTarget = model::kTargetHandle;
    ASSERT_EQ(model::DragFigure(state, 600, 10), model::kRadiusChanged);
    ASSERT_EQ(model::DragFigure(state, 600, 600), model::kRadiusChanged);
    EXPECT_EQ(state.radius, 175);
    EXPECT_EQ(state.handleY, 150);
}

struct CounterStep {
    model::DragTarget target;
    double angle;
    int turnsA;
    int turnsB;
};

struct CounterRow {
    const char* name;
    std::vector<CounterStep> steps;
};

class RevolutionCounterTest : public testing::TestWithParam<CounterRow> {};

TEST_P(RevolutionCounterTest, FollowsEachStep) {
    FigureState state = StartupFigure();
    int index = 0;
    for (const CounterStep& step : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << "step " << index++ << " to " << step.angle);
        DragTo(state, step.target, step.angle);
        EXPECT_EQ(state.turnsA, step.turnsA);
        EXPECT_EQ(state.turnsB, step.turnsB);
    }
}

using model::kTargetA;
using model::kTargetB;
using model::kTargetP;

INSTANTIATE_TEST_SUITE_P(Sequences, RevolutionCounterTest,
                         testing::Values(CounterRow{"b_across_zero_and_back",
                                                    {{kTargetB, 350, 0, 0},
                                                     {kTargetB, 10, 0, 1},
                                                     {kTargetB, 100, 0, 1},
                                                     {kTargetB, 10, 0, 1},
                                                     {kTargetB, 350, 0, 0}}},
                                         CounterRow{"b_across_zero_then_above_a",
                                                    {{kTargetB, 350, 0, 0},
                                                     {kTargetB, 10, 0, 1},
                                                     {kTargetB, 230, 0, 0}}},
                                         CounterRow{"a_clockwise_across_zero",
                                                    {{kTargetA, 100, 0, 0},
                                                     {kTargetA, 30, 0, 0},
                                                     {kTargetA, 340, -1, 0},
                                                     {kTargetA, 300, 0, 0}}},
                                         CounterRow{"a_back_below_b",
                                                    {{kTargetA, 100, 0, 0},
                                                     {kTargetA, 30, 0, 0},
                                                     {kTargetA, 340, -1, 0},
                                                     {kTargetA, 20, 0, 0}}},
                                         CounterRow{"a_jump_is_no_crossing",
                                                    {{kTargetA, 50, 0, 0}, {kTargetA, 340, 0, 0}}},
                                         CounterRow{"counters_only_on_own_point",
                                                    {{kTargetA, 100, 0, 0},
                                                     {kTargetA, 30, 0, 0},
                                                     {kTargetA, 340, -1, 0},
                                                     {kTargetP, 5, -1, 0},
                                                     {kTargetB, 330, -1, 0},
                                                     {kTargetP, 350, -1, 0}}},
                                         CounterRow{"b_over_zero_then_a_below_b",
                                                    {{kTargetA, 100, 0, 0},
                                                     {kTargetB, 350, 0, 0},
                                                     {kTargetB, 10, 0, 1},
                                                     {kTargetA, 30, 0, 1},
                                                     {kTargetA, 5, 0, 1}}},
                                         // With A above 315 the step back across
                                         // 0 leaves B below A: only the
                                         // crossing rule clears the counter.
                                         CounterRow{"b_back_clockwise_below_a",
                                                    {{kTargetA, 300, 0, 0},
                                                     {kTargetA, 355, 0, 0},
                                                     {kTargetB, 340, 0, 0},
                                                     {kTargetB, 350, 0, 0},
                                                     {kTargetB, 10, 0, 1},
                                                     {kTargetB, 340, 0, 0}}}),
                         test_support::RowName());

// The counter rules compare strictly with 45 and 315 and between A and B.
// Rows start from set angles, since no pointer position gives exactly 45 or
// 315; a landing exactly on the other point uses the pointer's own angle.
struct CounterBoundaryRow {
    const char* name;
    model::DragTarget target;
    double oldAngle;  // of the dragged point
    int turnsA;
    int turnsB;
    float x;  // the step's pointer
    float y;
    bool landOnOther;  // the other point sits exactly at the step's angle
    double otherAngle;
    int expectedTurnsA;
    int expectedTurnsB;
};

class CounterBoundaryTest : public testing::TestWithParam<CounterBoundaryRow> {};

TEST_P(CounterBoundaryTest, ComparesStrictly) {
    const CounterBoundaryRow& row = GetParam();
    FigureState state = StartupFigure();
    const double other =
        row.landOnOther ? model::AngleFromPointer(state, row.x, row.y) : row.otherAngle;
    if (row.target == model::kTargetA) {
        state.angleA = row.oldAngle;
        state.angleB = other;
    } else {
        state.angleB = row.oldAngle;
        state.angleA = other;
    }
    state.turnsA = row.turnsA;
    state.turnsB = row.turnsB;
    state.dragTarget = row.target;
    model::DragFigure(state, row.x, row.y);
    EXPECT_EQ(state.turnsA, row.expectedTurnsA);
    EXPECT_EQ(state.turnsB, row.expectedTurnsB);
}

// (700, 400) lies at about 344.8 degrees, (700, 250) at about 15.3.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, CounterBoundaryTest,
    testing::Values(CounterBoundaryRow{"a_from_just_below_45_crosses", kTargetA, 44.99, 0, 0, 700,
                                       400, false, 340, -1, 0},
                    CounterBoundaryRow{"a_from_exactly_45_is_no_crossing", kTargetA, 45, 0, 0, 700,
                                       400, false, 340, 0, 0},
                    CounterBoundaryRow{"a_landing_exactly_on_b_keeps_turn", kTargetA, 350, -1, 0,
                                       700, 400, true, 0, -1, 0},
                    CounterBoundaryRow{"b_from_just_above_315_crosses", kTargetB, 315.01, 0, 0, 700,
                                       250, false, 100, 0, 1},
                    CounterBoundaryRow{"b_from_exactly_315_is_no_crossing", kTargetB, 315, 0, 0,
                                       700, 250, false, 100, 0, 0},
                    CounterBoundaryRow{"b_back_from_just_below_45_clears", kTargetB, 44.99, 0, 1,
                                       700, 400, false, 355, 0, 0},
                    CounterBoundaryRow{"b_back_from_exactly_45_keeps_turn", kTargetB, 45, 0, 1, 700,
                                       400, false, 355, 0, 1},
                    CounterBoundaryRow{"b_landing_exactly_on_a_keeps_turn", kTargetB, 10, 0, 1, 700,
                                       250, true, 0, 0, 1}),
    test_support::RowName());

TEST(RevolutionCounter, OtherArcCaseFromDraggingBThenA) {
    // B carried counter-clockwise across 0 with A above it, then A dragged
    // below B: the readout is the small arc but the mid angle the other one.
    FigureState state = StartupFigure();
    DragTo(state, kTargetA, 100);
    DragTo(state, kTargetB, 350);
    DragTo(state, kTargetB, 10);
    DragTo(state, kTargetA, 30);
    DragTo(state, kTargetA, 5);
    EXPECT_EQ(state.turnsB, 1);
    EXPECT_GT(state.angleB + 360 * state.turnsB - state.angleA, 360);
}

}  // namespace
