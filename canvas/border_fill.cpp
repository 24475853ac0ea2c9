// Scanline seed fill over spans with an explicit stack of segments, after
// Heckbert, "A Seed Fill Algorithm", Graphics Gems (1990), with a visited mark
// per pixel in place of "already repainted": the fill colour may equal the
// border colour, and pixels that already show the fill colour still belong to
// the region.
#include "border_fill.h"

#include <algorithm>
#include <cstring>

namespace canvas {

namespace {

// Pixels are tested and painted eight at a time where the whole block
// allows it, in loops the compiler can turn into vector instructions.
constexpr int kBlock = 8;

void PaintRun(Rgb* pixels, int count, Rgb colour) {
    int i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        for (int k = 0; k < kBlock; ++k)
            pixels[i + k] = colour;
    }
    for (; i < count; ++i)
        pixels[i] = colour;
}

// Whether a block holds a pixel of either colour.
bool BlockHolds(const Rgb* block, Rgb a, Rgb b) {
    std::uint32_t hits = 0;
    for (int k = 0; k < kBlock; ++k) {
        hits |=
            static_cast<std::uint32_t>(block[k] == a) | static_cast<std::uint32_t>(block[k] == b);
    }
    return hits != 0;
}

}  // namespace

void BorderFill::Fill(PixelGrid grid, int seedX, int seedY, Rgb border, Rgb fill) {
    if (!grid.contains(seedX, seedY) || grid.row(seedY)[seedX] == border) return;
    grid_ = grid;
    border_ = border;
    fill_ = fill;
    StartVisit(grid);
    pending_.clear();
    Push(seedY + 1, seedX, seedX, 1);
    Push(seedY, seedX, seedX, -1);
    while (!pending_.empty()) {
        const Segment segment = pending_.back();
        pending_.pop_back();
        FillAdjacentRow(segment);
    }
}

void BorderFill::StartVisit(const PixelGrid& grid) {
    const auto size = static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height);
    if (visited_.size() != size) {
        visited_.assign(size, 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {
        std::fill(visited_.begin(), visited_.end(), std::uint8_t{0});
        stamp_ = 1;
    }
}

void BorderFill::Push(int y, int xLeft, int xRight, int dy) {
    if (0 <= y && y < grid_.height) pending_.push_back({y, xLeft, xRight, dy});
}

// Only pixels of the fill colour can have been repainted by this fill, so the
// mark is read for those alone.
bool BorderFill::Open(Rgb pixel, std::uint8_t mark) const {
    return pixel != border_ && (pixel != fill_ || mark != stamp_);
}

// The end of the open run that starts at the open pixel x: the first pixel
// after it that is closed, or the row's width.
int BorderFill::OpenUpTo(const Rgb* row, const std::uint8_t* marks, int x) const {
    const int width = grid_.width;
    ++x;
    while (x < width) {
        // A block with neither colour is open throughout.
        if (x + kBlock <= width && !BlockHolds(row + x, border_, fill_)) {
            x += kBlock;
            continue;
        }
        if (!Open(row[x], marks[x])) return x;
        ++x;
    }
    return width;
}

void BorderFill::FillAdjacentRow(Segment segment) {
    const int y = segment.y;
    Rgb* const row = grid_.row(y);
    std::uint8_t* const marks = visited_.data() + static_cast<std::size_t>(y) * grid_.width;

    int x = segment.xLeft;
    while (x <= segment.xRight) {
        if (!Open(row[x], marks[x])) {
            ++x;
            continue;
        }
        int left = x;
        while (left > 0 && Open(row[left - 1], marks[left - 1]))
            --left;
        const int end = OpenUpTo(row, marks, x);
        const int right = end - 1;

        PaintRun(row + left, end - left, fill_);
        std::memset(marks + left, stamp_, static_cast<std::size_t>(end - left));

        Push(y + segment.dy, left, right, segment.dy);
        // Where the run overhangs the segment it came from, the row behind it
        // has not been looked at yet.
        if (left < segment.xLeft) Push(y - segment.dy, left, segment.xLeft - 1, -segment.dy);
        if (right > segment.xRight) Push(y - segment.dy, segment.xRight + 1, right, -segment.dy);
        x = end + 1;
    }
}

}  // namespace canvas
