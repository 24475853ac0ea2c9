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
using model::DragTarget;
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
    const LineItem& diameter = items.Line1[canvas::kDiameterPC];
    EXPECT_NEAR(diameter.X2, 509.9, 0.05);
    EXPECT_NEAR(diameter.Y2, 560.1, 0.05);
    EXPECT_EQ(diameter.X1, static_cast<float>(state.pX));
    EXPECT_EQ(items.Line1[canvas::kRadiusOA].X1, 425);
    EXPECT_EQ(items.Line1[canvas::kRadiusOA].X2, static_cast<float>(state.aX));
    EXPECT_EQ(items.Line1[canvas::kRadiusOB].Y2, static_cast<float>(state.bY));
    EXPECT_EQ(items.Line1[canvas::kChordPA].Y1, static_cast<float>(state.pY));
    EXPECT_EQ(items.Line1[canvas::kChordPB].X2, static_cast<float>(state.bX));
}

struct LetterRow {
    const char* name;
    canvas::FigureLetter index;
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
                         testing::Values(LetterRow{"P", canvas::kLetterP, 314.1F, 37.4F},
                                         LetterRow{"A", canvas::kLetterA, 198.2F, 489.6F},
                                         LetterRow{"B", canvas::kLetterB, 627.0F, 490.6F},
                                         LetterRow{"O", canvas::kLetterO, 375, 305},
                                         LetterRow{"C", canvas::kLetterC, 508.1F, 573.4F}),
                         test_support::RowName());

TEST_F(RedrawnStartup, CentreLetterIsExact) {
    EXPECT_EQ(items.Label2[canvas::kLetterO].Left, 375);
    EXPECT_EQ(items.Label2[canvas::kLetterO].Top, 305);
}

TEST_F(RedrawnStartup, ParksStraightLinesAndTracesKeepingVisibility) {
    items.Line4[2].Visible = false;
    items.Line4[3] = {
        .X1 = 10, .Y1 = 20, .X2 = 30, .Y2 = 40, .BorderColor = 0xFF00FF00, .BorderWidth = 4};
    items.Line5[canvas::TraceChordPB(3)] = {
        .X1 = 50, .Y1 = 60, .X2 = 70, .Y2 = 80, .BorderColor = 0xFF008000, .BorderWidth = 3};
    items.Label3[canvas::TraceDigit(1)].Left = 33;
    items.Label3[canvas::TraceDigit(1)].Top = 44;
    canvas::RedrawFigure(state, raster, items, {});
    for (const LineItem& line : items.Line4) {
        EXPECT_EQ(line.X1, canvas::kStraightLinePark);
        EXPECT_EQ(line.X2, canvas::kStraightLinePark);
    }
    EXPECT_FALSE(items.Line4[2].Visible);
    EXPECT_TRUE(items.Line4[3].Visible);
    EXPECT_EQ(items.Line4[3].Y1, 20);
    EXPECT_EQ(items.Line4[3].Y2, 40);
    for (const LineItem& line : items.Line5)
        EXPECT_EQ(line.X1, canvas::kTracePark);
    EXPECT_EQ(items.Line5[canvas::TraceChordPB(3)].Y2, 80);
    for (const LabelItem& label : items.Label3)
        EXPECT_EQ(label.Left, canvas::kRedrawnTraceLabelPark);
    EXPECT_EQ(items.Label3[canvas::TraceDigit(1)].Top, 44);
}

TEST_F(RedrawnStartup, KeepsEveryVisibleFlag) {
    items.Line1[canvas::kDiameterPC].Visible = false;
    items.Label2[canvas::kLetterC].Visible = false;
    items.Shape1.Visible = false;
    canvas::RedrawFigure(state, raster, items, {});
    EXPECT_FALSE(items.Line1[canvas::kDiameterPC].Visible);
    EXPECT_FALSE(items.Label2[canvas::kLetterC].Visible);
    EXPECT_FALSE(items.Shape1.Visible);
    EXPECT_TRUE(items.Line1[canvas::kRadiusOA].Visible);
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
    DragTarget target;
    canvas::FigurePoint point;
    float x;
    float y;
};

class PlacePointItemsTest : public RedrawnStartup, public testing::WithParamInterface<DragRow> {};

model::Point Start(const LineItem& line) {
    return {line.X1, line.Y1};
}

model::Point End(const LineItem& line) {
    return {line.X2, line.Y2};
}

void ExpectAt(model::Point end, model::Point point) {
    EXPECT_EQ(static_cast<float>(end.x), static_cast<float>(point.x));
    EXPECT_EQ(static_cast<float>(end.y), static_cast<float>(point.y));
}

