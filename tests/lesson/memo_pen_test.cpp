// The memo pen: its tool button, the eight pen options and what a stroke
// leaves on the raster, through the logic's own calls.

#include <gtest/gtest.h>

#include <vector>

#include "canvas/raster_layer.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/support/option_rows.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"
#include "tests/support/tool_on.h"

namespace {

using test_support::EveryOptionEnabled;
using test_support::LessonSession;
using test_support::ToolOn;

// The memo's strokes go down the column x = 800, far from the circle, its
// handle and its letters; each stroke's width is read across the row y = 400.
constexpr float kStrokeX = 800;
constexpr float kStrokeTop = 300;
constexpr float kStrokeBottom = 500;
constexpr int kAcrossY = 400;

void StrokeDownTheColumn(LessonSession& session) {
    session.Drag(kStrokeX, kStrokeTop, kStrokeX, kStrokeBottom);
}

// Something coloured for an eraser to wipe: the row read across, green well
// beyond the widest stroke, laid at the raster's width of the moment.
void ColourTheRowAcross(LessonSession& session) {
    session.lesson.raster().StrokeLine(kStrokeX - 30, kAcrossY, kStrokeX + 30, kAcrossY,
                                       model::kGreen);
}

// How many pixels of the colour run across the row through the stroke.
int PixelsAcross(const canvas::RasterLayer& raster, canvas::Rgb colour) {
    const int x = static_cast<int>(kStrokeX);
    if (raster.pixel(x, kAcrossY) != colour) return 0;
    int left = x;
    int right = x;
    while (left > 0 && raster.pixel(left - 1, kAcrossY) == colour)
        --left;
    while (right < canvas::kRasterWidth - 1 && raster.pixel(right + 1, kAcrossY) == colour)
        ++right;
    return right - left + 1;
}

TEST(MemoPen, ItsButtonEnablesThePensAndSelectsTheThinRed) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.memoButton.Click();
    EXPECT_EQ(ToolOn(session.lesson.tools()), "memo pen");
    EXPECT_TRUE(EveryOptionEnabled(panel.thinPenOptions, true) &&
                EveryOptionEnabled(panel.thickPenOptions, true));
    EXPECT_TRUE(EveryOptionEnabled(panel.lineColourOptions, false));
    EXPECT_EQ(panel.options.Selected(), lesson::ThinPenOption(0));
    EXPECT_TRUE(panel.memoButton.bold);
    panel.memoButton.Click();
    EXPECT_EQ(ToolOn(session.lesson.tools()), "figure");
    EXPECT_TRUE(EveryOptionEnabled(panel.thinPenOptions, false) &&
                EveryOptionEnabled(panel.thickPenOptions, false));
    EXPECT_FALSE(panel.memoButton.bold);
}

TEST(MemoPen, EnteringAgainGivesTheThinRedPenWhateverWasChosenBefore) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.memoButton.Click();
    panel.options.Select(lesson::ThickPenOption(2));
    ASSERT_EQ(session.lesson.tools().memoPen.colour(), model::kBlue);
    panel.memoButton.Click();
    panel.lineButton.Click();
    panel.memoButton.Click();
    EXPECT_EQ(session.lesson.tools().memoPen.colour(), model::kRed);
    EXPECT_EQ(session.lesson.raster().drawWidth(), 3);
    EXPECT_EQ(panel.options.Selected(), lesson::ThinPenOption(0));
}

struct PenRow {
    std::string name;
    int option;
    model::PaletteIndex colour;
    int drawWidth;
    // A stroke down a whole-pixel column covers the pixels within half the
    // draw width of it on either side: 2 * (width / 2) + 1 of them across.
    int pixelsAcross;
    bool eraser;
};

class Pen : public testing::TestWithParam<PenRow> {};

