#include "raster_layer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "arc_band.h"
#include "pixel_boxes.h"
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
bool Trusted(double left, double top, double right, double bottom, double reach) {
    return std::max({-left, -top, right, bottom}) + reach <= kTrustedReach;
}

PixelBox StrokeBox(double left, double top, double right, double bottom, double reach) {
    if (!Trusted(left, top, right, bottom, reach)) return kWholeRaster;
    const auto clip = [](double v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
    };
    return {clip(std::floor(left - reach), kRasterWidth),
            clip(std::floor(top - reach), kRasterHeight),
            clip(std::ceil(right + reach) + 1, kRasterWidth),
            clip(std::ceil(bottom + reach) + 1, kRasterHeight)};
}

// The boxes of short pieces of a line, for its reach: a long slanted line's
// own box is mostly pixels it never paints. The line is first cut to where it
// can reach the raster; one that cannot visits no box.
template <typename Visit>
void ForEachLinePiece(double x1, double y1, double x2, double y2, double reach, Visit visit) {
    if (!Trusted(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), reach)) {
        visit(kWholeRaster);
        return;
    }
    // Liang-Barsky: the part of the line, from t0 to t1, within the raster
    // grown by the reach and a pixel more.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0;
    double t1 = 1;
    const auto keep = [&t0, &t1](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        return t0 <= t1;
    };
    const double margin = reach + 1;
    if (!keep(-dx, x1 + margin) || !keep(dx, kRasterWidth + margin - x1) ||
        !keep(-dy, y1 + margin) || !keep(dy, kRasterHeight + margin - y1)) {
        return;
    }
    constexpr double kPiece = 48;
    constexpr int kMostPieces = 32;
    const double length = std::hypot(dx, dy) * (t1 - t0);
    const int pieces = std::clamp(static_cast<int>(std::ceil(length / kPiece)), 1, kMostPieces);
    for (int i = 0; i < pieces; ++i) {
        const double from = t0 + (t1 - t0) * i / pieces;
        const double to = i + 1 == pieces ? t1 : t0 + (t1 - t0) * (i + 1) / pieces;
        const double ax = x1 + dx * from;
        const double ay = y1 + dy * from;
        const double bx = x1 + dx * to;
        const double by = y1 + dy * to;
        visit(StrokeBox(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by),
                        reach));
    }
}

// Copies the rows of the box from one whole raster to another.
void CopyRows(const std::vector<Rgb>& from, std::vector<Rgb>& to, const PixelBox& box) {
    for (int y = box.top; y < box.bottom; ++y) {
        const auto start =
            static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * kRasterWidth + box.left);
        std::copy_n(from.begin() + start, box.right - box.left, to.begin() + start);
    }
}

void FillRows(std::vector<Rgb>& to, const PixelBox& box, Rgb colour) {
    for (int y = box.top; y < box.bottom; ++y) {
        const auto start =
            static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * kRasterWidth + box.left);
        std::fill_n(to.begin() + start, box.right - box.left, colour);
    }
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
        case model::kWhite:
            return kWhiteRgb;
        default:
            // Only the four palette colours are ever painted: another index
            // is a fault of the caller. Where assertions are compiled out,
            // white, the drawing area's own colour, keeps it harmless.
            assert(!"PaletteRgb: not one of the four palette colours");
            return kWhiteRgb;
    }
}

RasterLayer::RasterLayer() : pixels_(kPixelCount, kWhiteRgb) {}

const Rgb* RasterLayer::background() const {
    if (background_.empty()) background_.assign(kPixelCount, kWhiteRgb);
    return background_.data();
}

bool RasterLayer::Step::operator==(const Step& other) const {
    // Not std::bit_cast: the web build's standard library lacks it.
    const auto bits = [](float v) {
        std::uint32_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (bits(values[i]) != bits(other.values[i])) return false;
    }
    return kind == other.kind && width == other.width && seedX == other.seedX &&
           seedY == other.seedY && first == other.first && second == other.second;
}

void RasterLayer::ClearPainted() const {
    if (background_.empty()) {
        FillRows(pixels_, painted_, kWhiteRgb);
    } else {
        CopyRows(background_, pixels_, painted_);
    }
    Changed(painted_);
    painted_ = {};
    sinceBase_.clear();
    if (!baseSteps_.empty() && !basePainted_.empty()) sinceBase_.push_back(basePainted_);
}

