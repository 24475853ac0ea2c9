#pragma once

#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/raster_layer.h"

// Reading a raster back in tests: whole-image copies, colour counts, where
// two rasters part, and the rule that only palette colours ever reach a pixel.
namespace canvas_test {

inline double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

inline canvas::Rgb Rgb(model::PaletteIndex index) {
    return canvas::PaletteRgb(index);
}

// A copy of the whole raster whose first pixel is given: the drawing or its
// background.
inline std::vector<canvas::Rgb> Pixels(const canvas::Rgb* pixels) {
    const std::size_t count =
        static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight;
    return {pixels, pixels + count};
}

inline std::vector<canvas::Rgb> Pixels(const canvas::RasterLayer& raster) {
    return Pixels(raster.pixels());
}

// Whether any of the boxes holds the pixel.
inline bool InAnyBox(const std::vector<canvas::PixelBox>& boxes, int x, int y) {
    for (const canvas::PixelBox& box : boxes) {
        if (box.contains(x, y)) return true;
    }
    return false;
}

// The first pixel, row by row, where got parts from want, as "pixel (x, y) is
// <got's colour>, <wantGives> <want's colour>", or an empty text.
inline std::string FirstDifference(const canvas::RasterLayer& got, const canvas::RasterLayer& want,
                                   const std::string& wantGives) {
    for (int y = 0; y < canvas::kRasterHeight; ++y) {
        for (int x = 0; x < canvas::kRasterWidth; ++x) {
            if (got.pixel(x, y) != want.pixel(x, y)) {
                std::ostringstream text;
                text << std::hex << "pixel (" << std::dec << x << ", " << y << ") is " << std::hex
                     << got.pixel(x, y) << ", " << wantGives << " " << want.pixel(x, y);
                return text.str();
            }
        }
    }
    return {};
}

// The first pixel, row by row, that differs between two copies of the
// raster's pixels outside every one of the boxes, or an empty text.
inline std::string ChangeOutside(const std::vector<canvas::Rgb>& before,
                                 const std::vector<canvas::Rgb>& after,
                                 const std::vector<canvas::PixelBox>& boxes) {
    for (std::size_t i = 0; i < after.size(); ++i) {
        const int x = static_cast<int>(i % canvas::kRasterWidth);
        const int y = static_cast<int>(i / canvas::kRasterWidth);
        if (after[i] != before[i] && !InAnyBox(boxes, x, y)) {
            return "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                   ") changed outside the changed boxes";
        }
    }
    return {};
}

// Calls visit(x, y, colour) for every pixel.
template <typename Visit>
void ForEachPixel(const canvas::RasterLayer& raster, Visit visit) {
    for (int y = 0; y < canvas::kRasterHeight; ++y) {
        for (int x = 0; x < canvas::kRasterWidth; ++x)
            visit(x, y, raster.pixel(x, y));
    }
}

inline int CountPixels(const canvas::RasterLayer& raster, model::PaletteIndex colour) {
    int count = 0;
    ForEachPixel(raster, [&](int, int, canvas::Rgb rgb) { count += rgb == Rgb(colour) ? 1 : 0; });
    return count;
}

// Whether every pixel of the run is one of the four palette colours. Without
// branches, so the compiler checks many pixels at a time: long random runs
// check the whole raster after every event.
inline bool OnlyPaletteColours(const canvas::Rgb* pixels, std::size_t count) {
    const canvas::Rgb blue = Rgb(model::kBlue);
    const canvas::Rgb green = Rgb(model::kGreen);
    const canvas::Rgb red = Rgb(model::kRed);
    const canvas::Rgb white = Rgb(model::kWhite);
    unsigned stray = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const canvas::Rgb rgb = pixels[i];
        stray |= unsigned{rgb != blue} & unsigned{rgb != green} & unsigned{rgb != red} &
                 unsigned{rgb != white};
    }
    return stray == 0;
}

inline bool OnlyPaletteColours(const canvas::RasterLayer& raster) {
    return OnlyPaletteColours(
        raster.pixels(), static_cast<std::size_t>(canvas::kRasterWidth) * canvas::kRasterHeight);
}

}  // namespace canvas_test
