/*
 * Draws freehand strokes on the raster while the button is held. Press and Release only set and
 * clear one flag, Move draws a segment while it is set, and Choose picks the row of the pen table
 * that Move reads. Erasing is the same stroke in white.
 */
#include "memo_pen.h"

#include <cstdint>

#include "panel_data.h"

namespace lesson {

namespace {

struct Pen {
    model::PaletteIndex colour;
    std::int16_t drawWidth;
    bool eraser;
};

// In the order of PenOption: the thin row, then the thick row.
constexpr Pen kPens[kPenCount] = {
    {.colour = model::kRed, .drawWidth = 3, .eraser = false},
    {.colour = model::kGreen, .drawWidth = 3, .eraser = false},
    {.colour = model::kBlue, .drawWidth = 3, .eraser = false},
    {.colour = model::kWhite, .drawWidth = 15, .eraser = true},
    {.colour = model::kRed, .drawWidth = 6, .eraser = false},
    {.colour = model::kGreen, .drawWidth = 6, .eraser = false},
    {.colour = model::kBlue, .drawWidth = 6, .eraser = false},
    {.colour = model::kWhite, .drawWidth = 20, .eraser = true},
};

constexpr float kEraserCursorWidth = 15;

}  // namespace

MemoPen::MemoPen(canvas::RasterLayer& raster, canvas::ShapeItem& eraserCursor)
    : raster_(raster), eraserCursor_(eraserCursor) {}

void MemoPen::Press(const PointerEvent&) {
    penDown_ = true;
}

void MemoPen::Move(const PointerEvent& event, model::PointerPosition from) {
    if (!penDown_) return;
    // Every repaint of the marks leaves the draw width at 1; the pen draws
    // with its own.
    raster_.SetDrawWidth(kPens[pen_].drawWidth);
    // The segment starts at the position the caller passes, as the pen keeps none of its own; a
    // press without a move draws nothing.
    raster_.StrokeLine(from.x, from.y, event.x, event.y, kPens[pen_].colour);
}

void MemoPen::Release(const PointerEvent&) {
    penDown_ = false;
}

void MemoPen::Leave() {
    penDown_ = false;
}

// The index is not checked, so it must be 0 to 7: 7 gives white, 20 wide, with the eraser cursor
// shown.
void MemoPen::Choose(int pen) {
    pen_ = pen;
    const Pen& chosen = kPens[pen];
    eraserCursor_.visible = chosen.eraser;
    if (chosen.eraser) eraserCursor_.width = kEraserCursorWidth;
    raster_.SetDrawWidth(chosen.drawWidth);
}

model::PaletteIndex MemoPen::colour() const {
    return kPens[pen_].colour;
}

}  // namespace lesson
