#pragma once

#include "lesson/lesson.h"

namespace lesson {

// The tests' one way into the logic past its controls, pointer and keys: a
// figure that no pointer reaches exactly, such as an arc of half a degree,
// is laid into the state, and the readouts are written for it.
struct LessonTestAccess {
    static model::FigureState& figure(Lesson& lesson) { return lesson.state_; }
    static void UpdateAngleReadouts(Lesson& lesson) { lesson.UpdateAngleReadouts(); }
};

}  // namespace lesson
