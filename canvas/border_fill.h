#pragma once

#include <vector>

#include "pixel_grid.h"

namespace canvas {

// Repaints the 4-connected region around a seed that is bounded by one colour.
// Keeps its work buffers between fills, since the painter fills on every
// pointer move.
class BorderFill {
  public:
    void Fill(PixelGrid grid, int seedX, int seedY, Rgb border, Rgb fill);

    // Goes on beyond the last fill: fills the regions that reach it at the
    // given pixels, with the pixels that it repainted counting as border.
    // Each given pixel that is open and next to the last fill's region is a
    // seed; the others are passed over.
    void FillBeyondLast(PixelGrid grid, const std::vector<PixelPoint>& candidates, Rgb border,
                        Rgb fill);

    // The box of every pixel repainted since the last call.
    PixelBox TakeFilledBox();

  private:
    // A run of row y - dy that has been filled over [xLeft, xRight]; row y
    // still has to be looked at below it.
    struct Segment {
        int y;
        int xLeft;
        int xRight;
        int dy;
    };

    // The pixels [left, right) of a row that a fill has repainted.
    struct Span {
        int left;
        int right;
    };

    // The spans a fill has repainted, row by row, in order along each row,
    // and the rows that hold any.
    struct Region {
        std::vector<std::vector<Span>> rows;
        std::vector<int> used;
    };

    void StartVisit(const PixelGrid& grid, Rgb border, Rgb fill, bool beyondLast);
    void PushSeed(PixelPoint seed);
    void Push(int y, int xLeft, int xRight, int dy);
    void Run();
    void FillAdjacentRow(Segment segment);
    void AddSpan(int y, Span span);
    bool Visited(int x, int y) const;
    bool NextToClosedRegion(PixelPoint p) const;

    // The fill in progress.
    PixelGrid grid_{};
    Rgb border_ = 0;
    Rgb fill_ = 0;

    // A fill never enters a pixel twice: one that a span of its own region
    // holds is closed to it, and so is one of the closed region, the last
    // fill's, while a fill goes on beyond it. Spans rather than a mark per
    // pixel: a row of a large region is one or two spans, and a fill tests
    // its pixels for the border colour alone.
    Region region_;
    Region closed_;
    bool beyondLast_ = false;
    std::vector<Segment> pending_;
    PixelBox filled_;
};

}  // namespace canvas
