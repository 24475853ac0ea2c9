#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "canvas/pixel_grid.h"

namespace bench {

// The span fill a programmer writes first: a stack of seed pixels; each one
// is widened into its whole open run, which is painted and marked, and the
// first pixel of every open run just above and below it is pushed. A visited
// mark per pixel, since pixels of the fill colour still belong to the region.
class PlainSpanFill {
  public:
    void Fill(canvas::PixelGrid grid, int seedX, int seedY, canvas::Rgb border, canvas::Rgb fill) {
        if (!grid.contains(seedX, seedY) || grid.row(seedY)[seedX] == border) return;
        const auto index = [&](int x, int y) {
            return static_cast<std::size_t>(y) * static_cast<std::size_t>(grid.width) + x;
        };
        visited_.assign(static_cast<std::size_t>(grid.width) * grid.height, 0);
        const auto open = [&](int x, int y) {
            return !visited_[index(x, y)] && grid.row(y)[x] != border;
        };
        seeds_.assign(1, {seedX, seedY});
        while (!seeds_.empty()) {
            auto [x, y] = seeds_.back();
            seeds_.pop_back();
            if (!open(x, y)) continue;
            while (x > 0 && open(x - 1, y))
                --x;
            bool aboveOpen = false;
            bool belowOpen = false;
            for (; x < grid.width && open(x, y); ++x) {
                grid.row(y)[x] = fill;
                visited_[index(x, y)] = 1;
                aboveOpen = PushRunStart(x, y - 1, grid, aboveOpen, open);
                belowOpen = PushRunStart(x, y + 1, grid, belowOpen, open);
            }
        }
    }

  private:
    // Pushes (x, y) where an open run of row y starts; returns whether (x, y)
    // is open.
    template <typename Open>
    bool PushRunStart(int x, int y, const canvas::PixelGrid& grid, bool wasOpen, Open open) {
        if (y < 0 || y >= grid.height) return false;
        const bool isOpen = open(x, y);
        if (isOpen && !wasOpen) seeds_.emplace_back(x, y);
        return isOpen;
    }

    std::vector<std::uint8_t> visited_;
    std::vector<std::pair<int, int>> seeds_;
};

}  // namespace bench
