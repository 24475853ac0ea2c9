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

    SetLineEnds(items.Line1[0], state.centerX, state.centerY, state.aX, state.aY);
    SetLineEnds(items.Line1[1], state.centerX, state.centerY, state.bX, state.bY);
    SetLineEnds(items.Line1[3], state.pX, state.pY, state.aX, state.aY);
    SetLineEnds(items.Line1[4], state.pX, state.pY, state.bX, state.bY);
    const model::Point c = PointC(state);
    SetLineEnds(items.Line1[2], state.pX, state.pY, c.x, c.y);

    PlacePointLabel(state, items.Label2[0], state.angleP, 40);
    PlacePointLabel(state, items.Label2[1], state.angleA, 30);
    PlacePointLabel(state, items.Label2[2], state.angleB, 30);
    items.Label2[3].Left = state.centerX - 50;
    items.Label2[3].Top = state.centerY - 20;
    PlacePointLabel(state, items.Label2[4], state.angleP + 180, 30);

    PlaceCircleShape(state, items);
    PlaceRadiusHandle(state, items);

    for (LineItem& line : items.Line4)
        ParkLine(line, 1000);
    for (int k = 0; k < 10; ++k) {
        ParkLine(items.Line5[k], 1100);
        ParkLabel(items.Label3[k], 1200);
    }
    return outcome;
}

}  // namespace canvas
