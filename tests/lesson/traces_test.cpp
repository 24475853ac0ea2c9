// The traces of P: the buttons that leave and erase them, and where they lie
// as P moves and the circle changes.

#include <gtest/gtest.h>

#include "canvas/overlay_placement.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"

namespace {

using test_support::LessonSession;

// A trace line's ends as the logic stores them, in single precision.
void ExpectEnds(const canvas::LineItem& line, float x1, float y1, float x2, float y2) {
    EXPECT_FLOAT_EQ(line.x1, x1);
    EXPECT_FLOAT_EQ(line.y1, y1);
    EXPECT_FLOAT_EQ(line.x2, x2);
    EXPECT_FLOAT_EQ(line.y2, y2);
}

bool Parked(const canvas::TraceItems& trace) {
    return trace.chordPA.x1 == canvas::kTracePark && trace.chordPB.x1 == canvas::kTracePark;
}

// The start-up figure's points, as 3.14 places them on the circle of radius
// 250 about (425, 325): P at 110 degrees, A at 220, B at 320.
constexpr float kStartUpP[2] = {339.723653F, 89.993735F};
constexpr float kStartUpA[2] = {233.176443F, 485.323807F};

// One click more than there are slots, to leave and to erase.
TEST(Traces, NoMoreThanTheSlotsAreLeftAndTheNewestIsErasedFirst) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    const canvas::OverlayItems& items = session.lesson.items();
    constexpr int kNewest = canvas::kTraceSlots - 1;
    for (int k = 0; k <= canvas::kTraceSlots; ++k)
        panel.leaveTraceButton.Click();
    EXPECT_EQ(session.lesson.traceCount(), canvas::kTraceSlots);
    ExpectEnds(items.traces[0].chordPA, kStartUpP[0], kStartUpP[1], kStartUpA[0], kStartUpA[1]);

    panel.eraseTraceButton.Click();
    EXPECT_EQ(session.lesson.traceCount(), kNewest);
    EXPECT_TRUE(Parked(items.traces[kNewest]));
    EXPECT_EQ(items.traces[kNewest].letter.left, canvas::kTracePark);
    EXPECT_EQ(items.traces[kNewest].digit.left, canvas::kTracePark);
    EXPECT_FALSE(Parked(items.traces[kNewest - 1]));
    // The freed slot takes the next trace.
    panel.leaveTraceButton.Click();
    EXPECT_EQ(session.lesson.traceCount(), canvas::kTraceSlots);
    EXPECT_FLOAT_EQ(items.traces[kNewest].chordPB.x1, kStartUpP[0]);

    for (int k = 0; k <= canvas::kTraceSlots; ++k)
        panel.eraseTraceButton.Click();
    EXPECT_EQ(session.lesson.traceCount(), 0);
    for (const canvas::TraceItems& trace : items.traces)
        EXPECT_TRUE(Parked(trace));
}

TEST(Traces, StayWhereTheyWereLeftWhenPMoves) {
    LessonSession session;
    const canvas::OverlayItems& items = session.lesson.items();
    session.lesson.panel().leaveTraceButton.Click();
    const canvas::TraceItems left = items.traces[0];
    ASSERT_EQ(session.DragPoint(model::DragTarget::kP, 30), model::DragTarget::kP);
    EXPECT_EQ(items.traces[0], left);
}

struct RadiusRow {
    std::string name;
    // Takes the circle from the start-up radius 250 to 175.
    void (*toRadius175)(LessonSession&);
};

class TracesOnANewCircle : public testing::TestWithParam<RadiusRow> {};

// A trace is laid on the circle as it now is, at the angles P, A and B had
// when it was left. The positions are 3.14's on the circle of radius 175:
// x = 425 + 175 * cos(3.14 * angle / 180), y = 325 - 175 * sin(...), and the
// letter's box 17 pixels further out, less 12 in x and 15 in y.
TEST_P(TracesOnANewCircle, LieAtTheAnglesTheyWereLeftAt) {
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    const canvas::OverlayItems& items = session.lesson.items();
    panel.leaveTraceButton.Click();
    // Straight above O the angle is exactly 90 degrees.
    session.Drag(kStartUpP[0], kStartUpP[1], 425, 75);
    ASSERT_EQ(session.lesson.figure().angleP, 90);
    panel.leaveTraceButton.Click();

    GetParam().toRadius175(session);
    ASSERT_EQ(session.lesson.figure().radius, 175);
    EXPECT_EQ(session.lesson.traceCount(), 2);
    constexpr float kA[2] = {290.723510F, 437.226665F};  // A at 220
    constexpr float kB[2] = {558.738744F, 437.866949F};  // B at 320
    constexpr float kP110[2] = {365.306557F, 160.495615F};
    constexpr float kP90[2] = {425.139357F, 150.000055F};
    ExpectEnds(items.traces[0].chordPA, kP110[0], kP110[1], kA[0], kA[1]);
    ExpectEnds(items.traces[0].chordPB, kP110[0], kP110[1], kB[0], kB[1]);
    ExpectEnds(items.traces[1].chordPA, kP90[0], kP90[1], kA[0], kA[1]);
    ExpectEnds(items.traces[1].chordPB, kP90[0], kP90[1], kB[0], kB[1]);
    EXPECT_FLOAT_EQ(items.traces[0].letter.left, 347.507751F);
    EXPECT_FLOAT_EQ(items.traces[0].letter.top, 129.515182F);
    EXPECT_FLOAT_EQ(items.traces[1].letter.left, 413.152893F);
    EXPECT_FLOAT_EQ(items.traces[1].letter.top, 118.000061F);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(items.traces[k].digit.left, items.traces[k].letter.left + 16);
        EXPECT_EQ(items.traces[k].digit.top, items.traces[k].letter.top + 16);
    }
    // The slots never used stay where the start-up's reset put them.
    for (int k = 2; k < canvas::kTraceSlots; ++k) {
        EXPECT_TRUE(Parked(items.traces[k]));
        EXPECT_EQ(items.traces[k].letter.left, canvas::kResetTraceLabelPark);
    }

    panel.leaveTraceButton.Click();
    EXPECT_EQ(session.lesson.traceCount(), 3);
    const canvas::TraceItems& third = items.traces[2];
    EXPECT_EQ(third.digit.caption, "3");
    ExpectEnds(third.chordPB, kP90[0], kP90[1], kB[0], kB[1]);
    EXPECT_EQ(third.digit.left, third.letter.left + 16);
    EXPECT_EQ(third.digit.top, third.letter.top + 16);
}

INSTANTIATE_TEST_SUITE_P(
    Traces, TracesOnANewCircle,
    testing::Values(RadiusRow{"handle_drag",
                              [](LessonSession& session) { session.DragRadius(175); }},
                    RadiusRow{"handle_key_steps",
                              [](LessonSession& session) {
                                  session.lesson.SelectForKeys(model::DragTarget::kHandle);
                                  for (int step = 0; step < 7; ++step)
                                      session.lesson.StepKeySelection(-1, true);
                                  for (int step = 0; step < 5; ++step)
                                      session.lesson.StepKeySelection(-1, false);
                              }}),
    test_support::RowName());

}  // namespace
