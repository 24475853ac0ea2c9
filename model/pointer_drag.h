#pragma once

#include "figure_state.h"

namespace model {

// A press grabs a point within this many pixels of it in x and in y, the
// radius handle within kHandleReach; both bounds are inclusive.
inline constexpr double kPointReach = 50;
inline constexpr double kHandleReach = 20;

// A handle step is accepted while the radius stays strictly between these.
inline constexpr float kRadiusLowerLimit = 75;
inline constexpr float kRadiusUpperLimit = 275;

// One drag step from below kWrapLow to above kWrapHigh, or back, crosses the
// 0 degree direction; the revolution counters keep count of such steps.
inline constexpr double kWrapLow = 45;
inline constexpr double kWrapHigh = 315;

// Direction of the pointer seen from O, in [0, 360).
double AngleFromPointer(const FigureState& state, float x, float y);

// Sets dragTarget from the position of a left press.
void PickDragTarget(FigureState& state, float x, float y);

// One drag step for the current dragTarget. Answers what it moved: the
// point, the handle when the radius changed, or kNone when nothing changed.
DragTarget DragFigure(FigureState& state, float x, float y);

}  // namespace model
