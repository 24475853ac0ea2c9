// Undo and redo: each kind of step taken back gives back exactly what the
// lesson showed before it, and brought back exactly what it showed after;
// where steps end; what the history leaves alone (the tools, a print's
// name and background); how many steps it keeps.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "canvas/overlay_placement.h"
#include "lesson/figure_link.h"
#include "lesson/history.h"
#include "tests/support/figure_points.h"
#include "tests/support/lesson_access.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"
#include "tests/support/shown_lesson.h"
#include "tests/support/tool_on.h"

namespace {

using test_support::Apart;
using test_support::LessonSession;
using test_support::Shown;
using test_support::ShownLesson;

// A drag that grabs P, A or B where it is and moves it along the circle
// through the angles, a pointer step each.
void DragAlong(LessonSession& session, model::DragTarget point, std::vector<double> angles) {
    // Read before the press, so the pointer lands on the point wherever earlier drags have left
    // it.
    const model::Point from = test_support::PointOf(session.lesson.figure(), point);
    session.Press(static_cast<float>(from.x), static_cast<float>(from.y));
    // Kept outside the loop so that the release repeats the last move's place. With no angles the
    // release would come at 0, 0.
    model::PointerPosition at{};
    for (const double angle : angles) {
        // Placed from the current figure at every step, so the path follows the circle at the
        // radius it has now.
        at = test_support::PointerAt(session.lesson.figure(), angle);
        session.Move(at.x, at.y);
    }
    session.Release(at.x, at.y);
}

// A stroke of the pen chosen, made of short pointer steps as a hand makes it.
void Stroke(LessonSession& session, float x1, float y1, float x2, float y2) {
    // A stroke from x 100 to x 500 moves about 33 units a step. However many moves it has, the
    // press and the release bound one step of the history.
    constexpr int kSteps = 12;
    session.Press(x1, y1);
    for (int i = 1; i <= kSteps; ++i)
        session.Move(x1 + (x2 - x1) * i / kSteps, y1 + (y2 - y1) * i / kSteps);
    session.Release(x2, y2);
}

// Memo ink in two colours, the figure tool on again afterwards.
void Ink(LessonSession& session) {
    lesson::Panel& panel = session.lesson.panel();
    // The button toggles: this click turns the memo tool on and the one at the end turns it off
    // again, which returns the pointer to the figure. Each of the two strokes is a step of its
    // own.
    panel.memoButton.Click();
    Stroke(session, 40, 40, 800, 560);
    panel.options.Select(lesson::ThickPenOption(2));
    Stroke(session, 60, 580, 820, 90);
    panel.memoButton.Click();
}

void FiveLines(LessonSession& session) {
    session.lesson.panel().lineButton.Click();
    // Fills every slot with a line of its own slope, from (100, 100)-(700, 80) to (100, 260)-(700,
    // 260). The last release turns the tool off, so a drag made afterwards moves the figure again.
    for (int k = 0; k < canvas::kLineSlots; ++k)
        session.Drag(100, 100 + 40.0F * k, 700, 80 + 45.0F * k);
}

void FiveTraces(LessonSession& session) {
    for (int k = 0; k < canvas::kTraceSlots; ++k) {
        // P stops at 126, 138, 150, 162 and 174 degrees, so each trace is left at a different
        // place and a mix-up of slots would show.
        DragAlong(session, model::DragTarget::kP, {120.0 + 12 * k, 126.0 + 12 * k});
        session.lesson.panel().leaveTraceButton.Click();
    }
}

// Stands in for a row with no preparation, as the test calls the function without asking whether
// there is one.
void Nothing(LessonSession&) {}

// Both functions are plain pointers, so the lambdas in the table can capture nothing and work only
// on the session they are given.
struct StepRow {
    std::string name;
    // What came before, and the one step.
    void (*before)(LessonSession&);
    // May hold many pointer moves or key presses, but has to end as exactly one step of the
    // history.
    void (*step)(LessonSession&);
};

class EachKindOfStep : public testing::TestWithParam<StepRow> {};

TEST_P(EachKindOfStep, TakenBackGivesBackTheLessonBeforeAndBroughtBackTheOneAfter) {
    const StepRow& row = GetParam();
    LessonSession session;
    row.before(session);
    // Taken after the preparation, whose own steps stay in the history beneath the one under test.
    const ShownLesson before = Shown(session.lesson);
    row.step(session);
    const ShownLesson after = Shown(session.lesson);
    // A step without effect would make every comparison below succeed, so the two states must
    // differ first.
    ASSERT_NE(Apart(after, before), "") << "the step changed nothing";

    // The second round catches a step that comes back right once but loses part of its record on
    // the way.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(session.lesson.Undo());
        EXPECT_EQ(Apart(Shown(session.lesson), before), "");
        ASSERT_TRUE(session.lesson.Redo());
        EXPECT_EQ(Apart(Shown(session.lesson), after), "");
    }
    // The step has just been brought back, so nothing may be left to bring back after it.
    EXPECT_FALSE(session.lesson.Redo());
}

