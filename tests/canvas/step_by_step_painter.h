#pragma once

#include <cmath>
#include <cstdint>

#include "canvas/angle_mark_painter.h"
#include "canvas/raster_layer.h"
#include "model/angle_readouts.h"
#include "model/figure_state.h"

namespace canvas_test {

// Moves the fill seeds off their places, to show that a comparison with the
// painter notices a seed in the wrong place.
struct SeedShift {
    int centralX = 0;
    int centralY = 0;
    int inscribedX = 0;
    int inscribedY = 0;
};

// The arc band's six raster operations, one after another, as
// RasterLayer::PaintArcBand stands for them.
inline void PaintArcBandStepByStep(canvas::RasterLayer& raster, float cx, float cy, float outer,
                                   float inner, std::int32_t seedX, std::int32_t seedY) {
    raster.StrokeCircle(cx, cy, outer, model::kBlue);
    raster.FillToBorder(seedX, seedY, model::kBlue, model::kRed);
    raster.StrokeCircle(cx, cy, outer, model::kWhite);
    raster.StrokeCircle(cx, cy, inner, model::kBlue);
    raster.FillToBorder(seedX, seedY, model::kBlue, model::kWhite);
    raster.StrokeCircle(cx, cy, inner, model::kWhite);
}

// The marks as the plain sequence of raster operations that defines their
// pixels, one operation per step and nothing taken together, so that a
// faster painter can be held against it pixel for pixel.
inline canvas::ReadoutVisibility DrawAngleMarksStepByStep(const model::FigureState& s,
                                                          canvas::RasterLayer& raster,
                                                          canvas::MarkOptions options,
                                                          SeedShift shift = {}) {
    using model::kBlue;
    using model::kRed;
    using model::kWhite;
    // Seeds round to the nearest pixel, halves to the even one.
    const auto whole = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v)); };
    const float oX = s.centerX;
    const float oY = s.centerY;
    const auto aX = static_cast<float>(s.aX);
    const auto aY = static_cast<float>(s.aY);
    const auto bX = static_cast<float>(s.bX);
    const auto bY = static_cast<float>(s.bY);

    raster.SetDrawWidth(1);
    const double m = model::ArcMidAngle(s);
    const std::int32_t centralX = whole(s.centerX + 10 * std::cos(m * 3.14 / 180)) + shift.centralX;
    const std::int32_t centralY = whole(s.centerY - 10 * std::sin(m * 3.14 / 180)) + shift.centralY;
    raster.StrokeLine(oX, oY, aX, aY, kBlue);
    raster.StrokeLine(oX, oY, bX, bY, kBlue);

    if (options.arcBand) {
        PaintArcBandStepByStep(raster, oX, oY, s.radius - 1.0F, s.radius - 8.0F, centralX,
                               centralY);
    }

    raster.StrokeCircle(oX, oY, 30, kBlue);
    raster.FillToBorder(centralX, centralY, kBlue, kBlue);
    raster.StrokeCircle(oX, oY, 30, kWhite);
    raster.StrokeLine(oX, oY, aX, aY, kWhite);
    raster.StrokeLine(oX, oY, bX, bY, kWhite);

    if (!model::PLiesOnFarArc(s)) return canvas::ReadoutVisibility::kHide;
    const canvas::ReadoutVisibility readout = options.inscribedReadout
                                                  ? canvas::ReadoutVisibility::kShow
                                                  : canvas::ReadoutVisibility::kUnchanged;

    // From 100 above P to 100 below it along the chord; a level chord gets
    // the 100 pixels either side of P that the painter chose for it.
    struct Guide {
        float x1, y1, x2, y2;
    };
    const auto guide = [&](double x, double y) {
        if (y == s.pY) {
            return Guide{static_cast<float>(s.pX - 100), static_cast<float>(s.pY),
                         static_cast<float>(s.pX + 100), static_cast<float>(s.pY)};
        }
        const double q = ((x - s.pX) * 100) / (y - s.pY);
        return Guide{static_cast<float>(s.pX - q), static_cast<float>(s.pY - 100),
                     static_cast<float>(s.pX + q), static_cast<float>(s.pY + 100)};
    };
    const Guide pa = guide(s.aX, s.aY);
    const Guide pb = guide(s.bX, s.bY);
    const auto pX = static_cast<float>(s.pX);
    const auto pY = static_cast<float>(s.pY);
    raster.StrokeLine(pa.x1, pa.y1, pa.x2, pa.y2, kRed);
    raster.StrokeLine(pb.x1, pb.y1, pb.x2, pb.y2, kRed);
    raster.StrokeCircle(pX, pY, 30, kRed);
    const double k = model::InscribedMarkAngle(s);
    const std::int32_t inscribedX = whole(s.pX + 20 * std::cos(k * 3.14 / 180)) + shift.inscribedX;
    const std::int32_t inscribedY = whole(s.pY - 20 * std::sin(k * 3.14 / 180)) + shift.inscribedY;
    raster.FillToBorder(inscribedX, inscribedY, kRed, kRed);
    raster.StrokeCircle(pX, pY, 30, kWhite);
    raster.StrokeLine(pa.x1, pa.y1, pa.x2, pa.y2, kWhite);
    raster.StrokeLine(pb.x1, pb.y1, pb.x2, pb.y2, kWhite);
    return readout;
}

}  // namespace canvas_test
