#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

#include "arc_band.h"
#include "border_fill.h"
#include "model/palette_index.h"
#include "pixel_grid.h"

namespace canvas {

inline constexpr int kRasterWidth = 874;
inline constexpr int kRasterHeight = 626;

Rgb PaletteRgb(model::PaletteIndex index);

// The drawing area's persistent bitmap. Only the four palette colours are
// ever written, and never blended: the border fill compares exact colours.
//
// A redraw clears the raster and paints the figure again, though a drag
// usually changes only its last few steps: moving P leaves the radii, the arc
// band and the central mark as they were. The layer remembers the raster as
// it stood after the steps that the last redraws shared, and where it has
// changed since; a redraw that begins with those same steps starts from that
// raster instead of painting them again. Each step is a pure function of the
// raster before it, so the pixels are those of painting every step.
class RasterLayer {
  public:
    RasterLayer();
    // The pixels never move (see pixels()), so neither does the raster.
    RasterLayer(const RasterLayer&) = delete;
    RasterLayer& operator=(const RasterLayer&) = delete;

    void ClearRaster();
    void StrokeLine(float x1, float y1, float x2, float y2, model::PaletteIndex colour);
    void StrokeCircle(float cx, float cy, float r, model::PaletteIndex colour);
    void FillToBorder(std::int32_t seedX, std::int32_t seedY, model::PaletteIndex border,
                      model::PaletteIndex fill);
    void SetDrawWidth(std::int16_t width);
    // The background becomes the raster as it is now.
    void SnapshotBackground();
    // The raster as it is now, row by row, to become the background later.
    std::vector<Rgb> Snapshot() const;
    // The background becomes the image, a snapshot taken earlier: every
    // later clear brings it back, whatever was painted since.
    void SetBackground(std::vector<Rgb> image);

    // The arc band's construction: the same pixels as StrokeCircle(outer,
    // blue), FillToBorder(seed, blue, red), StrokeCircle(outer, white),
    // StrokeCircle(inner, blue), FillToBorder(seed, blue, white),
    // StrokeCircle(inner, white) one after another, without walking the
    // white fill's region twice.
    void PaintArcBand(float cx, float cy, float outer, float inner, std::int32_t seedX,
                      std::int32_t seedY);

    std::int16_t drawWidth() const { return drawWidth_; }
    Rgb pixel(int x, int y) const {
        assert(0 <= x && x < kRasterWidth && 0 <= y && y < kRasterHeight);
        Settle();
        return pixels_[static_cast<std::size_t>(y) * kRasterWidth + x];
    }
    // The pixels, row by row, in one block that stays where it is and keeps
    // its size for the raster's whole life: a front end may wrap it once, as
    // the window's image does, and read it for as long as the raster lives.
    // The block is up to date once pixels(), pixel() or TakeChangedBoxes()
    // has been called after the last painting step, which may still be owed.
    const Rgb* pixels() const {
        Settle();
        return pixels_.data();
    }
    const Rgb* background() const;

    // Boxes that hold every pixel changed since the last call; the window
    // puts only those on the screen.
    std::vector<PixelBox> TakeChangedBoxes();
    // The same for the lesson's history, which keeps what each step changed.
    std::vector<PixelBox> TakeBoxesForHistory();
    // The pixels to write into straight, within the boxes only, as the
    // lesson's history puts back what a step changed. The painting steps
    // since the last clear no longer tell the pixels then, so the next
    // redraw paints every step of its own.
    Rgb* OverwritePixels(const std::vector<PixelBox>& boxes);

  private:
    // One painting step as it was asked for, with the width it was drawn in.
    struct Step {
        enum class Kind : std::uint8_t { kLine, kCircle, kFill, kBand };
        Kind kind;
        std::int16_t width;
        std::array<float, 4> values;
        std::int32_t seedX;
        std::int32_t seedY;
        model::PaletteIndex first;
        model::PaletteIndex second;

        // Bit for bit: a step is only skipped where it is the very same.
        bool operator==(const Step& other) const;
    };

    PixelGrid grid() const { return {pixels_.data(), kRasterWidth, kRasterHeight}; }
    void Touched(const PixelBox& box) const;
    void Changed(const PixelBox& box) const;
    void Submit(const Step& step);
    // Paints a step that follows the first `stepsBefore` of steps_ since
    // the last clear.
    void Paint(const Step& step, std::size_t stepsBefore) const;
    void PaintLine(const Step& step) const;
    void PaintCircle(float cx, float cy, float r, std::int16_t width, Rgb colour) const;
    void PaintFill(std::int32_t seedX, std::int32_t seedY, Rgb border, Rgb fill) const;
    void PaintBand(const Step& step, std::size_t stepsBefore) const;
    // Whether the raster is white but for the blue one-pixel lines of the
    // first steps since the last clear, whose pixels it appends.
    bool WhiteButBlueLines(std::size_t steps, std::vector<PixelPoint>& blue) const;
    // Every pixel back to the background.
    void ClearPainted() const;
    // Paints the steps skipped so far after all, from a cleared raster.
    void Settle() const;
    void RestoreFromBase();
    void SaveBase();

    // The pixels are what the steps made of them; reading them paints the
    // steps still owed first, hence mutable.
    mutable std::vector<Rgb> pixels_;
    // White throughout, and held by nothing, until the first snapshot or
    // the first look at it.
    mutable std::vector<Rgb> background_;
    std::int16_t drawWidth_ = 1;
    mutable BorderFill borderFill_;
    mutable ArcBandOnWhite bandOnWhite_;
    mutable std::vector<PixelBox> changed_;
    mutable std::vector<PixelBox> changedForHistory_;
    // Outside this box every pixel equals the background image, so a clear
    // copies only this box.
    mutable PixelBox painted_;

    // The steps since the last clear, and those of the redraw before. Past
    // the most, or once pixels were written past them, they no longer tell
    // the pixels.
    static constexpr std::size_t kMostRecordedSteps = 256;
    std::vector<Step> steps_;
    bool stepsUntold_ = false;
    std::vector<Step> lastSteps_;
    // After how many steps of a redraw to remember the raster: as many as the
    // last two redraws shared.
    std::size_t baseAt_ = 0;

    // The raster after the steps in baseSteps_, from a clear; where it is
    // not the background lies within basePainted_. Where the pixels may
    // differ from it lies within sinceBase_. No steps, no base.
    std::vector<Step> baseSteps_;
    std::vector<Rgb> base_;
    PixelBox basePainted_;
    mutable std::vector<PixelBox> sinceBase_;
    // Between a clear and the last step of baseSteps_, while the redraw
    // repeats them: the pixels are the base, and steps_ holds the steps of
    // it asked for again.
    mutable bool skipping_ = false;
};

}  // namespace canvas
