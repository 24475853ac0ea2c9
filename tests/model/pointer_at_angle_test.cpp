#include "model/pointer_at_angle.h"

#include <gtest/gtest.h>

#include "model/pointer_drag.h"
#include "tests/support/startup_figure.h"

namespace {

class PointerAtAngleTest : public testing::TestWithParam<double> {};

// The pointer found for an angle measures that angle again, never below it
// (the readouts floor) and far less than a readout's step above it, in each
// of the measuring cases and on the axes between them.
TEST_P(PointerAtAngleTest, MeasuresTheAngleOrAHairAbove) {
    const model::FigureState state = test_support::StartupFigure();
    const double angle = GetParam();
    const model::PointerPosition pointer = model::PointerAtAngle(state, angle);
    const double measured = model::AngleFromPointer(state, pointer.x, pointer.y);
    EXPECT_GE(measured, angle);
    EXPECT_LT(measured, angle + 1e-5);
}

INSTANTIATE_TEST_SUITE_P(AroundTheCircle, PointerAtAngleTest,
                         testing::Values(0.0, 0.5, 1.0, 44.0, 47.3, 89.0, 89.999, 90.0, 90.001,
                                         91.0, 110.0, 179.0, 180.0, 181.0, 269.0, 269.999, 270.0,
                                         270.001, 271.0, 320.0, 359.0, 359.9));

}  // namespace
