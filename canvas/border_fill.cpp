// Scanline seed fill over spans with an explicit stack of segments, after
// Heckbert, "A Seed Fill Algorithm", Graphics Gems (1990), with a visited mark
// per pixel in place of "already repainted": the fill colour may equal the
// border colour, and pixels that already show the fill colour still belong to
// the region.
#include "border_fill.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>

namespace canvas {

namespace {

// Pixels are tested and painted sixteen at a time where the whole block
// allows it: four vectors of pixels and one of their marks, in the
// compiler's vector types, which it maps onto whatever the processor has.
constexpr int kBlock = 16;
using PixelVector = std::uint32_t __attribute__((vector_size(16)));
using MarkVector = std::uint8_t __attribute__((vector_size(16)));
using WordVector = std::uint64_t __attribute__((vector_size(16)));

template <typename Vector>
Vector Load(const void* from) {
    Vector v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

// Whether every pixel of the block is open: none has the border colour and
// none carries either closed mark.
bool BlockOpen(const Rgb* pixels, const std::uint8_t* marks, Rgb border, std::uint8_t stamp,
               std::uint8_t closed) {
    const PixelVector b = PixelVector{} + border;
    const PixelVector bordered =
        (Load<PixelVector>(pixels) == b) | (Load<PixelVector>(pixels + 4) == b) |
        (Load<PixelVector>(pixels + 8) == b) | (Load<PixelVector>(pixels + 12) == b);
    const MarkVector m = Load<MarkVector>(marks);
    const MarkVector visited = (m == MarkVector{} + stamp) | (m == MarkVector{} + closed);
    WordVector hits;
    std::memcpy(&hits, &bordered, sizeof hits);
    WordVector markHits;
    std::memcpy(&markHits, &visited, sizeof markHits);
    hits |= markHits;
    return (hits[0] | hits[1]) == 0;
}

// Paints and marks whole blocks from x on as long as they are open; returns
// where the first block that is not, or the row's last partial block,
// starts. Testing and painting in one pass keeps every pixel in the cache
// between the two. The colours come as values, so the stores into the row
// cannot make the compiler load them again.
int PaintOpenBlocks(Rgb* row, std::uint8_t* marks, int x, int width, Rgb border, Rgb fill,
                    std::uint8_t stamp, std::uint8_t closed) {
    while (x + kBlock <= width && BlockOpen(row + x, marks + x, border, stamp, closed)) {
        for (int k = 0; k < kBlock; ++k)
            row[x + k] = fill;
        std::memset(marks + x, stamp, kBlock);
        x += kBlock;
    }
    return x;
}

}  // namespace

void BorderFill::Fill(PixelGrid grid, int seedX, int seedY, Rgb border, Rgb fill) {
    StartVisit(grid, border, fill, false);
    closedStamp_ = stamp_;
    PushSeed({seedX, seedY});
    Run();
}

void BorderFill::FillBeyondLast(PixelGrid grid, const std::vector<PixelPoint>& candidates,
                                Rgb border, Rgb fill) {
    StartVisit(grid, border, fill, true);
    closedStamp_ = static_cast<std::uint8_t>(stamp_ - 1);
    for (const PixelPoint& p : candidates) {
        if (!grid.contains(p.x, p.y)) continue;
        // A seed that an earlier seed's walk has reached starts nothing.
        if (!Open(grid.pixel(p.x, p.y), RowMarks(p.y)[p.x]) || !NextToClosedRegion(p)) continue;
        PushSeed(p);
        Run();
    }
}

PixelBox BorderFill::TakeFilledBox() {
    const PixelBox box = filled_;
    filled_ = {};
    return box;
}

bool BorderFill::NextToClosedRegion(PixelPoint p) const {
    const std::uint8_t* const mark = RowMarks(p.y) + p.x;
    return (p.x > 0 && mark[-1] == closedStamp_) ||
           (p.x + 1 < grid_.width && mark[1] == closedStamp_) ||
           (p.y > 0 && mark[-grid_.width] == closedStamp_) ||
           (p.y + 1 < grid_.height && mark[grid_.width] == closedStamp_);
}

// A new stamp per fill. Before the stamps would wrap, the marks are cleared,
// all but those of the last fill where a fill goes on beyond it: they are
// renumbered to the stamp just before the new one.
void BorderFill::StartVisit(const PixelGrid& grid, Rgb border, Rgb fill, bool keepLast) {
    grid_ = grid;
    border_ = border;
    fill_ = fill;
    pending_.clear();
    const auto size = static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height);
    if (visitedSize_ != size) {
        visited_.reset(static_cast<std::uint8_t*>(std::calloc(size, 1)));
        if (!visited_) throw std::bad_alloc();
        visitedSize_ = size;
        stamp_ = 0;
        markedTop_ = markedBottom_ = 0;
    }
    if (stamp_ == 255) {
        std::uint8_t* const first = RowMarks(markedTop_);
        std::uint8_t* const last = RowMarks(markedBottom_);
        if (keepLast) {
            std::transform(first, last, first,
                           [](std::uint8_t mark) { return mark == 255 ? 1 : 0; });
        } else {
            std::fill(first, last, std::uint8_t{0});
            markedTop_ = markedBottom_ = 0;
        }
        stamp_ = 1;
    }
    ++stamp_;
}

// The row's marks; the row just past the last one is where they end.
std::uint8_t* BorderFill::RowMarks(int y) const {
    return visited_.get() + static_cast<std::size_t>(y) * grid_.width;
}

// The row of the seed is looked at as if the row below had been filled at
// the seed, and the row below as if the seed's row had been.
void BorderFill::PushSeed(PixelPoint seed) {
    if (!grid_.contains(seed.x, seed.y)) return;
    if (grid_.pixel(seed.x, seed.y) == border_) return;
    Push(seed.y + 1, seed.x, seed.x, 1);
    Push(seed.y, seed.x, seed.x, -1);
}

void BorderFill::Push(int y, int xLeft, int xRight, int dy) {
    if (0 <= y && y < grid_.height) pending_.push_back({y, xLeft, xRight, dy});
}

void BorderFill::Run() {
    while (!pending_.empty()) {
        const Segment segment = pending_.back();
        pending_.pop_back();
        FillAdjacentRow(segment);
    }
}

bool BorderFill::Open(Rgb pixel, std::uint8_t mark) const {
    return pixel != border_ && mark != stamp_ && mark != closedStamp_;
}

// Paints the open run that starts at the open pixel x, rightwards; returns
// the first closed pixel after it, or the row's width.
int BorderFill::PaintRightwards(Rgb* row, std::uint8_t* marks, int x) const {
    const int width = grid_.width;
    while (x < width) {
        x = PaintOpenBlocks(row, marks, x, width, border_, fill_, stamp_, closedStamp_);
        // A block that is not open throughout is taken pixel by pixel.
        const int blockEnd = std::min(x + kBlock, width);
        for (; x < blockEnd && Open(row[x], marks[x]); ++x) {
            row[x] = fill_;
            marks[x] = stamp_;
        }
        if (x < blockEnd) break;
    }
    return x;
}

void BorderFill::FillAdjacentRow(Segment segment) {
    assert(0 <= segment.xLeft && segment.xRight < grid_.width);
    const int y = segment.y;
    Rgb* const row = grid_.row(y);
    std::uint8_t* const marks = RowMarks(y);
    if (markedTop_ == markedBottom_) {
        markedTop_ = y;
        markedBottom_ = y + 1;
    } else {
        markedTop_ = std::min(markedTop_, y);
        markedBottom_ = std::max(markedBottom_, y + 1);
    }

    int x = segment.xLeft;
    while (x <= segment.xRight) {
        if (!Open(row[x], marks[x])) {
            ++x;
            continue;
        }
        int left = x;
        while (left > 0 && Open(row[left - 1], marks[left - 1]))
            --left;
        std::fill(row + left, row + x, fill_);
        std::memset(marks + left, stamp_, static_cast<std::size_t>(x - left));
        const int end = PaintRightwards(row, marks, x);
        const int right = end - 1;
        filled_.Include({left, y, end, y + 1});

        Push(y + segment.dy, left, right, segment.dy);
        // Where the run overhangs the segment it came from, the row behind it
        // has not been looked at yet.
        if (left < segment.xLeft) Push(y - segment.dy, left, segment.xLeft - 1, -segment.dy);
        if (right > segment.xRight) Push(y - segment.dy, segment.xRight + 1, right, -segment.dy);
        x = end + 1;
    }
}

}  // namespace canvas
