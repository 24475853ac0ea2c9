#include "redraw_figure.h"

#include "overlay_placement.h"

namespace canvas {

RedrawOutcome RedrawFigure(model::FigureState& state, RasterLayer& raster, OverlayItems& items,
                           MarkOptions options) {
    RedrawOutcome outcome;
    raster.ClearRaster();
    model::PlaceAllPoints(state);
    outcome.readouts = model::ComputeAngleReadouts(state);
    outcome.inscribedReadout = DrawAngleMarks(state, raster, options);

    // The radii start at O, which never moves; everything else hangs on P, A
    // or B and is placed by the same rule as a drag step of that point.
    SetLineEnds(items.radiusOA, state.centerX, state.centerY, state.aX, state.aY);
    SetLineEnds(items.radiusOB, state.centerX, state.centerY, state.bX, state.bY);
    PlacePointItems(state, items, FigurePoint::kP);
    PlacePointItems(state, items, FigurePoint::kA);
    PlacePointItems(state, items, FigurePoint::kB);
    items.letterO.left = state.centerX - 50;
    items.letterO.top = state.centerY - 20;

    PlaceCircleShape(state, items);
    PlaceRadiusHandle(state, items);
    return outcome;
}

}  // namespace canvas
