#include "raster_layer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "arc_band.h"
#include "stroke_rasterizer.h"

namespace canvas {

namespace {

constexpr Rgb kWhiteRgb = 0xFFFFFFFF;
constexpr std::size_t kPixelCount = static_cast<std::size_t>(kRasterWidth) * kRasterHeight;

bool AllFinite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

constexpr PixelBox kWholeRaster{0, 0, kRasterWidth, kRasterHeight};

// Beyond this distance from the raster the clipping of a stroke in floating
// point is no longer exact to the pixel, and its box is not trusted.
constexpr double kTrustedReach = 65536;

// The box around a stroke's reach, clipped to the raster, with a pixel to
// spare for rounding; coordinates may lie far outside.
PixelBox StrokeBox(double left, double top, double right, double bottom, double reach) {
    if (std::max({-left, -top, right, bottom}) + reach > kTrustedReach) return kWholeRaster;
    const auto clip = [](double v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
    };
    return {clip(std::floor(left - reach), kRasterWidth),
            clip(std::floor(top - reach), kRasterHeight),
            clip(std::ceil(right + reach) + 1, kRasterWidth),
            clip(std::ceil(bottom + reach) + 1, kRasterHeight)};
}

}  // namespace

Rgb PaletteRgb(model::PaletteIndex index) {
    switch (index) {
        case model::kBlue:
            return 0xFF0000FF;
        case model::kGreen:
            return 0xFF00FF00;
        case model::kRed:
            return 0xFFFF0000;
        default:
            // Only the four palette colours are ever passed; white, the
            // drawing area's own colour, keeps anything else harmless.
            return kWhiteRgb;
    }
}

RasterLayer::RasterLayer() : pixels_(kPixelCount, kWhiteRgb), background_(kPixelCount, kWhiteRgb) {}

void PixelBox::Include(const PixelBox& other) {
    if (other.empty()) return;
    if (empty()) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

void RasterLayer::ClearRaster() {
    for (int y = painted_.top; y < painted_.bottom; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * kRasterWidth + painted_.left;
        std::copy_n(background_.begin() + static_cast<std::ptrdiff_t>(start),
                    painted_.right - painted_.left,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(start));
    }
    changed_.Include(painted_);
    painted_ = {};
}

void RasterLayer::SnapshotBackground() {
    std::copy(pixels_.begin(), pixels_.end(), background_.begin());
    painted_ = {};
    whiteBackground_ = false;
}

PixelBox RasterLayer::TakeChangedBox() {
    const PixelBox box = changed_;
    changed_ = {};
    return box;
}

void RasterLayer::Touched(const PixelBox& box) {
    changed_.Include(box);
    painted_.Include(box);
}

bool RasterLayer::FillStayedInside(Rgb fill) const {
    // Outside the painted box every pixel was white. A region that left the
    // box crossed the ring of pixels just outside it, and a fill other than
    // white would show there; a white fill changes nothing outside.
    if (fill == kWhiteRgb) return true;
    const PixelBox& box = painted_;
    const auto white = [this](int x, int y) { return pixel(x, y) == kWhiteRgb; };
    for (int x = box.left; x < box.right; ++x) {
        if (box.top > 0 && !white(x, box.top - 1)) return false;
        if (box.bottom < kRasterHeight && !white(x, box.bottom)) return false;
    }
    for (int y = box.top; y < box.bottom; ++y) {
        if (box.left > 0 && !white(box.left - 1, y)) return false;
        if (box.right < kRasterWidth && !white(box.right, y)) return false;
    }
    return true;
}

void RasterLayer::SetDrawWidth(std::int16_t width) {
    drawWidth_ = std::max(width, std::int16_t{1});
}

void RasterLayer::StrokeLine(float x1, float y1, float x2, float y2, model::PaletteIndex colour) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    Touched(StrokeBox(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
                      drawWidth_ / 2.0 + 1));
    if (drawWidth_ == 1) {
        PaintThinLine(grid(), x1, y1, x2, y2, PaletteRgb(colour));
    } else {
        PaintWideLine(grid(), x1, y1, x2, y2, drawWidth_ / 2.0, PaletteRgb(colour));
    }
}

void RasterLayer::StrokeCircle(float cx, float cy, float r, model::PaletteIndex colour) {
    if (!AllFinite({cx, cy, r})) return;
    const double reach = std::abs(static_cast<double>(r)) + drawWidth_ / 2.0 + 1;
    Touched(StrokeBox(cx, cy, cx, cy, reach));
    if (drawWidth_ == 1) {
        PaintThinCircle(grid(), cx, cy, r, PaletteRgb(colour));
    } else {
        PaintWideCircle(grid(), cx, cy, r, drawWidth_ / 2.0, PaletteRgb(colour));
    }
}

void RasterLayer::FillToBorder(std::int32_t seedX, std::int32_t seedY, model::PaletteIndex border,
                               model::PaletteIndex fill) {
    const bool insidePainted =
        whiteBackground_ && !painted_.empty() && painted_.contains(seedX, seedY);
    borderFill_.Fill(grid(), seedX, seedY, PaletteRgb(border), PaletteRgb(fill));
    if (!grid().contains(seedX, seedY)) return;
    Touched(insidePainted && FillStayedInside(PaletteRgb(fill)) ? painted_ : kWholeRaster);
}

void RasterLayer::PaintArcBand(float cx, float cy, float outer, float inner, std::int32_t seedX,
                               std::int32_t seedY) {
    if (drawWidth_ == 1 && AllFinite({cx, cy, outer, inner}) &&
        PaintArcBandInOneWalk(grid(), borderFill_, cx, cy, outer, inner, seedX, seedY)) {
        return;
    }
    StrokeCircle(cx, cy, outer, model::kBlue);
    FillToBorder(seedX, seedY, model::kBlue, model::kRed);
    StrokeCircle(cx, cy, outer, model::kWhite);
    StrokeCircle(cx, cy, inner, model::kBlue);
    FillToBorder(seedX, seedY, model::kBlue, model::kWhite);
    StrokeCircle(cx, cy, inner, model::kWhite);
}

}  // namespace canvas
