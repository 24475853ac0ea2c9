// A drag of the figure, and the keyboard's steps: each key step is a drag
// step of the pointer, through the lesson's own move handler, so counters,
// readouts, marks, nonClear and traces follow exactly as for a drag.

#include "figure_tool.h"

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

canvas::FigurePoint MovedPoint(model::DragTarget moved) {
    if (moved == model::DragTarget::kA) return canvas::FigurePoint::kA;
    if (moved == model::DragTarget::kB) return canvas::FigurePoint::kB;
    return canvas::FigurePoint::kP;
}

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

void FigureTool::Press(const PointerEvent& event) {
    model::PickDragTarget(lesson_.state_, event.x, event.y);
}

void FigureTool::Move(const PointerEvent& event, model::PointerPosition) {
    const model::DragTarget moved = model::DragFigure(lesson_.state_, event.x, event.y);
    if (moved == model::DragTarget::kHandle) {
        lesson_.RedrawFigure();
    } else if (moved != model::DragTarget::kNone) {
        lesson_.RedrawMovedPoint(MovedPoint(moved));
    }
}

void FigureTool::Release(const PointerEvent&) {
    lesson_.state_.dragTarget = model::DragTarget::kNone;
}

bool FigureTool::SelectForKeys(model::DragTarget target) {
    // A key that names nothing leaves the selection to move on as it was.
    if (target == model::DragTarget::kNone) return false;
    keySelection_ = target;
    return true;
}

bool FigureTool::StepKeySelection(int sign, bool large) {
    model::FigureState& state = lesson_.state_;
    // A pointer drag in progress keeps its target; the keys wait for it.
    if (state.dragTarget != model::DragTarget::kNone) return false;
    const std::optional<model::PointerPosition> to =
        KeyStepTarget(sign * (large ? kLargeStep : kSmallStep));
    if (!to) return false;
    state.dragTarget = keySelection_;
    lesson_.PointerMove({.button = kLeftButton, .modifiers = 0, .x = to->x, .y = to->y});
    state.dragTarget = model::DragTarget::kNone;
    return true;
}

std::optional<model::Point> FigureTool::keySelectionPlace() const {
    const model::FigureState& state = lesson_.state_;
    switch (keySelection_) {
        case model::DragTarget::kP:
            return model::Point{state.pX, state.pY};
        case model::DragTarget::kA:
            return model::Point{state.aX, state.aY};
        case model::DragTarget::kB:
            return model::Point{state.bX, state.bY};
        case model::DragTarget::kHandle: {
            const canvas::ShapeItem& handle = lesson_.items_.radiusHandle;
            return model::Point{handle.left + handle.width / 2, handle.top + handle.height / 2};
        }
        default:
            return std::nullopt;
    }
}

std::optional<model::PointerPosition> FigureTool::KeyStepTarget(int steps) const {
    const model::FigureState& state = lesson_.state_;
    switch (keySelection_) {
        case model::DragTarget::kP:
        case model::DragTarget::kA:
        case model::DragTarget::kB:
            return model::PointerAtAngle(state, SteppedAngle(AngleOf(state, keySelection_), steps));
        case model::DragTarget::kHandle: {
            // A step past a limit stops at it; at the limit nothing moves.
            float x = state.handleX + static_cast<float>(steps);
            const float limit = state.centerX + (steps > 0 ? kLargestRadius : kSmallestRadius);
            if (steps > 0 ? x > limit : x < limit) x = limit;
            if (steps > 0 ? x <= state.handleX : x >= state.handleX) return std::nullopt;
            return model::PointerPosition{x, state.handleY};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace lesson
