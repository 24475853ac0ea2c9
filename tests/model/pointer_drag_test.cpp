/*
 * Checks how a press and the drags after it change a FigureState: which box the press picks, what
 * angle the pointer measures, which radius the handle accepts, and how the revolution counters
 * follow A and B across 0 degrees. The target stored in the state by PickDragTarget decides what
 * DragFigure moves, so a test sets dragTarget by hand when it skips the press. Tests that need an
 * exact pixel call DragFigure directly, while those that think in degrees go through DragTo. The
 * counters depend on the angle before a step as well as after it, so their sequences carry one
 * state from step to step.
 */
#include "model/pointer_drag.h"

#include <gtest/gtest.h>

#include "tests/support/drag_to.h"
#include "tests/support/radius_limits.h"
#include "tests/support/row_name.h"
#include "tests/support/startup_figure.h"

#include <cmath>
#include <vector>

namespace {

using model::DragTarget;
using model::FigureState;
using model::kHandleReach;
using model::kPointReach;
using model::kWrapHigh;
using model::kWrapLow;

using test_support::DragTo;
using test_support::LargestWholeRadius;
using test_support::SmallestWholeRadius;
using test_support::StartupFigure;

// The fractional coordinates in the rows are eighths of a pixel or coarser, which a float holds
// exactly, so the expected angle belongs to the very position written in the row.
struct PointerRow {
    const char* name;
    float x;
    float y;
    double angle;
};

class AngleFromPointerTest : public testing::TestWithParam<PointerRow> {};

// The expected angles are the doubles of the arctangent, times 180, divided
// by 3.14, then the offset, in that order. Scaling by 180 / 3.14 at once, or
// in single precision, misses a bit.
TEST_P(AngleFromPointerTest, MeasuresBitForBitWithThe314Scale) {
    const PointerRow& row = GetParam();
    // Equality is meant literally here: a tolerance would let a reordered multiplication and
    // division pass, although it changes the last bit.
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
    // The values take both sides of the centre by one pixel, the centre lines themselves and far
    // distances. The tightest case for the upper bound is (1e6, 326), one pixel below the right
    // axis: its angle is 360 less about 0.00006 and must not reach 360, because angles are kept in
    // the range from 0 up to but not including 360.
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
    // Offsets are in screen pixels, so a positive dy lies below the anchor.
    double dx;
    double dy;
    DragTarget expected;
};

class PickDragTargetTest : public testing::TestWithParam<PickRow> {};

// These rows probe the extent of the boxes one anchor at a time; two boxes that cover the same
// press are the subject of PickOverlapTest.
TEST_P(PickDragTargetTest, LaterBoxesWin) {
    const PickRow& row = GetParam();
    // Only the positions are rounded below. The angles keep their start-up values, which is
    // harmless because the press is compared with positions.
    FigureState state = StartupFigure();
    // Whole-pixel anchors, so that a float press at the reach is exactly there.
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
        // The handle needs no rounding, since it starts on the whole pixel (675, 75).
        case PickRow::kHandle:
            ax = state.handleX, ay = state.handleY;
            break;
    }
    // With kB left in place, the kNone rows fail unless a press that hits nothing also writes the
    // target.
    state.dragTarget = DragTarget::kB;  // a stale value must not survive
    model::PickDragTarget(state, static_cast<float>(ax + row.dx), static_cast<float>(ay + row.dy));
    EXPECT_EQ(state.dragTarget, row.expected);
}

// The reach is inclusive and applies to x and y separately: a press off P by kPointReach in both
// directions still picks P, although its straight distance is about 1.41 times the reach. Half a
// pixel more in x alone gives kNone. The handle has a reach of its own, kHandleReach, tested at a
// corner in the same way.
INSTANTIATE_TEST_SUITE_P(
    Presses, PickDragTargetTest,
    testing::Values(
        PickRow{"on_p", PickRow::kP, 0, 0, DragTarget::kP},
        PickRow{"reach_off_p_inclusive", PickRow::kP, kPointReach, kPointReach, DragTarget::kP},
        PickRow{"beyond_reach_off_p", PickRow::kP, kPointReach + 0.5, 0, DragTarget::kNone},
        PickRow{"on_a", PickRow::kA, -10, 5, DragTarget::kA},
        PickRow{"on_b", PickRow::kB, 3, -40, DragTarget::kB},
        PickRow{"on_handle", PickRow::kHandle, kHandleReach, -kHandleReach, DragTarget::kHandle},
        PickRow{"beyond_handle", PickRow::kHandle, kHandleReach + 1, 0, DragTarget::kNone},
        PickRow{"nowhere", PickRow::kP, 200, 200, DragTarget::kNone}),
    test_support::RowName());

