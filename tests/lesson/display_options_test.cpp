// The display switches of the right-hand panel, through the logic's own
// calls: the readouts, the auxiliary line, the grid, the arc band and
// nonClear.

#include <gtest/gtest.h>

#include "canvas/raster_layer.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"

namespace {

using test_support::LessonSession;

const canvas::Rgb kRedPixel = canvas::PaletteRgb(model::kRed);
const canvas::Rgb kGreenPixel = canvas::PaletteRgb(model::kGreen);
const canvas::Rgb kBluePixel = canvas::PaletteRgb(model::kBlue);
const canvas::Rgb kWhitePixel = canvas::PaletteRgb(model::kWhite);

// A readout's box and the readout with its degree sign, and the other
// readout with its box.
struct ReadoutRow {
    std::string name;
    lesson::CheckBox lesson::Panel::*box;
    lesson::Readout lesson::Panel::*readout;
    lesson::CheckBox lesson::Panel::*otherBox;
    lesson::Readout lesson::Panel::*otherReadout;
};

class Readout : public testing::TestWithParam<ReadoutRow> {};

TEST_P(Readout, ItsBoxAloneShowsAndHidesTheTextAndTheDegreeSign) {
    const ReadoutRow& row = GetParam();
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    (panel.*row.box).SetValue(1);
    EXPECT_TRUE((panel.*row.readout).visible);
    EXPECT_TRUE((panel.*row.readout).unit.visible);
    EXPECT_FALSE((panel.*row.otherReadout).visible);
    (panel.*row.otherBox).SetValue(1);
    (panel.*row.box).SetValue(0);
    EXPECT_FALSE((panel.*row.readout).visible);
    EXPECT_FALSE((panel.*row.readout).unit.visible);
    EXPECT_TRUE((panel.*row.otherReadout).visible);
}

INSTANTIATE_TEST_SUITE_P(
    DisplayOptions, Readout,
    testing::Values(ReadoutRow{"central", &lesson::Panel::centralBox,
                               &lesson::Panel::centralReadout, &lesson::Panel::inscribedBox,
                               &lesson::Panel::inscribedReadout},
                    ReadoutRow{"inscribed", &lesson::Panel::inscribedBox,
                               &lesson::Panel::inscribedReadout, &lesson::Panel::centralBox,
                               &lesson::Panel::centralReadout}),
    test_support::RowName());

// Pointer positions straight right of O and straight below it, where the
// angle from O is exactly 0 or 270 degrees.
constexpr float kRightOfO[2] = {625, 325};
// Surface y grows downwards, so a point 250 below O at (425, 325) lies at 270 degrees. Only the
// direction matters for a drag: kRightOfO is 200 from O, inside the start-up circle of radius 250,
// yet P still lands on the circle.
constexpr float kBelowO[2] = {425, 575};

struct FollowRow {
    std::string name;
    model::DragTarget dragged;
    // Refers to one of the two arrays above. They have static storage, so the pointer stays valid
    // in every copy of the row.
    const float* to;
    std::string central;
    std::string inscribed;
};

class ReadoutsFollow : public testing::TestWithParam<FollowRow> {};

TEST_P(ReadoutsFollow, ADragOfAPoint) {
    const FollowRow& row = GetParam();
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.centralBox.SetValue(1);
    panel.inscribedBox.SetValue(1);
    const model::Point from = test_support::PointOf(session.lesson.figure(), row.dragged);
    session.Drag(static_cast<float>(from.x), static_cast<float>(from.y), row.to[0], row.to[1]);
    EXPECT_EQ(panel.centralReadout.caption, row.central);
    EXPECT_EQ(panel.inscribedReadout.caption, row.inscribed);
}

INSTANTIATE_TEST_SUITE_P(DisplayOptions, ReadoutsFollow,
                         testing::Values(
                             // The inscribed angle stays as P goes round: A 220, B 320.
                             FollowRow{"p_to_0", model::DragTarget::kP, kRightOfO, "100", "50"},
                             // A to 270: the arc from A counter-clockwise to B is 50 degrees.
                             FollowRow{"a_to_270", model::DragTarget::kA, kBelowO, "50", "25"},
                             // B counter-clockwise across 0 to 360: the arc from A is 140 degrees.
                             FollowRow{"b_across_0", model::DragTarget::kB, kRightOfO, "140",
                                       "70"}),
                         test_support::RowName());

TEST(InscribedReadout, HidesWhilePIsOnTheMeasuredArcAndLeavesItsDegreeSign) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    panel.inscribedBox.SetValue(1);
    session.Drag(static_cast<float>(session.lesson.figure().pX),
                 static_cast<float>(session.lesson.figure().pY), kBelowO[0], kBelowO[1]);
    ASSERT_EQ(session.lesson.figure().angleP, 270);  // between A at 220 and B at 320
    EXPECT_FALSE(panel.inscribedReadout.visible);
    EXPECT_TRUE(panel.inscribedReadout.unit.visible);
    session.DragPoint(model::DragTarget::kP, 110);
    EXPECT_TRUE(panel.inscribedReadout.visible);
    EXPECT_TRUE(panel.inscribedReadout.unit.visible);
    EXPECT_EQ(panel.inscribedReadout.caption, "50");
}