void RasterLayer::ClearRaster() {
    Settle();
    // What the last redraw shared with the one before is what the next one
    // will most likely share with it.
    std::size_t shared = 0;
    if (!stepsUntold_) {
        while (shared < steps_.size() && shared < lastSteps_.size() &&
               steps_[shared] == lastSteps_[shared]) {
            ++shared;
        }
    }
    baseAt_ = shared;
    lastSteps_ = std::move(steps_);
    steps_.clear();
    stepsUntold_ = false;
    // The base is worth starting from when the last two redraws both began
    // with its steps.
    const bool baseShared = !baseSteps_.empty() && baseAt_ >= baseSteps_.size() &&
                            std::equal(baseSteps_.begin(), baseSteps_.end(), lastSteps_.begin());
    if (baseShared) {
        RestoreFromBase();
        skipping_ = true;
    } else {
        ClearPainted();
    }
}

void RasterLayer::RestoreFromBase() {
    for (const PixelBox& box : sinceBase_) {
        CopyRows(base_, pixels_, box);
        Changed(box);
    }
    sinceBase_.clear();
    painted_ = basePainted_;
}

void RasterLayer::SaveBase() {
    if (base_.empty()) base_.assign(kPixelCount, kWhiteRgb);
    // The base and the pixels differ from the background only within these.
    PixelBox stale = basePainted_;
    stale.Include(painted_);
    if (baseSteps_.empty()) stale = kWholeRaster;
    CopyRows(pixels_, base_, stale);
    baseSteps_ = steps_;
    basePainted_ = painted_;
    sinceBase_.clear();
}

void RasterLayer::Settle() const {
    if (!skipping_) return;
    skipping_ = false;
    ClearPainted();
    for (std::size_t i = 0; i < steps_.size(); ++i)
        Paint(steps_[i], i);
}

void RasterLayer::Submit(const Step& step) {
    if (skipping_ && step == baseSteps_[steps_.size()]) {
        steps_.push_back(step);
        if (steps_.size() == baseSteps_.size()) skipping_ = false;
        return;
    }
    Settle();
    Paint(step, steps_.size());
    if (stepsUntold_ || steps_.size() >= kMostRecordedSteps) {
        stepsUntold_ = true;
        return;
    }
    steps_.push_back(step);
    if (steps_.size() == baseAt_ && steps_ != baseSteps_) SaveBase();
}

void RasterLayer::SnapshotBackground() {
    SetBackground(Snapshot());
}

std::vector<Rgb> RasterLayer::Snapshot() const {
    Settle();
    return pixels_;
}

void RasterLayer::SetBackground(std::vector<Rgb> image) {
    assert(image.size() == pixels_.size());
    Settle();
    background_ = std::move(image);
    // What was painted since the snapshot may lie anywhere.
    painted_ = kWholeRaster;
    // Every step remembered was painted over the old background.
    baseSteps_.clear();
    sinceBase_.clear();
    steps_.clear();
    lastSteps_.clear();
}

std::vector<PixelBox> RasterLayer::TakeChangedBoxes() {
    Settle();
    return std::exchange(changed_, {});
}

std::vector<PixelBox> RasterLayer::TakeBoxesForHistory() {
    Settle();
    return std::exchange(changedForHistory_, {});
}

Rgb* RasterLayer::OverwritePixels(const std::vector<PixelBox>& boxes) {
    Settle();
    for (const PixelBox& box : boxes)
        Touched(box);
    stepsUntold_ = true;
    return pixels_.data();
}

void RasterLayer::Touched(const PixelBox& box) const {
    // The clears and restores copy the rows of these boxes.
    assert(box.empty() || (0 <= box.left && box.right <= kRasterWidth && 0 <= box.top &&
                           box.bottom <= kRasterHeight));
    painted_.Include(box);
    Changed(box);
    AddBox(sinceBase_, box);
}

void RasterLayer::Changed(const PixelBox& box) const {
    AddBox(changed_, box);
    AddBox(changedForHistory_, box);
}

void RasterLayer::SetDrawWidth(std::int16_t width) {
    drawWidth_ = std::max(width, std::int16_t{1});
}

void RasterLayer::StrokeLine(float x1, float y1, float x2, float y2, model::PaletteIndex colour) {
    Submit({Step::Kind::kLine, drawWidth_, {x1, y1, x2, y2}, 0, 0, colour, 0});
}

void RasterLayer::StrokeCircle(float cx, float cy, float r, model::PaletteIndex colour) {
    Submit({Step::Kind::kCircle, drawWidth_, {cx, cy, r, 0}, 0, 0, colour, 0});
}

void RasterLayer::FillToBorder(std::int32_t seedX, std::int32_t seedY, model::PaletteIndex border,
                               model::PaletteIndex fill) {
    Submit({Step::Kind::kFill, drawWidth_, {0, 0, 0, 0}, seedX, seedY, border, fill});
}

