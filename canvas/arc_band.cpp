// Why one walk gives the six steps' pixels. Call the raster before the steps
// S, the outer chain C1, the inner chain C8. The red fill repaints R1, the
// region of the seed among the pixels that are not blue in S and not on C1;
// it leaves every blue pixel blue. The white fill repaints R2, the region of
// the seed once C1 is white and C8 blue. An inner chain wholly on the grid,
// with the seed well inside it, keeps R2 inside C8, away from C1: R2 is the
// seed's region among the pixels that are neither blue in S nor on C8, and it
// lies within R1. The raster ends white on C1, C8 and R2, red on the rest of
// R1, and as it was elsewhere.
//
// A path from R2 to the rest of R1 leaves R2 through a pixel of C8 that was
// not blue in S, so the red fill needs to start only at those pixels of C8
// next to R2, with R2 closed to it.
#include "arc_band.h"

#include <cmath>
#include <vector>

#include "model/palette_index.h"
#include "raster_layer.h"
#include "stroke_rasterizer.h"

namespace canvas {

namespace {

void Paint(const PixelGrid& grid, const std::vector<PixelPoint>& pixels, Rgb colour) {
    for (const PixelPoint& p : pixels)
        grid.pixel(p.x, p.y) = colour;
}

}  // namespace

bool PaintArcBandInOneWalk(PixelGrid grid, BorderFill& fill, double cx, double cy, double outer,
                           double inner, std::int32_t seedX, std::int32_t seedY) {
    if (!ThinCircleEncloses(grid, cx, cy, inner, seedX, seedY)) return false;
    if (!(std::fabs(outer) >= std::fabs(inner) + 2)) return false;
    const Rgb blue = PaletteRgb(model::kBlue);
    const Rgb white = PaletteRgb(model::kWhite);

    std::vector<PixelPoint> outerChain;
    std::vector<PixelPoint> innerChain;
    AppendThinCirclePixels(grid, cx, cy, outer, outerChain);
    AppendThinCirclePixels(grid, cx, cy, inner, innerChain);
    // A seed on blue fills nothing; both circles are left white.
    if (grid.pixel(seedX, seedY) != blue) {
        std::vector<PixelPoint> blueInS;
        for (const PixelPoint& p : innerChain) {
            if (grid.pixel(p.x, p.y) == blue) blueInS.push_back(p);
        }
        Paint(grid, innerChain, blue);
        fill.Fill(grid, seedX, seedY, blue, white);

        // C8 back to the blue of S, C1 blue: the border of the red fill.
        Paint(grid, innerChain, white);
        Paint(grid, blueInS, blue);
        Paint(grid, outerChain, blue);
        fill.FillBeyondLast(grid, innerChain, blue, PaletteRgb(model::kRed));
    }
    Paint(grid, outerChain, white);
    Paint(grid, innerChain, white);
    return true;
}

}  // namespace canvas
