#pragma once

#include "canvas/overlay_items.h"
#include "canvas/raster_layer.h"
#include "model/palette_index.h"
#include "tool.h"

namespace lesson {

// The memo pen: while the left button is held it draws on the raster with
// the pen chosen last, one of the eight of the pen options.
class MemoPen final : public Tool {
  public:
    MemoPen(canvas::RasterLayer& raster, canvas::ShapeItem& eraserCursor);

    void Press(const PointerEvent& event) override;
    void Move(const PointerEvent& event, model::PointerPosition from) override;
    void Release(const PointerEvent& event) override;
    // Leaving the memo pen with the button still held lifts the pen.
    void Leave() override;

    // The pen of PenOption(pen): its colour and width, and for an eraser
    // the eraser cursor.
    void Choose(int pen);

    bool penDown() const { return penDown_; }
    model::PaletteIndex colour() const;

  private:
    canvas::RasterLayer& raster_;
    canvas::ShapeItem& eraserCursor_;
    // The thin red, as the window starts.
    int pen_ = 0;
    bool penDown_ = false;
};

}  // namespace lesson
