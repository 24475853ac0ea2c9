#pragma once

#include "model/figure_state.h"
#include "model/pointer_drag.h"

namespace test_support {

// Grabs a point and moves it to the given angle in one drag step, the way the
// pointer does: from a position on the circle at that angle.
inline model::DragTarget DragTo(model::FigureState& state, model::DragTarget target, double angle) {
    state.dragTarget = target;
    const model::Point at = model::PlacePoint(state, angle);
    return model::DragFigure(state, static_cast<float>(at.x), static_cast<float>(at.y));
}

}  // namespace test_support
