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

TEST_P(PlacePointTest, LandsWhere314Puts) {
    const PlacementRow& row = GetParam();
    const model::Point point = model::PlacePoint(StartupFigure(), row.angle);
    EXPECT_NEAR(point.x, row.x, 1e-3);
    EXPECT_NEAR(point.y, row.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    AtRadius250, PlacePointTest,
    testing::Values(PlacementRow{"zero", 0, 675, 325},
                    PlacementRow{"full_turn_falls_short", 360, 674.999, 325.796},
                    PlacementRow{"half_turn_above_horizontal", 180, 175.000, 324.602},
                    PlacementRow{"top", 90, 425.199, 75.000},
                    PlacementRow{"bottom", 270, 424.403, 574.999},
                    PlacementRow{"point_c_of_startup", 290, 509.902, 560.142}),
    test_support::RowName());

TEST(PlacePoint, ZeroIsExact) {
    const model::Point point = model::PlacePoint(StartupFigure(), 0);
    EXPECT_EQ(point.x, 675.0);
    EXPECT_EQ(point.y, 325.0);
}

TEST(PlacePoint, WidensTheSinglePrecisionRadius) {
    FigureState state = StartupFigure();
    state.radius = 100.1F;  // not exact in float: the float value must be used
    const model::Point point = model::PlacePoint(state, 0);
    EXPECT_EQ(point.x, 425.0 + static_cast<double>(100.1F));
    EXPECT_NE(point.x, 425.0 + 100.1);
}

}  // namespace
