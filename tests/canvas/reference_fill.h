#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/raster_layer.h"

namespace canvas_test {

// The region of the seed by its definition, found the slow and obvious way
// on a copy: everything 4-connected to the seed through pixels not of the
// border colour, walked breadth first, and only then repainted.
inline std::vector<canvas::Rgb> ReferenceFill(std::vector<canvas::Rgb> pixels, std::int32_t seedX,
                                              std::int32_t seedY, canvas::Rgb border,
                                              canvas::Rgb fill) {
    constexpr int kWidth = canvas::kRasterWidth;
    constexpr int kHeight = canvas::kRasterHeight;
    const auto index = [](int x, int y) { return static_cast<std::size_t>(y) * kWidth + x; };
    if (seedX < 0 || seedX >= kWidth || seedY < 0 || seedY >= kHeight) return pixels;
    if (pixels[index(seedX, seedY)] == border) return pixels;
    std::vector<std::uint8_t> inRegion(pixels.size(), 0);
    std::vector<std::size_t> queue{index(seedX, seedY)};
    queue.reserve(pixels.size());
    inRegion[queue.front()] = 1;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int x = static_cast<int>(queue[next] % kWidth);
        const int y = static_cast<int>(queue[next] / kWidth);
        const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : neighbours) {
            if (nx < 0 || nx >= kWidth || ny < 0 || ny >= kHeight) continue;
            const std::size_t i = index(nx, ny);
            if (inRegion[i] || pixels[i] == border) continue;
            inRegion[i] = 1;
            queue.push_back(i);
        }
    }
    for (const std::size_t i : queue)
        pixels[i] = fill;
    return pixels;
}

}  // namespace canvas_test
