#pragma once

#include <vector>

#include "pixel_grid.h"

namespace canvas {

// The pixel patterns of strokes, clipped to the grid. Coordinates are pixel
// centres; they must be finite. The end points are the single-precision values
// the raster receives, widened to double.

// An 8-connected chain one pixel wide, both end pixels included.
void PaintThinLine(PixelGrid grid, double x1, double y1, double x2, double y2, Rgb colour);

// Appends the pixels that PaintThinLine paints.
void AppendThinLinePixels(PixelGrid grid, double x1, double y1, double x2, double y2,
                          std::vector<PixelPoint>& pixels);

// Every pixel within halfWidth of the segment: a capsule with round ends.
void PaintWideLine(PixelGrid grid, double x1, double y1, double x2, double y2, double halfWidth,
                   Rgb colour);

// A closed 8-connected chain one pixel wide about the nearest pixel centre.
void PaintThinCircle(PixelGrid grid, double cx, double cy, double r, Rgb colour);

// Appends the pixels that PaintThinCircle paints, some of them twice, so that
// a circle stroked several times is worked out once.
void AppendThinCirclePixels(PixelGrid grid, double cx, double cy, double r,
                            std::vector<PixelPoint>& chain);

// Whether the whole chain of PaintThinCircle lies on the grid and (x, y) lies
// well inside it: a 4-connected fill from there that it bounds cannot leave.
bool ThinCircleEncloses(PixelGrid grid, double cx, double cy, double r, int x, int y);

// Every pixel within halfWidth of the circle line: a ring.
void PaintWideCircle(PixelGrid grid, double cx, double cy, double r, double halfWidth, Rgb colour);

}  // namespace canvas
