#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <vector>

#include "canvas/overlay_items.h"
#include "device_image.h"
#include "hidden_raster.h"

namespace ui {

// Shows the raster through a painter at any scale: every raster pixel becomes
// a solid block of device pixels of exactly its colour, with no smoothing and
// no seam, whether the whole surface or a small part of it is painted. Below
// a scale of 1, where a block would be smaller than a device pixel, each
// device pixel shows the mean of the raster under it (AverageRaster). At
// every scale but 1 a raster pixel that a line of the items hides at scale 1
// shows as the picture of scale 1 shows it (HiddenRaster).
class RasterView {
  public:
    RasterView(const QImage& raster, const canvas::OverlayItems& items)
        : raster_(raster), items_(items) {}

    // Paints the raster pixels under `area`, in surface pixels.
    void Paint(QPainter& painter, const QRect& area);
    // The raster changed in the box, in surface pixels, since the last paint.
    void RasterChanged(const QRect& box) { hidden_.RasterChanged(box); }
    // Writes the raster pixels under the device image's clip straight into
    // it, by the same rule, where the raster maps to it as `toDevice` says.
    void Fill(const DeviceImage& device, const QTransform& toDevice);

  private:
    // Writes the device pixels of `device` from its top left corner on, a
    // row every `stride` bytes, showing the hidden pixels in their colours.
    void ScaleInto(uchar* out, qsizetype stride, const QRect& device, const QTransform& toDevice,
                   const std::vector<ShownPixel>& hidden);
    // The same at a whole scale, where every raster pixel is a block of as
    // many device pixels a side: a row is stretched, and a hidden pixel's
    // block found, without looking up each device pixel's column. False,
    // having written nothing, at any other.
    bool ScaleWholeInto(uchar* out, qsizetype stride, const QRect& device,
                        const QTransform& toDevice, const std::vector<ShownPixel>& hidden);

    const QImage& raster_;
    const canvas::OverlayItems& items_;
    HiddenRaster hidden_;
    // Device pixels of the area being painted, in its top left corner.
    QImage scaled_;
    // The raster column that each device column of the area being painted
    // shows, left to right, and the raster row of each device row.
    std::vector<int> columns_;
    std::vector<int> rows_;
};

}  // namespace ui
