#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <vector>

#include "hidden_raster.h"

namespace ui {

// The raster shown at a scale below 1, where a device pixel covers more
// than one raster pixel: each device pixel shows the mean colour of the
// raster area it covers, each raster pixel weighted by how much of it lies
// there. No line or mark of the raster drops out, and the mean depends only
// on the device pixel, so that a part painted alone matches the whole.
// Writes the device pixels of `device` from `out` on, a row every `stride`
// bytes, for a raster whose top left edge lies at the device coordinate
// `origin`; the pixels `shown` count with their colours there instead of
// the raster's.
void AverageRaster(const QImage& raster, const std::vector<ShownPixel>& shown, const QRect& device,
                   double scale, QPointF origin, uchar* out, qsizetype stride);

}  // namespace ui