// After a drag step of any one point, every end of every figure line sits on
// the point it hangs on: the moved point's ends followed it, and no end of
// another point went with it.
TEST_P(PlacePointItemsTest, EveryLineEndSitsOnItsPoint) {
    const DragRow& row = GetParam();
    state.dragTarget = row.target;
    model::DragFigure(state, row.x, row.y);
    canvas::PlacePointItems(state, items, row.point);

    const model::Point o{static_cast<double>(state.centerX), static_cast<double>(state.centerY)};
    const model::Point p{state.pX, state.pY};
    const model::Point a{state.aX, state.aY};
    const model::Point b{state.bX, state.bY};
    const struct {
        canvas::FigureLine line;
        model::Point start;
        model::Point end;
    } ends[] = {{canvas::kRadiusOA, o, a},
                {canvas::kRadiusOB, o, b},
                {canvas::kDiameterPC, p, canvas::PointC(state)},
                {canvas::kChordPA, p, a},
                {canvas::kChordPB, p, b}};
    for (const auto& expected : ends) {
        SCOPED_TRACE(testing::Message() << "Line1[" << expected.line << "]");
        ExpectAt(Start(items.Line1[expected.line]), expected.start);
        ExpectAt(End(items.Line1[expected.line]), expected.end);
    }
}

// The moved point's letter, and C's with P, follow it; the other letters
// stay where they were.
TEST_P(PlacePointItemsTest, MovesOnlyTheLettersOfThePoint) {
    const DragRow& row = GetParam();
    const OverlayItems before = items;
    state.dragTarget = row.target;
    model::DragFigure(state, row.x, row.y);
    canvas::PlacePointItems(state, items, row.point);

    const bool pMoved = row.point == canvas::FigurePoint::kP;
    const struct {
        canvas::FigureLetter letter;
        bool moves;
    } letters[] = {{canvas::kLetterP, pMoved},
                   {canvas::kLetterA, row.point == canvas::FigurePoint::kA},
                   {canvas::kLetterB, row.point == canvas::FigurePoint::kB},
                   {canvas::kLetterO, false},
                   {canvas::kLetterC, pMoved}};
    for (const auto& expected : letters) {
        SCOPED_TRACE(testing::Message() << "Label2[" << expected.letter << "]");
        const LabelItem& now = items.Label2[expected.letter];
        const LabelItem& then = before.Label2[expected.letter];
        EXPECT_EQ(now.Left != then.Left || now.Top != then.Top, expected.moves);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, PlacePointItemsTest,
    testing::Values(DragRow{"P", DragTarget::kP, canvas::FigurePoint::kP, 700, 200},
                    DragRow{"A", DragTarget::kA, canvas::FigurePoint::kA, 100, 300},
                    DragRow{"B", DragTarget::kB, canvas::FigurePoint::kB, 600, 10}),
    test_support::RowName());

TEST(AddLineCopy, AppendsAHiddenCopyOfItemZero) {
    std::vector<LineItem> group = {
        {.X1 = 0, .Y1 = 0, .X2 = 875, .Y2 = 0, .BorderColor = 0xFFC0C0C0, .BorderWidth = 1}};
    group[0].Visible = true;
    canvas::AddLineCopy(group);
    ASSERT_EQ(group.size(), 2U);
    EXPECT_FALSE(group[1].Visible);
    EXPECT_EQ(group[1].BorderColor, 0xFFC0C0C0);
    EXPECT_EQ(group[1].BorderWidth, 1);
}

TEST(BuildOverlayItems, GivesEachGroupItsLook) {
    const OverlayItems items = canvas::BuildOverlayItems();
    EXPECT_EQ(items.Line1[canvas::kRadiusOA].BorderColor, 0xFF0000FF);
    EXPECT_EQ(items.Line1[canvas::kDiameterPC].BorderColor, 0xFFFF0000);
    EXPECT_EQ(items.Line1[canvas::kChordPA].BorderColor, 0xFF000000);
    EXPECT_EQ(items.Line1[canvas::kChordPA].BorderWidth, 4);
    EXPECT_EQ(items.Line4.size(), 5U);
    EXPECT_EQ(items.Line5.size(), 10U);
    EXPECT_EQ(items.Line5[9].BorderColor, 0xFF008000);
    EXPECT_EQ(items.Line5[9].BorderWidth, 3);
    EXPECT_EQ(items.Label2[canvas::kLetterP].Caption, "Ｐ");
    EXPECT_EQ(items.Label2[canvas::kLetterO].Caption, "O");
    EXPECT_EQ(items.Label3[canvas::TraceDigit(4)].Caption, "5");
    EXPECT_EQ(items.Label3[canvas::TraceDigit(4)].font.points, 9.75);
    EXPECT_EQ(items.Label7.ForeColor, items.Label7.BackColor);
    EXPECT_EQ(items.Shape3.FillStyle, canvas::FillStyleKind::kSolid);
    EXPECT_EQ(items.Shape2.FillStyle, canvas::FillStyleKind::kNone);
}

}  // namespace
