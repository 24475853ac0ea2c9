#pragma once

#include "model/figure_state.h"
#include "raster_layer.h"

namespace canvas {

// What the painter decides for the inscribed-angle readout; the window
// applies it to its label.
enum class ReadoutVisibility { kHide, kShow, kUnchanged };

// The two panel check boxes the painter reads.
struct MarkOptions {
    bool arcBand = false;           // the arc band's box
    bool inscribedReadout = false;  // the inscribed readout's box
};

// Paints the central mark, the arc band (when asked) and the inscribed mark
// onto the raster, which the caller has cleared or not.
ReadoutVisibility DrawAngleMarks(const model::FigureState& state, RasterLayer& raster,
                                 MarkOptions options);

}  // namespace canvas
