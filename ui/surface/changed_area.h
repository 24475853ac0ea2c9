#pragma once

#include <QPointF>
#include <QRect>
#include <QRegion>
#include <array>
#include <utility>
#include <vector>

#include "canvas/raster_layer.h"

namespace ui {

// The part of the drawing surface to paint again, gathered from the boxes
// and line strokes that changed, as a few rectangles in horizontal bands.
// Every rectangle costs a paint, a clip and a request to the display server
// of its own, so a long slanted line takes one rectangle per band rather
// than dozens of small boxes, and nearby pieces in a band share one.
class ChangedArea {
  public:
    ChangedArea();

    // A box in surface pixels; what lies off the surface is left out.
    void AddBox(const QRect& box);
    // The pixels a stroke of a segment can paint: within `reach` of it.
    void AddSegment(QPointF from, QPointF to, double reach);

    // The area gathered so far, which starts empty again.
    QRegion Take();

  private:
    struct Band {
        int top;
        int bottom;
        std::vector<std::pair<int, int>> spans;  // [left, right) each
    };

    void AddSpan(int band, int left, int right, int top, int bottom);

    static constexpr int kBandHeight = 32;
    static constexpr int kBandCount = (canvas::kRasterHeight + kBandHeight - 1) / kBandHeight;
    std::array<Band, kBandCount> bands_;
    std::vector<QRect> rects_;
};

}  // namespace ui