const StepRow kStepRows[] = {
    {"drag_of_p", Nothing,
     [](LessonSession& s) {
         // The drag turns round at 60 and goes back to 75. Undoing it must lead to the 110 of the
         // press, not to one of the stops on the way.
         DragAlong(s, model::DragTarget::kP, {100, 80, 60, 75});
     }},
    {"drag_of_a_clockwise_across_0_degrees", Nothing,
     [](LessonSession& s) {
         // One drag carries A through 0, so a single undo has to take back the crossing along with
         // the angle.
         DragAlong(s, model::DragTarget::kA, {150, 80, 20, 340.25});
     }},
    {"drag_of_b_counter_clockwise_across_0_degrees", Nothing,
     [](LessonSession& s) {
         DragAlong(s, model::DragTarget::kB, {340, 355, 12.75});
     }},
    {"drag_of_the_radius_handle_with_traces_and_lines",
     [](LessonSession& s) {
         // Unlike the fifth line of a full set, one line leaves its tool on. The second click
         // turns it off, or the radius drag would draw another line.
         FiveTraces(s);
         s.lesson.panel().lineButton.Click();
         s.Drag(100, 500, 600, 550);
         s.lesson.panel().lineButton.Click();
     },
     [](LessonSession& s) { s.DragRadius(160); }},
    {"key_steps_on_one_selection",
     [](LessonSession& s) { s.lesson.SelectForKeys(model::DragTarget::kB); },
     [](LessonSession& s) {
         // Large and small steps alternate without a pause or a new selection, and the size of a
         // step does not split the run.
         for (int i = 0; i < 4; ++i)
             s.lesson.StepKeySelection(+1, i % 2 == 0);
     }},
    {"memo_stroke", [](LessonSession& s) { s.lesson.panel().memoButton.Click(); },
     [](LessonSession& s) { Stroke(s, 30, 600, 840, 20); }},
    {"eraser_stroke_across_ink",
     [](LessonSession& s) {
         // The ink helper ends with the memo tool off, so the tool is turned on again before its
         // option is chosen.
         Ink(s);
         s.lesson.panel().memoButton.Click();
         s.lesson.panel().options.Select(lesson::ThickPenOption(3));
     },
     [](LessonSession& s) { Stroke(s, 20, 300, 850, 310); }},
    {"straight_line",
     [](LessonSession& s) {
         // The tool comes before the colour: pens and line colours are chosen through the same
         // options of the panel.
         s.lesson.panel().lineButton.Click();
         s.lesson.panel().options.Select(lesson::LineColourOption(2));
     },
     [](LessonSession& s) { s.Drag(60, 80, 700, 500); }},
    {"line_slot_unticked",
     [](LessonSession& s) {
         // Slot 3 is emptied beforehand, so undoing the step must bring back the line in slot 1
         // and leave slot 3 empty.
         FiveLines(s);
         s.lesson.panel().lineSlotBoxes[3].Click();
     },
     [](LessonSession& s) { s.lesson.panel().lineSlotBoxes[1].Click(); }},
    {"trace_left", [](LessonSession& s) { DragAlong(s, model::DragTarget::kP, {140}); },
     [](LessonSession& s) { s.lesson.panel().leaveTraceButton.Click(); }},
    {"trace_erased", FiveTraces,
     [](LessonSession& s) { s.lesson.panel().eraseTraceButton.Click(); }},
    {"inscribed_readout_shown", Nothing,
     [](LessonSession& s) { s.lesson.panel().inscribedBox.Click(); }},
    {"central_readout_hidden", [](LessonSession& s) { s.lesson.panel().centralBox.Click(); },
     [](LessonSession& s) { s.lesson.panel().centralBox.Click(); }},
    {"grid_shown", Nothing, [](LessonSession& s) { s.lesson.panel().gridButton.Click(); }},
    {"arc_band_wiping_the_ink", Ink, [](LessonSession& s) { s.lesson.panel().arcBandBox.Click(); }},
    {"auxiliary_line_shown", Nothing,
     [](LessonSession& s) { s.lesson.panel().auxiliaryLineBox.Click(); }},
    {"marks_kept", Nothing, [](LessonSession& s) { s.lesson.panel().keepMarksBox.Click(); }},
    {"drag_of_p_with_the_marks_kept",
     [](LessonSession& s) {
         // With the marks kept, the raster holds those of every move so far. They cannot be worked
         // out from the figure alone, so the undo has to give back the pixels themselves.
         s.lesson.panel().keepMarksBox.Click();
         s.lesson.panel().arcBandBox.Click();
     },
     [](LessonSession& s) {
         DragAlong(s, model::DragTarget::kP, {100, 90, 80, 70, 60});
     }},
    {"reset_after_five_lines_five_traces_and_ink",
     [](LessonSession& s) {
         // The lines come before the traces because the line tool turns itself off when its slots
         // are full, which leaves P free to be dragged. The reset then clears all kinds of content
         // in a single step.
         FiveLines(s);
         FiveTraces(s);
         s.lesson.panel().gridButton.Click();
         s.lesson.panel().inscribedBox.Click();
         s.DragRadius(200);
         DragAlong(s, model::DragTarget::kA, {200, 150});
         // Last, as a drag of the figure wipes it.
         Ink(s);
     },
     [](LessonSession& s) { s.lesson.panel().resetButton.Click(); }},
    {"right_button_wiping_the_ink", Ink,
     [](LessonSession& s) {
         // The press wipes the ink; the release belongs to the same step and must not add another.
         s.Press(400, 300, lesson::kRightButton);
         s.Release(400, 300, lesson::kRightButton);
     }},
    {"figure_link_opened", Ink,
     [](LessonSession& s) {
         // The text has to be a valid link, as the result is used without a check. It changes P,
         // four switches and the ink, all of which one undo must give back.
         s.lesson.OpenFigure(*lesson::ParseFigureLink(
             "P=137.5&A=220&B=320&turnsA=0&turnsB=0&radius=250&inscribed=1&central=1&"
             "arcBand=1&grid=1&auxiliary=0"));
     }},
};

