#pragma once

#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QTransform>
#include <variant>
#include <vector>

#include "canvas/overlay_items.h"
#include "changed_area.h"
#include "device_image.h"
#include "device_spans.h"

namespace ui {

// Paints the overlay items of one drawing surface. An item that stays as it
// was from one repaint to the next, a line or the circle's outline, is
// painted from then on from the device pixels Qt painted for it the time
// before, until it changes or the scale does.
class OverlayPainter {
  public:
    // Draws every visible item that reaches into `area`, aliased, in surface
    // pixels; `device` is the painter's device image, if it has one.
    void Paint(QPainter& painter, const DeviceImage& device, const canvas::OverlayItems& items,
               const QRegion& area);

  private:
    void PaintItem(QPainter& painter, const DeviceImage& device, std::size_t slot,
                   const canvas::LineItem& line);
    void PaintItem(QPainter& painter, const DeviceImage& device, std::size_t slot,
                   const canvas::ShapeItem& shape);
    void PaintItem(QPainter& painter, const DeviceImage& device, std::size_t slot,
                   const canvas::LabelItem& label);
    template <class Item>
    void PaintKept(QPainter& painter, const DeviceImage& device, std::size_t slot, const Item& item,
                   const QRectF& bounds);

    // What was painted at each place of the paint order, and its pixels
    // once taken.
    struct Kept {
        std::variant<std::monostate, canvas::LineItem, canvas::ShapeItem> item;
        QTransform toDevice;
        bool taken = false;
        DeviceSpans spans;
    };
    std::vector<Kept> kept_;
};

// Strokes a line as the drawing area does, aliased, in surface pixels.
void PaintLine(QPainter& painter, const canvas::LineItem& line);

// The box an auto-sized label takes for its caption.
QRectF LabelBox(const canvas::LabelItem& label);

// Adds the surface area to paint again after the items changed from one
// state to the other: where each changed item was and where it is now.
void AddOverlayChanges(ChangedArea& area, const canvas::OverlayItems& before,
                       const canvas::OverlayItems& after);

}  // namespace ui
