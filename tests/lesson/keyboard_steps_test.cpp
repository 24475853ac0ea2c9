// The keyboard's figure steps, which go through the pointer's move handler.

#include <gtest/gtest.h>

#include <cmath>

#include "model/angle_readouts.h"
#include "model/pointer_drag.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"

namespace {

using test_support::LessonSession;

struct StepRow {
    std::string name;
    model::DragTarget target;
    int sign;
    bool large;
    double angleChange;  // of the selected point; 0 for the handle
    float handleChange;
};

class KeyStep : public testing::TestWithParam<StepRow> {};

double AngleOf(const model::FigureState& state, model::DragTarget target) {
    if (target == model::DragTarget::kA) return state.angleA;
    if (target == model::DragTarget::kB) return state.angleB;
    return state.angleP;
}

TEST_P(KeyStep, MovesTheSelectionByItsStep) {
    const StepRow& row = GetParam();
    LessonSession session;
    lesson::LessonWindow& window = session.window;
    const model::FigureState before = window.figure();
    ASSERT_TRUE(window.SelectForKeys(row.target));
    ASSERT_TRUE(window.StepKeySelection(row.sign, row.large));
    const model::FigureState& after = window.figure();
    if (row.target != model::DragTarget::kHandle) {
        EXPECT_NEAR(AngleOf(after, row.target) - AngleOf(before, row.target), row.angleChange,
                    1e-4);
    }
    EXPECT_FLOAT_EQ(after.handleX - before.handleX, row.handleChange);
    // The step is a drag step: it leaves no drag behind it.
    EXPECT_EQ(after.dragTarget, model::DragTarget::kNone);
}

INSTANTIATE_TEST_SUITE_P(
    KeyboardSteps, KeyStep,
    testing::Values(StepRow{"p_up", model::DragTarget::kP, +1, false, 1, 0},
                    StepRow{"a_down_large", model::DragTarget::kA, -1, true, -10, 0},
                    StepRow{"b_up_large", model::DragTarget::kB, +1, true, 10, 0},
                    StepRow{"handle_in", model::DragTarget::kHandle, -1, false, 0, -1},
                    StepRow{"handle_in_large", model::DragTarget::kHandle, -1, true, 0, -10}),
    test_support::RowName());

TEST(KeyboardSteps, AtTheLargestRadiusTheHandleStepsNoFurther) {
    LessonSession session;
    lesson::LessonWindow& window = session.window;
    window.SelectForKeys(model::DragTarget::kHandle);
    while (window.StepKeySelection(+1, true)) {
    }
    EXPECT_FLOAT_EQ(window.figure().handleX, static_cast<float>(window.figure().centerX + 274));
}

TEST(KeyboardSteps, NothingMovesInMemoModeOrWithNothingSelected) {
    LessonSession session;
    lesson::LessonWindow& window = session.window;
    EXPECT_FALSE(window.StepKeySelection(+1, false));
    window.panel().memoButton.Click();
    EXPECT_FALSE(window.SelectForKeys(model::DragTarget::kP));
    EXPECT_FALSE(window.StepKeySelection(+1, false));
    EXPECT_EQ(window.keySelection(), model::DragTarget::kNone);
}

TEST(KeyboardSteps, AStepRefreshesTheReadoutsAsADragDoes) {
    LessonSession session;
    lesson::LessonWindow& window = session.window;
    window.panel().centralBox.SetValue(1);
    window.SelectForKeys(model::DragTarget::kA);
    window.StepKeySelection(+1, true);
    EXPECT_EQ(window.panel().centralReadout.caption,
              model::ComputeAngleReadouts(window.figure()).central);
}

}  // namespace
