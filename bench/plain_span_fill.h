#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/pixel_grid.h"

namespace bench {

// The span fill from the textbook (Heckbert's, with a stack of row segments),
// one pixel at a time: each segment's row is scanned for open runs, each run
// is widened to both sides, painted and marked, and the rows above and below
// it are pushed, the row it came from only where the run overhangs. A
// visited mark per pixel, since pixels of the fill colour still belong to
// the region.
class PlainSpanFill {
  public:
    void Fill(canvas::PixelGrid grid, int seedX, int seedY, canvas::Rgb border, canvas::Rgb fill) {
        if (!grid.contains(seedX, seedY) || grid.row(seedY)[seedX] == border) return;
        visited_.assign(static_cast<std::size_t>(grid.width) * grid.height, 0);
        const auto open = [&](int x, int y) {
            return grid.row(y)[x] != border &&
                   !visited_[static_cast<std::size_t>(y) * grid.width + x];
        };
        pending_.clear();
        const auto push = [&](int y, int xLeft, int xRight, int dy) {
            if (0 <= y && y < grid.height) pending_.push_back({y, xLeft, xRight, dy});
        };
        push(seedY + 1, seedX, seedX, 1);
        push(seedY, seedX, seedX, -1);
        while (!pending_.empty()) {
            const Segment s = pending_.back();
            pending_.pop_back();
            for (int x = s.xLeft; x <= s.xRight; ++x) {
                if (!open(x, s.y)) continue;
                int left = x;
                while (left > 0 && open(left - 1, s.y))
                    --left;
                int right = x;
                while (right + 1 < grid.width && open(right + 1, s.y))
                    ++right;
                std::fill(grid.row(s.y) + left, grid.row(s.y) + right + 1, fill);
                const auto marks = visited_.begin() + static_cast<std::ptrdiff_t>(s.y) * grid.width;
                std::fill(marks + left, marks + right + 1, std::uint8_t{1});
                push(s.y + s.dy, left, right, s.dy);
                if (left < s.xLeft) push(s.y - s.dy, left, s.xLeft - 1, -s.dy);
                if (right > s.xRight) push(s.y - s.dy, s.xRight + 1, right, -s.dy);
                x = right + 1;
            }
        }
    }

  private:
    struct Segment {
        int y;
        int xLeft;
        int xRight;
        int dy;
    };

    std::vector<std::uint8_t> visited_;
    std::vector<Segment> pending_;
};

}  // namespace bench