void RasterLayer::PaintArcBand(float cx, float cy, float outer, float inner, std::int32_t seedX,
                               std::int32_t seedY) {
    Submit({Step::Kind::kBand, drawWidth_, {cx, cy, outer, inner}, seedX, seedY, 0, 0});
}

void RasterLayer::Paint(const Step& step, std::size_t stepsBefore) const {
    switch (step.kind) {
        case Step::Kind::kLine:
            PaintLine(step);
            return;
        case Step::Kind::kCircle:
            PaintCircle(step.values[0], step.values[1], step.values[2], step.width,
                        PaletteRgb(step.first));
            return;
        case Step::Kind::kFill:
            PaintFill(step.seedX, step.seedY, PaletteRgb(step.first), PaletteRgb(step.second));
            return;
        case Step::Kind::kBand:
            PaintBand(step, stepsBefore);
            return;
    }
}

void RasterLayer::PaintLine(const Step& step) const {
    const auto [x1, y1, x2, y2] = step.values;
    if (!AllFinite({x1, y1, x2, y2})) return;
    ForEachLinePiece(x1, y1, x2, y2, step.width / 2.0 + 1,
                     [this](const PixelBox& piece) { Touched(piece); });
    const Rgb colour = PaletteRgb(step.first);
    if (step.width == 1) {
        PaintThinLine(grid(), x1, y1, x2, y2, colour);
    } else {
        PaintWideLine(grid(), x1, y1, x2, y2, step.width / 2.0, colour);
    }
}

void RasterLayer::PaintCircle(float cx, float cy, float r, std::int16_t width, Rgb colour) const {
    if (!AllFinite({cx, cy, r})) return;
    const double reach = std::abs(static_cast<double>(r)) + width / 2.0 + 1;
    Touched(StrokeBox(cx, cy, cx, cy, reach));
    if (width == 1) {
        PaintThinCircle(grid(), cx, cy, r, colour);
    } else {
        PaintWideCircle(grid(), cx, cy, r, width / 2.0, colour);
    }
}

void RasterLayer::PaintFill(std::int32_t seedX, std::int32_t seedY, Rgb border, Rgb fill) const {
    borderFill_.Fill(grid(), seedX, seedY, border, fill);
    Touched(borderFill_.TakeFilledBox());
}

bool RasterLayer::WhiteButBlueLines(std::size_t steps, std::vector<PixelPoint>& blue) const {
    blue.clear();
    if (!background_.empty() || stepsUntold_) return false;
    for (std::size_t i = 0; i < steps; ++i) {
        const Step& step = steps_[i];
        if (step.kind != Step::Kind::kLine || step.width != 1 || step.first != model::kBlue)
            return false;
        const auto [x1, y1, x2, y2] = step.values;
        if (AllFinite({x1, y1, x2, y2})) AppendThinLinePixels(grid(), x1, y1, x2, y2, blue);
    }
    return true;
}

void RasterLayer::PaintBand(const Step& step, std::size_t stepsBefore) const {
    const auto [cx, cy, outer, inner] = step.values;
    const std::int32_t seedX = step.seedX;
    const std::int32_t seedY = step.seedY;
    if (step.width == 1 && AllFinite({cx, cy, outer, inner})) {
        // Both circles lie within the larger one's box; the fills report
        // their own.
        const PixelBox circles =
            StrokeBox(cx, cy, cx, cy, std::max(std::abs(outer), std::abs(inner)) + 1.5);
        if (WhiteButBlueLines(stepsBefore, bandOnWhite_.blue)) {
            Touched(circles);
            Touched(bandOnWhite_.Paint(grid(), cx, cy, outer, inner, seedX, seedY));
            return;
        }
        if (PaintArcBandInOneWalk(grid(), borderFill_, cx, cy, outer, inner, seedX, seedY)) {
            Touched(circles);
            Touched(borderFill_.TakeFilledBox());
            return;
        }
    }
    const Rgb blue = PaletteRgb(model::kBlue);
    const Rgb white = PaletteRgb(model::kWhite);
    PaintCircle(cx, cy, outer, step.width, blue);
    PaintFill(seedX, seedY, blue, PaletteRgb(model::kRed));
    PaintCircle(cx, cy, outer, step.width, white);
    PaintCircle(cx, cy, inner, step.width, blue);
    PaintFill(seedX, seedY, blue, white);
    PaintCircle(cx, cy, inner, step.width, white);
}

}  // namespace canvas