// Lower and upper mean the order in which the boxes are tested, not a position on the screen.
struct OverlapRow {
    const char* name;
    DragTarget lower;  // the earlier box
    DragTarget upper;  // the later box, which must win
};

class PickOverlapTest : public testing::TestWithParam<OverlapRow> {};

// The two points (or a point and the handle) 30 px apart and a press between
// them, inside both boxes: the later test wins, in both orders of placing.
TEST_P(PickOverlapTest, LaterBoxWins) {
    const OverlapRow& row = GetParam();
    // The sign of the offset puts the later box first to the right and then to the left of the
    // earlier one, so a rule that favoured one side would fail in one of the two passes.
    for (const float side : {30.0F, -30.0F}) {
        SCOPED_TRACE(side);
        FigureState state = StartupFigure();
        // This spot is far from the start-up places of the points and the handle, so the two boxes
        // put here are the ones that compete.
        const float x = 600;
        const float y = 200;
        // Moves a position without touching the angle, which leaves the figure inconsistent but is
        // enough for picking.
        const auto put = [&](DragTarget target, float px) {
            switch (target) {
                case DragTarget::kP:
                    state.pX = px, state.pY = y;
                    break;
                case DragTarget::kA:
                    state.aX = px, state.aY = y;
                    break;
                case DragTarget::kB:
                    state.bX = px, state.bY = y;
                    break;
                // The rows name no target besides the points and the handle, so this branch stands
                // for kHandle.
                default:
                    state.handleX = px, state.handleY = y;
                    break;
            }
        };
        put(row.lower, x);
        put(row.upper, x + side);
        // The press is at x 615 or 585, 15 px from both anchors, so being nearer cannot decide the
        // result.
        model::PickDragTarget(state, x + side / 2, y);
        EXPECT_EQ(state.dragTarget, row.upper);
    }
}

// Together the rows fix the order P, A, B, handle, with the last match winning. A new kind of
// target needs a row against its neighbour in that order.
INSTANTIATE_TEST_SUITE_P(Overlaps, PickOverlapTest,
                         testing::Values(OverlapRow{"a_over_p", DragTarget::kP, DragTarget::kA},
                                         OverlapRow{"b_over_a", DragTarget::kA, DragTarget::kB},
                                         OverlapRow{"b_over_p", DragTarget::kP, DragTarget::kB},
                                         OverlapRow{"handle_over_b", DragTarget::kB,
                                                    DragTarget::kHandle}),
                         test_support::RowName());

TEST(DragFigure, MovesOnlyTheGrabbedPoint) {
    FigureState state = StartupFigure();
    const FigureState before = state;
    // An assertion that stops the test, because the position checks below mean nothing if P was
    // not the point grabbed.
    ASSERT_EQ(DragTo(state, DragTarget::kP, 30), DragTarget::kP);
    // A tolerance is needed because a pointer with float coordinates only comes close to the
    // direction of 30 degrees.
    EXPECT_NEAR(state.angleP, 30, 1e-3);
    // 425 + 250 cos(30 * 3.14 / 180), 325 - 250 sin(30 * 3.14 / 180)
    EXPECT_NEAR(state.pX, 641.540, 1e-3);
    EXPECT_NEAR(state.pY, 200.057, 1e-3);
    // The fields that were not dragged are compared exactly, since they must not even be
    // recomputed to a nearly equal value.
    EXPECT_EQ(state.aX, before.aX);
    EXPECT_EQ(state.bY, before.bY);
    EXPECT_EQ(state.radius, before.radius);
}

TEST(DragFigure, ReportsAMoveEvenWhenTheAngleStaysTheSame) {
    FigureState state = StartupFigure();
    state.dragTarget = DragTarget::kA;
    // The pointer is level with the centre and to its left, which measures exactly 180. The first
    // call turns A from 220 to 180, the second finds it there already, and both must return kA:
    // the result tells what was dragged, not whether a value changed.
    EXPECT_EQ(model::DragFigure(state, 100, 325), DragTarget::kA);
    EXPECT_EQ(model::DragFigure(state, 100, 325), DragTarget::kA);
    EXPECT_EQ(state.angleA, 180);
}

