// The display switches and the traces of P, through the logic's own calls.

#include <gtest/gtest.h>

#include "canvas/overlay_placement.h"
#include "canvas/raster_layer.h"
#include "model/angle_readouts.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"

namespace {

using test_support::LessonSession;

// A readout's box, the readout and its degree sign, and the other readout.
struct ReadoutRow {
    std::string name;
    lesson::CheckBox lesson::Panel::*box;
    lesson::Readout lesson::Panel::*readout;
    lesson::Label lesson::Panel::*degreeSign;
    lesson::Readout lesson::Panel::*other;
};

class Readout : public testing::TestWithParam<ReadoutRow> {};

TEST_P(Readout, ItsBoxShowsAndHidesTheTextAndTheDegreeSign) {
    const ReadoutRow& row = GetParam();
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    (panel.*row.box).SetValue(1);
    EXPECT_TRUE((panel.*row.readout).visible);
    EXPECT_TRUE((panel.*row.degreeSign).visible);
    EXPECT_FALSE((panel.*row.other).visible);
    (panel.*row.box).SetValue(0);
    EXPECT_FALSE((panel.*row.readout).visible);
    EXPECT_FALSE((panel.*row.degreeSign).visible);
}

INSTANTIATE_TEST_SUITE_P(DisplayOptions, Readout,
                         testing::Values(ReadoutRow{"central", &lesson::Panel::centralBox,
                                                    &lesson::Panel::centralReadout,
                                                    &lesson::Panel::centralDegreeSign,
                                                    &lesson::Panel::inscribedReadout},
                                         ReadoutRow{"inscribed", &lesson::Panel::inscribedBox,
                                                    &lesson::Panel::inscribedReadout,
                                                    &lesson::Panel::inscribedDegreeSign,
                                                    &lesson::Panel::centralReadout}),
                         test_support::RowName());

TEST(DisplayOptions, ReadoutsFollowADragOfP) {
    LessonSession session;
    lesson::Panel& panel = session.window.panel();
    panel.centralBox.SetValue(1);
    panel.inscribedBox.SetValue(1);
    const std::string before = panel.centralReadout.caption;
    const model::FigureState& state = session.window.figure();
    session.Drag(static_cast<float>(state.pX), static_cast<float>(state.pY), 425, 75);
    const model::AngleReadouts readouts = model::ComputeAngleReadouts(state);
    EXPECT_EQ(panel.centralReadout.caption, readouts.central);
    EXPECT_EQ(panel.inscribedReadout.caption, readouts.inscribed);
    // A drag of P leaves the central angle AOB as it was.
    EXPECT_EQ(panel.centralReadout.caption, before);
}

TEST(DisplayOptions, AuxiliaryLineBoxShowsTheDiameterAndItsLetter) {
    LessonSession session;
    session.window.panel().auxiliaryLineBox.SetValue(1);
    EXPECT_TRUE(session.window.items().diameterPC.visible);
    EXPECT_TRUE(session.window.items().letterC.visible);
    session.window.panel().auxiliaryLineBox.SetValue(0);
    EXPECT_FALSE(session.window.items().diameterPC.visible);
    EXPECT_FALSE(session.window.items().letterC.visible);
}

TEST(DisplayOptions, GridButtonSwitchesEveryGridLineAndItsBoldCaption) {
    LessonSession session;
    session.window.panel().gridButton.Click();
    for (const canvas::LineItem& line : session.window.items().gridRows)
        EXPECT_TRUE(line.visible);
    for (const canvas::LineItem& line : session.window.items().gridColumns)
        EXPECT_TRUE(line.visible);
    EXPECT_TRUE(session.window.panel().gridButton.bold);
    EXPECT_TRUE(session.window.tools().gridShown);
    session.window.panel().gridButton.Click();
    EXPECT_FALSE(session.window.items().gridColumns[7].visible);
    EXPECT_FALSE(session.window.panel().gridButton.bold);
}

TEST(Traces, AtMostFiveAreLeftAndTheNewestIsErasedFirst) {
    LessonSession session;
    const model::FigureState& state = session.window.figure();
    const lesson::ToolState& tools = session.window.tools();
    for (int k = 0; k < 6; ++k)
        session.window.panel().leaveTraceButton.Click();
    EXPECT_EQ(tools.traceCount, 5);
    const canvas::LineItem& first = session.window.items().traces[0].chordPA;
    EXPECT_FLOAT_EQ(first.x1, static_cast<float>(state.pX));
    EXPECT_FLOAT_EQ(first.x2, static_cast<float>(state.aX));
    session.window.panel().eraseTraceButton.Click();
    EXPECT_EQ(tools.traceCount, 4);
    EXPECT_EQ(session.window.items().traces[4].chordPA.x1, canvas::kTracePark);
    EXPECT_EQ(session.window.items().traces[4].chordPB.x1, canvas::kTracePark);
    EXPECT_NE(session.window.items().traces[3].chordPA.x1, canvas::kTracePark);
    for (int k = 0; k < 5; ++k)
        session.window.panel().eraseTraceButton.Click();
    EXPECT_EQ(tools.traceCount, 0);
}

TEST(Quit, TheQuitButtonAsksTheFrontEndToClose) {
    LessonSession session;
    session.window.panel().quitButton.Click();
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
    session.window.panel().leaveTraceButton.Click();
    SetRadius(session, 175);
    ASSERT_FLOAT_EQ(state.radius, 175);
    const model::Point p = model::PlacePoint(state, angleP);
    const model::Point b = model::PlacePoint(state, angleB);
    const canvas::LineItem& pb = session.window.items().traces[0].chordPB;
    EXPECT_FLOAT_EQ(pb.x1, static_cast<float>(p.x));
    EXPECT_FLOAT_EQ(pb.y1, static_cast<float>(p.y));
    EXPECT_FLOAT_EQ(pb.x2, static_cast<float>(b.x));
    EXPECT_FLOAT_EQ(pb.y2, static_cast<float>(b.y));
}

TEST(StraightLine, TickedLinesStayWhereTheyWereDrawnThroughARadiusChange) {
    LessonSession session;
    session.window.panel().lineButton.Click();
    session.Drag(100, 120, 300, 200);
    session.Drag(110, 130, 310, 210);
    session.window.panel().lineButton.Click();
    session.window.panel().lineSlotBoxes[1].SetValue(0);
    SetRadius(session, 200);
    const canvas::LineItem& kept = session.window.items().straightLines[0];
    EXPECT_EQ(kept.x1, 100);
    EXPECT_EQ(kept.y2, 200);
    // The unticked slot's line stays off the canvas.
    EXPECT_GE(session.window.items().straightLines[1].x1, canvas::kRasterWidth);
}

}  // namespace
