/*
 * Works out the pixels a fill would reach from the wall pixels alone. SetWalls sorts the lists
 * into one table of tagged walls, row by row. RegionAround reads that table to cut each row into
 * open spans, then walks from the seed's span to the touching spans above and below. The table
 * stays until the next SetWalls, so several seeds and wall combinations can be asked of the same
 * walls.
 */
#include "walled_region.h"

#include <algorithm>
#include <cassert>

namespace canvas {

namespace {

// Most rows hold a handful of pixels, in no order, for which an insertion
// sort is the quickest; a row along a line's length holds dozens.
template <class Entry>
void SortAlongRow(Entry* first, Entry* last) {
    constexpr std::ptrdiff_t kFew = 12;
    if (last - first > kFew) {
        // Pixels with equal x may end up in either order, since SetWalls merges their tags with
        // OR.
        std::sort(first, last, [](const Entry& a, const Entry& b) { return a.x < b.x; });
        return;
    }
    for (Entry* e = first + 1; e < last; ++e) {
        const Entry moved = *e;
        Entry* to = e;
        for (; to > first && (to - 1)->x > moved.x; --to)
            *to = *(to - 1);
        *to = moved;
    }
}

}  // namespace

void WalledRegions::SetWalls(const PixelGrid& grid,
                             std::initializer_list<const std::vector<PixelPoint>*> lists) {
    grid_ = grid;
    // A counting sort by row, then each row's few pixels in order along it,
    // a pixel in several lists once with all their tags.
    starts_.assign(static_cast<std::size_t>(grid.height) + 1, 0);
    for (const std::vector<PixelPoint>* list : lists) {
        for (const PixelPoint& p : *list) {
            assert(grid.contains(p.x, p.y));
            // Counting one slot up lets the running sum give each row's start: pixels in rows 0, 0
            // and 2 of a three-row grid count to 0 2 0 1 and sum to 0 2 2 3.
            ++starts_[static_cast<std::size_t>(p.y) + 1];
        }
    }
    for (std::size_t y = 1; y < starts_.size(); ++y)
        starts_[y] += starts_[y - 1];
    next_.assign(starts_.begin(), starts_.end() - 1);
    entries_.resize(static_cast<std::size_t>(starts_.back()));
    std::uint8_t tag = 1;
    for (const std::vector<PixelPoint>* list : lists) {
        for (const PixelPoint& p : *list)
            entries_[static_cast<std::size_t>(next_[static_cast<std::size_t>(p.y)]++)] = {p.x, tag};
        tag = static_cast<std::uint8_t>(tag << 1);
    }
    // Merging closes the gaps in place: kept never passes the entry being read, and starts_[y + 1]
    // still holds its old value while row y needs it.
    std::size_t kept = 0;
    for (std::size_t y = 0; y + 1 < starts_.size(); ++y) {
        Entry* const first = entries_.data() + starts_[y];
        Entry* const last = entries_.data() + starts_[y + 1];
        SortAlongRow(first, last);
        starts_[y] = static_cast<int>(kept);
        for (const Entry* e = first; e < last; ++e) {
            // The first test keeps a row's first wall from merging into the last wall of the row
            // above when both have the same x.
            if (kept > static_cast<std::size_t>(starts_[y]) && entries_[kept - 1].x == e->x) {
                entries_[kept - 1].tags |= e->tags;
            } else {
                entries_[kept++] = *e;
            }
        }
    }
    starts_.back() = static_cast<int>(kept);
    entries_.resize(kept);
}

void WalledRegions::RegionAround(WallTags walls, PixelPoint seed, std::vector<RowSpan>& region) {
    region.clear();
    if (!grid_.contains(seed.x, seed.y)) return;
    // Every open span of every row: the stretches between walls.
    open_.clear();
    openStart_.clear();
    for (int y = 0; y < grid_.height; ++y) {
        openStart_.push_back(open_.size());
        int left = 0;
        const Entry* const end = entries_.data() + starts_[static_cast<std::size_t>(y) + 1];
        for (const Entry* e = entries_.data() + starts_[static_cast<std::size_t>(y)]; e != end;
             ++e) {
            // With walls 0b1010, pixels tagged 1 or 3 block and those tagged 2 are open.
            if (((walls >> e->tags) & 1U) == 0) continue;
            if (e->x > left) open_.push_back({y, left, e->x});
            left = e->x + 1;
        }
        if (left < grid_.width) open_.push_back({y, left, grid_.width});
    }
    // One start past the last row, so that openStart_[row + 1] ends that row too.
    openStart_.push_back(open_.size());
    const auto seedRow = static_cast<std::size_t>(seed.y);
    std::size_t seedSpan = openStart_[seedRow];
    while (seedSpan < openStart_[seedRow + 1] && open_[seedSpan].right <= seed.x)
        ++seedSpan;
    if (seedSpan == openStart_[seedRow + 1] || open_[seedSpan].left > seed.x) return;

    // A walk over the spans: two of neighbouring rows touch where their
    // columns overlap.
    reached_.assign(open_.size(), 0);
    pending_.assign(1, seedSpan);
    reached_[seedSpan] = 1;
    while (!pending_.empty()) {
        const RowSpan span = open_[pending_.back()];
        pending_.pop_back();
        for (const int y : {span.y - 1, span.y + 1}) {
            if (y < 0 || y >= grid_.height) continue;
            const auto row = static_cast<std::size_t>(y);
            for (std::size_t k = openStart_[row]; k < openStart_[row + 1]; ++k) {
                const RowSpan& next = open_[k];
                // Spans run left to right, so no later one overlaps either. Right ends are
                // exclusive: [0, 3) and [3, 5) meet only at a corner and do not connect.
                if (next.left >= span.right) break;
                if (next.right <= span.left || reached_[k] != 0) continue;
                // Marked when pushed, not when popped, so that no span is queued twice.
                reached_[k] = 1;
                pending_.push_back(k);
            }
        }
    }
    for (std::size_t k = 0; k < open_.size(); ++k) {
        if (reached_[k] != 0) region.push_back(open_[k]);
    }
}

}  // namespace canvas
