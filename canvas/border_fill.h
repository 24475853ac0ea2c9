#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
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

    void StartVisit(const PixelGrid& grid, Rgb border, Rgb fill, bool keepLast);
    void PushSeed(PixelPoint seed);
    void Push(int y, int xLeft, int xRight, int dy);
    void Run();
    void FillAdjacentRow(Segment segment);
    bool Open(Rgb pixel, std::uint8_t mark) const;
    bool NextToClosedRegion(PixelPoint p) const;
    int PaintRightwards(Rgb* row, std::uint8_t* marks, int x) const;
    std::uint8_t* RowMarks(int y) const;

    // The fill in progress.
    PixelGrid grid_{};
    Rgb border_ = 0;
    Rgb fill_ = 0;

    // A pixel belongs to the current fill when its mark equals the current
    // stamp; a new stamp per fill spares clearing the marks every time. The
    // closed stamp is the current one, or the last fill's while a fill goes
    // on beyond it. The marks come zeroed from calloc, whose pages the
    // system maps only once a fill writes to them: rows that no fill
    // reaches take no memory.
    std::unique_ptr<std::uint8_t[], void (*)(void*)> visited_{nullptr, &std::free};
    std::size_t visitedSize_ = 0;
    // Every mark since the marks were last cleared lies in these rows.
    int markedTop_ = 0;
    int markedBottom_ = 0;
    std::uint8_t stamp_ = 0;
    std::uint8_t closedStamp_ = 0;
    std::vector<Segment> pending_;
    PixelBox filled_;
};

}  // namespace canvas
