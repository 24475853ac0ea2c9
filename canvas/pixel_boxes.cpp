/*
 * Bounds a list of changed boxes, dropping a box that a single entry already covers and merging
 * when full.
 */
#include "pixel_boxes.h"

#include <algorithm>
#include <cstddef>

namespace canvas {

void AddBox(std::vector<PixelBox>& boxes, const PixelBox& box) {
    const auto holds = [&box](const PixelBox& b) {
        return b.left <= box.left && b.top <= box.top && box.right <= b.right &&
               box.bottom <= b.bottom;
    };
    if (box.empty() || std::any_of(boxes.begin(), boxes.end(), holds)) return;
    constexpr std::size_t kMostBoxes = 32;
    // With 32 boxes held, a 33rd leaves one box spanning them all, which may include pixels none
    // of them held.
    if (boxes.size() == kMostBoxes) {
        PixelBox all = box;
        for (const PixelBox& b : boxes)
            all.Include(b);
        boxes.assign(1, all);
    } else {
        boxes.push_back(box);
    }
}

}  // namespace canvas
