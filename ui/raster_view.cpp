#include "raster_view.h"

#include <algorithm>
#include <cstring>

#include "device_pixels.h"

namespace ui {

namespace {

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
    if (scaled_.size() != device.size()) scaled_ = QImage(device.size(), QImage::Format_RGB32);
    columns_.resize(static_cast<std::size_t>(device.width()));
    const int lastColumn = raster_.width() - 1;
    const int lastRow = raster_.height() - 1;
    for (int i = 0; i < device.width(); ++i) {
        const double x = SurfacePixelAt(device.left() + i, toDevice.dx(), scale);
        columns_[static_cast<std::size_t>(i)] = std::clamp(static_cast<int>(x), 0, lastColumn);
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
        for (int i = 0; i < device.width(); ++i)
            out[i] = in[columns_[static_cast<std::size_t>(i)]];
        previousRow = row;
    }
    scaled_.setDevicePixelRatio(scale);
    painter.drawImage(toDevice.inverted().map(QPointF(device.topLeft())), scaled_);
}

}  // namespace ui
