// The window's start-up; the reset button, which gives back the start-up
// figure with every tool off and nothing drawn, and leaves the display
// switches as they are; and the quit button.

#include <gtest/gtest.h>

#include <optional>

#include "canvas/overlay_placement.h"
#include "tests/support/option_rows.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"
#include "tests/support/tool_on.h"

namespace {

using test_support::EveryOptionEnabled;
using test_support::LessonSession;

// P at 110 degrees on the start-up circle, as 3.14 places it: 425 +
// 250 * cos(3.14 * 110 / 180).
constexpr double kStartUpPX = 339.723652591015;

// What start-up leaves and every reset gives back.
void ExpectTheStartUpFigureWithEveryToolOff(const lesson::Lesson& lesson) {
    const model::FigureState& figure = lesson.figure();
    EXPECT_EQ(figure.radius, 250);
    // The handle sits on the upper right corner of the circle's box: with the centre at (425, 325)
    // that is 425 + 250 = 675 and 325 - 250 = 75.
    EXPECT_EQ(figure.handleX, 675);
    EXPECT_EQ(figure.handleY, 75);
    EXPECT_EQ(figure.angleP, 110);
    EXPECT_EQ(figure.angleA, 220);
    EXPECT_EQ(figure.angleB, 320);
    EXPECT_NEAR(figure.pX, kStartUpPX, 1e-9);
    // The counters are checked apart from the angles, since an angle back at 220 does not show
    // whether a crossing of 0 degrees is still being counted.
    EXPECT_EQ(figure.turnsA, 0);
    EXPECT_EQ(figure.turnsB, 0);
    EXPECT_EQ(figure.dragTarget, model::DragTarget::kNone);

    const lesson::Tools& tools = lesson.tools();
    EXPECT_EQ(test_support::ToolOn(tools), "figure");
    // A tool can be off while its stroke or line is still unfinished, so the pen, the drag and the
    // slot each need a check besides the name of the tool that is on.
    EXPECT_FALSE(tools.memoPen.penDown());
    EXPECT_FALSE(tools.line.dragging());
    EXPECT_EQ(tools.line.slot(), std::nullopt);
    EXPECT_EQ(lesson.traceCount(), 0);

    const lesson::Panel& panel = lesson.panel();
    EXPECT_FALSE(panel.memoButton.bold);
    EXPECT_FALSE(panel.lineButton.bold);
    // False is the state looked for here: with every tool off, the pen and colour options are
    // expected to be disabled.
    EXPECT_TRUE(EveryOptionEnabled(panel.thinPenOptions, false));
    EXPECT_TRUE(EveryOptionEnabled(panel.thickPenOptions, false));
    EXPECT_TRUE(EveryOptionEnabled(panel.lineColourOptions, false));

    const canvas::OverlayItems& items = lesson.items();
    // A slot is empty when its box is unticked and both ends of its line are back at the parking
    // position. Checking both ends catches a line of which only one was put away.
    for (int k = 0; k < canvas::kLineSlots; ++k) {
        EXPECT_EQ(panel.lineSlotBoxes[k].Value(), 0) << "slot " << k;
        EXPECT_EQ(items.straightLines[k].x1, canvas::kStraightLinePark) << "slot " << k;
        EXPECT_EQ(items.straightLines[k].x2, canvas::kStraightLinePark) << "slot " << k;
    }
    // Traces are put away by position too. The letter and the digit have a parking place of their
    // own, separate from the chords'.
    for (const canvas::TraceItems& trace : items.traces) {
        EXPECT_EQ(trace.chordPA.x1, canvas::kTracePark);
        EXPECT_EQ(trace.chordPB.x2, canvas::kTracePark);
        EXPECT_EQ(trace.letter.left, canvas::kResetTraceLabelPark);
        EXPECT_EQ(trace.digit.left, canvas::kResetTraceLabelPark);
    }
    EXPECT_FALSE(items.eraserCursor.visible);
    // The marks painted last leave the raster's width at 1.
    EXPECT_EQ(lesson.raster().drawWidth(), 1);
}

// Both readouts with their degree signs, shown or hidden, reading the
// start-up figure's angles.
void ExpectTheStartUpReadouts(const lesson::Panel& panel, bool shown) {
    // The degree sign is an item with its own visible flag, so it has to be shown and hidden along
    // with its number.
    EXPECT_EQ(panel.centralReadout.visible, shown);
    EXPECT_EQ(panel.centralReadout.unit.visible, shown);
    EXPECT_EQ(panel.inscribedReadout.visible, shown);
    EXPECT_EQ(panel.inscribedReadout.unit.visible, shown);
    // The start-up angles give 320 - 220 = 100 at the centre and half of that, 50, at P. The
    // captions must hold these whether or not the readouts are visible.
    EXPECT_EQ(panel.centralReadout.caption, "100");
    EXPECT_EQ(panel.inscribedReadout.caption, "50");
}

TEST(StartUp, ShowsTheFigureWithEveryToolOffAndTheReadoutsHidden) {
    LessonSession session;
    ExpectTheStartUpFigureWithEveryToolOff(session.lesson);
    const lesson::Panel& panel = session.lesson.panel();
    EXPECT_EQ(panel.windowTitle, "円周角の定理　　 by r.Tammis");
    // Something is selected from the start, although the options are disabled until a tool is on.
    // The pen and the line each keep a colour of their own, and both begin with red.
    EXPECT_EQ(panel.options.Selected(), lesson::LineColourOption(0));
    EXPECT_EQ(session.lesson.tools().memoPen.colour(), model::kRed);
    EXPECT_EQ(session.lesson.tools().line.colour(), model::kRed);
    EXPECT_FALSE(panel.gridButton.bold);
    // Hidden, the readouts already hold the start-up angles.
    ExpectTheStartUpReadouts(panel, false);
    EXPECT_FALSE(session.lesson.items().diameterPC.visible);
    EXPECT_FALSE(session.lesson.items().letterC.visible);
    // The grid's lines exist, hidden, every 25 pixels.
    const canvas::OverlayItems& items = session.lesson.items();
    // The rows run from 0 to 25 * 25 = 625. The columns run from 0 to 34 * 25 = 850, so there is
    // none at 875, where the rows end.
    ASSERT_EQ(items.gridRows.size(), 26U);
    ASSERT_EQ(items.gridColumns.size(), 35U);
    for (std::size_t i = 0; i < items.gridRows.size(); ++i) {
        EXPECT_FALSE(items.gridRows[i].visible);
        EXPECT_EQ(items.gridRows[i].y1, 25.0F * i);
        EXPECT_EQ(items.gridRows[i].x2, 875);
    }
    for (std::size_t i = 0; i < items.gridColumns.size(); ++i) {
        EXPECT_FALSE(items.gridColumns[i].visible);
        EXPECT_EQ(items.gridColumns[i].x1, 25.0F * i);
        EXPECT_EQ(items.gridColumns[i].y2, 625);
    }
}

// The setup is a plain function pointer, so the lambdas below can capture nothing and do all their
// work through the session they are given.
struct ResetRow {
    std::string name;
    // What the teacher did before the reset.
    void (*before)(LessonSession&);
};

class Reset : public testing::TestWithParam<ResetRow> {};

TEST_P(Reset, GivesBackTheStartUpFigureWithEveryToolOff) {
    LessonSession session;
    GetParam().before(session);
    // The click comes in whatever state the row left, even with the mouse button still down. The
    // reset itself has to end an unfinished stroke or drag.
    session.lesson.panel().resetButton.Click();
    ExpectTheStartUpFigureWithEveryToolOff(session.lesson);
}

INSTANTIATE_TEST_SUITE_P(
    Reset, Reset,
    testing::Values(ResetRow{"dragged_figure",
                             [](LessonSession& session) {
                                 // Both the radius and P's angle change, and P's coordinates
                                 // depend on both, so the check of pX fails if either is not given
                                 // back.
                                 session.DragRadius(175);
                                 session.DragPoint(model::DragTarget::kP, 30);
                             }},
                    // A dragged clockwise across 0 degrees has turned its counter.
                    ResetRow{"a_across_0",
                             [](LessonSession& session) {
                                 // From 220 the angle goes down in steps, and the last one, from 5
                                 // to 355, passes 0. A single drag straight to 355 could be taken
                                 // for an increase from 220 that never crosses it.
                                 for (const double angle : {100.0, 30.0, 5.0, 355.0})
                                     session.DragPoint(model::DragTarget::kA, angle);
                             }},
                    ResetRow{"memo_pen_down_with_the_thick_eraser",
                             [](LessonSession& session) {
                                 session.lesson.panel().memoButton.Click();
                                 session.lesson.panel().options.Select(lesson::ThickPenOption(3));
                                 // No release follows, so the pen is still down when the reset is
                                 // clicked.
                                 session.Press(800, 40);
                             }},
                    ResetRow{"line_tool_with_a_line_and_another_dragged",
                             [](LessonSession& session) {
                                 session.lesson.panel().lineButton.Click();
                                 session.Drag(100, 100, 300, 100);
                                 // The first line is complete. This second one is pressed and
                                 // moved but not released, so the reset finds a drag under way as
                                 // well as a line already in its slot.
                                 session.Press(100, 150);
                                 session.Move(300, 150);
                             }},
                    ResetRow{"two_traces",
                             [](LessonSession& session) {
                                 session.lesson.panel().leaveTraceButton.Click();
                                 // P moves between the two clicks, so that the second trace is
                                 // left at another place than the first.
                                 session.DragPoint(model::DragTarget::kP, 30);
                                 session.lesson.panel().leaveTraceButton.Click();
                             }},
                    ResetRow{"slots_ticked_by_hand",
                             [](LessonSession& session) {
                                 // The boxes are ticked without any line having been drawn, so the
                                 // reset cannot rely on the line tool having filled the slots. The
                                 // reference matters: a copy would leave the panel's own boxes
                                 // alone.
                                 for (lesson::CheckBox& slot : session.lesson.panel().lineSlotBoxes)
                                     slot.SetValue(1);
                             }}),
    test_support::RowName());

TEST(Reset, LeavesTheDisplaySwitchesAndThePen) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    // The memo tool goes on before the pen is chosen, because the pen options are disabled while
    // every tool is off.
    panel.memoButton.Click();
    panel.options.Select(lesson::ThickPenOption(1));
    panel.centralBox.SetValue(1);
    panel.inscribedBox.SetValue(1);
    panel.auxiliaryLineBox.SetValue(1);
    panel.keepMarksBox.SetValue(1);
    panel.gridButton.Click();
    // This makes the central angle 320 - 200 = 120 and the inscribed one 60. Readouts of 100 and
    // 50 after the reset therefore show that the captions were worked out again, not just left
    // visible.
    session.DragPoint(model::DragTarget::kA, 200);

