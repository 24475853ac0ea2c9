#include "raster_view.h"

#include <algorithm>
#include <cstring>

#include "device_pixels.h"
#include "raster_average.h"

namespace ui {

namespace {

// True for the identity or a pure translation with no fraction: a shift of 12 passes, 12.5 does
// not.
bool WholePixelShift(const QTransform& toDevice) {
    return toDevice.type() <= QTransform::TxTranslate &&
           toDevice.dx() == std::floor(toDevice.dx()) && toDevice.dy() == std::floor(toDevice.dy());
}

}  // namespace

void RasterView::Paint(QPainter& painter, const QRect& area) {
    const QRect shown = area.intersected(raster_.rect());
    if (shown.isEmpty()) return;
    const QTransform toDevice = painter.deviceTransform();
    if (WholePixelShift(toDevice)) {
        painter.drawImage(shown.topLeft(), raster_, shown);
        return;
    }
    // Qt's own scaled image drawing rounds block edges its own way and leaves
    // seams at fractional scales; the device pixels are chosen here instead,
    // by the rule the pointer follows too, and put down one to one.
    const double scale = toDevice.m11();
    const QRect device = toDevice.mapRect(QRectF(shown)).toAlignedRect();
    // The image only grows: a drag paints many areas of many sizes, and each
    // is drawn from its top left corner.
    if (scaled_.width() < device.width() || scaled_.height() < device.height()) {
        scaled_ = QImage(std::max(scaled_.width(), device.width()),
                         std::max(scaled_.height(), device.height()), QImage::Format_RGB32);
    }
    if (scale < 1) {
        AverageRaster(raster_, device, scale, QPointF(toDevice.dx(), toDevice.dy()), scaled_);
        PutDown(painter, toDevice, device);
        return;
    }
    // Neighbouring device pixels mostly show the same raster column: the
    // columns are taken as runs, each raster pixel read once per row.
    runs_.clear();
    const int lastColumn = raster_.width() - 1;
    const int lastRow = raster_.height() - 1;
    for (int i = 0; i < device.width(); ++i) {
        const double x = SurfacePixelAt(device.left() + i, toDevice.dx(), scale);
        const int column = std::clamp(static_cast<int>(x), 0, lastColumn);
        if (!runs_.empty() && runs_.back().column == column) {
            ++runs_.back().length;
        } else {
            runs_.push_back({column, 1});
        }
    }
    int previousRow = -1;
    for (int j = 0; j < device.height(); ++j) {
        const double y = SurfacePixelAt(device.top() + j, toDevice.dy(), toDevice.m22());
        const int row = std::clamp(static_cast<int>(y), 0, lastRow);
        auto* out = reinterpret_cast<QRgb*>(scaled_.scanLine(j));
        if (row == previousRow) {
            std::memcpy(out, scaled_.constScanLine(j - 1),
                        static_cast<std::size_t>(device.width()) * 4);
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(raster_.constScanLine(row));
        for (const ColumnRun& run : runs_)
            out = std::fill_n(out, run.length, in[run.column]);
        previousRow = row;
    }
    PutDown(painter, toDevice, device);
}

void RasterView::PutDown(QPainter& painter, const QTransform& toDevice, const QRect& device) {
    scaled_.setDevicePixelRatio(toDevice.m11());
    painter.drawImage(toDevice.inverted().map(QPointF(device.topLeft())), scaled_,
                      QRect(QPoint(0, 0), device.size()));
}

}  // namespace ui
