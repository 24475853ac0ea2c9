#pragma once

#include <QImage>

#include "model/figure_state.h"

namespace bench {

// What a programmer would reach for instead of the raster: QPainter into a
// QImage, antialiasing off, drawing the same marks as they end up on the
// raster — the blue sector at O, the red band along the arc, the red sector
// at P — and the white circles and lines that the raster's repaint strokes
// leave.
void PaintMarksWithQPainter(const model::FigureState& state, QImage& image);

}  // namespace bench
