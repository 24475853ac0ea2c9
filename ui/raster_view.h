#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <vector>

namespace ui {

// Shows the raster through a painter at any scale: every raster pixel becomes
// a solid block of device pixels of exactly its colour, with no smoothing and
// no seam, whether the whole surface or a small part of it is painted. Below
// a scale of 1, where a block would be smaller than a device pixel, each
// device pixel shows the mean of the raster under it (AverageRaster).
class RasterView {
  public:
    explicit RasterView(const QImage& raster) : raster_(raster) {}

    // Paints the raster pixels under `area`, in surface pixels.
    void Paint(QPainter& painter, const QRect& area);

  private:
    // Puts the device pixels in the top left of scaled_ down on `device`.
    void PutDown(QPainter& painter, const QTransform& toDevice, const QRect& device);

    const QImage& raster_;
    // Device pixels of the area being painted, in its top left corner.
    QImage scaled_;
    // Device columns, left to right, as runs of those that show one raster
    // column.
    struct ColumnRun {
        int column;
        int length;
    };
    std::vector<ColumnRun> runs_;
};

}  // namespace ui