INSTANTIATE_TEST_SUITE_P(History, EachKindOfStep, testing::ValuesIn(kStepRows),
                         test_support::RowName());

TEST(History, ChoosingAToolAPenOrALineColourIsNoStep) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.memoButton.Click();
    panel.options.Select(lesson::ThickPenOption(3));
    panel.lineButton.Click();
    panel.options.Select(lesson::LineColourOption(1));
    session.lesson.SelectForKeys(model::DragTarget::kA);
    // Had any of the choices above counted as a step, there would be one to take back here. The
    // key selection does not turn the line tool off either.
    EXPECT_FALSE(session.lesson.Undo());
    EXPECT_EQ(test_support::ToolOn(session.lesson.tools()), "line");
}

TEST(History, AStepTakenBackLeavesTheToolsAsTheyAre) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.memoButton.Click();
    Stroke(session, 100, 100, 500, 100);
    panel.lineButton.Click();
    panel.options.Select(lesson::LineColourOption(2));
    // Recorded after the change to the line tool, so undoing the memo stroke must not bring the
    // memo pen back with it.
    const std::string tools = test_support::DescribeTools(session.lesson);
    const std::vector<canvas::Rgb> ink = canvas_test::Pixels(session.lesson.raster());

    ASSERT_TRUE(session.lesson.Undo());
    EXPECT_EQ(test_support::DescribeTools(session.lesson), tools);
    // Shows that the undo took the ink away, so the unchanged tools are not the result of an undo
    // that did nothing.
    EXPECT_NE(canvas_test::Pixels(session.lesson.raster()), ink);
    ASSERT_TRUE(session.lesson.Redo());
    EXPECT_EQ(canvas_test::Pixels(session.lesson.raster()), ink);
}

