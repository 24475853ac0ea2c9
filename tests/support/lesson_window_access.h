#pragma once

#include "lesson/lesson_window.h"

namespace lesson {

// The tests' one way into the logic past its controls, pointer and keys: a
// figure that no pointer reaches exactly, such as an arc of half a degree,
// is laid into the state, and the readouts are written for it.
struct LessonWindowTestAccess {
    static model::FigureState& figure(LessonWindow& window) { return window.state_; }
    static void UpdateAngleReadouts(LessonWindow& window) { window.UpdateAngleReadouts(); }
};

}  // namespace lesson
