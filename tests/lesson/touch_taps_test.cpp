// Two- and three-finger taps on the drawing area: which gestures take a
// step back or bring it again, and what a tap does to the press its first
// finger began.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "lesson/touch_taps.h"
#include "tests/support/lesson_access.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/row_name.h"
#include "tests/support/shown_lesson.h"

namespace {

using lesson::TouchTaps;
using Outcome = TouchTaps::Outcome;
using test_support::Apart;
using test_support::LessonSession;
using test_support::Shown;

enum class Kind { kDown, kMove, kUp };

struct Touch {
    Kind kind;
    int finger;
    float x;
    float y;
    int milliseconds;  // after the first landing
};

struct GestureRow {
    std::string name;
    std::vector<Touch> touches;
    // What the gesture did, besides nothing: its tap beginning, an undo, a
    // redo, in their order.
    std::vector<Outcome> outcomes;
};

class Gestures : public testing::TestWithParam<GestureRow> {};

TEST_P(Gestures, TapOnlyWhenEveryFingerLandsAndLiftsSoonAndStill) {
    TouchTaps taps;
    const TouchTaps::Clock::time_point start{};
    std::vector<Outcome> outcomes;
    for (const Touch& t : GetParam().touches) {
        const lesson::TouchPoint point{t.finger, t.x, t.y};
        const auto at = start + std::chrono::milliseconds(t.milliseconds);
        Outcome outcome = Outcome::kNone;
        if (t.kind == Kind::kDown) outcome = taps.Down(point, at);
        if (t.kind == Kind::kMove) taps.Move(point);
        if (t.kind == Kind::kUp) outcome = taps.Up(point, at);
        if (outcome != Outcome::kNone) outcomes.push_back(outcome);
    }
    EXPECT_EQ(outcomes, GetParam().outcomes);
    EXPECT_FALSE(taps.tapping());
}

constexpr Kind kDown = Kind::kDown;
constexpr Kind kMove = Kind::kMove;
constexpr Kind kUp = Kind::kUp;
constexpr int kTapTime = 300;
// Just beyond the reach a finger may wander, diagonally.
constexpr float kBeyond = TouchTaps::kTapReach * 0.75F;

const GestureRow kGestureRows[] = {
    {"two_fingers",
     {{kDown, 1, 100, 100, 0},
      {kDown, 2, 200, 100, 40},
      {kUp, 2, 200, 100, 90},
      {kUp, 1, 100, 100, 100}},
     {Outcome::kTapBegins, Outcome::kUndo}},
    {"three_fingers_lifting_first_to_last",
     {{kDown, 1, 100, 100, 0},
      {kDown, 2, 150, 100, 20},
      {kDown, 3, 200, 100, 30},
      {kUp, 1, 100, 100, 120},
      {kUp, 2, 150, 100, 130},
      {kUp, 3, 200, 100, kTapTime}},
     {Outcome::kTapBegins, Outcome::kRedo}},
    {"one_finger", {{kDown, 1, 100, 100, 0}, {kUp, 1, 100, 100, 50}}, {}},
    {"four_fingers",
     {{kDown, 1, 100, 100, 0},
      {kDown, 2, 150, 100, 10},
      {kDown, 3, 200, 100, 20},
      {kDown, 4, 250, 100, 30},
      {kUp, 1, 100, 100, 80},
      {kUp, 2, 150, 100, 80},
      {kUp, 3, 200, 100, 80},
      {kUp, 4, 250, 100, 80}},
     {Outcome::kTapBegins}},
    {"fingers_wandering_within_reach",
     {{kDown, 1, 100, 100, 0},
      {kDown, 2, 200, 100, 10},
      {kMove, 1, 105, 103, 20},
      {kUp, 1, 104, 97, 60},
      {kUp, 2, 197, 104, 70}},
     {Outcome::kTapBegins, Outcome::kUndo}},
    {"a_finger_moving_away",
     {{kDown, 1, 100, 100, 0},
      {kDown, 2, 200, 100, 10},
      {kMove, 2, 200 + kBeyond, 100 + kBeyond, 20},
      {kMove, 2, 200, 100, 30},
      {kUp, 1, 100, 100, 60},
      {kUp, 2, 200, 100, 70}},
     {Outcome::kTapBegins}},
    {"a_finger_lifting_away",
     {{kDown, 1, 100, 100, 0},
      {kDown, 2, 200, 100, 10},
      {kUp, 1, 100, 100, 60},
      {kUp, 2, 200 + kBeyond, 100 - kBeyond, 70}},
     {Outcome::kTapBegins}},
    {"the_second_finger_too_late",
     {{kDown, 1, 100, 100, 0},
      {kDown, 2, 200, 100, kTapTime + 1},
      {kUp, 2, 200, 100, kTapTime + 20},
      {kUp, 1, 100, 100, kTapTime + 30}},
     {}},
    {"the_last_lift_too_late",
     {{kDown, 1, 100, 100, 0},
      {kDown, 2, 200, 100, 10},
      {kUp, 1, 100, 100, 60},
      {kUp, 2, 200, 100, kTapTime + 1}},
     {Outcome::kTapBegins}},
    {"a_second_finger_on_a_drag",
     {{kDown, 1, 100, 100, 0},
      {kMove, 1, 100 + kBeyond, 100 + kBeyond, 10},
      {kDown, 2, 200, 100, 20},
      {kUp, 2, 200, 100, 40},
      {kUp, 1, 120, 120, 60}},
     {}},
    {"two_taps_one_after_the_other",
     {{kDown, 1, 100, 100, 0},
      {kDown, 2, 200, 100, 10},
      {kUp, 1, 100, 100, 50},
      {kUp, 2, 200, 100, 60},
      {kDown, 3, 100, 100, 400},
      {kDown, 4, 200, 100, 410},
      {kUp, 3, 100, 100, 450},
      {kUp, 4, 200, 100, 460}},
     {Outcome::kTapBegins, Outcome::kUndo, Outcome::kTapBegins, Outcome::kUndo}},
    {"a_lift_of_a_finger_never_seen", {{kUp, 7, 100, 100, 0}}, {}},
};

INSTANTIATE_TEST_SUITE_P(TouchTaps, Gestures, testing::ValuesIn(kGestureRows),
                         test_support::RowName());

// The fingers as a front end hands them on: the first one's landing, then
// its press; its release, then its lift.
struct Fingers {
    LessonSession& session;

