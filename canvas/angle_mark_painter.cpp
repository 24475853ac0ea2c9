/*
 * Paints the angle marks on the raster by outlining an area in a colour, flooding it from a seed
 * pixel inside, then stroking the outline again in white so that only the filled area keeps its
 * colour. The blue radii come first, because both the arc band and the central mark rely on them
 * as borders. The inscribed mark follows with its own red borders, and only when P lies on the far
 * arc. The result tells the caller what to do with the readout.
 */
#include "angle_mark_painter.h"

#include <cmath>
#include <cstdint>

#include "model/angle_readouts.h"

namespace canvas {

namespace {

using model::kBlue;
using model::kRed;
using model::kWhite;

struct Seed {
    std::int32_t x;
    std::int32_t y;
};

struct Segment {
    float x1;
    float y1;
    float x2;
    float y2;
};

// A fill seed is a whole pixel; halves go to the even neighbour, the default
// rounding mode.
std::int32_t SeedCoordinate(double v) {
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// Screen y grows downwards, so the sine is subtracted: 10 pixels from (400, 300) at 90 degrees
// gives (400, 290).
Seed SeedAlong(double fromX, double fromY, double distance, double degrees) {
    const double r = model::DegreesToRadians(degrees);
    return {SeedCoordinate(fromX + distance * std::cos(r)),
            SeedCoordinate(fromY - distance * std::sin(r))};
}

// The part of the line through P and the other point between 100 pixels above
// and 100 below P, upper end first. On a horizontal chord that part is the
// whole line, so a segment of 100 pixels either side of P stands in for it:
// it still crosses the circle of radius 30 about P on both sides.
Segment GuideSegment(const model::FigureState& state, double otherX, double otherY) {
    // Equal y values would make the division below divide by zero.
    if (otherY == state.pY) {
        const auto y = static_cast<float>(state.pY);
        return {static_cast<float>(state.pX - 100), y, static_cast<float>(state.pX + 100), y};
    }
    // The sideways shift for 100 pixels of height. With P at (300, 200) and the other point at
    // (400, 400), q is 100 * 100 / 200 = 50, and the segment runs from (250, 100) to (350, 300).
    const double q = ((otherX - state.pX) * 100) / (otherY - state.pY);
    return {static_cast<float>(state.pX - q), static_cast<float>(state.pY - 100),
            static_cast<float>(state.pX + q), static_cast<float>(state.pY + 100)};
}

void StrokeSegment(RasterLayer& raster, const Segment& s, model::PaletteIndex colour) {
    raster.StrokeLine(s.x1, s.y1, s.x2, s.y2, colour);
}

// Holds references only, so the state and the raster must outlive it.
class MarkPainter {
  public:
    MarkPainter(const model::FigureState& state, RasterLayer& raster)
        : state_(state),
          raster_(raster),
          oX_(state.centerX),
          oY_(state.centerY),
          centralSeed_(SeedAlong(state.centerX, state.centerY, 10, model::ArcMidAngle(state))) {}

    void StrokeRadii(model::PaletteIndex colour) {
        raster_.StrokeLine(oX_, oY_, static_cast<float>(state_.aX), static_cast<float>(state_.aY),
                           colour);
        raster_.StrokeLine(oX_, oY_, static_cast<float>(state_.bX), static_cast<float>(state_.bY),
                           colour);
    }

    // With a radius of 250 the circles have radii 249 and 242. The seed, 10 pixels from the
    // centre, picks the sector between the radii.
    void PaintArcBand() {
        const float outer = state_.radius - 1.0F;
        const float inner = state_.radius - 8.0F;
        raster_.PaintArcBand(oX_, oY_, outer, inner, centralSeed_.x, centralSeed_.y);
    }

    // Needs the radii still blue: with the circle they close off the sector that the fill must
    // stay in. Whitening them ends their use as a border, so this comes after the arc band.
    void PaintCentralMark() {
        raster_.StrokeCircle(oX_, oY_, 30, kBlue);
        raster_.FillToBorder(centralSeed_.x, centralSeed_.y, kBlue, kBlue);
        raster_.StrokeCircle(oX_, oY_, 30, kWhite);
        StrokeRadii(kWhite);
    }

    void PaintInscribedMark() {
        // Computed once, so the white strokes at the end follow the same segments as the red ones.
        const Segment guideA = GuideSegment(state_, state_.aX, state_.aY);
        const Segment guideB = GuideSegment(state_, state_.bX, state_.bY);
        const auto pX = static_cast<float>(state_.pX);
        const auto pY = static_cast<float>(state_.pY);
        StrokeSegment(raster_, guideA, kRed);
        StrokeSegment(raster_, guideB, kRed);
        raster_.StrokeCircle(pX, pY, 30, kRed);
        // At 20 pixels from P the seed is inside the circle of radius 30, and its angle selects
        // one of the sectors that the guides cut.
        const Seed seed = SeedAlong(state_.pX, state_.pY, 20, model::InscribedMarkAngle(state_));
        raster_.FillToBorder(seed.x, seed.y, kRed, kRed);
        raster_.StrokeCircle(pX, pY, 30, kWhite);
        StrokeSegment(raster_, guideA, kWhite);
        StrokeSegment(raster_, guideB, kWhite);
    }

  private:
    const model::FigureState& state_;
    RasterLayer& raster_;
    const float oX_;
    const float oY_;
    const Seed centralSeed_;
};

}  // namespace

ReadoutVisibility DrawAngleMarks(const model::FigureState& state, RasterLayer& raster,
                                 MarkOptions options) {
    raster.SetDrawWidth(1);
    MarkPainter painter(state, raster);
    painter.StrokeRadii(kBlue);
    if (options.arcBand) painter.PaintArcBand();
    painter.PaintCentralMark();

    // The central mark is already painted here; only the inscribed one is left out, and the
    // readout is hidden whatever its box says.
    if (!model::PLiesOnFarArc(state)) return ReadoutVisibility::kHide;
    const ReadoutVisibility readout =
        options.inscribedReadout ? ReadoutVisibility::kShow : ReadoutVisibility::kUnchanged;
    painter.PaintInscribedMark();
    return readout;
}

}  // namespace canvas
