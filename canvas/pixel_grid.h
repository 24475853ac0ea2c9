#pragma once

#include <cstddef>
#include <cstdint>

namespace canvas {

// A pixel as 0xFFRRGGBB, the layout of a 32-bit RGB image row, so the window
// can show the raster without converting it.
using Rgb = std::uint32_t;

// A pixel by its column and row.
struct PixelPoint {
    int x;
    int y;
};

// Rows of pixels, one after another, that the strokes and the fill paint into.
struct PixelGrid {
    Rgb* pixels;
    int width;
    int height;

    Rgb* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * width; }
    bool contains(int x, int y) const { return 0 <= x && x < width && 0 <= y && y < height; }
};

}  // namespace canvas
