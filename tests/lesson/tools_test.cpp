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
constexpr float kEmptyY = 40;

bool AnyOptionEnabled(const auto& row) {
    for (const lesson::OptionButton& option : row) {
        if (option.enabled) return true;
    }
    return false;
}

bool AllOptionsEnabled(const auto& row) {
    for (const lesson::OptionButton& option : row) {
        if (!option.enabled) return false;
    }
    return true;
}

TEST(StartUp, LeavesToolsOffReadoutsHiddenAndTheRedLineColourSelected) {
    LessonSession session;
    const lesson::Panel& panel = session.window.panel();
    EXPECT_EQ(panel.title, "円周角の定理　　 by r.Tammis");
    EXPECT_FALSE(AnyOptionEnabled(panel.Option1));
    EXPECT_FALSE(AnyOptionEnabled(panel.Option2));
    EXPECT_EQ(panel.options.Selected(), lesson::LineColourOption(0));
    EXPECT_FALSE(panel.Command3.bold || panel.Command4.bold || panel.Command5.bold);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(panel.Label5[i].visible);
        EXPECT_FALSE(panel.Label6[i].visible);
    }
    const model::AngleReadouts readouts =
        model::ComputeAngleReadouts(test_support::StartupFigure());
    EXPECT_EQ(panel.Label5[0].caption, readouts.central);
    EXPECT_EQ(panel.Label5[1].caption, readouts.inscribed);
    // The grid's lines exist, hidden, every 25 pixels.
    const canvas::OverlayItems& items = session.window.items();
    ASSERT_EQ(items.Line2.size(), 26U);
    ASSERT_EQ(items.Line3.size(), 35U);
    EXPECT_EQ(items.Line2[25].Y1, 625);
    EXPECT_EQ(items.Line3[34].X2, 850);
    EXPECT_FALSE(items.Line2[3].Visible);
}

TEST(MemoPen, ItsButtonEnablesThePensAndSelectsTheThinRed) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    session.window.panel().Command3.Click();
    EXPECT_TRUE(session.window.figure().memoMode);
    EXPECT_TRUE(AllOptionsEnabled(panel.Option1));
    EXPECT_FALSE(AnyOptionEnabled(panel.Option2));
    EXPECT_EQ(panel.options.Selected(), lesson::PenOption(0));
    EXPECT_TRUE(panel.Command3.bold);
    session.window.panel().Command3.Click();
    EXPECT_FALSE(session.window.figure().memoMode);
    EXPECT_FALSE(AnyOptionEnabled(panel.Option1));
    EXPECT_FALSE(panel.Command3.bold);
}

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
    session.window.panel().Command3.Click();
    session.window.panel().options.Select(row.option);
    EXPECT_EQ(session.window.items().Shape1.Visible, row.eraserCursor);
    session.Drag(kEmptyLeft, kEmptyY, kEmptyRight, kEmptyY);
    const canvas::RasterLayer& raster = session.window.raster();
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
    const std::vector<canvas::Rgb> figureOnly = canvas_test::Pixels(session.window.raster());
    session.window.panel().Command3.Click();
    session.Drag(kEmptyLeft, kEmptyY, kEmptyRight, kEmptyY);
    ASSERT_NE(session.window.raster().pixel(800, 40), canvas::PaletteRgb(model::kWhite));
    session.window.gamenMouseDown({lesson::kRightButton, 0, 800, 40});
    EXPECT_EQ(canvas_test::Pixels(session.window.raster()), figureOnly);
}

TEST(StraightLine, ADragDrawsTheLineAndTicksItsSlot) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    session.window.panel().Command5.Click();
    EXPECT_TRUE(panel.Command5.bold);
    EXPECT_TRUE(AllOptionsEnabled(panel.Option2));
    EXPECT_EQ(panel.options.Selected(), lesson::LineColourOption(0));
    panel.options.Select(lesson::LineColourOption(2));
    session.Drag(100, 120, 300, 200);
    const canvas::LineItem& line = session.window.items().Line4[0];
    EXPECT_EQ(line.X1, 100);
    EXPECT_EQ(line.Y1, 120);
    EXPECT_EQ(line.X2, 300);
    EXPECT_EQ(line.Y2, 200);
    EXPECT_EQ(line.BorderColor, canvas::PaletteRgb(model::kBlue));
    EXPECT_EQ(panel.Check1[0].Value(), 1);
    EXPECT_EQ(session.window.figure().lineSlot, 2);
}

TEST(StraightLine, TheFifthLineEndsTheModeAndFullSlotsKeepTheButtonInert) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    session.window.panel().Command5.Click();
    for (int k = 0; k < 5; ++k)
        session.Drag(100, 100 + 20.0F * k, 300, 100 + 20.0F * k);
    EXPECT_FALSE(session.window.figure().lineMode);
    EXPECT_FALSE(panel.Command5.bold);
    EXPECT_FALSE(AnyOptionEnabled(panel.Option2));
    session.window.panel().Command5.Click();
    EXPECT_FALSE(session.window.figure().lineMode);
    // Unticking a slot parks its line and frees the slot for the next one.
    panel.Check1[2].SetValue(0);
    EXPECT_EQ(session.window.items().Line4[2].X1, canvas::kStraightLinePark);
    session.window.panel().Command5.Click();
    EXPECT_EQ(session.window.figure().lineSlot, 3);
}

TEST(StraightLine, MemoButtonEndsLineModeAndDropsTheDraggedLine) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    session.window.panel().Command5.Click();
    session.window.gamenMouseDown({lesson::kLeftButton, 0, 100, 100});
    session.window.gamenMouseMove({lesson::kLeftButton, 0, 200, 100});
    session.window.panel().Command3.Click();
    session.window.gamenMouseUp({lesson::kLeftButton, 0, 200, 100});
    EXPECT_FALSE(session.window.figure().lineMode);
    EXPECT_FALSE(panel.Command5.bold);
    EXPECT_EQ(panel.Check1[0].Value(), 0);
    EXPECT_EQ(session.window.items().Line4[0].X1, canvas::kStraightLinePark);
}

TEST(Reset, UnticksSlotsEndsToolsAndKeepsTheGrid) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    session.window.panel().Command4.Click();
    session.window.panel().Command5.Click();
    session.Drag(100, 100, 300, 100);
    session.window.panel().Command1.Click();
    EXPECT_EQ(panel.Check1[0].Value(), 0);
    EXPECT_EQ(session.window.items().Line4[0].X1, canvas::kStraightLinePark);
    EXPECT_FALSE(session.window.figure().lineMode);
    EXPECT_FALSE(panel.Command5.bold);
    EXPECT_TRUE(panel.Command4.bold);
    EXPECT_TRUE(session.window.items().Line2[3].Visible);
}

}  // namespace
