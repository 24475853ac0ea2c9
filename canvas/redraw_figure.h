#pragma once

#include "angle_mark_painter.h"
#include "model/angle_readouts.h"
#include "model/figure_state.h"
#include "overlay_items.h"
#include "raster_layer.h"

namespace canvas {

// What a full redraw leaves for the panel: the readout texts and the
// painter's say over the inscribed-angle readout.
struct RedrawOutcome {
    model::AngleReadouts readouts;
    ReadoutVisibility inscribedReadout = ReadoutVisibility::kUnchanged;
};

// Rebuilds the whole figure from its angles and radius: clears the raster,
// places the points, paints the marks and moves every item of the figure to
// its place. The user's straight lines and the traces are the caller's.
RedrawOutcome RedrawFigure(model::FigureState& state, RasterLayer& raster, OverlayItems& items,
                           MarkOptions options);

}  // namespace canvas
