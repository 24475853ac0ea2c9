#pragma once

#include <QPainter>

#include "canvas/overlay_items.h"

namespace ui {

// Draws every visible overlay item, aliased, in surface pixels.
void PaintOverlayItems(QPainter& painter, const canvas::OverlayItems& items);

// The box an auto-sized label takes for its caption.
QRectF LabelBox(const canvas::LabelItem& label);

}  // namespace ui
