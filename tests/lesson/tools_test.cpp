// The window's start-up, the memo pen and the straight-line tool, driven
// through the logic's own calls, without a toolkit.

#include <gtest/gtest.h>

#include "canvas/overlay_placement.h"
#include "canvas/raster_layer.h"
#include "model/angle_readouts.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"
#include "tests/support/startup_figure.h"

namespace {

using test_support::LessonSession;

// A stretch of the surface far from the circle, its handle and its letters.
constexpr float kEmptyLeft = 760;
constexpr float kEmptyRight = 850;
// The pixel checks read x 800, between the two ends, on this row. The lowest sample is at 40 + 20
// = 60, still clear of the figure.
constexpr float kEmptyY = 40;

// The generic parameter takes the pen rows and the line colour row alike. An empty row gives
// false.
bool AnyOptionEnabled(const auto& row) {
    for (const lesson::OptionButton& option : row) {
        if (option.enabled) return true;
    }
    return false;
}

// This is not the opposite of AnyOptionEnabled: a row with some options enabled gives true there
// and false here, so a disabled row is checked with the other helper. An empty row gives true.
bool AllOptionsEnabled(const auto& row) {
    for (const lesson::OptionButton& option : row) {
        if (!option.enabled) return false;
    }
    return true;
}

TEST(StartUp, LeavesToolsOffReadoutsHiddenAndTheRedLineColourSelected) {
    LessonSession session;
    const lesson::Panel& panel = session.window.panel();
    EXPECT_EQ(panel.windowTitle, "円周角の定理　　 by r.Tammis");
    // The two rows are joined with "or" inside the negated check, so one enabled option in either
    // of them is enough to fail it.
    EXPECT_FALSE(AnyOptionEnabled(panel.thinPenOptions) || AnyOptionEnabled(panel.thickPenOptions));
    EXPECT_FALSE(AnyOptionEnabled(panel.lineColourOptions));
    EXPECT_EQ(panel.options.Selected(), lesson::LineColourOption(0));
    EXPECT_FALSE(panel.memoButton.bold || panel.gridButton.bold || panel.lineButton.bold);
    EXPECT_FALSE(panel.centralReadout.visible);
    EXPECT_FALSE(panel.centralDegreeSign.visible);
    EXPECT_FALSE(panel.inscribedReadout.visible);
    EXPECT_FALSE(panel.inscribedDegreeSign.visible);
    // The expected texts come from the model's own calculation on the start-up figure. What is
    // tested is that the panel shows the model's result, not the arithmetic behind it.
    const model::AngleReadouts readouts =
        model::ComputeAngleReadouts(test_support::StartupFigure());
    EXPECT_EQ(panel.centralReadout.caption, readouts.central);
    EXPECT_EQ(panel.inscribedReadout.caption, readouts.inscribed);
    // The grid's lines exist, hidden, every 25 pixels.
    const canvas::OverlayItems& items = session.window.items();
    ASSERT_EQ(items.gridRows.size(), 26U);
    ASSERT_EQ(items.gridColumns.size(), 35U);
    // The last row lies at 25 * 25 = 625 and the last column at 34 * 25 = 850. A column is
    // vertical, so its x2 equals its x1.
    EXPECT_EQ(items.gridRows[25].y1, 625);
    EXPECT_EQ(items.gridColumns[34].x2, 850);
    EXPECT_FALSE(items.gridRows[3].visible);
}

TEST(MemoPen, ItsButtonEnablesThePensAndSelectsTheThinRed) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    session.window.panel().memoButton.Click();
    EXPECT_EQ(session.window.tools().tool, lesson::Tool::kMemo);
    EXPECT_TRUE(AllOptionsEnabled(panel.thinPenOptions) &&
                AllOptionsEnabled(panel.thickPenOptions));
    EXPECT_FALSE(AnyOptionEnabled(panel.lineColourOptions));
    // The click moves the selection from the line colours, where start-up left it, to the pens;
    // both kinds of option share one selection.
    EXPECT_EQ(panel.options.Selected(), lesson::PenOption(0));
    EXPECT_TRUE(panel.memoButton.bold);
    session.window.panel().memoButton.Click();
    EXPECT_NE(session.window.tools().tool, lesson::Tool::kMemo);
    // The second click must disable both pen rows again, not just end the tool.
    EXPECT_FALSE(AnyOptionEnabled(panel.thinPenOptions) || AnyOptionEnabled(panel.thickPenOptions));
    EXPECT_FALSE(panel.memoButton.bold);
}

