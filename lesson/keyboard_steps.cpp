// Moving the figure without a pointer: each key step is a drag step of the
// pointer, through the window's own move handler, so counters, readouts,
// marks, nonClear and traces follow exactly as for a drag. With the memo pen
// or the line tool on, as for a pointer drag, the steps do nothing.

#include <cmath>

#include "lesson.h"
#include "model/pointer_drag.h"

namespace lesson {

namespace {

constexpr int kSmallStep = 1;
constexpr int kLargeStep = 10;
// The whole radii nearest the limits that a handle step may reach.
constexpr float kSmallestRadius = model::kRadiusLowerLimit + 1;
constexpr float kLargestRadius = model::kRadiusUpperLimit - 1;

// A step lands on whole degrees when it starts from one, however far the
// float pointer put the previous step above it.
double SteppedAngle(double angle, int steps) {
    double stepped = angle + steps;
    if (std::fabs(stepped - std::round(stepped)) < 1e-4) stepped = std::round(stepped);
    stepped = std::fmod(stepped, 360.0);
    if (stepped < 0) stepped += 360;
    return stepped;
}

double AngleOf(const model::FigureState& state, model::DragTarget target) {
    if (target == model::DragTarget::kA) return state.angleA;
    if (target == model::DragTarget::kB) return state.angleB;
    return state.angleP;
}

}  // namespace

bool Lesson::SelectForKeys(model::DragTarget target) {
    if (tools_.tool != Tool::kFigure) return false;
    keySelection_ = target;
    return true;
}

bool Lesson::StepKeySelection(int sign, bool large) {
    // A pointer drag in progress keeps its target; the keys wait for it.
    if (tools_.tool != Tool::kFigure || state_.dragTarget != model::DragTarget::kNone) return false;
    const std::optional<model::PointerPosition> to =
        KeyStepTarget(sign * (large ? kLargeStep : kSmallStep));
    if (!to) return false;
    state_.dragTarget = keySelection_;
    PointerMove({.button = kLeftButton, .modifiers = 0, .x = to->x, .y = to->y});
    state_.dragTarget = model::DragTarget::kNone;
    return true;
}

std::optional<model::Point> Lesson::keySelectionPlace() const {
    if (tools_.tool != Tool::kFigure) return std::nullopt;
    switch (keySelection_) {
        case model::DragTarget::kP:
            return model::Point{state_.pX, state_.pY};
        case model::DragTarget::kA:
            return model::Point{state_.aX, state_.aY};
        case model::DragTarget::kB:
            return model::Point{state_.bX, state_.bY};
        case model::DragTarget::kHandle: {
            const canvas::ShapeItem& handle = items_.radiusHandle;
            return model::Point{handle.left + handle.width / 2, handle.top + handle.height / 2};
        }
        default:
            return std::nullopt;
    }
}

std::optional<model::PointerPosition> Lesson::KeyStepTarget(int steps) const {
    switch (keySelection_) {
        case model::DragTarget::kP:
        case model::DragTarget::kA:
        case model::DragTarget::kB:
            return model::PointerAtAngle(state_,
                                         SteppedAngle(AngleOf(state_, keySelection_), steps));
        case model::DragTarget::kHandle: {
            // A step past a limit stops at it; at the limit nothing moves.
            float x = state_.handleX + static_cast<float>(steps);
            const float limit = state_.centerX + (steps > 0 ? kLargestRadius : kSmallestRadius);
            if (steps > 0 ? x > limit : x < limit) x = limit;
            if (steps > 0 ? x <= state_.handleX : x >= state_.handleX) return std::nullopt;
            return model::PointerPosition{x, state_.handleY};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace lesson
