// The pointer on the drawing area, through the logic's press, move and
// release handlers: drags of the figure, the other buttons, and what a
// release ends whatever the tools did in between.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "canvas/overlay_placement.h"
#include "canvas/raster_layer.h"
#include "model/pointer_drag.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/support/lesson_invariants.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"
#include "tests/support/tool_on.h"

namespace {

using test_support::LessonSession;

// White in the form the raster's pixel() gives back, so a single pixel can be compared with it
// directly.
const canvas::Rgb kWhitePixel = canvas::PaletteRgb(model::kWhite);

// The position is worked out from the figure as it stands at the call, so a test asks for it anew
// at each step instead of keeping positions from an earlier centre or radius.
model::PointerPosition Towards(const LessonSession& session, double angle) {
    return test_support::PointerAt(session.lesson.figure(), angle);
}

// P's place is read from the figure and not written as numbers, so the press lands on P wherever
// it stands. The figure tool has to be on for the press to grab it; with another tool on, that
// tool takes the press.
void PressOnP(LessonSession& session) {
    const model::FigureState& figure = session.lesson.figure();
    session.Press(static_cast<float>(figure.pX), static_cast<float>(figure.pY));
}

// The last argument says which buttons are held during the move. The default is a drag with the
// left button; tests pass 0 for a pointer that moves with nothing held.
void MoveTo(LessonSession& session, model::PointerPosition at,
            std::int16_t buttons = lesson::kLeftButton) {
    session.Move(at.x, at.y, buttons);
}

TEST(PointerDrag, PAndEverythingOnItFollowEveryMove) {
    LessonSession session;
    const model::FigureState& figure = session.lesson.figure();
    const canvas::OverlayItems& items = session.lesson.items();
    // Switches the central angle on, so that its readout can be followed during the drag.
    session.lesson.panel().centralBox.SetValue(1);
    PressOnP(session);
    ASSERT_EQ(figure.dragTarget, model::DragTarget::kP);
    // P starts at 110 degrees and goes down to 40, staying on the same arc between A at 220 and B
    // at 320. The central angle therefore stays at 320 - 220 = 100 in each step.
    for (const double angle : {100.0, 80.0, 60.0, 40.0}) {
        MoveTo(session, Towards(session, angle));
        // The angle is worked back from a pointer position, so it matches the one asked for only
        // within rounding.
        EXPECT_NEAR(figure.angleP, angle, 1e-4);
        // The overlay keeps floats and the figure doubles. With the same cast on P's coordinate
        // the comparison can be exact: the chord ends on P itself, not merely near it.
        EXPECT_EQ(items.chordPA.x1, static_cast<float>(figure.pX));
        EXPECT_EQ(items.chordPB.y1, static_cast<float>(figure.pY));
        EXPECT_EQ(session.lesson.panel().centralReadout.caption, "100");
    }
    // The inscribed mark went with P: none of it is left where it started.
    EXPECT_EQ(session.lesson.raster().pixel(343, 110), kWhitePixel);
    session.Release(static_cast<float>(figure.pX), static_cast<float>(figure.pY));
    EXPECT_EQ(figure.dragTarget, model::DragTarget::kNone);
}

struct ReleaseRow {
    std::string name;
    std::int16_t button;
};

class PointerRelease : public testing::TestWithParam<ReleaseRow> {};

TEST_P(PointerRelease, OfAnyButtonEndsTheDrag) {
    const std::int16_t button = GetParam().button;
    LessonSession session;
    const model::FigureState& figure = session.lesson.figure();
    PressOnP(session);
    const model::PointerPosition at = Towards(session, 100);
    // The left button is already down from the press on P. Another button has to go down before it
    // can be released, so the right and middle rows press it on top, and its release must end the
    // drag although the left button never came up.
    if (button != lesson::kLeftButton) session.Press(at.x, at.y, button);
    session.Release(at.x, at.y, button);
    EXPECT_EQ(figure.dragTarget, model::DragTarget::kNone);
    // Read after the release, so that the check below concerns the later move alone, wherever the
    // release left P.
    const double angleP = figure.angleP;
    // With the drag over and no button held, a move to 60 degrees must leave the angle exactly as
    // it was, hence the comparison without a tolerance.
    MoveTo(session, Towards(session, 60), 0);
    EXPECT_EQ(figure.angleP, angleP);
}

INSTANTIATE_TEST_SUITE_P(PointerDrag, PointerRelease,
                         testing::Values(ReleaseRow{"left", lesson::kLeftButton},
                                         ReleaseRow{"right", lesson::kRightButton},
                                         ReleaseRow{"middle", lesson::kMiddleButton}),
                         test_support::RowName());

TEST(PointerMove, WithNothingGrabbedOnlyCarriesTheEraserCursor) {
    LessonSession session;
    // A copy, not a reference: the lesson's own figure would change along with any fault and
    // compare equal to itself.
    const model::FigureState before = session.lesson.figure();
    const std::vector<canvas::Rgb> pixels = canvas_test::Pixels(session.lesson.raster());
    session.Move(100, 600, 0);
    // The cursor's box, 57 by 41 as the window is built, centred on the pointer.
    const canvas::ShapeItem& cursor = session.lesson.items().eraserCursor;
    // Half the box is 28.5 by 20.5, so its corner lies at 100 - 28.5 = 71.5 and 600 - 20.5 =
    // 579.5.
    EXPECT_EQ(cursor.left, 71.5F);
    EXPECT_EQ(cursor.top, 579.5F);
    EXPECT_EQ(session.lesson.figure().angleP, before.angleP);
    EXPECT_EQ(session.lesson.figure().radius, before.radius);
    EXPECT_EQ(canvas_test::Pixels(session.lesson.raster()), pixels);
    // The position is recorded even though the move grabbed nothing and changed nothing in the
    // figure.
    EXPECT_EQ(session.lesson.lastPointer().x, 100);
    EXPECT_EQ(session.lesson.lastPointer().y, 600);
}

TEST(RadiusHandle, AStepRedrawsTheCircleAndARefusedStepChangesNothing) {
    LessonSession session;
    const model::FigureState& figure = session.lesson.figure();
    const canvas::OverlayItems& items = session.lesson.items();
    // The handle's corner is at (675, 75), so this press takes hold of it 3 pixels further in each
    // way.
    session.Press(678, 78);
    ASSERT_EQ(figure.dragTarget, model::DragTarget::kHandle);
    // The pointer's x gives the radius: 600 - 425 = 175, with no allowance for the 3 pixels of the
    // grab. The circle's box then starts at 425 - 175 = 250 and 325 - 175 = 150. The handle sits
    // on that box's upper right corner, at 150 and not at the pointer's 60.
    session.Move(600, 60);
    EXPECT_EQ(figure.radius, 175);
    EXPECT_EQ(items.circle.left, 250);
    EXPECT_EQ(items.circle.top, 150);
    EXPECT_EQ(items.circle.width, 350);
    EXPECT_EQ(items.radiusHandle.left, 600);
    EXPECT_EQ(items.radiusHandle.top, 150);
    // P stays at 110 degrees, on the new circle: 425 + 175 * cos(3.14 * 110 / 180).
    EXPECT_NEAR(figure.pX, 365.306557, 1e-6);

    // At the lower limit's distance from O the handle does not follow.
    const canvas::OverlayItems placed = items;
    // This asks for a radius of exactly the lower limit, and the limit itself is refused. The last
    // accepted radius, 175, stays, and the overlay items must equal the copies taken before the
    // move.
    session.Move(static_cast<float>(figure.centerX) + model::kRadiusLowerLimit, 60);
    EXPECT_EQ(figure.radius, 175);
    EXPECT_EQ(items.radiusOA, placed.radiusOA);
    EXPECT_EQ(items.circle, placed.circle);
    EXPECT_EQ(items.radiusHandle, placed.radiusHandle);
}

struct RightPressRow {
    std::string name;
    bool memoOn;
    bool pressOnP;  // first, with the left button, which stays down
};

class RightPress : public testing::TestWithParam<RightPressRow> {};

TEST_P(RightPress, WipesTheMemoAndRepaintsTheMarksLeavingTheToolAndTheDrag) {
    const RightPressRow& row = GetParam();
    LessonSession session;
    // Taken before any ink, with only the figure's marks on the raster. Matching it later proves
    // two things at once: the stroke is gone and the marks are back.
    const std::vector<canvas::Rgb> figureOnly = canvas_test::Pixels(session.lesson.raster());
    if (row.memoOn) session.lesson.panel().memoButton.Click();
    // Drawn straight on the raster, so there is ink to wipe in the row where the memo tool is off
    // as well.
    session.lesson.raster().StrokeLine(10, 600, 300, 600, model::kGreen);
    if (row.pressOnP) PressOnP(session);
    // kP in the row that pressed on P, otherwise nothing. The right press must leave either as it
    // finds it.
    const model::DragTarget grabbed = session.lesson.figure().dragTarget;
    session.Press(800, 40, lesson::kRightButton);
    EXPECT_EQ(canvas_test::Pixels(session.lesson.raster()), figureOnly);
    EXPECT_EQ(test_support::ToolOn(session.lesson.tools()), row.memoOn ? "memo pen" : "figure");
    EXPECT_EQ(session.lesson.figure().dragTarget, grabbed);
}

INSTANTIATE_TEST_SUITE_P(PointerInput, RightPress,
                         testing::Values(RightPressRow{"memo_tool", true, false},
                                         RightPressRow{"during_a_drag_of_p", false, true}),
                         test_support::RowName());

TEST(MiddlePress, OnlyRecordsThePosition) {
    LessonSession session;
    const std::vector<canvas::Rgb> pixels = canvas_test::Pixels(session.lesson.raster());
    session.Press(500, 400, lesson::kMiddleButton);
    EXPECT_EQ(session.lesson.figure().dragTarget, model::DragTarget::kNone);
    EXPECT_EQ(canvas_test::Pixels(session.lesson.raster()), pixels);
    EXPECT_EQ(session.lesson.lastPointer().x, 500);
    EXPECT_EQ(session.lesson.lastPointer().y, 400);
}

// Unlike the pen and a dragged line, a grab of the figure survives leaving
// the figure tool: with the button still held, P follows again once the tool
// is back, until the release.
TEST(PointerDrag, AGrabOutlastsASwitchOfToolWhileTheButtonIsHeld) {
    LessonSession session;
    const model::FigureState& figure = session.lesson.figure();
    lesson::Button& memoButton = session.lesson.panel().memoButton;
    PressOnP(session);
    memoButton.Click();
    MoveTo(session, Towards(session, 80));
    // Exactly the start-up angle, with no tolerance, because the move under the memo pen must not
    // have touched P at all.
    EXPECT_EQ(figure.angleP, 110) << "P followed the memo pen";
    memoButton.Click();
    MoveTo(session, Towards(session, 60));
    EXPECT_NEAR(figure.angleP, 60, 1e-4);
}

// A press, clicks of a tool button before or after its release, then the
// pointer moving with no button held: nothing may follow it.
struct SwitchRow {
    std::string name;
    // A pointer to a member, since the panel it applies to exists only once the test has made its
    // session. It lets one test body serve both tool buttons.
    lesson::Button lesson::Panel::*tool;
    bool toolOn;       // whether the press finds the tool on
    int clicksBefore;  // of the tool button while the button is down
    int clicksAfter;   // after the release
};

class ReleaseWithAToolSwitch : public testing::TestWithParam<SwitchRow> {};

TEST_P(ReleaseWithAToolSwitch, LeavesNothingOnThePointer) {
    const SwitchRow& row = GetParam();
    LessonSession session;
    // One checker serves the whole test. An empty string from it means that no violation was
    // found.
    test_support::LessonInvariants invariants;
    lesson::Button& button = session.lesson.panel().*row.tool;
    if (row.toolOn) button.Click();
    const model::FigureState& figure = session.lesson.figure();
    const double angleP = figure.angleP;
    // Taken once the tool is on but before the press. The raster must end up equal to it, so
    // neither the press itself nor the later moves may leave ink.
    const std::vector<canvas::Rgb> before = canvas_test::Pixels(session.lesson.raster());
    const auto sound = [&](const char* after) {
        EXPECT_EQ(invariants.FirstViolation(session.lesson), "") << "after " << after;
    };

    // (700, 450) is about 302 from the centre, outside the circle of radius 250, so the pen or the
    // line starts clear of the figure. Without a tool on, the press has to hit P for there to be a
    // drag to end.
    if (row.toolOn) {
        session.Press(700, 450);
    } else {
        PressOnP(session);
    }
    for (int i = 0; i < row.clicksBefore; ++i) {
        button.Click();
        sound("a click during the press");
    }
    session.Release(700, 450);
    sound("the release");
    for (int i = 0; i < row.clicksAfter; ++i) {
        button.Click();
        sound("a click after the release");
    }

    // The moves come with no button held. The last one ends at x = 840, which is what a line still
    // tied to the pointer would show as its second end below.
    for (const model::PointerPosition at :
         std::initializer_list<model::PointerPosition>{{720, 470}, {800, 520}, {840, 560}})
        MoveTo(session, at, 0);
    EXPECT_FALSE(session.lesson.tools().memoPen.penDown());
    EXPECT_FALSE(session.lesson.tools().line.dragging());
    EXPECT_EQ(figure.dragTarget, model::DragTarget::kNone);
    EXPECT_EQ(figure.angleP, angleP);
    EXPECT_EQ(canvas_test::Pixels(session.lesson.raster()), before) << "ink followed the pointer";
    for (const canvas::LineItem& line : session.lesson.items().straightLines)
        EXPECT_NE(line.x2, 840) << "a line followed the pointer";
    sound("the moves");
}

// Each row clicks its button twice in all, so the tool that took the press is on again when the
// moves come. That is when a stroke, a line or a grab that was not properly ended would start
// following the pointer.
INSTANTIATE_TEST_SUITE_P(
    PointerInput, ReleaseWithAToolSwitch,
    testing::Values(
        SwitchRow{"memo_off_during_the_press_on_after_it", &lesson::Panel::memoButton, true, 1, 1},
        SwitchRow{"memo_off_and_on_during_the_press", &lesson::Panel::memoButton, true, 2, 0},
        SwitchRow{"line_off_during_the_press_on_after_it", &lesson::Panel::lineButton, true, 1, 1},
        SwitchRow{"line_off_and_on_during_the_press", &lesson::Panel::lineButton, true, 2, 0},
        SwitchRow{"drag_of_p_memo_on_during_the_press_off_after_it", &lesson::Panel::memoButton,
                  false, 1, 1}),
    test_support::RowName());

}  // namespace
