#pragma once

#include "figure_state.h"

namespace model {

struct PointerPosition {
    float x;
    float y;
};

// A pointer position whose AngleFromPointer is the given angle, or the
// nearest angle above it that single-precision positions reach. Landing on or
// just above keeps the readouts, which floor each angle, on the intended
// degree. angle must lie in [0, 360).
PointerPosition PointerAtAngle(const FigureState& state, double angle);

}  // namespace model