// No press comes first, so this relies on the start-up figure having no drag target.
TEST(DragFigure, WithoutATargetChangesNothing) {
    FigureState state = StartupFigure();
    for (float x : {0.0F, 425.0F, 700.0F, 1e6F}) {
        // The copy is taken anew for each pointer, so a failure belongs to the x of that pass and
        // not to an earlier one.
        const FigureState before = state;
        EXPECT_EQ(model::DragFigure(state, x, 10), DragTarget::kNone);
        EXPECT_EQ(state.angleP, before.angleP);
        EXPECT_EQ(state.angleA, before.angleA);
        EXPECT_EQ(state.angleB, before.angleB);
        EXPECT_EQ(state.radius, before.radius);
    }
}

struct HandleRow {
    const char* name;
    // Where the pointer takes the handle, in pixels right of O.
    float right;
    // A refused drag reports kNone although the target was the handle, so the result separates an
    // accepted radius from a rejected one.
    DragTarget result;
    float radius;
};

class HandleDragTest : public testing::TestWithParam<HandleRow> {};

TEST_P(HandleDragTest, AcceptsOnlyStrictlyInsideTheLimits) {
    const HandleRow& row = GetParam();
    FigureState state = StartupFigure();
    state.dragTarget = DragTarget::kHandle;
    const double angleP = state.angleP;
    const double pX = state.pX;
    // The new radius is the pointer's x minus centerX. The y of 999 is far below the figure and
    // must have no influence, even on handleY.
    EXPECT_EQ(model::DragFigure(state, state.centerX + row.right, 999), row.result);
    EXPECT_EQ(state.radius, row.radius);
    // The centre comes from a fresh start-up figure here and from the dragged state two lines on,
    // so the pair also notices a drag that shifts centerY. The handle stays on the diagonal up and
    // right of the centre: a radius of 250 puts it at (675, 75).
    EXPECT_EQ(state.handleY, StartupFigure().centerY - row.radius);
    EXPECT_EQ(state.handleX - state.centerX, state.radius);
    EXPECT_EQ(state.handleY, state.centerY - state.radius);
    EXPECT_EQ(state.angleP, angleP);
    EXPECT_EQ(state.pX, pX);  // the caller's redraw places the points
}

// Both limits are exclusive: a distance equal to either one leaves the radius at 250, while the
// nearest whole radius inside is taken as it is. The distance is signed, so a pointer 275 px left
// of O gives -275 and is refused.
INSTANTIATE_TEST_SUITE_P(Limits, HandleDragTest,
                         testing::Values(HandleRow{"lower_limit_refused", model::kRadiusLowerLimit,
                                                   DragTarget::kNone, 250},
                                         HandleRow{"upper_limit_refused", model::kRadiusUpperLimit,
                                                   DragTarget::kNone, 250},
                                         HandleRow{"just_above_lower", SmallestWholeRadius(),
                                                   DragTarget::kHandle, SmallestWholeRadius()},
                                         HandleRow{"just_below_upper", LargestWholeRadius(),
                                                   DragTarget::kHandle, LargestWholeRadius()},
                                         HandleRow{"left_of_centre_refused", -275,
                                                   DragTarget::kNone, 250}),
                         test_support::RowName());

TEST(HandleDrag, IgnoresVerticalMotion) {
    FigureState state = StartupFigure();
    state.dragTarget = DragTarget::kHandle;
    ASSERT_EQ(model::DragFigure(state, 600, 10), DragTarget::kHandle);
    ASSERT_EQ(model::DragFigure(state, 600, 600), DragTarget::kHandle);
    // The pointer's x of 600 less the centre's 425 gives 175, and the handle then sits at 325 -
    // 175 = 150, whichever of the two heights the pointer had.
    EXPECT_EQ(state.radius, 175);
    EXPECT_EQ(state.handleY, 150);
}

// The counters are the values expected after the step, not a change made by it.
struct CounterStep {
    DragTarget target;
    double angle;
    int turnsA;
    int turnsB;
};

