// The straight-line tool: its button, the line colours and the slots,
// through the logic's own calls.

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "canvas/overlay_placement.h"
#include "tests/support/option_rows.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"
#include "tests/support/tool_on.h"

namespace {

using test_support::EveryOptionEnabled;
using test_support::LessonSession;
using test_support::ToolOn;

// A line in every slot, one below the other, each from x 100 to x 300.
void DrawALineInEverySlot(LessonSession& session) {
    // Needs the line tool on and all slots free. Each drag then fills the next slot, so the line
    // in slot k lies at y 100 + 20 * k, for instance 140 in slot 2. The last drag also switches
    // the tool off.
    for (int k = 0; k < canvas::kLineSlots; ++k)
        session.Drag(100, 100 + 20.0F * k, 300, 100 + 20.0F * k);
}

TEST(StraightLine, ItsButtonEnablesTheLineColoursAndSelectsTheRed) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.lineButton.Click();
    EXPECT_EQ(ToolOn(session.lesson.tools()), "line");
    EXPECT_TRUE(panel.lineButton.bold);
    EXPECT_TRUE(EveryOptionEnabled(panel.lineColourOptions, true));
    EXPECT_EQ(panel.options.Selected(), lesson::LineColourOption(0));
    // No slot is ticked in a new session, so the first free one is 0.
    EXPECT_EQ(session.lesson.tools().line.slot(), 0);
    // The button is a toggle: the second click brings back the figure tool and disables the
    // colours again.
    panel.lineButton.Click();
    EXPECT_EQ(ToolOn(session.lesson.tools()), "figure");
    EXPECT_FALSE(panel.lineButton.bold);
    EXPECT_TRUE(EveryOptionEnabled(panel.lineColourOptions, false));
}

// Where the pointer goes down and where it comes up; equal points make a click instead of a drag.
struct StrokeRow {
    std::string name;
    float pressX, pressY;
    float releaseX, releaseY;
};

class LineStroke : public testing::TestWithParam<StrokeRow> {};

// In a new session slot 0 is free, so the stroke must land in straightLines[0]. The tool then
// waits at slot 1, still on but no longer dragging.
TEST_P(LineStroke, RunsFromThePressToTheReleaseAndTicksItsSlot) {
    const StrokeRow& row = GetParam();
    LessonSession session;
    session.lesson.panel().lineButton.Click();
    session.Press(row.pressX, row.pressY);
    // The click row sends no move at all, so press and release alone must give the line both its
    // ends, here (200, 220) twice.
    if (row.releaseX != row.pressX || row.releaseY != row.pressY)
        session.Move(row.releaseX, row.releaseY);
    session.Release(row.releaseX, row.releaseY);
    const canvas::LineItem& line = session.lesson.items().straightLines[0];
    EXPECT_EQ(line.x1, row.pressX);
    EXPECT_EQ(line.y1, row.pressY);
    EXPECT_EQ(line.x2, row.releaseX);
    EXPECT_EQ(line.y2, row.releaseY);
    EXPECT_EQ(session.lesson.panel().lineSlotBoxes[0].Value(), 1);
    EXPECT_EQ(session.lesson.tools().line.slot(), 1);
    EXPECT_FALSE(session.lesson.tools().line.dragging());
    EXPECT_EQ(ToolOn(session.lesson.tools()), "line");
}

INSTANTIATE_TEST_SUITE_P(StraightLine, LineStroke,
                         testing::Values(StrokeRow{"drag", 100, 120, 300, 200},
                                         // A line of no length is a line all the same.
                                         StrokeRow{"click_without_a_move", 200, 220, 200, 220}),
                         test_support::RowName());

