/*
 * Checks that the overlay items drawn over the raster follow the figure's state. The redraw tests
 * start from a fixture holding the start-up state, a raster and freshly built items that have been
 * through one full redraw, then change something, redraw again and compare. The drag tests instead
 * run one drag step on the state and let PlacePointItems update the items of the moved point, with
 * no full redraw between. The order matters: the state must change before the items are placed,
 * because the items are computed from it. The remaining tests exercise parking, copying and
 * building items without a figure.
 */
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

// gtest builds a new fixture for each test, so a test may change the state, raster or items
// freely.
class RedrawnStartup : public testing::Test {
  protected:
    // SetStartupFigure must run first: it sets only the angles, centre, radius and handle. The
    // redraw then places P, A and B, so tests can read state.aX and the like.
    RedrawnStartup() {
        model::SetStartupFigure(state);
        canvas::RedrawFigure(state, raster, items, {});
    }

    FigureState state;
    canvas::RasterLayer raster;
    // Member initialisers run before the constructor body, so the items exist by the time the
    // redraw places them.
    OverlayItems items = canvas::BuildOverlayItems();
};

// Centre (425, 325) and radius 250 give left 425 - 250 = 175, top 325 - 250 = 75 and a side of 2 *
// 250 = 500. The handle sits at the square's upper right corner, (425 + 250, 75).
TEST_F(RedrawnStartup, PlacesCircleAndHandle) {
    EXPECT_EQ(items.circle.left, 175);
    EXPECT_EQ(items.circle.top, 75);
    EXPECT_EQ(items.circle.width, 500);
    EXPECT_EQ(items.circle.height, 500);
    EXPECT_EQ(items.radiusHandle.left, 675);
    EXPECT_EQ(items.radiusHandle.top, 75);
}

TEST_F(RedrawnStartup, PlacesTheFigureLines) {
    const LineItem& diameter = items.diameterPC;
    // C lies at 110 + 180 = 290 degrees, converted with 3.14. The true pi would give x = 510.5, so
    // the 0.05 tolerance also guards the choice of constant.
    EXPECT_NEAR(diameter.x2, 509.9, 0.05);
    EXPECT_NEAR(diameter.y2, 560.1, 0.05);
    // The state keeps doubles, so the expected value is narrowed to float before the exact
    // comparison.
    EXPECT_EQ(diameter.x1, static_cast<float>(state.pX));
    EXPECT_EQ(items.radiusOA.x1, 425);
    EXPECT_EQ(items.radiusOA.x2, static_cast<float>(state.aX));
    EXPECT_EQ(items.radiusOB.y2, static_cast<float>(state.bY));
    EXPECT_EQ(items.chordPA.y1, static_cast<float>(state.pY));
    EXPECT_EQ(items.chordPB.x2, static_cast<float>(state.bX));
}

struct LetterRow {
    const char* name;
    // A pointer to member lets one test body serve all five letters; it is applied to the
    // fixture's items inside the test.
    LabelItem OverlayItems::*letter;
    float left;
    float top;
};

class StartupLetterTest : public RedrawnStartup, public testing::WithParamInterface<LetterRow> {};

