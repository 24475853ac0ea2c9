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

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/palette_index.h"
#include "raster_layer.h"
#include "stroke_rasterizer.h"
#include "walled_region.h"

namespace canvas {

namespace {

void Paint(const PixelGrid& grid, const std::vector<PixelPoint>& pixels, Rgb colour) {
    for (const PixelPoint& p : pixels)
        grid.pixel(p.x, p.y) = colour;
}

// Sixteen pixels at a time where a span allows it, which the compiler
// writes as whole vectors.
void PaintSpans(const PixelGrid& grid, const std::vector<RowSpan>& spans, Rgb colour) {
    constexpr int kBlock = 16;
    for (const RowSpan& span : spans) {
        Rgb* const row = grid.row(span.y);
        int x = span.left;
        for (; x + kBlock <= span.right; x += kBlock) {
            for (int k = 0; k < kBlock; ++k)
                row[x + k] = colour;
        }
        for (; x < span.right; ++x)
            row[x] = colour;
    }
}

// The spans of `all` outside those of `part`, all in order row by row.
void Without(const std::vector<RowSpan>& all, const std::vector<RowSpan>& part,
             std::vector<RowSpan>& rest) {
    rest.clear();
    auto cut = part.begin();
    for (const RowSpan& span : all) {
        while (cut != part.end() &&
               (cut->y < span.y || (cut->y == span.y && cut->right <= span.left)))
            ++cut;
        int left = span.left;
        for (auto c = cut; c != part.end() && c->y == span.y && c->left < span.right; ++c) {
            if (c->left > left) rest.push_back({span.y, left, c->left});
            left = std::max(left, c->right);
        }
        if (left < span.right) rest.push_back({span.y, left, span.right});
    }
}

}  // namespace

// On S, white but for the blue pixels L: the red fill takes R1, the seed's
// region among the pixels off L and C1. The white fill then takes R2, the
// seed's region among those off C8 and off L but where C1, painted white,
// has erased it. The raster ends white on C1, C8 and R2, red on the rest of
// R1, blue on the rest of L, white elsewhere, as S was.
PixelBox ArcBandOnWhite::Paint(PixelGrid grid, double cx, double cy, double outer, double inner,
                               std::int32_t seedX, std::int32_t seedY) {
    outerChain.clear();
    innerChain.clear();
    AppendThinCirclePixels(grid, cx, cy, outer, outerChain);
    AppendThinCirclePixels(grid, cx, cy, inner, innerChain);
    // Tag 1: blue in S, 2: on C1, 4: on C8. The red fill's border is blue in
    // S or on C1; the white fill's is on C8, or blue in S and off C1.
    regions.SetWalls(grid, {&blue, &outerChain, &innerChain});
    constexpr WallTags kRedBorder = 0b11101110;
    constexpr WallTags kWhiteBorder = 0b11110010;
    const PixelPoint seed{seedX, seedY};
    regions.RegionAround(kRedBorder, seed, redRegion);
    regions.RegionAround(kWhiteBorder, seed, whiteRegion);
    Without(redRegion, whiteRegion, red);
    PaintSpans(grid, red, PaletteRgb(model::kRed));
    canvas::Paint(grid, outerChain, PaletteRgb(model::kWhite));
    canvas::Paint(grid, innerChain, PaletteRgb(model::kWhite));
    PixelBox box;
    for (const RowSpan& span : red)
        box.Include({span.left, span.y, span.right, span.y + 1});
    return box;
}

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
