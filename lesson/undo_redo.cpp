// The history's steps: where one ends, taking it back and bringing it
// back, by keys and by taps of the fingers.

#include "lesson.h"

namespace lesson {

namespace {

// Key steps further apart than this are steps of their own.
constexpr auto kKeyRunPause = std::chrono::seconds(1);

}  // namespace

void Lesson::RunAction(const std::function<void()>& behaviour) {
    const Action action(*this);
    behaviour();
    if (action.outermost()) EndStep();
}

void Lesson::EndStep() {
    keyRun_.reset();
    // A press's step ends with its release, and what happens meanwhile, a
    // second button or a click on the panel, is part of it.
    if (!PressUnderWay()) history_.EndStep();
}

bool Lesson::PressUnderWay() const {
    return state_.dragTarget != model::DragTarget::kNone || tools_.memoPen.penDown() ||
           tools_.line.dragging();
}

void Lesson::EndKeyStep(Clock::time_point now) {
    const bool goesOn =
        keyRun_ && keyRun_->selection == keySelection() && now - keyRun_->last < kKeyRunPause;
    const bool kept = goesOn && keyRun_->kept ? history_.JoinLastStep() : history_.EndStep();
    keyRun_ = KeyRun{.selection = keySelection(), .last = now, .kept = kept};
}

bool Lesson::Undo() {
    return MoveInHistory(&History::Undo);
}

bool Lesson::Redo() {
    return MoveInHistory(&History::Redo);
}

// Every action ends its step as it ends, and only a press keeps one under
// way, so there is none to end here.
bool Lesson::MoveInHistory(bool (History::*move)()) {
    if (PressUnderWay()) return false;
    keyRun_.reset();
    if (!(history_.*move)()) return false;
    FollowStep();
    return true;
}

void Lesson::FollowStep() {
    panel_.gridButton.bold = gridShown();
    if (tools_.IsOn(tools_.line)) tools_.line.TakeFreeSlot();
}

void Lesson::CancelPress() {
    if (!PressUnderWay()) return;
    // Each tool lets go as when another goes on; the figure lets go too.
    for (Tool* tool : tools_.all())
        tool->Leave();
    state_.dragTarget = model::DragTarget::kNone;
    history_.DropUnendedStep();
    FollowStep();
}

void Lesson::TouchDown(const TouchPoint& touch) {
    if (taps_.Down(touch, now_()) == TouchTaps::Outcome::kTapBegins) CancelPress();
}

void Lesson::TouchMove(const TouchPoint& touch) {
    taps_.Move(touch);
}

bool Lesson::TouchUp(const TouchPoint& touch) {
    switch (taps_.Up(touch, now_())) {
        case TouchTaps::Outcome::kUndo:
            return Undo();
        case TouchTaps::Outcome::kRedo:
            return Redo();
        default:
            return false;
    }
}

void Lesson::TouchCancel() {
    taps_.Cancel();
}

}  // namespace lesson