struct CounterRow {
    const char* name;
    std::vector<CounterStep> steps;
};

class RevolutionCounterTest : public testing::TestWithParam<CounterRow> {};

// The counters are checked after every step, because a wrong count can be cleared again by a later
// rule and would not show at the end.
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

// A crossing needs the old angle in one wrap zone and the new one in the other. B going from 350
// to 10 sets turnsB to 1, and going back to 350 clears it. A going from 30 to 340 sets turnsA to
// -1, but from 50 it does not, since 50 is outside the low zone. A counter is also cleared by
// order: B at 230 is above A at 220, and A at 300 is below B at 320. Dragging one point leaves the
// other's counter alone.
INSTANTIATE_TEST_SUITE_P(Sequences, RevolutionCounterTest,
                         testing::Values(CounterRow{"b_across_zero_and_back",
                                                    {{DragTarget::kB, 350, 0, 0},
                                                     {DragTarget::kB, 10, 0, 1},
                                                     {DragTarget::kB, 100, 0, 1},
                                                     {DragTarget::kB, 10, 0, 1},
                                                     {DragTarget::kB, 350, 0, 0}}},
                                         CounterRow{"b_across_zero_then_above_a",
                                                    {{DragTarget::kB, 350, 0, 0},
                                                     {DragTarget::kB, 10, 0, 1},
                                                     {DragTarget::kB, 230, 0, 0}}},
                                         CounterRow{"a_clockwise_across_zero",
                                                    {{DragTarget::kA, 100, 0, 0},
                                                     {DragTarget::kA, 30, 0, 0},
                                                     {DragTarget::kA, 340, -1, 0},
                                                     {DragTarget::kA, 300, 0, 0}}},
                                         CounterRow{"a_back_below_b",
                                                    {{DragTarget::kA, 100, 0, 0},
                                                     {DragTarget::kA, 30, 0, 0},
                                                     {DragTarget::kA, 340, -1, 0},
                                                     {DragTarget::kA, 20, 0, 0}}},
                                         CounterRow{"a_jump_is_no_crossing",
                                                    {{DragTarget::kA, 50, 0, 0},
                                                     {DragTarget::kA, 340, 0, 0}}},
                                         CounterRow{"counters_only_on_own_point",
                                                    {{DragTarget::kA, 100, 0, 0},
                                                     {DragTarget::kA, 30, 0, 0},
                                                     {DragTarget::kA, 340, -1, 0},
                                                     {DragTarget::kP, 5, -1, 0},
                                                     {DragTarget::kB, 330, -1, 0},
                                                     {DragTarget::kP, 350, -1, 0}}},
                                         CounterRow{"b_over_zero_then_a_below_b",
                                                    {{DragTarget::kA, 100, 0, 0},
                                                     {DragTarget::kB, 350, 0, 0},
                                                     {DragTarget::kB, 10, 0, 1},
                                                     {DragTarget::kA, 30, 0, 1},
                                                     {DragTarget::kA, 5, 0, 1}}},
                                         // With A above 315 the step back across
                                         // 0 leaves B below A: only the
                                         // crossing rule clears the counter.
                                         CounterRow{"b_back_clockwise_below_a",
                                                    {{DragTarget::kA, 300, 0, 0},
                                                     {DragTarget::kA, 355, 0, 0},
                                                     {DragTarget::kB, 340, 0, 0},
                                                     {DragTarget::kB, 350, 0, 0},
                                                     {DragTarget::kB, 10, 0, 1},
                                                     {DragTarget::kB, 340, 0, 0}}}),
                         test_support::RowName());

// The counter rules compare strictly with the wrap zones' edges and between A
// and B. Rows start from set angles, since no pointer position gives exactly
// an edge; a landing exactly on the other point uses the pointer's own angle.
struct CounterBoundaryRow {
    const char* name;
    DragTarget target;
    // Written straight into the state as the angle before the step, which is what decides whether
    // the step starts in a wrap zone.
    double oldAngle;  // of the dragged point
    int turnsA;
    int turnsB;
    float x;  // the step's pointer
    float y;
    // When true, otherAngle is ignored and the rows give 0 for it.
    bool landOnOther;  // the other point sits exactly at the step's angle
    double otherAngle;
    int expectedTurnsA;
    int expectedTurnsB;
};