// The fifth line's release turns the tool off; taken back, the line goes
// and the tool stays as it is. Brought back while the tool is on again, the
// line fills the last free slot: the tool draws nothing until one is free.
TEST(History, TheLineToolWaitsForAFreeSlot) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    // A reference to the live tool, so each check reads the slot it has at that moment. The slot
    // is empty when all are taken.
    const lesson::LineTool& tool = session.lesson.tools().line;
    FiveLines(session);
    ASSERT_EQ(test_support::ToolOn(session.lesson.tools()), "figure");

    ASSERT_TRUE(session.lesson.Undo());
    EXPECT_FALSE(panel.lineSlotBoxes[4].Ticked());
    EXPECT_EQ(test_support::ToolOn(session.lesson.tools()), "figure");
    panel.lineButton.Click();
    // The other four slots still hold their lines, so the tool has only the last one to take,
    // index 4.
    EXPECT_EQ(tool.slot(), 4);

    ASSERT_TRUE(session.lesson.Redo());
    EXPECT_TRUE(panel.lineSlotBoxes[4].Ticked());
    EXPECT_EQ(test_support::ToolOn(session.lesson.tools()), "line");
    // The redo puts the line into the slot the tool was waiting on. The tool stays on but has
    // nowhere to draw.
    EXPECT_EQ(tool.slot(), std::nullopt);
    const ShownLesson full = Shown(session.lesson);
    // With the tool on and no slot free, the drag neither draws a line nor moves the figure.
    session.Drag(300, 300, 500, 400);
    EXPECT_EQ(Apart(Shown(session.lesson), full), "");

    // Takes back the fifth line and not the drag above, which therefore left no step. The waiting
    // tool gets slot 4 again without a click.
    ASSERT_TRUE(session.lesson.Undo());
    EXPECT_EQ(tool.slot(), 4);
}

TEST(History, ANewStepDropsTheStepsTakenBack) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.gridButton.Click();
    panel.leaveTraceButton.Click();
    // Both steps are taken back, so the new step has two to drop and not just the nearest.
    ASSERT_TRUE(session.lesson.Undo());
    ASSERT_TRUE(session.lesson.Undo());
    panel.centralBox.Click();
    EXPECT_FALSE(session.lesson.Redo());
    // The dropped steps stay undone: the grid is hidden and the trace is gone.
    EXPECT_FALSE(session.lesson.gridShown());
    EXPECT_EQ(session.lesson.traceCount(), 0);
}

TEST(History, KeepsTheLastStepsAndDropsTheOldest) {
    LessonSession session;
    // Step 1 shows the grid, and every step after it switches the grid.
    const std::size_t steps = lesson::History::kMostSteps + 1;
    // One click more than the history keeps. If it kept 2, the clicks would show, hide and show
    // the grid, and two undos would lead back to the state after the first click.
    for (std::size_t i = 0; i < steps; ++i)
        session.lesson.panel().gridButton.Click();
    for (std::size_t i = 0; i < lesson::History::kMostSteps; ++i)
        ASSERT_TRUE(session.lesson.Undo()) << "undo " << i + 1;
    // The step dropped is the oldest, so the state before the first click is out of reach.
    EXPECT_FALSE(session.lesson.Undo());
    // The grid began hidden, so showing it here proves that the undos stopped after step 1 and not
    // before it.
    EXPECT_TRUE(session.lesson.gridShown()) << "not as step 1 left it";
    EXPECT_TRUE(session.lesson.panel().gridButton.bold);
}

TEST(History, TakesNoStepBackOrForthDuringAPress) {
    LessonSession session;
    session.lesson.panel().memoButton.Click();
    const ShownLesson start = Shown(session.lesson);
    // A finished stroke gives the undo below something it could take back, so its refusal comes
    // from the press and not from an empty history.
    Stroke(session, 100, 100, 500, 100);
    session.Press(100, 300);
    session.Move(400, 300);
    EXPECT_FALSE(session.lesson.Undo());
    EXPECT_FALSE(session.lesson.Redo());
    // The refused calls must not spoil the stroke in progress: it ends as a step of its own, and
    // two undos then lead back to the start.
    session.Release(400, 300);
    ASSERT_TRUE(session.lesson.Undo());
    ASSERT_TRUE(session.lesson.Undo());
    EXPECT_EQ(Apart(Shown(session.lesson), start), "");
}

