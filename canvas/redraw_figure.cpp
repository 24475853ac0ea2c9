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
    SetLineEnds(items.Line1[kRadiusOA], state.centerX, state.centerY, state.aX, state.aY);
    SetLineEnds(items.Line1[kRadiusOB], state.centerX, state.centerY, state.bX, state.bY);
    PlacePointItems(state, items, FigurePoint::kP);
    PlacePointItems(state, items, FigurePoint::kA);
    PlacePointItems(state, items, FigurePoint::kB);
    items.Label2[kLetterO].Left = state.centerX - 50;
    items.Label2[kLetterO].Top = state.centerY - 20;

    PlaceCircleShape(state, items);
    PlaceRadiusHandle(state, items);

    for (LineItem& line : items.Line4)
        ParkLine(line, kStraightLinePark);
    for (int k = 0; k < kTraceSlots; ++k) {
        ParkLine(items.Line5[TraceChordPA(k)], kTracePark);
        ParkLine(items.Line5[TraceChordPB(k)], kTracePark);
        ParkLabel(items.Label3[TraceLetter(k)], kRedrawnTraceLabelPark);
        ParkLabel(items.Label3[TraceDigit(k)], kRedrawnTraceLabelPark);
    }
    return outcome;
}

}  // namespace canvas