// Colours are chosen between the strokes: blue before the first, green before the second. The
// checks then tell a colour fixed with the line from one that follows the selected option.
TEST(StraightLine, EachLineKeepsTheColourOfItsPress) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    const canvas::OverlayItems& items = session.lesson.items();
    panel.lineButton.Click();
    panel.options.Select(lesson::LineColourOption(2));
    EXPECT_EQ(session.lesson.tools().line.colour(), model::kBlue);
    session.Drag(100, 100, 200, 100);
    // Green is selected while the blue line is already finished, and the next check shows that the
    // finished line is not recoloured.
    panel.options.Select(lesson::LineColourOption(1));
    EXPECT_EQ(items.straightLines[0].borderColour, canvas::PaletteRgb(model::kBlue));
    session.Drag(100, 150, 200, 150);
    EXPECT_EQ(items.straightLines[1].borderColour, canvas::PaletteRgb(model::kGreen));
    // Leaving the tool and taking it again brings back red lines.
    panel.lineButton.Click();
    panel.lineButton.Click();
    EXPECT_EQ(session.lesson.tools().line.colour(), model::kRed);
    EXPECT_EQ(panel.options.Selected(), lesson::LineColourOption(0));
}

// Filling the slots is the one way here to end the tool without clicking a button, so the button,
// the options and the tool itself must all be seen to change.
TEST(StraightLine, TheLineInTheLastSlotEndsTheTool) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.lineButton.Click();
    DrawALineInEverySlot(session);
    EXPECT_EQ(session.lesson.items().straightLines[canvas::kLineSlots - 1].x2, 300);
    EXPECT_EQ(ToolOn(session.lesson.tools()), "figure");
    // With all slots used there is no index to offer, and slot() is empty instead of running on to
    // kLineSlots.
    EXPECT_EQ(session.lesson.tools().line.slot(), std::nullopt);
    EXPECT_FALSE(panel.lineButton.bold);
    EXPECT_TRUE(EveryOptionEnabled(panel.lineColourOptions, false));
    // The pen options stay disabled too, since the tool that follows is the figure tool and not
    // the memo pen.
    EXPECT_TRUE(EveryOptionEnabled(panel.thinPenOptions, false) &&
                EveryOptionEnabled(panel.thickPenOptions, false));
    // The next press grabs the figure again.
    const model::FigureState& figure = session.lesson.figure();
    // The press lands on P's own position. The reference figure shows the state after the press,
    // so the drag target can be read from it without asking the lesson again.
    session.Press(static_cast<float>(figure.pX), static_cast<float>(figure.pY));
    EXPECT_EQ(figure.dragTarget, model::DragTarget::kP);
}

TEST(StraightLine, AnUntickedSlotTakesTheNextLine) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    const canvas::OverlayItems& items = session.lesson.items();
    panel.lineButton.Click();
    DrawALineInEverySlot(session);
    // Unticking does two things at once: it frees the slot and parks both ends of its line.
    panel.lineSlotBoxes[2].SetValue(0);
    EXPECT_EQ(items.straightLines[2].x1, canvas::kStraightLinePark);
    EXPECT_EQ(items.straightLines[2].x2, canvas::kStraightLinePark);
    // The full slots have already switched the tool off, so this click turns it on, not off. It
    // would do nothing had slot 2 not been freed first.
    panel.lineButton.Click();
    // Slot 2 is the only free one, so the tool must find the gap and not count on from the last
    // line drawn.
    EXPECT_EQ(session.lesson.tools().line.slot(), 2);
    session.Drag(600, 500, 700, 550);
    EXPECT_EQ(items.straightLines[2].x2, 700);
    EXPECT_EQ(panel.lineSlotBoxes[2].Value(), 1);
    // Every slot is used again, and the tool goes off as it did.
    EXPECT_EQ(ToolOn(session.lesson.tools()), "figure");
}

struct FullSlotsRow {
    std::string name;
    // Whether the memo pen is taken before the line button is clicked. The expected tool, the bold
    // button and the thin pens' state all follow from it.
    bool memoOn;
};

class FullSlots : public testing::TestWithParam<FullSlotsRow> {};

TEST_P(FullSlots, LeaveTheLineButtonInertAndTheToolAsItWas) {
    const FullSlotsRow& row = GetParam();
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    // A tick set by hand uses up a slot without a line, so the slots fill while the line tool
    // stays off and the starting tool is left to the row.
    for (lesson::CheckBox& slot : panel.lineSlotBoxes)
        slot.SetValue(1);
    if (row.memoOn) panel.memoButton.Click();
    panel.lineButton.Click();
    EXPECT_EQ(ToolOn(session.lesson.tools()), row.memoOn ? "memo pen" : "figure");
    EXPECT_FALSE(panel.lineButton.bold);
    EXPECT_EQ(panel.memoButton.bold, row.memoOn);
    EXPECT_TRUE(EveryOptionEnabled(panel.thinPenOptions, row.memoOn));
    EXPECT_TRUE(EveryOptionEnabled(panel.lineColourOptions, false));
}