// The clock of the key runs, which the test moves on.
struct TestClock {
    // Starts at the clock's zero and stands still until a row moves it on, so the speed of the
    // machine cannot split a run.
    lesson::TouchTaps::Clock::time_point now{};
    void Pass(int milliseconds) { now += std::chrono::milliseconds(milliseconds); }
};

struct KeyRunRow {
    std::string name;
    void (*keys)(lesson::Lesson&, TestClock&);
    // How many undos it takes until the history is empty, not how many keys were pressed.
    int steps;
};

class KeyRuns : public testing::TestWithParam<KeyRunRow> {};

TEST_P(KeyRuns, EndAtAPauseAnotherKeyOrAnyOtherAction) {
    LessonSession session;
    TestClock clock;
    // Captured by reference, so the lesson sees each change of the time. The clock has to live as
    // long as the lesson asks for it.
    lesson::LessonTestAccess::SetClock(session.lesson, [&clock] { return clock.now; });
    ShownLesson start = Shown(session.lesson);
    GetParam().keys(session.lesson, clock);
    int steps = 0;
    // Undoes until the history refuses, so the count covers every step the row made and the lesson
    // ends where it began.
    while (session.lesson.Undo())
        ++steps;
    EXPECT_EQ(steps, GetParam().steps);
    // What the keys move is the figure tool's, which the steps leave.
    start.tools = test_support::DescribeTools(session.lesson);
    EXPECT_EQ(Apart(Shown(session.lesson), start), "");
}

const KeyRunRow kKeyRunRows[] = {
    {"steps_in_quick_succession",
     [](lesson::Lesson& l, TestClock& c) {
         // The five steps span 3600 milliseconds but no gap is longer than 900, so they stay one
         // step. The pause is measured from the last key step and not from the start of the run.
         l.SelectForKeys(model::DragTarget::kP);
         for (int i = 0; i < 5; ++i) {
             l.StepKeySelection(+1, false);
             c.Pass(900);
         }
     },
     1},
    {"a_pause_of_a_second",
     [](lesson::Lesson& l, TestClock& c) {
         l.SelectForKeys(model::DragTarget::kP);
         l.StepKeySelection(+1, false);
         // Exactly a second already ends the run, while the 900 milliseconds of the row above do
         // not.
         c.Pass(1000);
         l.StepKeySelection(+1, false);
     },
     2},
    {"another_selection",
     [](lesson::Lesson& l, TestClock&) {
         l.SelectForKeys(model::DragTarget::kP);
         l.StepKeySelection(+1, true);
         // The clock stands still in this row, so the new selection alone ends the run.
         l.SelectForKeys(model::DragTarget::kHandle);
         l.StepKeySelection(-1, true);
     },
     2},
    {"the_same_selection_chosen_again",
     [](lesson::Lesson& l, TestClock&) {
         l.SelectForKeys(model::DragTarget::kA);
         l.StepKeySelection(+1, true);
         // Choosing A again changes nothing that is selected, and still the next key step begins a
         // new run.
         l.SelectForKeys(model::DragTarget::kA);
         l.StepKeySelection(+1, true);
     },
     2},
    {"a_click_between_the_steps",
     [](lesson::Lesson& l, TestClock&) {
         l.SelectForKeys(model::DragTarget::kB);
         l.StepKeySelection(-1, true);
         // The click is a step itself, which makes three. The selection of B outlasts it, so the
         // keys go on without a new choice.
         l.panel().gridButton.Click();
         l.StepKeySelection(-1, true);
     },
     3},
    {"a_press_between_the_steps",
     [](lesson::Lesson& l, TestClock&) {
         l.SelectForKeys(model::DragTarget::kB);
         l.StepKeySelection(-1, true);
         // A right press with no ink to wipe leaves no step of its own, yet it ends the run, hence
         // two and not three.
         l.PointerDown({lesson::kRightButton, 0, 10, 10});
         l.PointerUp({lesson::kRightButton, 0, 10, 10});
         l.StepKeySelection(-1, true);
     },
     2},
};

INSTANTIATE_TEST_SUITE_P(History, KeyRuns, testing::ValuesIn(kKeyRunRows), test_support::RowName());