TEST(InscribedReadout, TickedWhilePIsOnTheMeasuredArcShowsUntilTheNextRepaint) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    session.Drag(static_cast<float>(session.lesson.figure().pX),
                 static_cast<float>(session.lesson.figure().pY), kBelowO[0], kBelowO[1]);
    panel.inscribedBox.SetValue(1);
    EXPECT_TRUE(panel.inscribedReadout.visible);
    EXPECT_TRUE(panel.inscribedReadout.unit.visible);
    EXPECT_EQ(panel.inscribedReadout.caption, "50");
    session.Press(700, 600, lesson::kRightButton);
    EXPECT_FALSE(panel.inscribedReadout.visible);
    EXPECT_TRUE(panel.inscribedReadout.unit.visible);
}

TEST(DisplayOptions, AuxiliaryLineBoxShowsTheDiameterThroughTheCurrentP) {
    LessonSession session;
    const canvas::OverlayItems& items = session.lesson.items();
    session.Drag(static_cast<float>(session.lesson.figure().pX),
                 static_cast<float>(session.lesson.figure().pY), kRightOfO[0], kRightOfO[1]);
    session.lesson.panel().auxiliaryLineBox.SetValue(1);
    EXPECT_TRUE(items.diameterPC.visible);
    EXPECT_TRUE(items.letterC.visible);
    // From P at 0 degrees to C at 180, as 3.14 places them on the start-up
    // circle: 425 + 250 * cos(3.14), 325 - 250 * sin(3.14).
    EXPECT_FLOAT_EQ(items.diameterPC.x1, 675);
    EXPECT_FLOAT_EQ(items.diameterPC.y1, 325);
    EXPECT_FLOAT_EQ(items.diameterPC.x2, 175.000317F);
    EXPECT_FLOAT_EQ(items.diameterPC.y2, 324.601837F);
    session.lesson.panel().auxiliaryLineBox.SetValue(0);
    EXPECT_FALSE(items.diameterPC.visible);
    EXPECT_FALSE(items.letterC.visible);
}

TEST(DisplayOptions, GridButtonSwitchesEveryGridLineAndItsBoldCaptionAcrossAReset) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    const canvas::OverlayItems& items = session.lesson.items();
    const auto everyLineShows = [&items](bool shown) {
        for (const canvas::LineItem& line : items.gridRows) {
            if (line.visible != shown) return false;
        }
        for (const canvas::LineItem& line : items.gridColumns) {
            if (line.visible != shown) return false;
        }
        return true;
    };
    panel.gridButton.Click();
    EXPECT_TRUE(everyLineShows(true));
    EXPECT_TRUE(panel.gridButton.bold);
    EXPECT_TRUE(session.lesson.gridShown());
    // A reset leaves the grid showing, and the next click hides it at once.
    panel.resetButton.Click();
    panel.gridButton.Click();
    EXPECT_TRUE(everyLineShows(false));
    EXPECT_FALSE(panel.gridButton.bold);
    EXPECT_FALSE(session.lesson.gridShown());
}

TEST(DisplayOptions, ArcBandBoxWipesTheMemoAndPaintsTheBand) {
    LessonSession session;
    const canvas::RasterLayer& raster = session.lesson.raster();
    session.lesson.raster().StrokeLine(10, 600, 100, 600, model::kGreen);
    session.lesson.panel().arcBandBox.SetValue(1);
    EXPECT_EQ(raster.pixel(50, 600), kWhitePixel);
    EXPECT_EQ(raster.pixel(424, 570), kRedPixel);  // the band, just inside the circle's bottom
    session.lesson.panel().arcBandBox.SetValue(0);
    EXPECT_EQ(raster.pixel(424, 570), kWhitePixel);
    EXPECT_EQ(raster.pixel(425, 335), kBluePixel);  // the central mark below O
}

// nonClear keeps what the raster shows through the steps of P, by the
// pointer or by the keys, which step as the pointer does.
struct KeepMarksRow {
    std::string name;
    // Moves P 10 degrees counter-clockwise.
    void (*stepP)(LessonSession&);
};

class KeepMarks : public testing::TestWithParam<KeepMarksRow> {};

TEST_P(KeepMarks, KeepsTheMemoAndTheEarlierMarksThroughAStepOfP) {
    LessonSession session;
    const canvas::RasterLayer& raster = session.lesson.raster();
    session.lesson.raster().StrokeLine(10, 600, 300, 600, model::kGreen);
    // The inscribed mark at P as the window starts.
    ASSERT_EQ(raster.pixel(343, 110), kRedPixel);
    session.lesson.panel().keepMarksBox.SetValue(1);
    GetParam().stepP(session);
    EXPECT_NEAR(session.lesson.figure().angleP, 120, 1e-4);
    EXPECT_EQ(raster.pixel(100, 600), kGreenPixel);
    EXPECT_EQ(raster.pixel(343, 110), kRedPixel);
    session.lesson.panel().keepMarksBox.SetValue(0);
    GetParam().stepP(session);
    EXPECT_EQ(raster.pixel(100, 600), kWhitePixel);
    EXPECT_EQ(raster.pixel(343, 110), kWhitePixel);
    EXPECT_EQ(raster.pixel(425, 335), kBluePixel);
}

INSTANTIATE_TEST_SUITE_P(DisplayOptions, KeepMarks,
                         testing::Values(KeepMarksRow{"drag",
                                                      [](LessonSession& session) {
                                                          session.DragPoint(
                                                              model::DragTarget::kP,
                                                              session.lesson.figure().angleP + 10);
                                                      }},
                                         KeepMarksRow{"key_step",
                                                      [](LessonSession& session) {
                                                          session.lesson.SelectForKeys(
                                                              model::DragTarget::kP);
                                                          session.lesson.StepKeySelection(+1, true);
                                                      }}),
                         test_support::RowName());

}  // namespace