INSTANTIATE_TEST_SUITE_P(StraightLine, FullSlots,
                         testing::Values(FullSlotsRow{"figure_tool", false},
                                         FullSlotsRow{"memo_tool", true}),
                         test_support::RowName());

// Here the tool changes in mid-stroke, between the move and the release. The line must be dropped
// and not finished: its slot stays unticked and its ends stay parked.
TEST(StraightLine, TheMemoButtonEndsTheToolAndDropsTheDraggedLine) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.lineButton.Click();
    session.Press(100, 100);
    session.Move(200, 100);
    panel.memoButton.Click();
    // This release comes when the memo pen is already on, so it must not complete the line begun
    // at (100, 100).
    session.Release(200, 100);
    EXPECT_EQ(ToolOn(session.lesson.tools()), "memo pen");
    EXPECT_TRUE(panel.memoButton.bold);
    EXPECT_FALSE(panel.lineButton.bold);
    EXPECT_TRUE(EveryOptionEnabled(panel.lineColourOptions, false));
    EXPECT_TRUE(EveryOptionEnabled(panel.thinPenOptions, true) &&
                EveryOptionEnabled(panel.thickPenOptions, true));
    EXPECT_EQ(panel.lineSlotBoxes[0].Value(), 0);
    EXPECT_EQ(session.lesson.items().straightLines[0].x1, canvas::kStraightLinePark);
}

// The slots are brought into three different states before the circle changes: 0 and 2 ticked with
// a line, 1 drawn and then unticked, 3 ticked without a line.
TEST(StraightLine, TickedSlotsKeepTheirLinesThroughARadiusChange) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.lineButton.Click();
    panel.options.Select(lesson::LineColourOption(2));
    session.Drag(100, 120, 300, 200);
    session.Drag(110, 130, 310, 210);
    session.Drag(300, 500, 350, 600);
    // The tool goes off here so that the figure tool is on when the radius is dragged.
    panel.lineButton.Click();
    panel.lineSlotBoxes[1].SetValue(0);
    panel.lineSlotBoxes[3].SetValue(1);  // ticked by hand: it counts, with no line to show
    session.DragRadius(200);
    // If the radius had not changed, the checks below would say nothing about a change, so the
    // test stops here.
    ASSERT_EQ(session.lesson.figure().radius, 200);

    const std::array<canvas::LineItem, canvas::kLineSlots>& lines =
        session.lesson.items().straightLines;
    EXPECT_EQ(lines[0].x1, 100);
    EXPECT_EQ(lines[0].y1, 120);
    EXPECT_EQ(lines[0].x2, 300);
    EXPECT_EQ(lines[0].y2, 200);
    EXPECT_EQ(lines[0].borderColour, canvas::PaletteRgb(model::kBlue));
    EXPECT_EQ(lines[2].x1, 300);
    EXPECT_EQ(lines[2].y2, 600);
    // The unticked slot's line and the hand-ticked slot's stay off the canvas.
    EXPECT_EQ(lines[1].x1, canvas::kStraightLinePark);
    EXPECT_EQ(lines[3].x1, canvas::kStraightLinePark);
    // The tick outlives the change although its line is parked, so slot 3 still counts as used.
    EXPECT_EQ(panel.lineSlotBoxes[3].Value(), 1);
    // The slots and the lines go on agreeing: the next line goes into the
    // free slot 1, and unticking slot 0 takes its line away.
    panel.lineButton.Click();
    EXPECT_EQ(session.lesson.tools().line.slot(), 1);
    panel.lineSlotBoxes[0].SetValue(0);
    EXPECT_EQ(lines[0].x1, canvas::kStraightLinePark);
}

}  // namespace