TEST_P(StartupLetterTest, SitsBesideItsPoint) {
    const LetterRow& row = GetParam();
    EXPECT_NEAR((items.*row.letter).left, row.left, 0.05);
    EXPECT_NEAR((items.*row.letter).top, row.top, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Letters, StartupLetterTest,
                         testing::Values(LetterRow{"P", &OverlayItems::letterP, 314.1F, 37.4F},
                                         LetterRow{"A", &OverlayItems::letterA, 198.2F, 489.6F},
                                         LetterRow{"B", &OverlayItems::letterB, 627.0F, 490.6F},
                                         LetterRow{"O", &OverlayItems::letterO, 375, 305},
                                         LetterRow{"C", &OverlayItems::letterC, 508.1F, 573.4F}),
                         test_support::RowName());

// The user's straight lines and the traces are the window's to place: a
// redraw of the figure, after a drag of the radius, leaves them as they are.
TEST_F(RedrawnStartup, LeavesStraightLinesAndTracesAlone) {
    // Values unlike the built ones, so a redraw that placed these items again would show up in the
    // comparison with the copy.
    items.straightLines[3] = {
        .x1 = 10, .y1 = 20, .x2 = 30, .y2 = 40, .borderColour = 0xFF00FF00, .borderWidth = 4};
    items.traces[3].chordPB = {
        .x1 = 50, .y1 = 60, .x2 = 70, .y2 = 80, .borderColour = 0xFF008000, .borderWidth = 3};
    items.traces[1].digit.left = 33;
    const OverlayItems before = items;
    state.radius = 120;
    canvas::RedrawFigure(state, raster, items, {});
    EXPECT_EQ(items.straightLines, before.straightLines);
    EXPECT_EQ(items.traces, before.traces);
    // Guards against a redraw that does nothing, which would satisfy the two checks above.
    EXPECT_NE(items.circle, before.circle);
}

// Chord PB starts hidden so that a change of its flag would be noticed, and every coordinate
// differs so that a mix-up would show.
TEST(ParkTrace, MovesOnlyTheXOfItsLinesAndLabels) {
    canvas::TraceItems trace{.chordPA = {.x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4},
                             .chordPB = {.x1 = 5, .y1 = 6, .x2 = 7, .y2 = 8, .visible = false},
                             .letter = {.caption = "P", .font = {}, .left = 9, .top = 10},
                             .digit = {.caption = "1", .font = {}, .left = 11, .top = 12}};
    // The argument places the two labels only; the chords go to kTracePark whatever is passed.
    // Both ends get the same x, while the heights stay.
    canvas::ParkTrace(trace, canvas::kResetTraceLabelPark);
    for (const LineItem* line : {&trace.chordPA, &trace.chordPB}) {
        EXPECT_EQ(line->x1, canvas::kTracePark);
        EXPECT_EQ(line->x2, canvas::kTracePark);
    }
    EXPECT_EQ(trace.chordPA.y2, 4);
    EXPECT_FALSE(trace.chordPB.visible);
    EXPECT_EQ(trace.letter.left, canvas::kResetTraceLabelPark);
    EXPECT_EQ(trace.digit.left, canvas::kResetTraceLabelPark);
    EXPECT_EQ(trace.digit.top, 12);
}

// Visibility belongs to the caller: a redraw may move an item but must neither show a hidden one
// nor hide a visible one.
TEST_F(RedrawnStartup, KeepsEveryVisibleFlag) {
    items.diameterPC.visible = false;
    items.letterC.visible = false;
    items.eraserCursor.visible = false;
    canvas::RedrawFigure(state, raster, items, {});
    EXPECT_FALSE(items.diameterPC.visible);
    EXPECT_FALSE(items.letterC.visible);
    EXPECT_FALSE(items.eraserCursor.visible);
    EXPECT_TRUE(items.radiusOA.visible);
}

TEST_F(RedrawnStartup, ReturnsReadoutsAndTheInscribedDecision) {
    const canvas::RedrawOutcome outcome =
        canvas::RedrawFigure(state, raster, items, {.arcBand = false, .inscribedReadout = true});
    // The arc from A at 220 to B at 320 spans 100 degrees, and half of it is 50. P at 110 lies on
    // the far arc, which runs from 320 through 0 to 220, so the inscribed readout is to be shown.
    EXPECT_EQ(outcome.readouts.central, "100");
    EXPECT_EQ(outcome.readouts.inscribed, "50");
    EXPECT_EQ(outcome.inscribedReadout, canvas::ReadoutVisibility::kShow);
}

TEST_F(RedrawnStartup, ClearsTheRasterFirst) {
    // The circle ends at y = 575, so no part of the figure covers this stroke; only clearing the
    // raster can turn the pixel white.
    raster.StrokeLine(0, 600, 873, 600, model::kGreen);
    canvas::RedrawFigure(state, raster, items, {});
    EXPECT_EQ(raster.pixel(10, 600), canvas::PaletteRgb(model::kWhite));
}

// target tells DragFigure what to move and point tells PlacePointItems which items to update, so
// both must name the same point in a row.
struct DragRow {
    const char* name;
    DragTarget target;
    canvas::FigurePoint point;
    float x;
    float y;
    // C after the drag: at P + 180 degrees on the circle, with 3.14 for pi.
    model::Point c;
};

class PlacePointItemsTest : public RedrawnStartup, public testing::WithParamInterface<DragRow> {};

model::Point Start(const LineItem& line) {
    return {line.x1, line.y1};
}

model::Point End(const LineItem& line) {
    return {line.x2, line.y2};
}

// Line ends began as floats, so casting them back loses nothing, and the stored doubles are
// rounded the same way. The comparison can therefore be exact.
void ExpectAt(model::Point end, model::Point point) {
    EXPECT_EQ(static_cast<float>(end.x), static_cast<float>(point.x));
    EXPECT_EQ(static_cast<float>(end.y), static_cast<float>(point.y));
}

// After a drag step of any one point, every end of every figure line sits on
// the point it hangs on: the moved point's ends followed it, and no end of
// another point went with it. C is not stored, so its end is given.
TEST_P(PlacePointItemsTest, EveryLineEndSitsOnItsPoint) {
    const DragRow& row = GetParam();
    // Set directly instead of through PickDragTarget, so the pointer need not start near the
    // point. Only its direction from O counts: (700, 200) is about 302 pixels away, yet P lands on
    // the circle at radius 250.
    state.dragTarget = row.target;
    model::DragFigure(state, row.x, row.y);
    canvas::PlacePointItems(state, items, row.point);

    const model::Point o{static_cast<double>(state.centerX), static_cast<double>(state.centerY)};
    // Read after the drag, so the moved point has its new position and the other two keep their
    // old ones.
    const model::Point p{state.pX, state.pY};
    const model::Point a{state.aX, state.aY};
    const model::Point b{state.bX, state.bY};
    const struct {
        const char* name;
        LineItem OverlayItems::*line;
        model::Point start;
        model::Point end;
    } ends[] = {{"radius OA", &OverlayItems::radiusOA, o, a},
                {"radius OB", &OverlayItems::radiusOB, o, b},
                {"chord PA", &OverlayItems::chordPA, p, a},
                {"chord PB", &OverlayItems::chordPB, p, b}};
    for (const auto& expected : ends) {
        SCOPED_TRACE(expected.name);
        ExpectAt(Start(items.*expected.line), expected.start);
        ExpectAt(End(items.*expected.line), expected.end);
    }
    ExpectAt(Start(items.diameterPC), p);
    // Dragging P to the direction of (700, 200) puts C at x = 197.244, whereas a half turn with
    // the true pi would give about 197.41. In the rows for A and B, C stays at its start-up place.
    EXPECT_NEAR(items.diameterPC.x2, row.c.x, 1e-3);
    EXPECT_NEAR(items.diameterPC.y2, row.c.y, 1e-3);
}

// The moved point's letter, and C's with P, follow it; the other letters
// stay where they were.
TEST_P(PlacePointItemsTest, MovesOnlyTheLettersOfThePoint) {
    const DragRow& row = GetParam();
    // Copied before the drag, as the reference for which letters moved.
    const OverlayItems before = items;
    state.dragTarget = row.target;
    model::DragFigure(state, row.x, row.y);
    canvas::PlacePointItems(state, items, row.point);

    const bool pMoved = row.point == canvas::FigurePoint::kP;
    const struct {
        const char* name;
        LabelItem OverlayItems::*letter;
        bool moves;
    } letters[] = {{"P", &OverlayItems::letterP, pMoved},
                   {"A", &OverlayItems::letterA, row.point == canvas::FigurePoint::kA},
                   {"B", &OverlayItems::letterB, row.point == canvas::FigurePoint::kB},
                   {"O", &OverlayItems::letterO, false},
                   {"C", &OverlayItems::letterC, pMoved}};
    for (const auto& expected : letters) {
        SCOPED_TRACE(expected.name);
        const LabelItem& now = items.*expected.letter;
        const LabelItem& then = before.*expected.letter;
        // A change in either coordinate counts as a move, and the comparison with the flag fails
        // both for a letter left behind and for one that moved without cause.
        EXPECT_EQ(now.left != then.left || now.top != then.top, expected.moves);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, PlacePointItemsTest,
    testing::Values(
        DragRow{"P", DragTarget::kP, canvas::FigurePoint::kP, 700, 200, {197.244, 428.088}},
        DragRow{"A", DragTarget::kA, canvas::FigurePoint::kA, 100, 300, {509.902, 560.142}},
        DragRow{"B", DragTarget::kB, canvas::FigurePoint::kB, 600, 10, {509.902, 560.142}}),
    test_support::RowName());

TEST(AddLineCopy, AppendsAHiddenCopyOfItemZero) {
    std::vector<LineItem> group = {
        {.x1 = 0, .y1 = 0, .x2 = 875, .y2 = 0, .borderColour = 0xFFC0C0C0, .borderWidth = 1}};
    // Makes the source visible, so the copy's hidden state must come from AddLineCopy itself.
    group[0].visible = true;
    canvas::AddLineCopy(group);
    ASSERT_EQ(group.size(), 2U);
    EXPECT_FALSE(group[1].visible);
    EXPECT_EQ(group[1].borderColour, 0xFFC0C0C0);
    EXPECT_EQ(group[1].borderWidth, 1);
}

TEST(BuildOverlayItems, GivesEachGroupItsLook) {
    const OverlayItems items = canvas::BuildOverlayItems();
    EXPECT_EQ(items.radiusOA.borderColour, 0xFF0000FF);
    EXPECT_EQ(items.diameterPC.borderColour, 0xFFFF0000);
    EXPECT_EQ(items.chordPA.borderColour, 0xFF000000);
    EXPECT_EQ(items.chordPA.borderWidth, 4);
    // Index 4 checks that the look reaches beyond the first item of a group.
    EXPECT_EQ(items.straightLines[4].borderColour, 0xFFFF0000);
    EXPECT_EQ(items.traces[4].chordPB.borderColour, 0xFF008000);
    EXPECT_EQ(items.traces[4].chordPB.borderWidth, 3);
    // P's caption is the full-width letter, while O's is the plain ASCII one; the two are
    // different strings.
    EXPECT_EQ(items.letterP.caption, "Ｐ");
    EXPECT_EQ(items.letterO.caption, "O");
    // Digits count from 1 while the array counts from 0, so index 4 shows 5.
    EXPECT_EQ(items.traces[4].digit.caption, "5");
    EXPECT_EQ(items.traces[4].digit.font.points, 9.75);
    // Equal text and background colours keep the name unreadable in its initial look, even where
    // the label is shown.
    EXPECT_EQ(items.nameLabel.foreColour, items.nameLabel.backColour);
    EXPECT_EQ(items.radiusHandle.fillStyle, canvas::FillStyleKind::kSolid);
    EXPECT_EQ(items.circle.fillStyle, canvas::FillStyleKind::kNone);
}

}  // namespace
