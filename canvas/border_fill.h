#pragma once

#include <cstdint>
#include <vector>

#include "pixel_grid.h"

namespace canvas {

// Repaints the 4-connected region around a seed that is bounded by one colour.
// Keeps its work buffers between fills, since the painter fills on every
// pointer move.
class BorderFill {
  public:
    void Fill(PixelGrid grid, int seedX, int seedY, Rgb border, Rgb fill);

  private:
    // A run of row y - dy that has been filled over [xLeft, xRight]; row y
    // still has to be looked at below it.
    struct Segment {
        int y;
        int xLeft;
        int xRight;
        int dy;
    };

    void StartVisit(const PixelGrid& grid);
    void Push(int y, int xLeft, int xRight, int dy);
    void FillAdjacentRow(Segment segment);
    bool Open(Rgb pixel, std::uint8_t mark) const;
    int OpenUpTo(const Rgb* row, const std::uint8_t* marks, int x) const;

    // The fill in progress.
    PixelGrid grid_{};
    Rgb border_ = 0;
    Rgb fill_ = 0;

    // A pixel belongs to the current fill when its mark equals the current
    // stamp; a new stamp per fill spares clearing the marks every time.
    std::vector<std::uint8_t> visited_;
    std::uint8_t stamp_ = 0;
    std::vector<Segment> pending_;
};

}  // namespace canvas
