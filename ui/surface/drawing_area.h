#pragma once

#include <QFrame>
#include <functional>

#include "canvas/overlay_items.h"
#include "canvas/raster_layer.h"
#include "lesson/pointer_event.h"

namespace ui {

// The drawing area hands its pointer events to the logic as they are.
using PointerEvent = lesson::PointerEvent;

struct PointerHandlers {
    std::function<void(const PointerEvent&)> down;
    std::function<void(const PointerEvent&)> move;
    std::function<void(const PointerEvent&)> up;
};

class DrawingSurface;

// The drawing area: a sunken 2-pixel frame around the 874 x 626 surface that
// shows the raster with the overlay items above it.
class DrawingArea : public QFrame {
    Q_OBJECT

  public:
    DrawingArea(canvas::RasterLayer& raster, const canvas::OverlayItems& items, QWidget* parent);

    void SetPointerHandlers(PointerHandlers handlers);
    // Puts on the screen what changed on the raster and among the items.
    void Refresh();
    // The 874 x 626 surface inside the frame, whose pixels are canvas pixels.
    QWidget* surface() const;

  private:
    DrawingSurface* surface_;
};

}  // namespace ui
