#pragma once

#include "model/figure_state.h"

namespace test_support {

// The figure as the window starts: its start-up values with P, A and B placed.
inline model::FigureState StartupFigure() {
    model::FigureState state;
    model::SetStartupFigure(state);
    model::PlaceAllPoints(state);
    return state;
}

// The start-up figure with P, A and B at the given angles on a circle of the
// given radius.
inline model::FigureState FigureAt(double p, double a, double b, float radius) {
    model::FigureState state;
    model::SetStartupFigure(state);
    state.radius = radius;
    state.angleP = p;
    state.angleA = a;
    state.angleB = b;
    model::PlaceAllPoints(state);
    return state;
}

}  // namespace test_support
