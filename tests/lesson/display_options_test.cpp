// The display switches and the traces of P, through the logic's own calls.

#include <gtest/gtest.h>

#include "canvas/overlay_placement.h"
#include "canvas/raster_layer.h"
#include "model/angle_readouts.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"

namespace {

using test_support::LessonSession;

struct ReadoutRow {
    std::string name;
    int index;
};

class Readout : public testing::TestWithParam<ReadoutRow> {};

TEST_P(Readout, ItsBoxShowsAndHidesTheTextAndTheDegreeSign) {
    const int i = GetParam().index;
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    panel.Check2[i].SetValue(1);
    EXPECT_TRUE(panel.Label5[i].visible);
    EXPECT_TRUE(panel.Label6[i].visible);
    EXPECT_FALSE(panel.Label5[1 - i].visible);
    panel.Check2[i].SetValue(0);
    EXPECT_FALSE(panel.Label5[i].visible);
    EXPECT_FALSE(panel.Label6[i].visible);
}

INSTANTIATE_TEST_SUITE_P(DisplayOptions, Readout,
                         testing::Values(ReadoutRow{"central", 0}, ReadoutRow{"inscribed", 1}),
                         test_support::RowName());

TEST(DisplayOptions, ReadoutsFollowADragOfP) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    panel.Check2[0].SetValue(1);
    panel.Check2[1].SetValue(1);
    const std::string before = panel.Label5[0].caption;
    const model::FigureState& state = session.window.figure();
    session.Drag(static_cast<float>(state.pX), static_cast<float>(state.pY), 425, 75);
    const model::AngleReadouts readouts = model::ComputeAngleReadouts(state);
    EXPECT_EQ(panel.Label5[0].caption, readouts.central);
    EXPECT_EQ(panel.Label5[1].caption, readouts.inscribed);
    // A drag of P leaves the central angle AOB as it was.
    EXPECT_EQ(panel.Label5[0].caption, before);
}

TEST(DisplayOptions, AuxiliaryLineBoxShowsTheDiameterAndItsLetter) {
    LessonSession session;
    session.window.panel().Check4.SetValue(1);
    EXPECT_TRUE(session.window.items().Line1[canvas::kDiameterPC].Visible);
    EXPECT_TRUE(session.window.items().Label2[canvas::kLetterC].Visible);
    session.window.panel().Check4.SetValue(0);
    EXPECT_FALSE(session.window.items().Line1[canvas::kDiameterPC].Visible);
    EXPECT_FALSE(session.window.items().Label2[canvas::kLetterC].Visible);
}

TEST(DisplayOptions, GridButtonSwitchesEveryGridLineAndItsBoldCaption) {
    LessonSession session;
    session.window.panel().Command4.Click();
    for (const canvas::LineItem& line : session.window.items().Line2)
        EXPECT_TRUE(line.Visible);
    for (const canvas::LineItem& line : session.window.items().Line3)
        EXPECT_TRUE(line.Visible);
    EXPECT_TRUE(session.window.panel().Command4.bold);
    EXPECT_TRUE(session.window.figure().gridShown);
    session.window.panel().Command4.Click();
    EXPECT_FALSE(session.window.items().Line3[7].Visible);
    EXPECT_FALSE(session.window.panel().Command4.bold);
}

TEST(Traces, AtMostFiveAreLeftAndTheNewestIsErasedFirst) {
    LessonSession session;
    const model::FigureState& state = session.window.figure();
    for (int k = 0; k < 6; ++k)
        session.window.panel().Command7[0].Click();
    EXPECT_EQ(state.traceCount, 5);
    const canvas::LineItem& first = session.window.items().Line5[canvas::TraceChordPA(0)];
    EXPECT_FLOAT_EQ(first.X1, static_cast<float>(state.pX));
    EXPECT_FLOAT_EQ(first.X2, static_cast<float>(state.aX));
    session.window.panel().Command7[1].Click();
    EXPECT_EQ(state.traceCount, 4);
    EXPECT_EQ(session.window.items().Line5[canvas::TraceChordPA(4)].X1, canvas::kTracePark);
    EXPECT_EQ(session.window.items().Line5[canvas::TraceChordPB(4)].X1, canvas::kTracePark);
    EXPECT_NE(session.window.items().Line5[canvas::TraceChordPA(3)].X1, canvas::kTracePark);
    for (int k = 0; k < 5; ++k)
        session.window.panel().Command7[1].Click();
    EXPECT_EQ(state.traceCount, 0);
}

TEST(Quit, TheQuitButtonAsksTheFrontEndToClose) {
    LessonSession session;
    session.window.panel().Command2.Click();
    EXPECT_EQ(session.frontEnd.quits, 1);
}

// Drags the radius handle so that the circle gets the given radius.
void SetRadius(LessonSession& session, float radius) {
    const model::FigureState& state = session.window.figure();
    session.Drag(state.handleX + 3, state.handleY + 3, static_cast<float>(state.centerX) + radius,
                 0);
}

TEST(Traces, AreLaidOnTheNewCircleWhenTheRadiusChanges) {
    LessonSession session;
    const model::FigureState& state = session.window.figure();
    const double angleP = state.angleP;
    const double angleB = state.angleB;
    session.window.panel().Command7[0].Click();
    SetRadius(session, 175);
    ASSERT_FLOAT_EQ(state.radius, 175);
    const model::Point p = model::PlacePoint(state, angleP);
    const model::Point b = model::PlacePoint(state, angleB);
    const canvas::LineItem& pb = session.window.items().Line5[1];
    EXPECT_FLOAT_EQ(pb.X1, static_cast<float>(p.x));
    EXPECT_FLOAT_EQ(pb.Y1, static_cast<float>(p.y));
    EXPECT_FLOAT_EQ(pb.X2, static_cast<float>(b.x));
    EXPECT_FLOAT_EQ(pb.Y2, static_cast<float>(b.y));
}

TEST(StraightLine, TickedLinesStayWhereTheyWereDrawnThroughARadiusChange) {
    LessonSession session;
    session.window.panel().Command5.Click();
    session.Drag(100, 120, 300, 200);
    session.Drag(110, 130, 310, 210);
    session.window.panel().Command5.Click();
    session.window.panel().Check1[1].SetValue(0);
    SetRadius(session, 200);
    const canvas::LineItem& kept = session.window.items().Line4[0];
    EXPECT_EQ(kept.X1, 100);
    EXPECT_EQ(kept.Y2, 200);
    // The unticked slot's line stays off the canvas.
    EXPECT_GE(session.window.items().Line4[1].X1, canvas::kRasterWidth);
}

}  // namespace