TEST_P(Pen, StrokesWithTheSelectedOptionsColourAndWidth) {
    const PenRow& row = GetParam();
    LessonSession session;
    session.lesson.panel().memoButton.Click();
    if (row.eraser) ColourTheRowAcross(session);
    session.lesson.panel().options.Select(row.option);
    StrokeDownTheColumn(session);
    const canvas::RasterLayer& raster = session.lesson.raster();
    EXPECT_EQ(raster.drawWidth(), row.drawWidth);
    EXPECT_EQ(PixelsAcross(raster, canvas::PaletteRgb(row.colour)), row.pixelsAcross);
    // An eraser shows a cursor 15 pixels wide, centred on the pointer.
    const canvas::ShapeItem& cursor = session.lesson.items().eraserCursor;
    EXPECT_EQ(cursor.visible, row.eraser);
    if (row.eraser) {
        EXPECT_EQ(cursor.width, 15);
        EXPECT_EQ(cursor.left + cursor.width / 2, kStrokeX);
        EXPECT_EQ(cursor.top + cursor.height / 2, kStrokeBottom);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MemoPen, Pen,
    testing::Values(PenRow{"thin_red", lesson::ThinPenOption(0), model::kRed, 3, 3, false},
                    PenRow{"thin_blue", lesson::ThinPenOption(2), model::kBlue, 3, 3, false},
                    PenRow{"thick_green", lesson::ThickPenOption(1), model::kGreen, 6, 7, false},
                    PenRow{"thin_eraser", lesson::ThinPenOption(3), model::kWhite, 15, 15, true},
                    PenRow{"thick_eraser", lesson::ThickPenOption(3), model::kWhite, 20, 21, true}),
    test_support::RowName());

// Whatever repaints the marks leaves the raster's draw width at 1; the next
// stroke still has the width of the pen that is selected.
enum class Repaint { kRightPress, kArcBandBox, kDragOfP };

struct RepaintRow {
    std::string name;
    int penBefore;  // clicked after entering memo mode; -1: the thin red it gives
    Repaint repaint;
    bool leaveForTheRepaint;  // memo mode left for the repaint and entered again
    int penAfter;             // clicked after the repaint; -1: none
    model::PaletteIndex colour;
    int pixelsAcross;
};

class PenAfterARepaint : public testing::TestWithParam<RepaintRow> {};

TEST_P(PenAfterARepaint, StrokesWithTheSelectedPensWidth) {
    const RepaintRow& row = GetParam();
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.memoButton.Click();
    if (row.penBefore >= 0) panel.options.Select(row.penBefore);
    if (row.leaveForTheRepaint) panel.memoButton.Click();
    switch (row.repaint) {
        case Repaint::kRightPress:
            session.Press(700, 600, lesson::kRightButton);
            session.Release(700, 600, lesson::kRightButton);
            break;
        case Repaint::kArcBandBox:
            panel.arcBandBox.Click();
            break;
        case Repaint::kDragOfP:
            session.DragPoint(model::DragTarget::kP, 100);
            break;
    }
    ASSERT_EQ(session.lesson.raster().drawWidth(), 1);
    if (row.leaveForTheRepaint) panel.memoButton.Click();
    if (row.penAfter >= 0) panel.options.Select(row.penAfter);
    if (row.colour == model::kWhite) ColourTheRowAcross(session);
    StrokeDownTheColumn(session);
    EXPECT_EQ(PixelsAcross(session.lesson.raster(), canvas::PaletteRgb(row.colour)),
              row.pixelsAcross);
}

constexpr int kThickRed = lesson::ThickPenOption(0);
constexpr int kThickEraser = lesson::ThickPenOption(3);

INSTANTIATE_TEST_SUITE_P(
    MemoPen, PenAfterARepaint,
    testing::Values(RepaintRow{"thin_red_after_a_right_press", -1, Repaint::kRightPress, false, -1,
                               model::kRed, 3},
                    RepaintRow{"thick_red_after_a_right_press", kThickRed, Repaint::kRightPress,
                               false, -1, model::kRed, 7},
                    RepaintRow{"thick_red_after_the_band_box", kThickRed, Repaint::kArcBandBox,
                               false, -1, model::kRed, 7},
                    RepaintRow{"thick_red_chosen_after_a_right_press", -1, Repaint::kRightPress,
                               false, kThickRed, model::kRed, 7},
                    RepaintRow{"thick_eraser_after_a_right_press", kThickEraser,
                               Repaint::kRightPress, false, -1, model::kWhite, 21},
                    // Memo mode left with the thin red pen and entered again: no pen
                    // option runs, the thin red is still the one selected.
                    RepaintRow{"thin_red_again_after_a_right_press", -1, Repaint::kRightPress, true,
                               -1, model::kRed, 3},
                    RepaintRow{"thin_red_again_after_the_band_box", -1, Repaint::kArcBandBox, true,
                               -1, model::kRed, 3},
                    RepaintRow{"thin_red_again_after_a_drag_of_p", -1, Repaint::kDragOfP, true, -1,
                               model::kRed, 3}),
    test_support::RowName());

TEST(MemoPen, AClickPaintsNothingNorDoTheMovesAfterIt) {
    LessonSession session;
    session.lesson.panel().memoButton.Click();
    const std::vector<canvas::Rgb> before = canvas_test::Pixels(session.lesson.raster());
    session.Press(800, 400);
    session.Release(800, 400);
    EXPECT_EQ(canvas_test::Pixels(session.lesson.raster()), before);
    EXPECT_FALSE(session.lesson.tools().memoPen.penDown());
    session.Move(820, 450, 0);
    EXPECT_EQ(canvas_test::Pixels(session.lesson.raster()), before) << "ink with the button up";
}

}  // namespace