// The option is the plain index that the panel's selection takes, with the thin pens before the
// thick ones. An eraser is a pen that paints in white with a wider stroke and shows its cursor.
struct PenRow {
    std::string name;
    int option;
    model::PaletteIndex colour;
    int drawWidth;
    bool eraserCursor;
};

class Pen : public testing::TestWithParam<PenRow> {};

TEST_P(Pen, DrawsWithTheSelectedOptionsColourAndWidth) {
    const PenRow& row = GetParam();
    LessonSession session;
    session.window.panel().memoButton.Click();
    // The selection follows the click because the click itself selects option 0; in the opposite
    // order every row would draw in thin red.
    session.window.panel().options.Select(row.option);
    // The cursor depends on the selected option alone, so it is checked before anything is drawn.
    EXPECT_EQ(session.window.items().eraserCursor.visible, row.eraserCursor);
    session.Drag(kEmptyLeft, kEmptyY, kEmptyRight, kEmptyY);
    const canvas::RasterLayer& raster = session.window.raster();
    // The raster keeps the pen's width after the stroke, so it can still be read here.
    EXPECT_EQ(raster.drawWidth(), row.drawWidth);
    EXPECT_EQ(raster.pixel(800, 40), canvas::PaletteRgb(row.colour));
    // Further than half the widest pen from the stroke, nothing was painted.
    EXPECT_EQ(raster.pixel(800, 40 + row.drawWidth), canvas::PaletteRgb(model::kWhite));
}

INSTANTIATE_TEST_SUITE_P(MemoPen, Pen,
                         testing::Values(PenRow{"thin_red", 0, model::kRed, 3, false},
                                         PenRow{"thin_blue", 2, model::kBlue, 3, false},
                                         PenRow{"thick_green", 5, model::kGreen, 6, false},
                                         PenRow{"thin_eraser", 3, model::kWhite, 15, true},
                                         PenRow{"thick_eraser", 7, model::kWhite, 20, true}),
                         test_support::RowName());

TEST(MemoPen, RightPressWipesTheMemoAndKeepsTheFigure) {
    LessonSession session;
    // The snapshot is taken before the first stroke, so it holds the figure without any memo and
    // serves as the expected result of the wipe.
    const std::vector<canvas::Rgb> figureOnly = canvas_test::Pixels(session.window.raster());
    session.window.panel().memoButton.Click();
    session.Drag(kEmptyLeft, kEmptyY, kEmptyRight, kEmptyY);
    // Without ink on the raster the comparison after the wipe would pass even if the right press
    // did nothing.
    ASSERT_NE(session.window.raster().pixel(800, 40), canvas::PaletteRgb(model::kWhite));
    session.window.PointerDown({lesson::kRightButton, 0, 800, 40});
    // The whole raster is compared, so both leftover ink and a damaged figure would fail the test.
    EXPECT_EQ(canvas_test::Pixels(session.window.raster()), figureOnly);
}

