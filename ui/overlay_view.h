#pragma once

#include <QPainter>
#include <QRectF>
#include <QRegion>

#include "canvas/overlay_items.h"
#include "changed_area.h"

namespace ui {

// Draws every visible overlay item that reaches into `area`, aliased, in
// surface pixels.
void PaintOverlayItems(QPainter& painter, const canvas::OverlayItems& items, const QRegion& area);

// The box an auto-sized label takes for its caption.
QRectF LabelBox(const canvas::LabelItem& label);

// Adds the surface area to paint again after the items changed from one
// state to the other: where each changed item was and where it is now.
void AddOverlayChanges(ChangedArea& area, const canvas::OverlayItems& before,
                       const canvas::OverlayItems& after);

}  // namespace ui
