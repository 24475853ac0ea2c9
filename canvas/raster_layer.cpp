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

void RasterLayer::ClearRaster() {
    std::copy(background_.begin(), background_.end(), pixels_.begin());
}

void RasterLayer::SnapshotBackground() {
    std::copy(pixels_.begin(), pixels_.end(), background_.begin());
}

void RasterLayer::SetDrawWidth(std::int16_t width) {
    drawWidth_ = std::max(width, std::int16_t{1});
}

void RasterLayer::StrokeLine(float x1, float y1, float x2, float y2, model::PaletteIndex colour) {
    if (!AllFinite({x1, y1, x2, y2})) return;
    if (drawWidth_ == 1) {
        PaintThinLine(grid(), x1, y1, x2, y2, PaletteRgb(colour));
    } else {
        PaintWideLine(grid(), x1, y1, x2, y2, drawWidth_ / 2.0, PaletteRgb(colour));
    }
}

void RasterLayer::StrokeCircle(float cx, float cy, float r, model::PaletteIndex colour) {
    if (!AllFinite({cx, cy, r})) return;
    if (drawWidth_ == 1) {
        PaintThinCircle(grid(), cx, cy, r, PaletteRgb(colour));
    } else {
        PaintWideCircle(grid(), cx, cy, r, drawWidth_ / 2.0, PaletteRgb(colour));
    }
}

void RasterLayer::FillToBorder(std::int32_t seedX, std::int32_t seedY, model::PaletteIndex border,
                               model::PaletteIndex fill) {
    borderFill_.Fill(grid(), seedX, seedY, PaletteRgb(border), PaletteRgb(fill));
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