TEST(StraightLine, ADragDrawsTheLineAndTicksItsSlot) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    session.window.panel().lineButton.Click();
    EXPECT_TRUE(panel.lineButton.bold);
    EXPECT_TRUE(AllOptionsEnabled(panel.lineColourOptions));
    EXPECT_EQ(panel.options.Selected(), lesson::LineColourOption(0));
    // Selecting a colour after the click matters: taking the tool selects red, and the line takes
    // the colour that is in force when it is pressed.
    panel.options.Select(lesson::LineColourOption(2));
    session.Drag(100, 120, 300, 200);
    const canvas::LineItem& line = session.window.items().straightLines[0];
    EXPECT_EQ(line.x1, 100);
    EXPECT_EQ(line.y1, 120);
    EXPECT_EQ(line.x2, 300);
    EXPECT_EQ(line.y2, 200);
    EXPECT_EQ(line.borderColor, canvas::PaletteRgb(model::kBlue));
    EXPECT_EQ(panel.lineSlotBoxes[0].Value(), 1);
    // The finished line is in slot 1, at index 0, and the tool already awaits the next one in slot
    // 2.
    EXPECT_EQ(session.window.tools().lineSlot, 2);
}

TEST(StraightLine, TheFifthLineEndsTheModeAndFullSlotsKeepTheButtonInert) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    session.window.panel().lineButton.Click();
    // The drags lie 20 pixels apart, from y 100 to y 180. The fifth uses up the last slot, which
    // ends the tool without a click on its button.
    for (int k = 0; k < 5; ++k)
        session.Drag(100, 100 + 20.0F * k, 300, 100 + 20.0F * k);
    EXPECT_NE(session.window.tools().tool, lesson::Tool::kLine);
    EXPECT_FALSE(panel.lineButton.bold);
    EXPECT_FALSE(AnyOptionEnabled(panel.lineColourOptions));
    // With all the slots ticked the click must change nothing, so the tool stays off.
    session.window.panel().lineButton.Click();
    EXPECT_NE(session.window.tools().tool, lesson::Tool::kLine);
    // Unticking a slot parks its line and frees the slot for the next one.
    panel.lineSlotBoxes[2].SetValue(0);
    EXPECT_EQ(session.window.items().straightLines[2].x1, canvas::kStraightLinePark);
    session.window.panel().lineButton.Click();
    // The button works again as soon as one slot is free, and the tool awaits its line in that
    // slot, number 3 for index 2, rather than starting over at 1.
    EXPECT_EQ(session.window.tools().lineSlot, 3);
}

TEST(StraightLine, MemoButtonEndsLineModeAndDropsTheDraggedLine) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    session.window.panel().lineButton.Click();
    // The pointer events are sent one by one because the memo click has to come before the
    // release, which a complete drag would already include.
    session.window.PointerDown({lesson::kLeftButton, 0, 100, 100});
    session.window.PointerMove({lesson::kLeftButton, 0, 200, 100});
    session.window.panel().memoButton.Click();
    session.window.PointerUp({lesson::kLeftButton, 0, 200, 100});
    EXPECT_NE(session.window.tools().tool, lesson::Tool::kLine);
    EXPECT_FALSE(panel.lineButton.bold);
    // The release arrives after the tool has changed, so the slot must stay unticked and free for
    // another line.
    EXPECT_EQ(panel.lineSlotBoxes[0].Value(), 0);
    EXPECT_EQ(session.window.items().straightLines[0].x1, canvas::kStraightLinePark);
}

TEST(Reset, UnticksSlotsEndsToolsAndKeepsTheGrid) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    // The grid is switched on before the line tool so that the reset finds both a display switch
    // to keep and a tool, a line and a tick to undo.
    session.window.panel().gridButton.Click();
    session.window.panel().lineButton.Click();
    session.Drag(100, 100, 300, 100);
    session.window.panel().resetButton.Click();
    EXPECT_EQ(panel.lineSlotBoxes[0].Value(), 0);
    EXPECT_EQ(session.window.items().straightLines[0].x1, canvas::kStraightLinePark);
    EXPECT_NE(session.window.tools().tool, lesson::Tool::kLine);
    EXPECT_FALSE(panel.lineButton.bold);
    EXPECT_TRUE(panel.gridButton.bold);
    // The bold button and the visible row are checked together, since the button's state alone
    // would not show that the grid is still on the canvas.
    EXPECT_TRUE(session.window.items().gridRows[3].visible);
}

}  // namespace
