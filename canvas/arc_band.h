#pragma once

#include <cstdint>

#include "border_fill.h"
#include "pixel_grid.h"

namespace canvas {

// The arc band's six raster steps, done in one walk: the outer circle
// stroked in blue, the sector inside it filled red from the seed, the outer
// circle stroked in white, the inner circle stroked in blue, the sector
// inside that filled white from the seed, the inner circle stroked in white.
// The pixels are those of the six steps one after another, whatever the
// raster held; the white fill's region is not walked twice, the red fill
// walks only what lies beyond it.
//
// Returns false, having changed nothing, where that shortcut does not hold:
// unless the seed lies well inside an inner circle that lies wholly on the
// grid, and the outer circle lies well outside the inner one.
bool PaintArcBandInOneWalk(PixelGrid grid, BorderFill& fill, double cx, double cy, double outer,
                           double inner, std::int32_t seedX, std::int32_t seedY);

}  // namespace canvas
