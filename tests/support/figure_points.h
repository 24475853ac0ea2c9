#pragma once

#include "model/figure_state.h"
#include "model/pointer_at_angle.h"
#include "tests/support/turns.h"

namespace test_support {

// Where P, A or B is, and its angle.
inline model::Point PointOf(const model::FigureState& state, model::DragTarget point) {
    if (point == model::DragTarget::kA) return {state.aX, state.aY};
    if (point == model::DragTarget::kB) return {state.bX, state.bY};
    return {state.pX, state.pY};
}

inline double AngleOf(const model::FigureState& state, model::DragTarget point) {
    if (point == model::DragTarget::kA) return state.angleA;
    if (point == model::DragTarget::kB) return state.angleB;
    return state.angleP;
}

// A pointer position whose direction from O the logic reads as the angle,
// any number of degrees, or just above it. The position PlacePoint gives
// for an angle reads up to 0.2 degrees off it: the logic's 3.14 turns
// radians back into degrees unevenly in three of the four quadrants.
inline model::PointerPosition PointerAt(const model::FigureState& state, double angle) {
    return model::PointerAtAngle(state, Reduced(angle));
}

}  // namespace test_support
