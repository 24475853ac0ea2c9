#pragma once

#include <cstdint>
#include <vector>

#include "border_fill.h"
#include "model/palette_index.h"
#include "pixel_grid.h"

namespace canvas {

inline constexpr int kRasterWidth = 874;
inline constexpr int kRasterHeight = 626;

Rgb PaletteRgb(model::PaletteIndex index);

// A box of whole pixels, [left, right) x [top, bottom).
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    bool contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    void Include(const PixelBox& other);
};

// The drawing area's persistent bitmap. Only the four palette colours are
// ever written, and never blended: the border fill compares exact colours.
class RasterLayer {
  public:
    RasterLayer();

    void ClearRaster();
    void StrokeLine(float x1, float y1, float x2, float y2, model::PaletteIndex colour);
    void StrokeCircle(float cx, float cy, float r, model::PaletteIndex colour);
    void FillToBorder(std::int32_t seedX, std::int32_t seedY, model::PaletteIndex border,
                      model::PaletteIndex fill);
    void SetDrawWidth(std::int16_t width);
    void SnapshotBackground();

    // The arc band's construction: the same pixels as StrokeCircle(outer,
    // blue), FillToBorder(seed, blue, red), StrokeCircle(outer, white),
    // StrokeCircle(inner, blue), FillToBorder(seed, blue, white),
    // StrokeCircle(inner, white) one after another, without walking the
    // white fill's region twice.
    void PaintArcBand(float cx, float cy, float outer, float inner, std::int32_t seedX,
                      std::int32_t seedY);

    std::int16_t drawWidth() const { return drawWidth_; }
    Rgb pixel(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * kRasterWidth + x];
    }
    const Rgb* pixels() const { return pixels_.data(); }
    const Rgb* background() const { return background_.data(); }

    // A box that holds every pixel changed since the last call; the window
    // puts only that on the screen.
    PixelBox TakeChangedBox();

  private:
    PixelGrid grid() { return {pixels_.data(), kRasterWidth, kRasterHeight}; }
    void Touched(const PixelBox& box);
    // Whether a fill seeded inside the box of everything painted since the
    // last clear stayed inside it.
    bool FillStayedInside(Rgb fill) const;

    std::vector<Rgb> pixels_;
    std::vector<Rgb> background_;
    std::int16_t drawWidth_ = 1;
    BorderFill borderFill_;
    PixelBox changed_;
    // Outside this box every pixel equals the background image, so a clear
    // copies only this box.
    PixelBox painted_;
    // Until the first snapshot the background is plain white.
    bool whiteBackground_ = true;
};

}  // namespace canvas