class CounterBoundaryTest : public testing::TestWithParam<CounterBoundaryRow> {};

TEST_P(CounterBoundaryTest, ComparesStrictly) {
    const CounterBoundaryRow& row = GetParam();
    FigureState state = StartupFigure();
    // Measuring the step's own pointer gives the same double that the drag will compute, so the
    // two angles are equal to the last bit and the strict comparison between A and B is really
    // tested at equality.
    const double other =
        row.landOnOther ? model::AngleFromPointer(state, row.x, row.y) : row.otherAngle;
    if (row.target == DragTarget::kA) {
        state.angleA = row.oldAngle;
        state.angleB = other;
    } else {
        state.angleB = row.oldAngle;
        state.angleA = other;
    }
    // Starting with a counter already set lets a single step test the rules that clear it, without
    // the drags that would normally lead there.
    state.turnsA = row.turnsA;
    state.turnsB = row.turnsB;
    // The target is set by hand because only the angles were changed above; the positions still
    // belong to the start-up figure, and a press would be matched against those.
    state.dragTarget = row.target;
    model::DragFigure(state, row.x, row.y);
    // Both counters are checked, so a step that changes the wrong point's counter fails too. In
    // the crossing rows the other angle is chosen so that the order rule stays out of the way: A
    // lands just under 345 with B at 340, so A is not below B and the -1 survives.
    EXPECT_EQ(state.turnsA, row.expectedTurnsA);
    EXPECT_EQ(state.turnsB, row.expectedTurnsB);
}

// (700, 400) lies at about 344.8 degrees, (700, 250) at about 15.3.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, CounterBoundaryTest,
    testing::Values(CounterBoundaryRow{"a_from_just_below_45_crosses", DragTarget::kA,
                                       kWrapLow - 0.01, 0, 0, 700, 400, false, 340, -1, 0},
                    CounterBoundaryRow{"a_from_exactly_45_is_no_crossing", DragTarget::kA, kWrapLow,
                                       0, 0, 700, 400, false, 340, 0, 0},
                    CounterBoundaryRow{"a_landing_exactly_on_b_keeps_turn", DragTarget::kA, 350, -1,
                                       0, 700, 400, true, 0, -1, 0},
                    CounterBoundaryRow{"b_from_just_above_315_crosses", DragTarget::kB,
                                       kWrapHigh + 0.01, 0, 0, 700, 250, false, 100, 0, 1},
                    CounterBoundaryRow{"b_from_exactly_315_is_no_crossing", DragTarget::kB,
                                       kWrapHigh, 0, 0, 700, 250, false, 100, 0, 0},
                    CounterBoundaryRow{"b_back_from_just_below_45_clears", DragTarget::kB,
                                       kWrapLow - 0.01, 0, 1, 700, 400, false, 355, 0, 0},
                    CounterBoundaryRow{"b_back_from_exactly_45_keeps_turn", DragTarget::kB,
                                       kWrapLow, 0, 1, 700, 400, false, 355, 0, 1},
                    CounterBoundaryRow{"b_landing_exactly_on_a_keeps_turn", DragTarget::kB, 10, 0,
                                       1, 700, 250, true, 0, 0, 1}),
    test_support::RowName());

TEST(RevolutionCounter, OtherArcCaseFromDraggingBThenA) {
    // B carried counter-clockwise across 0 with A above it, then A dragged
    // below B: the counters leave B unwrapped more than a whole turn past A,
    // the case in which ArcMidAngle takes the extra half turn back.
    FigureState state = StartupFigure();
    // The order matters. A has to be at 100 before B crosses, so that B at 10 is still below A and
    // keeps its turn. B then counts as 370, and as A goes from 100 to 30 to 5 the difference grows
    // from 270 to 340 to 365.
    DragTo(state, DragTarget::kA, 100);
    DragTo(state, DragTarget::kB, 350);
    DragTo(state, DragTarget::kB, 10);
    DragTo(state, DragTarget::kA, 30);
    DragTo(state, DragTarget::kA, 5);
    // Checked separately, because the next line compares a sum that depends on this turn: without
    // it the difference would be only about 5.
    EXPECT_EQ(state.turnsB, 1);
    EXPECT_GT(state.angleB + 360 * state.turnsB - state.angleA, 360);
}

}  // namespace
