#pragma once

#include <cstdint>
#include <vector>

#include "border_fill.h"
#include "pixel_grid.h"
#include "walled_region.h"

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

// The same six steps on a raster that is white but for the blue pixels of
// the buffers, as it is when the band follows the radii on a cleared raster:
// both fills' regions follow from the strokes alone, so no pixel is read,
// and only the band's red and the two circles' white are written. Returns
// the box of the red.
struct ArcBandOnWhite {
    PixelBox Paint(PixelGrid grid, double cx, double cy, double outer, double inner,
                   std::int32_t seedX, std::int32_t seedY);

    // The raster's blue pixels, which the caller sets; the others are the
    // painter's own, kept between bands, as the painter paints the band on
    // every pointer move.
    std::vector<PixelPoint> blue;
    std::vector<PixelPoint> outerChain;
    std::vector<PixelPoint> innerChain;
    WalledRegions regions;
    std::vector<RowSpan> redRegion;
    std::vector<RowSpan> whiteRegion;
    std::vector<RowSpan> red;
};

}  // namespace canvas
