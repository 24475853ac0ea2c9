// Scanline seed fill over spans with an explicit stack of segments, after
// Heckbert, "A Seed Fill Algorithm", Graphics Gems (1990), with the spans each
// row has been filled over in place of "already repainted": the fill colour
// may equal the border colour, and pixels that already show the fill colour
// still belong to the region.
#include "border_fill.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace canvas {

namespace {

// Pixels are tested and painted sixteen at a time where the whole block
// allows it: four vectors of pixels, in the compiler's vector types, which it
// maps onto whatever the processor has.
constexpr int kBlock = 16;
using PixelVector = std::uint32_t __attribute__((vector_size(16)));
using WordVector = std::uint64_t __attribute__((vector_size(16)));

PixelVector Load(const Rgb* from) {
    PixelVector v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

bool BlockHoldsBorder(const Rgb* pixels, Rgb border) {
    const PixelVector b = PixelVector{} + border;
    const PixelVector hits = (Load(pixels) == b) | (Load(pixels + 4) == b) |
                             (Load(pixels + 8) == b) | (Load(pixels + 12) == b);
    WordVector words;
    std::memcpy(&words, &hits, sizeof words);
    return (words[0] | words[1]) != 0;
}

// Paints rightwards from x up to the first border pixel or `end`, whichever
// comes first, and returns where it stopped. The colours come as values, so
// the stores into the row cannot make the compiler load them again, and the
// blocks are painted as whole vectors.
int PaintRightwards(Rgb* row, int x, int end, Rgb border, Rgb fill) {
    while (x + kBlock <= end && !BlockHoldsBorder(row + x, border)) {
        for (int k = 0; k < kBlock; ++k)
            row[x + k] = fill;
        x += kBlock;
    }
    for (; x < end && row[x] != border; ++x)
        row[x] = fill;
    return x;
}

// The open stretch of a row around x that no span of the row holds: from the
// end of the last span before x to the start of the first one after it. Sets
// `inside` to the end of the span that holds x, if one does.
template <class Spans>
void NarrowAround(const Spans& spans, int x, int& left, int& right, int& inside) {
    for (const auto& span : spans) {
        if (span.right <= x) {
            left = std::max(left, span.right);
        } else if (span.left > x) {
            right = std::min(right, span.left);
            return;
        } else {
            inside = span.right;
            return;
        }
    }
}

template <class Spans>
bool Holds(const Spans& spans, int x) {
    return std::any_of(spans.begin(), spans.end(),
                       [x](const auto& span) { return span.left <= x && x < span.right; });
}

}  // namespace

void BorderFill::Fill(PixelGrid grid, int seedX, int seedY, Rgb border, Rgb fill) {
    StartVisit(grid, border, fill, false);
    PushSeed({seedX, seedY});
    Run();
}

void BorderFill::FillBeyondLast(PixelGrid grid, const std::vector<PixelPoint>& candidates,
                                Rgb border, Rgb fill) {
    StartVisit(grid, border, fill, true);
    for (const PixelPoint& p : candidates) {
        if (!grid.contains(p.x, p.y)) continue;
        // A seed that an earlier seed's walk has reached starts nothing.
        if (grid.pixel(p.x, p.y) == border || Visited(p.x, p.y) || !NextToClosedRegion(p)) continue;
        PushSeed(p);
        Run();
    }
}

PixelBox BorderFill::TakeFilledBox() {
    const PixelBox box = filled_;
    filled_ = {};
    return box;
}

bool BorderFill::Visited(int x, int y) const {
    const auto row = static_cast<std::size_t>(y);
    return Holds(region_.rows[row], x) || (beyondLast_ && Holds(closed_.rows[row], x));
}

bool BorderFill::NextToClosedRegion(PixelPoint p) const {
    const auto closedAt = [this](int x, int y) {
        return grid_.contains(x, y) && Holds(closed_.rows[static_cast<std::size_t>(y)], x);
    };
    return closedAt(p.x - 1, p.y) || closedAt(p.x + 1, p.y) || closedAt(p.x, p.y - 1) ||
           closedAt(p.x, p.y + 1);
}

// A fill that goes on beyond the last keeps that one's spans as its closed
// region; every other fill starts with no region closed to it.
void BorderFill::StartVisit(const PixelGrid& grid, Rgb border, Rgb fill, bool beyondLast) {
    const auto rows = static_cast<std::size_t>(grid.height);
    if (region_.rows.size() != rows || grid.width != grid_.width) {
        region_ = {std::vector<std::vector<Span>>(rows), {}};
        closed_ = {std::vector<std::vector<Span>>(rows), {}};
    }
    grid_ = grid;
    border_ = border;
    fill_ = fill;
    pending_.clear();
    beyondLast_ = beyondLast;
    if (beyondLast) std::swap(region_, closed_);
    for (const int y : region_.used)
        region_.rows[static_cast<std::size_t>(y)].clear();
    region_.used.clear();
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

void BorderFill::AddSpan(int y, Span span) {
    std::vector<Span>& spans = region_.rows[static_cast<std::size_t>(y)];
    if (spans.empty()) region_.used.push_back(y);
    const auto after = std::find_if(spans.begin(), spans.end(),
                                    [&span](const Span& other) { return other.left > span.left; });
    spans.insert(after, span);
}

void BorderFill::FillAdjacentRow(Segment segment) {
    assert(0 <= segment.xLeft && segment.xRight < grid_.width);
    const int y = segment.y;
    Rgb* const row = grid_.row(y);
    const auto rowIndex = static_cast<std::size_t>(y);
    static const std::vector<Span> kNoSpans;
    const std::vector<Span>& closed = beyondLast_ ? closed_.rows[rowIndex] : kNoSpans;

    int x = segment.xLeft;
    while (x <= segment.xRight) {
        // Where x lies among the spans filled already, of this fill and the
        // closed one.
        int left = 0;
        int right = grid_.width;
        int inside = -1;
        NarrowAround(region_.rows[rowIndex], x, left, right, inside);
        if (inside < 0) NarrowAround(closed, x, left, right, inside);
        if (inside >= 0) {
            x = inside;
            continue;
        }
        if (row[x] == border_) {
            ++x;
            continue;
        }
        int start = x;
        while (start > left && row[start - 1] != border_)
            --start;
        std::fill(row + start, row + x, fill_);
        const int end = PaintRightwards(row, x, right, border_, fill_);
        const int last = end - 1;
        AddSpan(y, {start, end});
        filled_.Include({start, y, end, y + 1});

        Push(y + segment.dy, start, last, segment.dy);
        // Where the run overhangs the segment it came from, the row behind it
        // has not been looked at yet.
        if (start < segment.xLeft) Push(y - segment.dy, start, segment.xLeft - 1, -segment.dy);
        if (last > segment.xRight) Push(y - segment.dy, segment.xRight + 1, last, -segment.dy);
        x = end + 1;
    }
}

}  // namespace canvas
