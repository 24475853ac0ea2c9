// The keyboard's figure steps, which go through the pointer's move handler.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "canvas/raster_layer.h"
#include "lesson/figure_description.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/support/figure_points.h"
#include "tests/support/radius_limits.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"

namespace {

using test_support::AngleOf;
using test_support::LargestWholeRadius;
using test_support::LessonSession;
using test_support::SmallestWholeRadius;

// One drag of P, A or B onto the circle at an angle.
struct PointDrag {
    model::DragTarget point;
    double angle;
};

struct StepRow {
    std::string name;
    std::vector<PointDrag> before;
    model::DragTarget target;
    int sign;
    bool large;
    // Where the step leaves the point, its counter and the central angle
    // over the arc from A counter-clockwise to B.
    double angle;
    int turnsA;
    int turnsB;
    std::string central;
};

class KeyStep : public testing::TestWithParam<StepRow> {};

// A step turns the point by its step from wherever the pointer left it, and
// leaves the revolution counters and the readout where a pointer drag of the
// point to that angle leaves them.
TEST_P(KeyStep, TurnsThePointAsADragToItsNewAngle) {
    const StepRow& row = GetParam();
    LessonSession session;
    lesson::Lesson& lesson = session.lesson;
    for (const PointDrag& drag : row.before)
        ASSERT_EQ(session.DragPoint(drag.point, drag.angle), drag.point);
    ASSERT_TRUE(lesson.SelectForKeys(row.target));
    ASSERT_TRUE(lesson.StepKeySelection(row.sign, row.large));
    const model::FigureState& after = lesson.figure();
    // The pointer a step puts in place lands on the whole degree or just
    // above it.
    const double angle = AngleOf(after, row.target);
    EXPECT_TRUE(row.angle <= angle && angle < row.angle + 1e-5) << angle;
    EXPECT_EQ(after.turnsA, row.turnsA);
    EXPECT_EQ(after.turnsB, row.turnsB);
    EXPECT_EQ(lesson.panel().centralReadout.caption, row.central);
    // The step is a drag step: it leaves no drag behind it.
    EXPECT_EQ(after.dragTarget, model::DragTarget::kNone);
}

using enum model::DragTarget;

INSTANTIATE_TEST_SUITE_P(
    KeyboardSteps, KeyStep,
    testing::Values(
        // From the start-up figure: P 110, A 220, B 320.
        StepRow{"p_up", {}, kP, +1, false, 111, 0, 0, "100"},
        StepRow{
            "p_down_large_across_0", {{kP, 60}, {kP, 20}, {kP, 5}}, kP, -1, true, 355, 0, 0, "100"},
        StepRow{"a_down", {}, kA, -1, false, 219, 0, 0, "101"},
        StepRow{"a_up_large", {}, kA, +1, true, 230, 0, 0, "90"},
        // A clockwise across 0 counts a turn back: from -5 to 320.
        StepRow{"a_down_large_across_0",
                {{kA, 100}, {kA, 30}, {kA, 5}},
                kA,
                -1,
                true,
                355,
                -1,
                0,
                "325"},
        StepRow{"a_up_large_back_across_0",
                {{kA, 100}, {kA, 30}, {kA, 5}, {kA, 355}},
                kA,
                +1,
                true,
                5,
                0,
                0,
                "315"},
        StepRow{"b_up", {}, kB, +1, false, 321, 0, 0, "101"},
        // B counter-clockwise across 0 counts a turn on: from 220 to 365.
        StepRow{"b_up_large_across_0", {{kB, 340}, {kB, 355}}, kB, +1, true, 5, 0, 1, "145"},
        StepRow{"b_down_large_back_across_0",
                {{kB, 340}, {kB, 355}, {kB, 5}},
                kB,
                -1,
                true,
                355,
                0,
                0,
                "135"}),
    test_support::RowName());

struct LimitRow {
    std::string name;
    float startRadius;
    int sign;
    bool large;
    float radius;
    bool stepped;
};

class HandleStep : public testing::TestWithParam<LimitRow> {};

// The radius stays strictly between its limits: a step towards a limit
// stops at the whole radius next to it, and from there it is refused.
TEST_P(HandleStep, StaysWithinTheRadiusLimits) {
    const LimitRow& row = GetParam();
    LessonSession session;
    lesson::Lesson& lesson = session.lesson;
    session.DragRadius(row.startRadius);
    ASSERT_EQ(lesson.figure().radius, row.startRadius);
    lesson.SelectForKeys(kHandle);
    EXPECT_EQ(lesson.StepKeySelection(row.sign, row.large), row.stepped);
    const model::FigureState& figure = lesson.figure();
    EXPECT_EQ(figure.radius, row.radius);
    EXPECT_EQ(figure.handleX, 425 + row.radius);
    EXPECT_EQ(figure.handleY, 325 - row.radius);
    EXPECT_EQ(lesson.items().circle.width, 2 * row.radius);
    EXPECT_EQ(figure.angleP, 110);
    EXPECT_EQ(figure.dragTarget, model::DragTarget::kNone);
}

INSTANTIATE_TEST_SUITE_P(
    KeyboardSteps, HandleStep,
    testing::Values(LimitRow{"out", 250, +1, false, 251, true},
                    LimitRow{"in", 250, -1, false, 249, true},
                    LimitRow{"in_large", 250, -1, true, 240, true},
                    LimitRow{"out_at_the_largest", LargestWholeRadius(), +1, false,
                             LargestWholeRadius(), false},
                    LimitRow{"out_large_stops_at_the_largest", LargestWholeRadius() - 4, +1, true,
                             LargestWholeRadius(), true},
                    LimitRow{"in_at_the_smallest", SmallestWholeRadius(), -1, false,
                             SmallestWholeRadius(), false},
                    LimitRow{"in_large_stops_at_the_smallest", SmallestWholeRadius() + 4, -1, true,
                             SmallestWholeRadius(), true}),
    test_support::RowName());

TEST(KeyboardSteps, AtTheLargestRadiusTheHandleStepsNoFurther) {
    LessonSession session;
    lesson::Lesson& lesson = session.lesson;
    lesson.SelectForKeys(kHandle);
    // From the start-up radius by tens, the last step short of ten, up to
    // the largest whole radius; the step after it is refused. The bound only
    // stops a step that is never refused from going on for ever.
    const int accepted =
        static_cast<int>(std::ceil((LargestWholeRadius() - lesson.figure().radius) / 10));
    int steps = 0;
    while (steps <= accepted && lesson.StepKeySelection(+1, true))
        ++steps;
    EXPECT_EQ(steps, accepted);
    EXPECT_EQ(lesson.figure().handleX, 425 + LargestWholeRadius());
}

struct ToolRow {
    std::string name;
    lesson::Button lesson::Panel::*tool;
};

class KeysWithATool : public testing::TestWithParam<ToolRow> {};

// With the memo pen or the line tool on the keys move nothing, as a drag
// does nothing to the figure then; back with the figure, the selection made
// before is the one that moves.
TEST_P(KeysWithATool, MoveNothingAndKeepTheSelection) {
    LessonSession session;
    lesson::Lesson& lesson = session.lesson;
    ASSERT_TRUE(lesson.SelectForKeys(kP));
    lesson::Button& toolButton = lesson.panel().*GetParam().tool;
    toolButton.Click();
    const model::FigureState before = lesson.figure();
    const model::PointerPosition pointer = lesson.lastPointer();
    const std::vector<canvas::Rgb> pixels = canvas_test::Pixels(lesson.raster());
    const canvas::OverlayItems items = lesson.items();
    for (const model::DragTarget target : {kA, kB, kHandle, kP}) {
        EXPECT_FALSE(lesson.SelectForKeys(target));
        for (const bool large : {false, true}) {
            EXPECT_FALSE(lesson.StepKeySelection(+1, large));
            EXPECT_FALSE(lesson.StepKeySelection(-1, large));
        }
    }
    EXPECT_EQ(lesson.keySelection(), kP);
    EXPECT_EQ(lesson.figure().angleP, before.angleP);
    EXPECT_EQ(lesson.figure().angleA, before.angleA);
    EXPECT_EQ(lesson.figure().angleB, before.angleB);
    EXPECT_EQ(lesson.figure().radius, before.radius);
    EXPECT_FALSE(lesson.tools().memoPen.penDown());
    EXPECT_FALSE(lesson.tools().line.dragging());
    EXPECT_EQ(lesson.lastPointer().x, pointer.x);
    EXPECT_EQ(lesson.lastPointer().y, pointer.y);
    EXPECT_EQ(canvas_test::Pixels(lesson.raster()), pixels);
    EXPECT_EQ(lesson.items().straightLines, items.straightLines);
    EXPECT_EQ(lesson.items().eraserCursor, items.eraserCursor);

    toolButton.Click();
    ASSERT_TRUE(lesson.StepKeySelection(+1, false));
    EXPECT_TRUE(111 <= lesson.figure().angleP && lesson.figure().angleP < 111 + 1e-5);
}

INSTANTIATE_TEST_SUITE_P(KeyboardSteps, KeysWithATool,
                         testing::Values(ToolRow{"memo_pen", &lesson::Panel::memoButton},
                                         ToolRow{"straight_line", &lesson::Panel::lineButton}),
                         test_support::RowName());

TEST(KeyboardSteps, WaitForASelectionAndForAPointerDragToEnd) {
    LessonSession session;
    lesson::Lesson& lesson = session.lesson;
    const model::FigureState& figure = lesson.figure();
    EXPECT_FALSE(lesson.StepKeySelection(+1, false));
    EXPECT_EQ(figure.angleP, 110);
    EXPECT_EQ(figure.angleA, 220);
    // Selecting paints nothing.
    const std::vector<canvas::Rgb> pixels = canvas_test::Pixels(lesson.raster());
    ASSERT_TRUE(lesson.SelectForKeys(kA));
    EXPECT_EQ(canvas_test::Pixels(lesson.raster()), pixels);

    // While the pointer drags P, a step of A is refused and the drag goes on.
    session.Press(static_cast<float>(figure.pX), static_cast<float>(figure.pY));
    EXPECT_FALSE(lesson.StepKeySelection(+1, false));
    EXPECT_EQ(figure.angleA, 220);
    EXPECT_EQ(figure.dragTarget, kP);
    const model::PointerPosition to = test_support::PointerAt(figure, 100);
    session.Move(to.x, to.y);
    EXPECT_NEAR(figure.angleP, 100, 1e-5);
    session.Release(to.x, to.y);
    EXPECT_TRUE(lesson.StepKeySelection(+1, false));
    EXPECT_TRUE(221 <= figure.angleA && figure.angleA < 221 + 1e-5);
}

// Any other key leaves the selection as it was, on the page as on the
// desktop: after A, then x, Space or a digit, the arrows still move A.
TEST(KeyboardSteps, OtherKeysKeepTheSelection) {
    LessonSession session;
    lesson::Lesson& lesson = session.lesson;
    ASSERT_TRUE(lesson.SelectForKeys(lesson::KeySelectionFor('a')));
    for (const int key : {int{'x'}, int{'X'}, int{' '}, int{'1'}, int{'q'}, 0x3042}) {
        EXPECT_FALSE(lesson.SelectForKeys(lesson::KeySelectionFor(key))) << key;
        EXPECT_EQ(lesson.keySelection(), kA) << key;
    }
    ASSERT_TRUE(lesson.StepKeySelection(+1, false));
    EXPECT_TRUE(221 <= lesson.figure().angleA && lesson.figure().angleA < 221 + 1e-5);
}

}  // namespace