// A page sent fixes its name and, once taken, the background every clear
// brings back: no step before it can be taken back. A step made while the
// print system has not answered is taken back and brought back again, and
// the answer's name and background stay.
TEST(History, APageSentToPrintIsWhereTheHistoryBegins) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    Ink(session);
    session.Print("山田");
    // Exactly one page must have been sent before the first is read further down.
    ASSERT_EQ(session.frontEnd.printedRasters.size(), 1U);
    // The two strokes of ink were steps that could be taken back until the page was sent.
    EXPECT_FALSE(session.lesson.Undo());

    panel.memoButton.Click();
    // Both states are taken before the answer, which changes the background. They are therefore
    // compared below by their pixels alone and not as a whole.
    const ShownLesson before = Shown(session.lesson);
    Stroke(session, 100, 600, 700, 600);
    const ShownLesson after = Shown(session.lesson);
    // The answer comes after the stroke, so the history holds a step older than the new
    // background.
    session.lesson.PrintTaken();
    // A copy of the caption, so that later checks compare with the text as it was when the page
    // was taken.
    const std::string name = session.lesson.items().nameLabel.caption;
    ASSERT_EQ(name, "名前：山田");
    // Refers into the front end's list, which holds as long as no further page is printed in this
    // test.
    const std::vector<canvas::Rgb>& page = session.frontEnd.printedRasters[0];

    ASSERT_TRUE(session.lesson.Undo());
    EXPECT_EQ(canvas_test::Pixels(session.lesson.raster()), before.pixels);
    EXPECT_EQ(session.lesson.items().nameLabel.caption, name);
    // The undo gives back the pixels shown but leaves the background as the printed page, which
    // later clears bring back.
    EXPECT_EQ(canvas_test::Pixels(session.lesson.raster().background()), page);
    EXPECT_TRUE(panel.printButton.enabled);
    ASSERT_TRUE(session.lesson.Redo());
    EXPECT_EQ(canvas_test::Pixels(session.lesson.raster()), after.pixels);
    EXPECT_EQ(session.lesson.items().nameLabel.caption, name);
    EXPECT_FALSE(session.lesson.Redo());
    // The stroke is the only step since the page was sent, so the second undo has nothing to take.
    ASSERT_TRUE(session.lesson.Undo());
    EXPECT_FALSE(session.lesson.Undo());
}

// The step after an undo finds what the undo left: ink over the place of
// the ink taken back, taken back itself, leaves nothing of either.
TEST(History, AStepAfterAnUndoFindsWhatTheUndoLeft) {
    LessonSession session;
    session.lesson.panel().memoButton.Click();
    const ShownLesson start = Shown(session.lesson);
    Stroke(session, 100, 300, 700, 300);
    ASSERT_TRUE(session.lesson.Undo());
    // Starts at the same place as the stroke taken back and drifts 10 units down. If the step
    // recorded the raster as it was before the undo, taking it back would bring the first stroke's
    // ink out again.
    Stroke(session, 100, 300, 700, 310);
    ASSERT_TRUE(session.lesson.Undo());
    EXPECT_EQ(Apart(Shown(session.lesson), start), "");
}

// A step taken back paints over the raster's own record of its painting:
// the redraws after it must still paint what painting every step paints.
TEST(History, RedrawsAfterAStepTakenBackPaintAsEver) {
    LessonSession session;
    LessonSession twin;
    // The twin gets the same drags except the one that is undone, so it shows what the raster must
    // look like without that detour.
    for (LessonSession* s : {&session, &twin}) {
        s->lesson.panel().arcBandBox.Click();
        DragAlong(*s, model::DragTarget::kP, {100, 90});
    }
    // Only this lesson makes the drag. Taken back, P stands at 90 degrees again, as in the twin,
    // so the next drags grab the same place in both.
    DragAlong(session, model::DragTarget::kP, {60, 30});
    ASSERT_TRUE(session.lesson.Undo());
    for (LessonSession* s : {&session, &twin}) {
        // The drags after the undo move P and then A with the arc band on, so both the marks and
        // the band are redrawn over what the undo painted.
        DragAlong(*s, model::DragTarget::kP, {95, 85});
        DragAlong(*s, model::DragTarget::kA, {230, 240});
    }
    EXPECT_EQ(Apart(Shown(session.lesson), Shown(twin.lesson)), "");
}

}  // namespace
