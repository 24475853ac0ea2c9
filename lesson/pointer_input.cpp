// Input on the drawing area: the pointer's press, move and release and the
// keyboard's figure steps, handed to the tools.

#include "lesson.h"

namespace lesson {

// A tap's first finger is the tap's (TouchTaps): its pointer events reach no
// tool.
void Lesson::PointerDown(const PointerEvent& event) {
    if (taps_.tapping()) return;
    const Action action(*this);
    if (event.button == kLeftButton) tools_.on->Press(event);
    if (event.button == kRightButton) {
        raster_.ClearRaster();
        DrawAngleMarks();
    }
    lastPointer_ = {event.x, event.y};
    EndStep();
}

void Lesson::PointerMove(const PointerEvent& event) {
    if (taps_.tapping()) return;
    canvas::ShapeItem& cursor = items_.eraserCursor;
    cursor.top = event.y - cursor.height / 2;
    cursor.left = event.x - cursor.width / 2;
    tools_.on->Move(event, lastPointer_);
    lastPointer_ = {event.x, event.y};
}

void Lesson::PointerUp(const PointerEvent& event) {
    if (taps_.tapping()) return;
    const Action action(*this);
    // A release ends whatever the press began, even when the keyboard has
    // switched the tool in between: nothing may follow a pointer whose
    // button is up. So every tool hears it, not only the one that is on.
    for (Tool* tool : tools_.all())
        tool->Release(event);
    EndStep();
}

bool Lesson::SelectForKeys(model::DragTarget target) {
    EndStep();
    return tools_.on->SelectForKeys(target);
}

bool Lesson::StepKeySelection(int sign, bool large) {
    if (!tools_.on->StepKeySelection(sign, large)) return false;
    EndKeyStep(now_());
    return true;
}

std::optional<model::Point> Lesson::keySelectionPlace() const {
    return tools_.on->keySelectionPlace();
}

}  // namespace lesson