    void Land(int finger, float x, float y) {
        session.lesson.TouchDown({finger, x, y});
        if (finger == 0) session.Press(x, y);
    }
    void Move(int finger, float x, float y) {
        session.lesson.TouchMove({finger, x, y});
        if (finger == 0) session.Move(x, y);
    }
    bool Lift(int finger, float x, float y) {
        if (finger == 0) session.Release(x, y);
        return session.lesson.TouchUp({finger, x, y});
    }
    // Fingers 0 to count - 1 in a row from (x, y), landing and lifting
    // together; the first wanders a little.
    bool Tap(int count, float x, float y) {
        for (int finger = 0; finger < count; ++finger)
            Land(finger, x + 60.0F * finger, y);
        Move(0, x + 3, y + 2);
        bool did = false;
        for (int finger = 0; finger < count; ++finger)
            did = Lift(finger, x + 60.0F * finger, y) || did;
        return did;
    }
};

struct TapRow {
    std::string name;
    // The tool that the first finger presses with, and where it lands.
    void (*tool)(lesson::Panel&);
    float x;
    float y;
};

class TappedPress : public testing::TestWithParam<TapRow> {};

// The first finger's press is taken back whole: a line of no length, a dot
// of ink or a nudge of P is no step, and the tap takes back the step before
// it; three fingers bring that step again.
TEST_P(TappedPress, IsTakenBackAndTheTapUndoesTheStepBefore) {
    const TapRow& row = GetParam();
    LessonSession session;
    lesson::Panel& panel = session.lesson.panel();
    row.tool(panel);
    const test_support::ShownLesson start = Shown(session.lesson);
    panel.gridButton.Click();
    const test_support::ShownLesson before = Shown(session.lesson);
    Fingers fingers{session};

    ASSERT_TRUE(fingers.Tap(2, row.x, row.y));
    EXPECT_EQ(Apart(Shown(session.lesson), start), "");
    ASSERT_TRUE(fingers.Tap(3, row.x, row.y));
    EXPECT_EQ(Apart(Shown(session.lesson), before), "");
}

// P as the lesson starts.
constexpr float kStartUpPX = 339.72F;
constexpr float kStartUpPY = 90.08F;

INSTANTIATE_TEST_SUITE_P(
    TouchTaps, TappedPress,
    testing::Values(TapRow{"figure_pressed_at_p", [](lesson::Panel&) {}, kStartUpPX, kStartUpPY},
                    TapRow{"memo_pen", [](lesson::Panel& p) { p.memoButton.Click(); }, 300, 400},
                    TapRow{"line_tool", [](lesson::Panel& p) { p.lineButton.Click(); }, 300, 400}),
    test_support::RowName());

TEST(TouchTaps, ASecondFingerLeavesADragAlone) {
    LessonSession session;
    session.lesson.panel().memoButton.Click();
    Fingers fingers{session};
    fingers.Land(0, 100, 100);
    fingers.Move(0, 200, 100);
    fingers.Land(1, 400, 400);
    EXPECT_TRUE(session.lesson.tools().memoPen.penDown());
    EXPECT_FALSE(fingers.Lift(1, 400, 400));
    fingers.Move(0, 300, 100);
    EXPECT_FALSE(fingers.Lift(0, 300, 100));
    EXPECT_EQ(session.lesson.raster().pixel(250, 100), canvas::PaletteRgb(model::kRed));
    ASSERT_TRUE(session.lesson.Undo());
    EXPECT_EQ(session.lesson.raster().pixel(250, 100), canvas::PaletteRgb(model::kWhite));
}

}  // namespace