    panel.resetButton.Click();

    // The reset turns the memo tool off, but the pen keeps the green of the chosen option, and the
    // selection stays with it.
    EXPECT_EQ(session.lesson.tools().memoPen.colour(), model::kGreen);
    EXPECT_EQ(panel.options.Selected(), lesson::ThickPenOption(1));
    ExpectTheStartUpReadouts(panel, true);
    EXPECT_TRUE(session.lesson.items().diameterPC.visible);
    // One end of the diameter is P, so it must lie at P's start-up place. The item holds a float,
    // hence the cast and the float comparison.
    EXPECT_FLOAT_EQ(session.lesson.items().diameterPC.x1, static_cast<float>(kStartUpPX));
    EXPECT_TRUE(panel.keepMarksBox.Ticked());
    EXPECT_TRUE(session.lesson.gridShown());
    EXPECT_TRUE(panel.gridButton.bold);
    // One row stands for the grid here. The flag and the bold button alone would not show that the
    // lines themselves are still visible.
    EXPECT_TRUE(session.lesson.items().gridRows[3].visible);
}

TEST(Quit, TheQuitButtonAsksTheFrontEndToClose) {
    LessonSession session;
    session.lesson.panel().quitButton.Click();
    // The lesson only passes the request on. The recording front end counts it, and one click must
    // ask exactly once.
    EXPECT_EQ(session.frontEnd.quits, 1);
}

}  // namespace
