#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <vector>

#include "canvas/overlay_items.h"

namespace ui {

// A raster pixel shown in another colour than its own.
struct ShownPixel {
    int x;
    int y;
    QRgb colour;
};

// The raster painter leaves a mark's borders white under the radii, which
// cover them whole at scale 1. At another scale a radius drawn at the
// screen's resolution covers a little less of those pixels' blocks, or,
// shrunk, shares device pixels with them: the white would show as specks
// inside the mark, where the picture of scale 1 is of the mark's colour all
// round. So at every other scale the raster shows a pixel that a line hides
// at scale 1, with the line's colour all round it there, in that colour.
// Only a pixel at the edge of what the line covers can show: the line drawn
// at any scale covers the block of one deeper inside whole. So only a line
// of a colour that the raster has beside it can hide one (the black chords
// never do).
class HiddenRaster {
  public:
    // The raster pixels hidden so under the items' lines.
    const std::vector<ShownPixel>& Find(const canvas::OverlayItems& items, const QImage& raster);
    // The raster changed in the box since the last Find.
    void RasterChanged(const QRect& box);

  private:
    // A pixel at the edge of what a line covers at scale 1, and which of its
    // eight neighbours the line does not cover, as bits in the order of
    // kNeighbours.
    struct Edge {
        int x;
        int y;
        std::uint8_t uncovered;
    };
    // A line, the edge of what it covers at scale 1, taken from Qt's aliased
    // painting of it alone, and the pixels it hides in the raster as it
    // stood at the last Find.
    struct Line {
        canvas::LineItem item;
        QRect bounds;
        std::vector<Edge> edges;
        std::vector<ShownPixel> hidden;
        bool current = false;
    };
    static void Take(Line& line, const canvas::LineItem& item);
    static void FindHidden(Line& line, const QImage& raster);

    // For each line in the items' order.
    std::vector<Line> lines_;
    std::vector<ShownPixel> found_;
    bool changed_ = true;
};

}  // namespace ui
