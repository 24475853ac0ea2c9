#pragma once

#include "model/figure_state.h"
#include "overlay_items.h"

namespace canvas {

// The points of the figure that overlay items hang on.
enum class FigurePoint { kP, kA, kB };

// C, the far end of the diameter through P. Not stored: derived from P.
model::Point PointC(const model::FigureState& state);

// Sets both ends of a line, computed in double, stored in single precision.
void SetLineEnds(LineItem& line, double x1, double y1, double x2, double y2);

// Puts a letter near the circle, its box anchored at distance radius + d.
void PlacePointLabel(const model::FigureState& state, LabelItem& label, double angle, double d);

// Moves every line end and letter that hangs on the given point.
void PlacePointItems(const model::FigureState& state, OverlayItems& items, FigurePoint point);

void PlaceCircleShape(const model::FigureState& state, OverlayItems& items);
void PlaceRadiusHandle(const model::FigureState& state, OverlayItems& items);

// Where items are taken out of view, beyond the right edge of the surface:
// straight lines; trace lines, and a trace's labels when it is erased; the
// trace labels that a reset parks.
inline constexpr float kStraightLinePark = 1000;
inline constexpr float kTracePark = 1100;
inline constexpr float kResetTraceLabelPark = 1200;

// Takes an item out of view beyond the right edge of the surface, keeping its
// visible flag; only its x moves.
void ParkLine(LineItem& line, float x);
void ParkLabel(LabelItem& label, float left);
// Parks a trace's two lines and, at labelLeft, its two labels.
void ParkTrace(TraceItems& trace, float labelLeft);

}  // namespace canvas
