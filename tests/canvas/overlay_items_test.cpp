#include "canvas/overlay_items.h"

#include <gtest/gtest.h>

#include "canvas/overlay_placement.h"
#include "canvas/redraw_figure.h"
#include "model/pointer_drag.h"
#include "tests/support/row_name.h"

namespace {

using canvas::LabelItem;
using canvas::LineItem;
using canvas::OverlayItems;
using model::FigureState;

class RedrawnStartup : public testing::Test {
  protected:
    RedrawnStartup() {
        model::SetStartupFigure(state);
        canvas::RedrawFigure(state, raster, items, {});
    }

    FigureState state;
    canvas::RasterLayer raster;
    OverlayItems items = canvas::BuildOverlayItems();
};

TEST_F(RedrawnStartup, PlacesCircleAndHandle) {
    EXPECT_EQ(items.Shape2.Left, 175);
    EXPECT_EQ(items.Shape2.Top, 75);
    EXPECT_EQ(items.Shape2.Width, 500);
    EXPECT_EQ(items.Shape2.Height, 500);
    EXPECT_EQ(items.Shape3.Left, 675);
    EXPECT_EQ(items.Shape3.Top, 75);
}

TEST_F(RedrawnStartup, PlacesTheFigureLines) {
    const LineItem& diameter = items.Line1[2];
    EXPECT_NEAR(diameter.X2, 509.9, 0.05);
    EXPECT_NEAR(diameter.Y2, 560.1, 0.05);
    EXPECT_EQ(diameter.X1, static_cast<float>(state.pX));
    EXPECT_EQ(items.Line1[0].X1, 425);
    EXPECT_EQ(items.Line1[0].X2, static_cast<float>(state.aX));
    EXPECT_EQ(items.Line1[1].Y2, static_cast<float>(state.bY));
    EXPECT_EQ(items.Line1[3].Y1, static_cast<float>(state.pY));
    EXPECT_EQ(items.Line1[4].X2, static_cast<float>(state.bX));
}

struct LetterRow {
    const char* name;
    int index;
    float left;
    float top;
};

class StartupLetterTest : public RedrawnStartup, public testing::WithParamInterface<LetterRow> {};

TEST_P(StartupLetterTest, SitsBesideItsPoint) {
    const LetterRow& row = GetParam();
    EXPECT_NEAR(items.Label2[row.index].Left, row.left, 0.05);
    EXPECT_NEAR(items.Label2[row.index].Top, row.top, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Letters, StartupLetterTest,
                         testing::Values(LetterRow{"P", 0, 314.1F, 37.4F},
                                         LetterRow{"A", 1, 198.2F, 489.6F},
                                         LetterRow{"B", 2, 627.0F, 490.6F},
                                         LetterRow{"O", 3, 375, 305},
                                         LetterRow{"C", 4, 508.1F, 573.4F}),
                         test_support::RowName());

TEST_F(RedrawnStartup, CentreLetterIsExact) {
    EXPECT_EQ(items.Label2[3].Left, 375);
    EXPECT_EQ(items.Label2[3].Top, 305);
}

TEST_F(RedrawnStartup, ParksStraightLinesAndTracesKeepingVisibility) {
    items.Line4[2].Visible = false;
    items.Line4[3] = {10, 20, 30, 40, 0xFF00FF00, 4, true};
    items.Line5[7] = {50, 60, 70, 80, 0xFF008000, 3, true};
    items.Label3[6].Left = 33;
    items.Label3[6].Top = 44;
    canvas::RedrawFigure(state, raster, items, {});
    for (const LineItem& line : items.Line4) {
        EXPECT_EQ(line.X1, 1000);
        EXPECT_EQ(line.X2, 1000);
    }
    EXPECT_FALSE(items.Line4[2].Visible);
    EXPECT_TRUE(items.Line4[3].Visible);
    EXPECT_EQ(items.Line4[3].Y1, 20);
    EXPECT_EQ(items.Line4[3].Y2, 40);
    for (const LineItem& line : items.Line5)
        EXPECT_EQ(line.X1, 1100);
    EXPECT_EQ(items.Line5[7].Y2, 80);
    for (const LabelItem& label : items.Label3)
        EXPECT_EQ(label.Left, 1200);
    EXPECT_EQ(items.Label3[6].Top, 44);
}

TEST_F(RedrawnStartup, KeepsEveryVisibleFlag) {
    items.Line1[2].Visible = false;
    items.Label2[4].Visible = false;
    items.Shape1.Visible = false;
    canvas::RedrawFigure(state, raster, items, {});
    EXPECT_FALSE(items.Line1[2].Visible);
    EXPECT_FALSE(items.Label2[4].Visible);
    EXPECT_FALSE(items.Shape1.Visible);
    EXPECT_TRUE(items.Line1[0].Visible);
}

TEST_F(RedrawnStartup, ReturnsReadoutsAndTheInscribedDecision) {
    const canvas::RedrawOutcome outcome =
        canvas::RedrawFigure(state, raster, items, {.arcBand = false, .inscribedReadout = true});
    EXPECT_EQ(outcome.readouts.central, "100");
    EXPECT_EQ(outcome.readouts.inscribed, "50");
    EXPECT_EQ(outcome.inscribedReadout, canvas::ReadoutVisibility::kShow);
}

TEST_F(RedrawnStartup, ClearsTheRasterFirst) {
    raster.StrokeLine(0, 600, 873, 600, model::kGreen);
    canvas::RedrawFigure(state, raster, items, {});
    EXPECT_EQ(raster.pixel(10, 600), canvas::PaletteRgb(model::kWhite));
}

struct DragRow {
    const char* name;
    model::DragTarget target;
    canvas::FigurePoint point;
    float x;
    float y;
};

class PlacePointItemsTest : public RedrawnStartup, public testing::WithParamInterface<DragRow> {};

// A drag step moves the items that hang on the point exactly where a full
// redraw of the same figure puts them.
TEST_P(PlacePointItemsTest, MatchesAFullRedraw) {
    const DragRow& row = GetParam();
    state.dragTarget = row.target;
    model::DragFigure(state, row.x, row.y);
    canvas::PlacePointItems(state, items, row.point);

    OverlayItems redrawn = canvas::BuildOverlayItems();
    FigureState copy = state;
    canvas::RedrawFigure(copy, raster, redrawn, {});
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(testing::Message() << "Line1[" << i << "] / Label2[" << i << "]");
        EXPECT_EQ(items.Line1[i].X1, redrawn.Line1[i].X1);
        EXPECT_EQ(items.Line1[i].Y1, redrawn.Line1[i].Y1);
        EXPECT_EQ(items.Line1[i].X2, redrawn.Line1[i].X2);
        EXPECT_EQ(items.Line1[i].Y2, redrawn.Line1[i].Y2);
        EXPECT_EQ(items.Label2[i].Left, redrawn.Label2[i].Left);
        EXPECT_EQ(items.Label2[i].Top, redrawn.Label2[i].Top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, PlacePointItemsTest,
    testing::Values(DragRow{"P", model::kTargetP, canvas::FigurePoint::kP, 700, 200},
                    DragRow{"A", model::kTargetA, canvas::FigurePoint::kA, 100, 300},
                    DragRow{"B", model::kTargetB, canvas::FigurePoint::kB, 600, 10}),
    test_support::RowName());

TEST(AddLineCopy, AppendsAHiddenCopyOfItemZero) {
    std::vector<LineItem> group = {{0, 0, 875, 0, 0xFFC0C0C0, 1, false}};
    group[0].Visible = true;
    canvas::AddLineCopy(group);
    ASSERT_EQ(group.size(), 2U);
    EXPECT_FALSE(group[1].Visible);
    EXPECT_EQ(group[1].BorderColor, 0xFFC0C0C0);
    EXPECT_EQ(group[1].BorderWidth, 1);
}

TEST(BuildOverlayItems, GivesEachGroupItsLook) {
    const OverlayItems items = canvas::BuildOverlayItems();
    EXPECT_EQ(items.Line1[0].BorderColor, 0xFF0000FF);
    EXPECT_EQ(items.Line1[2].BorderColor, 0xFFFF0000);
    EXPECT_EQ(items.Line1[3].BorderColor, 0xFF000000);
    EXPECT_EQ(items.Line1[3].BorderWidth, 4);
    EXPECT_EQ(items.Line4.size(), 5U);
    EXPECT_EQ(items.Line5.size(), 10U);
    EXPECT_EQ(items.Line5[9].BorderColor, 0xFF008000);
    EXPECT_EQ(items.Line5[9].BorderWidth, 3);
    EXPECT_EQ(items.Label2[0].Caption, "Ｐ");
    EXPECT_EQ(items.Label2[3].Caption, "O");
    EXPECT_EQ(items.Label3[9].Caption, "5");
    EXPECT_EQ(items.Label3[9].font.points, 9.75);
    EXPECT_EQ(items.Label7.ForeColor, items.Label7.BackColor);
    EXPECT_EQ(items.Shape3.FillStyle, canvas::kSolidFill);
    EXPECT_EQ(items.Shape2.FillStyle, canvas::kNoFill);
}

}  // namespace
