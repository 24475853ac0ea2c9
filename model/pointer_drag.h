#pragma once

#include <cstdint>

#include "figure_state.h"

namespace model {

// What a left press grabbed, kept in FigureState::dragTarget.
enum DragTarget : std::int16_t {
    kNoTarget = 0,
    kTargetP = 1,
    kTargetA = 2,
    kTargetB = 3,
    kTargetHandle = 4,
};

// What one drag step updated, as DragFigure returns it.
enum DragResult : std::int16_t {
    kNothingMoved = 0,
    kMovedP = 1,
    kMovedA = 2,
    kMovedB = 3,
    kRadiusChanged = 4,
};

// Direction of the pointer seen from O, in [0, 360).
double AngleFromPointer(const FigureState& state, float x, float y);

// Sets dragTarget from the position of a left press.
void PickDragTarget(FigureState& state, float x, float y);

// One drag step for the current dragTarget.
DragResult DragFigure(FigureState& state, float x, float y);

}  // namespace model
