#include "model/figure_state.h"

#include <gtest/gtest.h>

#include "tests/support/row_name.h"
#include "tests/support/startup_figure.h"

namespace {

using model::FigureState;

using test_support::StartupFigure;

TEST(StartupFigure, SetsCentreRadiusHandleAnglesAndCounters) {
    FigureState state;
    state.turnsA = -1;
    state.turnsB = 1;
    model::SetStartupFigure(state);
    EXPECT_EQ(state.centerX, 425);
    EXPECT_EQ(state.centerY, 325);
    EXPECT_EQ(state.radius, 250.0F);
    EXPECT_EQ(state.handleX, 675.0F);
    EXPECT_EQ(state.handleY, 75.0F);
    EXPECT_EQ(state.angleP, 110);
    EXPECT_EQ(state.angleA, 220);
    EXPECT_EQ(state.angleB, 320);
    EXPECT_EQ(state.turnsA, 0);
    EXPECT_EQ(state.turnsB, 0);
}

TEST(StartupFigure, PlacesPointsWithTheCircleConstant314) {
    const FigureState state = StartupFigure();
    EXPECT_NEAR(state.pX, 339.724, 1e-3);
    EXPECT_NEAR(state.pY, 89.994, 1e-3);
    EXPECT_NEAR(state.aX, 233.176, 1e-3);
    EXPECT_NEAR(state.aY, 485.324, 1e-3);
    EXPECT_NEAR(state.bX, 616.055, 1e-3);
    EXPECT_NEAR(state.bY, 486.238, 1e-3);
    // 220 and 320 are mirror angles, yet B lies about 0.9 px lower than A.
    EXPECT_NEAR(state.bY - state.aY, 0.914, 1e-3);
}

struct PlacementRow {
    const char* name;
    double angle;
    double x;
    double y;
};

class PlacePointTest : public testing::TestWithParam<PlacementRow> {};

// The expected positions are the doubles of (3.14 * angle) / 180 and then
// centre +/- (radius * cos or sin), in that order; any other order or
// precision misses a bit in at least one row.
TEST_P(PlacePointTest, LandsBitForBitWhere314Puts) {
    const PlacementRow& row = GetParam();
    const model::Point point = model::PlacePoint(StartupFigure(), row.angle);
    EXPECT_EQ(point.x, row.x);
    EXPECT_EQ(point.y, row.y);
}

INSTANTIATE_TEST_SUITE_P(
    AtRadius250, PlacePointTest,
    testing::Values(
        PlacementRow{"zero", 0, 675, 325},
        PlacementRow{"full_turn_falls_short", 360, 674.9987317283438, 325.7963254482845},
        PlacementRow{"half_turn_above_horizontal", 180, 175.00031706811512, 324.60183677087826},
        PlacementRow{"top", 90, 425.1990816776833, 75.00007926704134},
        PlacementRow{"bottom", 270, 424.4027554719296, 574.9992865969296},
        PlacementRow{"point_c_of_startup", 290, 509.9019558420536, 560.1417825359713},
        PlacementRow{"startup_p", 110, 339.723652591015, 89.99373503546315},
        PlacementRow{"startup_a", 220, 233.1764434193432, 485.32380715523055},
        PlacementRow{"startup_b", 320, 616.0553490771343, 486.2384990906773},
        PlacementRow{"fraction_low", 17.3, 663.70157699912, 250.69281906751422},
        PlacementRow{"just_short_of_a_turn", 359.9, 674.9969621997678, 326.2324329141367},
        PlacementRow{"pointer_like", 123.456, 287.4038101728643, 116.2722142477077},
        PlacementRow{"lower_left", 250.75, 342.05389003352593, 560.838806902998}),
    test_support::RowName());

TEST(PlacePoint, WidensTheSinglePrecisionRadius) {
    FigureState state = StartupFigure();
    state.radius = 100.1F;  // not exact in float: the float value must be used
    const model::Point point = model::PlacePoint(state, 0);
    EXPECT_EQ(point.x, 425.0 + static_cast<double>(100.1F));
    EXPECT_NE(point.x, 425.0 + 100.1);
    // Off the axis the widened radius meets the cosine and sine in double.
    const model::Point off = model::PlacePoint(state, 33.3);
    EXPECT_EQ(off.x, 508.6805046005104);
    EXPECT_EQ(off.y, 270.0674700717052);
}

}  // namespace
