#pragma once

#include <algorithm>
#include <cassert>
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

// A box of whole pixels, [left, right) x [top, bottom).
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    bool contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    void Include(const PixelBox& other) {
        if (other.empty()) return;
        if (empty()) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

// Rows of pixels, one after another, that the strokes and the fill paint into.
// Every painter clips to the grid before it indexes; the assertions say so
// in the builds that check them (the sanitizer build), and cost the drags of
// the others nothing.
struct PixelGrid {
    Rgb* pixels;
    int width;
    int height;

    Rgb* row(int y) const {
        assert(0 <= y && y < height);
        return pixels + static_cast<std::ptrdiff_t>(y) * width;
    }
    Rgb& pixel(int x, int y) const {
        assert(contains(x, y));
        return row(y)[x];
    }
    bool contains(int x, int y) const { return 0 <= x && x < width && 0 <= y && y < height; }
};

}  // namespace canvas
