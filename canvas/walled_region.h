#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "pixel_grid.h"

namespace canvas {

// The pixels [left, right) of a row.
struct RowSpan {
    int y;
    int left;
    int right;
};

// Which combinations of tags make a pixel a wall: bit t set for a pixel
// whose tags are t.
using WallTags = std::uint8_t;

// Finds the regions of fills from their walls alone: on a raster that holds
// nothing of the border colour but the walls, the region a border fill from
// a seed repaints, found without reading a pixel. Keeps its buffers between
// calls, since the painter fills on every pointer move.
class WalledRegions {
  public:
    // The pixels of the lists, all on the grid, those of list k tagged with
    // bit k; up to three lists.
    void SetWalls(const PixelGrid& grid,
                  std::initializer_list<const std::vector<PixelPoint>*> lists);

    // The 4-connected region around the seed among the pixels of the grid
    // that are not walls, a pixel of the walls being one where its tags are
    // in `walls`, as spans, row by row from the top, each row's in order
    // along it; none where the seed is a wall or off the grid.
    void RegionAround(WallTags walls, PixelPoint seed, std::vector<RowSpan>& region);

  private:
    struct Entry {
        int x;
        std::uint8_t tags;
    };

    PixelGrid grid_{};
    // Row y's walls, in order along it, once each with all their tags, are
    // entries_[starts_[y]] up to entries_[starts_[y + 1]].
    std::vector<int> starts_;
    std::vector<int> next_;
    std::vector<Entry> entries_;
    // The open spans of every row, row y's from open_[openStart_[y]] on.
    std::vector<RowSpan> open_;
    std::vector<std::size_t> openStart_;
    std::vector<char> reached_;
    std::vector<std::size_t> pending_;
};

}  // namespace canvas
