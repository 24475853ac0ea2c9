#pragma once

#include <chrono>
#include <functional>

#include "lesson/lesson.h"

namespace lesson {

// The tests' one way into the logic past its controls, pointer and keys: a
// figure that no pointer reaches exactly, such as an arc of half a degree,
// is laid into the state, and the readouts are written for it; the clock
// that times the key runs and the taps is the test's; the history is
// weighed.
struct LessonTestAccess {
    static model::FigureState& figure(Lesson& lesson) { return lesson.state_; }
    static void UpdateAngleReadouts(Lesson& lesson) { lesson.UpdateAngleReadouts(); }
    static void SetClock(Lesson& lesson, std::function<Lesson::Clock::time_point()> now) {
        lesson.now_ = std::move(now);
    }
    static const History& history(const Lesson& lesson) { return lesson.history_; }
};

}  // namespace lesson
