/*
 * Checks what the model derives from the angles of a figure: the readout texts, the direction of
 * the middle of the measured arc, whether P lies on the other arc, and the direction of the mark
 * at P. In the table tests a row supplies the angles, Angles turns them into a fresh state, and
 * one model function runs on it. Results are compared exactly, doubles included.
 */
#include "model/angle_readouts.h"

#include <gtest/gtest.h>

#include "tests/support/row_name.h"

namespace {

using model::FigureState;

// SetStartupFigure has to run first, since it sets the angles and counters too and would undo the
// assignments. Nothing here recomputes the positions of the points, so the state suits functions
// that work from angles, not from pX or aY.
FigureState Angles(double p, double a, double b, int turnsA = 0, int turnsB = 0) {
    FigureState state;
    model::SetStartupFigure(state);
    state.angleP = p;
    state.angleA = a;
    state.angleB = b;
    state.turnsA = turnsA;
    state.turnsB = turnsB;
    return state;
}

struct ReadoutRow {
    const char* name;
    double a;
    double b;
    int turnsA;
    int turnsB;
    const char* central;
    const char* inscribed;
};

class ReadoutTest : public testing::TestWithParam<ReadoutRow> {};

TEST_P(ReadoutTest, WritesShortestTexts) {
    const ReadoutRow& row = GetParam();
    const model::AngleReadouts readouts =
        model::ComputeAngleReadouts(Angles(110, row.a, row.b, row.turnsA, row.turnsB));
    EXPECT_EQ(readouts.central, row.central);
    EXPECT_EQ(readouts.inscribed, row.inscribed);
}

// Flooring comes before subtracting: 219.7 and 320.2 become 219 and 320, giving 101, while their
// difference of 100.5 would floor to 100. With its turn of -1, 359.5 stands for -0.5 and floors to
// -1, so B at 0 is 1 degree ahead. In the largest case 0 - 1 = -1 wraps to 359.
INSTANTIATE_TEST_SUITE_P(
    Readouts, ReadoutTest,
    testing::Values(ReadoutRow{"startup", 220, 320, 0, 0, "100", "50"},
                    ReadoutRow{"odd_angle_gives_half", 220, 321, 0, 0, "101", "50.5"},
                    ReadoutRow{"each_angle_floored_alone", 219.7, 320.2, 0, 0, "101", "50.5"},
                    ReadoutRow{"one_degree", 100, 101, 0, 0, "1", "0.5"},
                    ReadoutRow{"equal_angles", 77.3, 77.3, 0, 0, "0", "0"},
                    ReadoutRow{"b_behind_a", 100, 50, 0, 0, "310", "155"},
                    ReadoutRow{"a_unwrapped_below_zero", 350, 320, -1, 0, "330", "165"},
                    ReadoutRow{"b_unwrapped_beyond_360", 5, 10, 0, 1, "5", "2.5"},
                    ReadoutRow{"negative_floor_rounds_down", 359.5, 0.2, -1, 0, "1", "0.5"},
                    ReadoutRow{"largest", 1.5, 0.2, 0, 0, "359", "179.5"}),
    test_support::RowName());

TEST(NumberText, ShortestDecimalForm) {
    EXPECT_EQ(model::NumberText(100), "100");
    EXPECT_EQ(model::NumberText(0), "0");
    EXPECT_EQ(model::NumberText(50.5), "50.5");
    EXPECT_EQ(model::NumberText(0.5), "0.5");
}

struct ArcMidRow {
    const char* name;
    double a;
    double b;
    int turnsA;
    int turnsB;
    double expected;
};

class ArcMidAngleTest : public testing::TestWithParam<ArcMidRow> {};

// Bit for bit: the rows with fractions catch any other grouping of the sums.
TEST_P(ArcMidAngleTest, PointsIntoTheMeasuredArc) {
    const ArcMidRow& row = GetParam();
    EXPECT_EQ(model::ArcMidAngle(Angles(110, row.a, row.b, row.turnsA, row.turnsB)), row.expected);
}

// With d as unwrapped B less unwrapped A, the direction is A + d / 2, plus 180 for a negative d:
// 100 and 50 give 100 - 25 + 180 = 255. A at 5 and B at 10 with one turn give d = 365 and 187.5,
// and taking 180 off leaves 7.5. Results are not reduced to one turn, hence 515 and 390.3.
INSTANTIATE_TEST_SUITE_P(
    Directions, ArcMidAngleTest,
    testing::Values(ArcMidRow{"startup_straight_below", 220, 320, 0, 0, 270},
                    ArcMidRow{"equal_angles_point_at_both", 40, 40, 0, 0, 40},
                    ArcMidRow{"b_behind_a_turns_half_round", 100, 50, 0, 0, 255},
                    ArcMidRow{"negative_difference", 350, 320, 0, 0, 515},
                    ArcMidRow{"a_unwrapped", 350, 320, -1, 0, 515},
                    ArcMidRow{"fractions", 219.7, 320.2, 0, 0, 269.95},
                    ArcMidRow{"fractions_b_behind_a", 75.15, 58.43, 0, 0, 246.79000000000002},
                    // The counters leave d one whole turn too large: the
                    // direction stays in the arc that the readout measures.
                    ArcMidRow{"b_unwrapped_beyond_a_full_turn", 5, 10, 0, 1, 7.5},
                    ArcMidRow{"b_unwrapped_fractions", 5.2, 10.9, 0, 1, 8.049999999999983},
                    ArcMidRow{"a_unwrapped_then_passed_by_b", 340.3, 351.1, -1, 0,
                              345.70000000000005},
                    ArcMidRow{"a_unwrapped_landed_on_by_b", 200.25, 200.25, -1, 0, 200.25},
                    ArcMidRow{"both_unwrapped", 350.3, 2.9, -1, 1, 356.6},
                    ArcMidRow{"both_unwrapped_on_one_spot", 30.3, 30.3, -1, 1, 390.3}),
    test_support::RowName());

struct FarArcRow {
    const char* name;
    double p;
    double a;
    double b;
    bool onFarArc;
};

class FarArcTest : public testing::TestWithParam<FarArcRow> {};

TEST_P(FarArcTest, TrueOnlyStrictlyInsideArcFromBToA) {
    const FarArcRow& row = GetParam();
    EXPECT_EQ(model::PLiesOnFarArc(Angles(row.p, row.a, row.b)), row.onFarArc);
}

// The far arc runs counter-clockwise from B to A without its ends. From 320 it passes 0 and stops
// at 220, so 330, 0 and 110 are on it and 270 is not. With A and B on one spot it counts as empty,
// not as a full turn.
INSTANTIATE_TEST_SUITE_P(Arcs, FarArcTest,
                         testing::Values(FarArcRow{"p_at_zero", 0, 220, 320, true},
                                         FarArcRow{"p_startup", 110, 220, 320, true},
                                         FarArcRow{"p_past_b", 330, 220, 320, true},
                                         FarArcRow{"p_on_a", 220, 220, 320, false},
                                         FarArcRow{"p_between_a_and_b", 270, 220, 320, false},
                                         FarArcRow{"p_on_b", 320, 220, 320, false},
                                         FarArcRow{"b_behind_a_inside", 75, 100, 50, true},
                                         FarArcRow{"b_behind_a_on_b", 50, 100, 50, false},
                                         FarArcRow{"b_behind_a_on_a", 100, 100, 50, false},
                                         FarArcRow{"b_behind_a_outside", 200, 100, 50, false},
                                         FarArcRow{"a_equals_b", 200, 90, 90, false}),
                         test_support::RowName());

struct MarkAngleRow {
    const char* name;
    double p;
    double a;
    double b;
    double expected;
};

class InscribedMarkAngleTest : public testing::TestWithParam<MarkAngleRow> {};

TEST_P(InscribedMarkAngleTest, BisectsAngleApbBitForBit) {
    const MarkAngleRow& row = GetParam();
    EXPECT_EQ(model::InscribedMarkAngle(Angles(row.p, row.a, row.b)), row.expected);
}

// The chord from P at 110 to A at 220 points to (110 + 220) / 2 + 90 = 255 and the one to B at 320
// points to 305, so the middle is 280. With P past both points 90 is subtracted instead: 130 and
// 180 give 155. The result may leave 0 to 360, as -29.6 and 389.7 show.
INSTANTIATE_TEST_SUITE_P(
    Cases, InscribedMarkAngleTest,
    testing::Values(MarkAngleRow{"p_below_a", 110, 220, 320, 280},
                    MarkAngleRow{"p_beyond_b", 340, 100, 200, 155},
                    MarkAngleRow{"b_behind_a", 90, 180, 0, 270},
                    // Fractions where any other grouping of the sums rounds differently.
                    MarkAngleRow{"fractions_p_below_a", 32.82, 122.67, 219.9, 192.0525},
                    MarkAngleRow{"fractions_p_beyond_b", 89.17, 23.51, 39.56, -29.647499999999997},
                    MarkAngleRow{"fractions_b_behind_a", 191.91, 336.68, 118.16,
                                 389.66499999999996}),
    test_support::RowName());

}  // namespace
