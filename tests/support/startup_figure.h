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

}  // namespace test_support
